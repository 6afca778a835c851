// The customer lists as a shop uses them: the selection window's choice,
// the export file, the phone list, the mailing and shipping labels, and the
// mass e-mail's messages, read from the files, pages and URLs they leave.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"
#include "support/FileBytes.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "customers/findCustomer.h"
#include "customers/lists/CustomerLists.h"
#include "customers/lists/MassMail.h"
#include "customers/lists/massEmail.h"
#include "customers/lists/selectCustomers.h"
#include "customers/lists/shipLabel.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

namespace kbtest {
namespace {

using kb::headless::DrawOp;
using kb::headless::PrintedPage;

// Drives the list windows on a headless backend and compares the exact files, drawn texts and
// mailto URLs that come out. A typical test appends records built from a short description, sets
// app.pendingAction, opens a window, queues answers for the dialogs it expects and clicks OK. The
// result is then read from backend.printJobs, backend.urls or the disk. Print jobs and URLs pile
// up in the backend, so a test that prints twice clears the jobs in between. The mass e-mail tests
// build on the same fixture.
struct Cust {
    std::int32_t number;
    std::string company;
    std::int32_t isCustomer = 1;
    std::int16_t newsletter = 1;
    std::string zip = "";
    std::string email = "";
};

// Starts from makeCustomer's record and then sets postal code and e-mail at index 0, so a Cust
// that leaves them out gets empty texts there, whatever makeCustomer put in.
kb::ncompanyRec makeRec(const Cust& c) {
    kb::ncompanyRec r = makeCustomer({c.number, c.company});
    r.set_isCustomer(c.isCustomer);
    r.set_newsletter(c.newsletter);
    r.set_zip(0, c.zip);
    r.set_email(0, c.email);
    return r;
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The texts drawn on a page at x, top to bottom.
std::vector<std::string> textsAt(const PrintedPage& page, double x) {
    std::vector<std::string> out;
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Text && op.x == x) out.push_back(op.text);
    return out;
}

// Finds the first text equal to the whole string, or gives nullptr. The full match matters for
// page numbers: "1" must not find customer number "100". The pointer goes into page.ops and holds
// as long as the job is kept.
const DrawOp* opOf(const PrintedPage& page, const std::string& text) {
    for (const DrawOp& op : page.ops)
        if (op.kind == DrawOp::Text && op.text == text) return &op;
    return nullptr;
}

// Undoes URL escapes: "%0D%0A" becomes a carriage return and a line feed. A percent sign with
// fewer than two characters after it is copied as it stands; one followed by "zz" makes std::stoi
// throw, which fails the test.
std::string percentDecoded(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

struct MailParts {
    std::string address, subject, body;
};

// Cuts up a URL of the form mailto:ADDRESS?subject=SUBJECT&body=BODY; the offsets 7, 9 and 6 are
// the lengths of the three markers. Separators are looked for before decoding, so an & typed in
// the address has to arrive as %26.
MailParts partsOf(const std::string& url) {
    EXPECT_EQ(url.rfind("mailto:", 0), 0u) << url;
    const auto q = url.find("?subject=");
    const auto b = url.find("&body=");
    EXPECT_NE(q, std::string::npos);
    EXPECT_NE(b, std::string::npos);
    // Nothing a mail program reads as a separator is left in the parts.
    for (const std::string& part : {url.substr(7, q - 7), url.substr(q + 9, b - q - 9), url.substr(b + 6)})
        EXPECT_EQ(part.find_first_of("&?# \r\n\""), std::string::npos) << part;
    return {percentDecoded(url.substr(7, q - 7)), percentDecoded(url.substr(q + 9, b - q - 9)),
            percentDecoded(url.substr(b + 6))};
}

class CustomerListsTest : public AppTest {
protected:
    void SetUp() override { app.customersFile = kb::DataFolder::file("customers"); }

    void add(const Cust& c) { appendCustomer(makeRec(c)); }

    // The keyword goes in before show(), because the window sets itself up from it: "EMAI" shows
    // the individual button and "PHON" doesn't. A finished export closes the window, so the tests
    // call this again for another run.
    kb::selectCustomers& openSelection(const std::string& action) {
        app.pendingAction = action;
        kb::selectCustomers& w = kb::selectCustomersInstance();
        w.show();
        return w;
    }

    // OK with the report page setup and print dialog confirmed.
    const kb::headless::PrintJob& printFrom(kb::selectCustomers& w, int first = 1, int last = 32767) {
        // Both answers are queued before the click, since the dialogs come up while it runs. The
        // result refers into backend.printJobs, where one job is expected, so finish with an
        // earlier job and clear the list before printing again.
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true, first, last);
        drv.click(*w.selectOK);
        EXPECT_EQ(backend.printJobs.size(), 1u);
        return backend.printJobs.back();
    }
};

// Checks records and choices against both number rules. A newsletter value other than 0, here 1 or
// 7, counts as subscribed; isCustomer above 0 means a customer, 0 or below a prospect; "B" and the
// empty kind take both. A negative number is taken for the export but not for the printed lists,
// and 0 for neither.
TEST_F(CustomerListsTest, SelectionRulesTakeByNewsletterKindAndNumber) {
    using kb::NumberRule;
    struct Case {
        Cust c;
        std::int32_t newsletterOnly;
        std::string kind;
        bool listed, exported;
    } cases[] = {
        {{5, "Any newsletter value", 1, 7}, 1, "B", true, true},
        {{5, "No newsletter", 1, 0}, 1, "B", false, false},
        {{5, "No newsletter, all taken", 1, 0}, 0, "B", true, true},
        {{5, "Customer 2", 2, 1}, 1, "C", true, true},
        {{5, "Prospect 0", 0, 1}, 1, "C", false, false},
        {{5, "Prospect 0", 0, 1}, 1, "P", true, true},
        {{5, "Prospect -1", -1, 1}, 1, "P", true, true},
        {{5, "Customer", 1, 1}, 1, "P", false, false},
        {{5, "Either with an empty kind", 0, 1}, 1, "", true, true},
        {{-40, "Vendor", 1, 1}, 1, "B", false, true},
        {{0, "Free record", 1, 1}, 0, "B", false, false},
        {{1, "Temporary customer", 1, 1}, 1, "C", true, true},
    };
    for (const Case& k : cases) {
        const kb::ncompanyRec r = makeRec(k.c);
        const kb::CustomerChoice choice{k.newsletterOnly, k.kind};
        EXPECT_EQ(kb::customerTaken(r, choice, NumberRule::Listed), k.listed) << k.c.company << " " << k.kind;
        EXPECT_EQ(kb::customerTaken(r, choice, NumberRule::Exported), k.exported) << k.c.company << " " << k.kind;
    }
    // Whole records, a trailing half record or more counted as one.
    EXPECT_EQ(kb::customerRecordCount(0), 0);
    // A record is 4107 bytes: 2053 more are just under half and are dropped, 2054 are just over
    // half and round up to a second record.
    EXPECT_EQ(kb::customerRecordCount(4107 + 2053), 1);
    EXPECT_EQ(kb::customerRecordCount(4107 + 2054), 2);
}

// The individual button switches pendingAction between "EMAI" and "MASS" and disables the group
// choices while it is on. With "MASS" in place at OK, the finder opens.
TEST_F(CustomerListsTest, SelectionWindowOffersIndividualChoiceOnlyForEmail) {
    kb::selectCustomers& phone = openSelection("PHON");
    EXPECT_FALSE(phone.individualBtn->visible());
    EXPECT_TRUE(phone.RadioButton3->value());
    EXPECT_TRUE(phone.newsletterBtn->value());
    // The close box starts nothing and keeps the keyword and the choice.
    drv.closeBox(phone);
    EXPECT_EQ(app.pendingAction, "PHON");
    EXPECT_EQ(app.custSelection, "");
    EXPECT_TRUE(backend.printJobs.empty());

    kb::selectCustomers& w = openSelection("EMAI");
    EXPECT_TRUE(w.individualBtn->visible());
    drv.click(*w.individualBtn);
    EXPECT_EQ(app.pendingAction, "MASS");
    for (kb::ui::Control* c : std::initializer_list<kb::ui::Control*>{w.customers, w.prospects, w.RadioButton3,
                                                                       w.newsletterBtn})
        EXPECT_FALSE(c->enabled()) << c->name();
    drv.click(*w.individualBtn);
    EXPECT_EQ(app.pendingAction, "EMAI");
    EXPECT_TRUE(w.customers->enabled());

    // Picking one by one opens the finder in its "Continue" mode.
    drv.click(*w.prospects);
    // Prospects is chosen first because the individual button disables it. The choice outlives the
    // disabling: "P" is still stored at OK.
    drv.click(*w.individualBtn);
    drv.click(*w.selectOK);
    EXPECT_EQ(app.custSelection, "P");
    EXPECT_EQ(app.newsletterOnly, 1);
    ASSERT_NE(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_EQ(app.findWindow<kb::findCustomer>()->addNew->caption(), "Continue");
    EXPECT_EQ(app.findWindow<kb::selectCustomers>(), nullptr);
}

// A line holds ten fields with nine tabs: contact, company, two address lines, city, state, postal
// code, e-mail, phone and fax. Empty fields keep their tabs, so record 13 comes out as nine bare
// tabs. Of the five records, the one numbered 0 and the one off the newsletter are left out; the
// lines follow the order in which the others were appended.
TEST_F(CustomerListsTest, ExportWritesOneTabLineForEachTakenRecordVendorsIncluded) {
    kb::ncompanyRec full = makeRec({12, "Acme Press"});
    full.set_contact(0, "Ann\tLee");   // a tab inside a text would shift the fields
    full.set_addressLine1(0, "1 Main St");
    full.set_city(0, "Boston");
    full.set_st(0, "MA");
    full.set_zip(0, "02110");
    full.set_email(0, "ann@acme.com");
    full.set_phone(0, "555-1000");
    full.set_fax(0, "555-1001");
    full.set_addressLine2(0, "Suite 4");
    full.set_addressLine2Len(0, 0);   // a length byte of 0 hides the stored text
    appendCustomer(full);
    kb::ncompanyRec empty = makeRec({13, ""});
    empty.set_contact(0, "");
    appendCustomer(empty);
    add({-7, "Vendor Paper Co"});
    add({0, "Free Slot"});
    add({14, "Not On Newsletter", 1, 0});

    const auto file = h.root() / "out" / "kbCustExport.txt";
    std::filesystem::create_directories(file.parent_path());
    kb::selectCustomers& w = openSelection("EXPT");
    backend.dialogs.expectSaveFile(file.string());
    drv.click(*w.selectOK);
    EXPECT_EQ(readFile(file), "Ann Lee\tAcme Press\t1 Main St\t\tBoston\tMA\t02110\tann@acme.com\t555-1000\t555-1001\n"
                              "\t\t\t\t\t\t\t\t\t\n"
                              "\tVendor Paper Co\t\t\t\t\t\t\t\t\n");
    EXPECT_EQ(backend.dialogs.shown().front().suggestedName, "kbCustExport.txt");
    EXPECT_EQ(app.findWindow<kb::selectCustomers>(), nullptr);

    // Saved again over the first: the user's folder holds the export alone,
    // no lock file or temporary beside it.
    const std::string firstExport = readFile(file);
    kb::selectCustomers& twice = openSelection("EXPT");
    backend.dialogs.expectSaveFile(file.string());
    drv.click(*twice.selectOK);
    EXPECT_EQ(kb::test::folderNames(file.parent_path()), std::vector<std::string>{"kbCustExport.txt"});
    EXPECT_EQ(readFile(file), firstExport);

    // Cancel writes nothing.
    std::filesystem::remove(file);
    kb::selectCustomers& again = openSelection("EXPT");
    backend.dialogs.expectSaveFile(std::nullopt);
    drv.click(*again.selectOK);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// A damaged customers file ends in a part of a record that is counted as
// one: it holds no customer, and no customer is listed twice for it.
TEST_F(CustomerListsTest, ATornLastRecordIsNoCustomerInAnyList) {
    add({21, "Alpha Print", 1, 1, "111"});
    add({22, "Beta Print", 1, 1, "222"});
    {
        const kb::ncompanyRec torn = makeRec({23, "Gamma Print", 1, 1, "333"});
        std::ofstream out(kb::DataFolder::file("customers"), std::ios::binary | std::ios::app);
        out.write(reinterpret_cast<const char*>(torn.data()), 3000);   // more than half a record
    }
    // Two whole records and 3000 bytes, which is more than 2053, count as three. Without this
    // check the lists below could pass merely because the tail was not counted.
    ASSERT_EQ(kb::customerRecordCount(std::filesystem::file_size(kb::DataFolder::file("customers"))), 3);

    const auto file = h.root() / "kbCustExport.txt";
    kb::selectCustomers& w = openSelection("EXPT");
    backend.dialogs.expectSaveFile(file.string());
    drv.click(*w.selectOK);
    const std::string text = readFile(file);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;

    const auto& phone = printFrom(openSelection("PHON"));
    ASSERT_EQ(phone.pages.size(), 1u);
    EXPECT_EQ(textsAt(phone.pages[0], 64), (std::vector<std::string>{"Alpha Print", "Beta Print"}));

    backend.printJobs.clear();
    const auto& labels = printFrom(openSelection("MAIL"));
    ASSERT_EQ(labels.pages.size(), 1u);
    // A label's city line puts a comma and two spaces after the city, so counting those texts
    // counts the labels.
    std::vector<std::string> cities;
    for (const DrawOp& op : labels.pages[0].ops)
        if (op.kind == DrawOp::Text && op.text.find(",  ") != std::string::npos) cities.push_back(op.text);
    EXPECT_EQ(cities.size(), 2u);
}

// The names are appended nearly in reverse: i = 0 gives "Co A10", i = 1 "Co Z11", i = 26 "Co A36".
// Sorted, they follow the nameless 99 as A10, A36, B35 and so on, which leaves "Co Z11" for page
// 2. The vendor and the free record don't count toward the 28.
TEST_F(CustomerListsTest, PhoneListHoldsTwentySevenCustomersAPageSortedByCompany) {
    // 27 named customers and one without a name: 28 listed.
    for (int i = 0; i < 27; ++i) add({100 + i, "Co " + std::string(1, static_cast<char>('A' + (26 - i) % 26)) +
                                                   std::to_string(10 + i)});
    kb::ncompanyRec noName = makeRec({99, ""});
    appendCustomer(noName);
    add({-5, "Vendor"});
    add({0, "Free"});
    // With okToBoldPropFont off, the title is expected in the font named by propFontBold, with the
    // bold flag left off.
    app.okToBoldPropFont = false;
    app.propFontBold = "Helvetica Bold";
    const auto& job = printFrom(openSelection("PHON"));
    ASSERT_EQ(job.pages.size(), 2u);
    const PrintedPage& p1 = job.pages[0];
    ASSERT_NE(p1.findText("Customer Phone List of "), nullptr);
    EXPECT_EQ(p1.findText("Customer Phone List of ")->y, 25);
    EXPECT_EQ(p1.findText("Customer Phone List of ")->font, "Helvetica Bold");
    EXPECT_FALSE(p1.findText("Customer Phone List of ")->bold);
    EXPECT_EQ(opOf(p1, std::string(88, '_'))->y, 57);
    EXPECT_EQ(opOf(p1, "Contact")->y, 52);
    // Numbers at x 14: the empty company first, then by company; 27 on the page.
    std::vector<std::string> numbers = textsAt(p1, 14);
    // Three other texts share x 14 and are drawn before the numbers. The page number stands at x
    // 302, so it doesn't get in.
    numbers.erase(numbers.begin(), numbers.begin() + 3);   // title, rule, heads
    ASSERT_EQ(numbers.size(), 27u);
    EXPECT_EQ(numbers.front(), "99");
    EXPECT_EQ(opOf(p1, "99")->y, 81);
    EXPECT_EQ(opOf(p1, "1")->y, 729);   // the full page's number
    EXPECT_EQ(opOf(p1, "1")->x, 302);
    // The 28th customer stands alone on page 2 under the heads, no title.
    const PrintedPage& p2 = job.pages[1];
    EXPECT_EQ(p2.findText("Customer Phone List"), nullptr);
    EXPECT_EQ(opOf(p2, std::string(88, '_'))->y, 57);
    // A page that isn't full has its number at 725, four units above the 729 of a full page.
    EXPECT_EQ(opOf(p2, "2")->y, 725);
    EXPECT_EQ(textsAt(p2, 64).size(), 1u);
    EXPECT_EQ(textsAt(p2, 64).front().substr(0, 3), "Co ");
    EXPECT_EQ(opOf(p2, textsAt(p2, 64).front())->y, 81);
    EXPECT_EQ(p1.text().find("Vendor"), std::string::npos);
}

// Sixty customers take 27, 27 and 6 rows, so page 2 holds "Co 27" to "Co 53". Two-digit names keep
// text order and number order the same. The skipped first page still counts: the printed page
// keeps its number 2 and has no title.
TEST_F(CustomerListsTest, PhoneListPrintRangeDrawsOnlyItsPages) {
    for (int i = 0; i < 60; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Co %02d", i);
        add({200 + i, name});
    }
    const auto& job = printFrom(openSelection("PHON"), 2, 2);
    ASSERT_EQ(job.pages.size(), 1u);
    const PrintedPage& p = job.pages[0];
    EXPECT_EQ(p.findText("Customer Phone List"), nullptr);
    const std::vector<std::string> companies = textsAt(p, 64);
    ASSERT_EQ(companies.size(), 27u);
    EXPECT_EQ(companies.front(), "Co 27");
    EXPECT_EQ(companies.back(), "Co 53");
    EXPECT_EQ(opOf(p, "2")->y, 729);
}

TEST_F(CustomerListsTest, MailingLabelsRunAcrossThenDownInPostalCodeOrder) {
    app.std.set_intlLabelLayout(0);
    app.std.set_labeltop(36.5);
    app.std.set_labelvspace(72.6);
    kb::ncompanyRec first = makeRec({50, "Fifty Co", 1, 1, ""});
    first.set_contact(0, "Fay");
    first.set_addressLine1(0, "5 Elm");
    first.set_addressLine2(0, "B");   // one character counts as empty
    appendCustomer(first);
    add({51, "Zip 9021", 1, 1, "9021"});
    add({52, "Zip 10001", 1, 1, "10001"});
    for (int i = 0; i < 28; ++i) add({60 + i, "Filler " + std::to_string(i), 1, 1, "2" + std::to_string(100 + i)});
    add({-3, "Vendor", 1, 1, "0"});

    const auto& job = printFrom(openSelection("MAIL"));
    // 31 labels: a full page of 30, the last on page 2 at the rounded top.
    ASSERT_EQ(job.pages.size(), 2u);
    const PrintedPage& p1 = job.pages[0];
    const DrawOp* fay = opOf(p1, "Fay");
    ASSERT_NE(fay, nullptr);
    EXPECT_EQ(fay->x, 16);
    EXPECT_EQ(fay->y, 36);
    EXPECT_EQ(fay->size, 9);
    EXPECT_EQ(opOf(p1, ",  MA  ") , nullptr);
    // No second address line: the city line moves up to origin + 33.
    EXPECT_EQ(opOf(p1, "5 Elm")->y, 58);
    EXPECT_EQ(opOf(p1, ",    ")->y, 69);   // empty city, state and postal code
    EXPECT_EQ(opOf(p1, "Zip 10001")->x, 216);
    // The company is the label's second line, 36 + 11, and keeps that place though this customer
    // has no contact.
    EXPECT_EQ(opOf(p1, "Zip 10001")->y, 47);
    EXPECT_EQ(opOf(p1, "Filler 0")->x, 416);
    EXPECT_EQ(opOf(p1, "Filler 1")->x, 16);
    EXPECT_EQ(opOf(p1, "Filler 1")->y, 36 + 72 + 11);
    EXPECT_EQ(opOf(job.pages[1], "Zip 9021")->x, 16);
    EXPECT_EQ(opOf(job.pages[1], "Zip 9021")->y, 37 + 11);
    EXPECT_EQ(job.pages[1].text().find("Vendor"), std::string::npos);
}

// A page holds 30 labels in layout 0 and 24 in layout 1. It is ended as soon as it is full, so
// exactly 30 or 24 labels give a second page with no label left for it, while one label fewer
// stays on a single page.
TEST_F(CustomerListsTest, MailingLabelsFillAPageThenStartAnother) {
    struct Case {
        double layout;
        int labels;
        std::size_t pages;
    } cases[] = {{0, 30, 2}, {0, 29, 1}, {1, 24, 2}, {1, 23, 1}};
    for (const Case& k : cases) {
        h.app->std.set_intlLabelLayout(k.layout);
        h.app->std.set_labeltop(40);
        h.app->std.set_labelvspace(72);
        // The cases reuse customer numbers from 10 up, so both files are emptied first; customers
        // left from the case before would add labels and pages.
        std::filesystem::resize_file(kb::DataFolder::file("customers"), 0);
        std::filesystem::resize_file(kb::DataFolder::file("customersx"), 0);
        for (int i = 0; i < k.labels; ++i) add({10 + i, "C" + std::to_string(i), 1, 1, std::to_string(1000 + i)});
        backend.printJobs.clear();
        const auto& job = printFrom(openSelection("MAIL"));
        EXPECT_EQ(job.pages.size(), k.pages) << k.layout << " " << k.labels;
    }
}

// The row step 71.6 is rounded up to 72 here, whereas the mailing labels cut 72.6 down to 72.
// Don't assume that the two kinds of label share their arithmetic.
TEST_F(CustomerListsTest, ShippingLabelsRepeatTheTypedLines) {
    app.std.set_intlLabelLayout(0);
    app.std.set_labeltop(30.4);
    app.std.set_labelvspace(71.6);
    kb::shipLabel& w = kb::shipLabelInstance();
    w.show();
    w.labelLine[0]->setText("Acme Press");
    w.labelLine[2]->setText("Boston MA");
    // Unlike the mailing labels, a full page of 30 ends the job with no further page. An empty or
    // negative count still prints one page without labels. A comma in the count is accepted: 1,000
    // labels are 33 full pages and 10 labels on the 34th.
    struct Case {
        std::string count;
        std::size_t pages;
        std::size_t labelsOnLast;
    } cases[] = {{"31", 2, 1}, {"30", 1, 30}, {"4", 1, 4}, {"", 1, 0}, {"-3", 1, 0}, {"1,000", 34, 10}};
    for (const Case& k : cases) {
        w.numLabels->setText(k.count);
        backend.printJobs.clear();
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
        drv.click(*w.OK);
        ASSERT_EQ(backend.printJobs.size(), 1u) << k.count;
        const auto& job = backend.printJobs.back();
        ASSERT_EQ(job.pages.size(), k.pages) << k.count;
        // The three columns together hold two texts per label, because two of the lines were
        // filled in.
        EXPECT_EQ(textsAt(job.pages.back(), 14).size() + textsAt(job.pages.back(), 216).size() +
                      textsAt(job.pages.back(), 418).size(),
                  2 * k.labelsOnLast)
            << k.count;
    }
    // Four labels: the fourth starts the second row; lines 1 and 3 only.
    w.numLabels->setText("4");
    backend.printJobs.clear();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.click(*w.OK);
    const PrintedPage& p = backend.printJobs.back().pages[0];
    EXPECT_EQ(textsAt(p, 14), (std::vector<std::string>{"Acme Press", "Boston MA", "Acme Press", "Boston MA"}));
    std::vector<double> ys;
    for (const DrawOp& op : p.ops)
        if (op.x == 14) ys.push_back(op.y);
    // The rows start at 30 and 30 + 72 = 102. The third line sits 22 below each start: the empty
    // second line draws nothing but keeps its 11 units.
    EXPECT_EQ(ys, (std::vector<double>{30, 52, 102, 124}));
    // The texts stay for another print; a cancelled page setup prints nothing.
    EXPECT_EQ(w.labelLine[0]->text(), "Acme Press");
    backend.printJobs.clear();
    backend.dialogs.expectPageSetup(false);
    drv.click(*w.OK);
    EXPECT_TRUE(backend.printJobs.empty());
}

class MassEmailTest : public CustomerListsTest {
protected:
    kb::massEmail& openMail() {
        app.pendingAction = "EMAI";
        kb::massEmail& w = kb::massEmailInstance();
        w.show();
        return w;
    }
};

// The typed texts hold characters with a meaning in URLs, such as &, ?, # and %. partsOf checks
// that separators arrive escaped, and the decoded parts must equal the input, except that a
// carriage return goes out as carriage return and line feed. A test message leaves the window
// open.
TEST_F(MassEmailTest, TestMessageCarriesTheTextsExactlyAsTyped) {
    kb::massEmail& w = openMail();
    EXPECT_FALSE(w.processing->visible());
    EXPECT_FALSE(w.ProgressWheel1->visible());
    w.subject->setText("Prices & \"news\" /spring");
    w.ef->setText("Dear \"friend\",\rCards & posters /now 50% off?#");
    w.testEmail->setText("me&you@shop.com");
    drv.click(*w.sendTest);
    ASSERT_EQ(backend.urls.size(), 1u);
    const MailParts m = partsOf(backend.urls[0]);
    EXPECT_EQ(m.address, "me&you@shop.com");
    EXPECT_EQ(m.subject, "Prices & \"news\" /spring");
    EXPECT_EQ(m.body, "Dear \"friend\",\r\nCards & posters /now 50% off?#");
    EXPECT_TRUE(app.findWindow<kb::massEmail>() != nullptr);

    // An address that would add recipients is refused; nothing opens.
    w.testEmail->setText("me@shop.com?cc=all@else.com");
    backend.dialogs.expectMsgBox("The test address must be one e-mail address");
    drv.click(*w.sendTest);
    EXPECT_EQ(backend.urls.size(), 1u);

    // Reopening keeps the texts; Done empties them for the next window.
    EXPECT_EQ(openMail().subject->text(), "Prices & \"news\" /spring");
    drv.click(*w.Cancel);
    EXPECT_EQ(openMail().subject->text(), "");
}

// The "C" choice with the newsletter leaves Alpha, Beta, Eta and Zeta. Beta and Eta are turned
// down for their addresses and make up the 2 in the message box; Delta, the prospect and the
// vendor were not chosen and aren't counted. Sending closes the window.
TEST_F(MassEmailTest, SendAllWritesToTheChosenCustomersInCompanyOrder) {
    add({10, "Zeta", 1, 1, "", "zeta@z.co"});
    add({11, "Alpha", 1, 1, "", "a@b.c"});           // five characters: sent
    add({12, "Beta", 1, 1, "", "a@bc"});             // four: skipped
    add({13, "Gamma prospect", 0, 1, "", "gamma@g.co"});
    add({14, "Delta", 1, 0, "", "delta@d.co"});       // not on the newsletter
    add({15, "Eta", 1, 1, "", "eta@e.co?cc=x@y.z"});  // would add a recipient
    add({-16, "Vendor", 1, 1, "", "vendor@v.co"});
    app.custdata = makeRec({777, "Current Customer"});
    // Going through the customers must not disturb the record the app currently holds, so its
    // value is compared before and after.
    const kb::ncompanyRec before = app.custdata;
    app.newsletterOnly = 1;
    app.custSelection = "C";
    kb::massEmail& w = openMail();
    w.subject->setText("Hello");
    w.ef->setText("Line one\rLine two");
    backend.dialogs.expectMsgBox("2 customers were given no message");
    drv.click(*w.sendAll);
    ASSERT_EQ(backend.urls.size(), 2u);
    EXPECT_EQ(partsOf(backend.urls[0]).address, "a@b.c");
    EXPECT_EQ(partsOf(backend.urls[1]).address, "zeta@z.co");
    EXPECT_EQ(partsOf(backend.urls[1]).body, "Line one\r\nLine two");
    EXPECT_EQ(app.findWindow<kb::massEmail>(), nullptr);
    EXPECT_EQ(app.custdata.StringValue(false), before.StringValue(false));

    // Prospects only: the prospect alone.
    backend.urls.clear();
    app.custSelection = "P";
    drv.click(*openMail().sendAll);
    ASSERT_EQ(backend.urls.size(), 1u);
    EXPECT_EQ(partsOf(backend.urls[0]).address, "gamma@g.co");
}

// The three customers have newsletter 0, and the two picked still get their message. With "MASS"
// as the action, the finder's addNew button leads on to the mail window; once the messages are
// sent, the finder is closed and the action cleared.
TEST_F(MassEmailTest, PickedCustomersAreWrittenToInTheFindersOrder) {
    add({21, "Beta", 1, 0, "", "beta@b.co"});
    add({22, "Alpha", 1, 0, "", "alpha@a.co"});
    add({23, "Gamma", 1, 0, "", "gamma@g.co"});
    app.pendingAction = "MASS";
    kb::showFindCustomer();
    kb::findCustomer& f = kb::findCustomerInstance();
    // Rows sorted by company: Alpha, Beta, Gamma; pick Alpha and Gamma.
    drv.clickCell(*f.CustomerListBox, 0, 0);
    // With Control held, the third row joins the first in the selection instead of replacing it;
    // Beta between them stays unpicked.
    kb::ui::Modifiers add;
    add.control = true;
    drv.clickCell(*f.CustomerListBox, 2, 0, add);
    drv.click(*f.addNew);
    kb::massEmail& w = kb::massEmailInstance();
    w.subject->setText("Picked");
    drv.click(*w.sendAll);
    ASSERT_EQ(backend.urls.size(), 2u);
    EXPECT_EQ(partsOf(backend.urls[0]).address, "alpha@a.co");
    EXPECT_EQ(partsOf(backend.urls[1]).address, "gamma@g.co");
    EXPECT_EQ(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_EQ(app.pendingAction, "");
}

// Sending without the file has to end quietly: no URL, no message box queued here, and no
// customers file created by the attempt to read it.
TEST_F(MassEmailTest, MissingCustomersFileSendsNothingAndCloses) {
    std::filesystem::remove(kb::DataFolder::file("customers"));
    kb::massEmail& w = openMail();
    drv.click(*w.sendAll);
    EXPECT_TRUE(backend.urls.empty());
    EXPECT_EQ(app.findWindow<kb::massEmail>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(kb::DataFolder::file("customers")));
}

// The 120 lines need more than one page. The body ends in a carriage return, and the check on the
// last page's text makes sure that no blank page follows.
TEST_F(MassEmailTest, BodyPrintsOverAsManyPagesAsItNeeds) {
    kb::massEmail& w = openMail();
    std::string body;
    for (int i = 0; i < 120; ++i) body += "Line " + std::to_string(i) + "\r";
    w.ef->setText(body);
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.chooseMenu("printItem");
    ASSERT_EQ(backend.printJobs.size(), 1u);
    EXPECT_GT(backend.printJobs[0].pages.size(), 1u);
    EXPECT_NE(backend.printJobs[0].pages.back().text(), "");
    // A cancelled page setup prints nothing and keeps the stored setup.
    backend.dialogs.expectPageSetup(false);
    drv.chooseMenu("printItem");
    EXPECT_EQ(backend.printJobs.size(), 1u);
}

} // namespace
} // namespace kbtest
