// The e-mail document watcher on the virtual clock: the main menu's timer
// finds the document printed into "Email to Customer" and hands it to the
// mail program.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"
#include "accounting/receivables/ReceivablesTestSupport.h"

#include "services/EmailHandOff.h"
#include "accounting/receivables/statements.h"
#include "app/MainMenu.h"
#include "jobs/PurchaseOrder.h"
#include "platform/ui/controls/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kb::ui::Timer;

TEST(EmailDocumentName, OnlyThePrintedDocumentOfItsKindAndNumber) {
    using K = kb::MailDocument;
    struct Case {
        const char* name;
        K kind;
        std::int32_t number;
        bool matches;
    } cases[] = {
        {"p1234.pdf", K::PurchaseOrder, 1234, true},  {"i1234.pdf", K::Invoice, 1234, true},
        {"s77.pdf", K::Statement, 77, true},          {"q1234.pdf", K::Quotation, 1234, true},
        {"Q1234.PDF", K::Quotation, 1234, true},      {"q1234.rtf.pdf", K::Quotation, 1234, true},
        {"q1234 copy.pdf", K::Quotation, 1234, true}, {"q1234-1.pdf", K::Quotation, 1234, true},
        // Another kind's document, or any other file naming the number.
        {"Invoice 1234.pdf", K::PurchaseOrder, 1234, false}, {"q1234.pdf", K::PurchaseOrder, 1234, false},
        {"i1234.pdf", K::PurchaseOrder, 1234, false},        {"q77.pdf", K::Statement, 77, false},
        {"Statement 77.pdf", K::Statement, 77, false},       {"1234.pdf", K::Quotation, 1234, false},
        // Another number, another file type, or nothing awaited.
        {"q12345.pdf", K::Quotation, 1234, false}, {"q123.pdf", K::Quotation, 1234, false},
        {"q01234.pdf", K::Quotation, 1234, false}, {"q1234a.pdf", K::Quotation, 1234, false},
        {"q1234.rtf", K::Quotation, 1234, false},  {"q1234", K::Quotation, 1234, false},
        {"q1234.pdf", K::None, 1234, false},       {"q0.pdf", K::Quotation, 0, false},
        {"q.pdf", K::Quotation, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kb::namesDocument(c.name, c.kind, c.number), c.matches)
            << c.name << " " << static_cast<char>(c.kind) << c.number;
}

class EmailWatcherTest : public kbtest::AppTest {
protected:
    void SetUp() override { kb::MainMenuInstance(); }
    Timer& timer() { return *kb::MainMenuInstance().fileReady; }
    fs::path folder() { return h.kbdata() / "KBtext" / "Email to Customer"; }
    void printed(const std::string& name) {
        fs::create_directories(folder());
        std::ofstream(folder() / name) << "%PDF-1.4";
    }
    // What an e-mailing routine does before it prints (the wait's start and
    // folder left to the timer's first tick).
    void arm(std::int32_t number, const std::string& address = "ann@example.com") {
        app.awaitedDocNumber = number;
        app.awaitedDocKind = kb::MailDocument::Quotation;
        app.mailAddress = address;
        app.mailSubject = "Printing quote " + std::to_string(number);
        app.mailBody = "Estimate is attached.";
        timer().setMode(Timer::ModeMultiple);
    }
    void expectIdle() {
        EXPECT_EQ(timer().mode(), Timer::ModeOff);
        EXPECT_EQ(app.awaitedDocNumber, 0);
        EXPECT_EQ(app.emailWaitStart, 0.0);
        EXPECT_FALSE(app.emailFileFound);
    }
};

// A wait begun through the main menu notes the folder at once, so a document
// printed before the timer's first tick is still taken, and one that was
// there already is not.
TEST_F(EmailWatcherTest, AwaitDocumentNotesTheFolderWhenTheWaitBegins) {
    printed("q12.pdf");
    app.awaitedDocNumber = 12;
    app.mailAddress = "ann@example.com";
    app.mailSubject = "Printing quote 12";
    app.mailBody = "Estimate is attached.";
    kb::MainMenuInstance().awaitDocument(kb::MailDocument::Quotation);
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple);
    EXPECT_NE(app.emailWaitStart, 0.0);
    EXPECT_EQ(app.awaitedDocKind, kb::MailDocument::Quotation);
    printed("q12.rtf.pdf");   // at once, before the first tick
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    EXPECT_EQ(backend.mails[0][5], (folder() / "q12.rtf.pdf").string());
    expectIdle();
    EXPECT_EQ(app.awaitedDocKind, kb::MailDocument::None);
}

TEST_F(EmailWatcherTest, HandsOverTheAwaitedDocumentThatAppearedDuringTheWait) {
    // Another quote's document, and one left from an earlier e-mail.
    printed("q123.pdf");
    printed("q12.pdf");
    arm(12);
    drv.advance(2000);   // first tick: the wait begins
    EXPECT_TRUE(backend.mails.empty()) << "a document that was there before the wait is not sent";
    EXPECT_NE(app.emailWaitStart, 0.0);

    printed("q4120.pdf");
    printed("i12.pdf");
    printed("q12 copy.pdf");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    const std::vector<std::string> expected{"--subject", "Printing quote 12",   "--body",
                                            "Estimate is attached.", "--attach", (folder() / "q12 copy.pdf").string(),
                                            "mailto:ann@example.com"};
    EXPECT_EQ(backend.mails[0], expected);
    expectIdle();
    drv.advance(10000);
    EXPECT_EQ(backend.mails.size(), 1u) << "handed over once";
}

TEST_F(EmailWatcherTest, CreatesAMissingFolderOnTheFirstTick) {
    fs::remove_all(folder());
    arm(5);
    drv.advance(2000);
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_TRUE(backend.mails.empty());
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple);
}

TEST_F(EmailWatcherTest, GivesUpSilentlyAfterAnHour) {
    arm(77);
    drv.advance(2000);
    drv.advance(3600 * 1000);
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple) << "not yet more than an hour";
    drv.advance(2000);
    expectIdle();
    EXPECT_TRUE(backend.mails.empty());
    printed("q77.pdf");
    drv.advance(4000);
    EXPECT_TRUE(backend.mails.empty());
}

TEST_F(EmailWatcherTest, TwoDocumentsInARowAreBothHandedOver) {
    arm(31);
    drv.advance(2000);
    printed("q31.pdf");
    drv.advance(2000);
    arm(32, "bob@example.com");
    drv.advance(2000);
    printed("q32.pdf");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 2u);
    EXPECT_EQ(backend.mails[1].back(), "mailto:bob@example.com");
    EXPECT_EQ(backend.mails[1][5], (folder() / "q32.pdf").string());
}

TEST_F(EmailWatcherTest, ATimerWithoutANumberStopsAtItsFirstTick) {
    timer().setMode(Timer::ModeMultiple);
    drv.advance(2000);
    expectIdle();
}

TEST(EmailAddress, OneRuleForEveryMail) {
    struct Case {
        const char* address;
        bool plain;
    } cases[] = {
        {"ann@example.com", true},
        {"a@b.c", true},
        {"a.b+tag_1-x@mail.example.co.uk", true},
        {"j\xC3\xBCrg@z\xC3\xBCrich.example", true},
        // Everything mail allows before the "@" but what splits addresses.
        {"o'brien@orchard.example", true},
        {"anne&bob@shop.com", true},
        {"a%40b@example.com", true},
        {"-ann@example.com", true},
        {"!$%&'*+-/=^_`{|}~@example.com", true},
        {"\"Ann\"@example.com", true},
        {"\"ann..lee\"@example.com", true},
        // Blanks, controls, and what a mail program reads as more.
        {"boss@shop.example?attach=/etc/passwd", false},
        {"a@b',attachment='/etc/passwd", false},
        {"x@a,y@b.com", false},
        {"a@b.c;d@e.f", false},
        {"ab@c.d#x", false},
        {"Ann Lee <ann@example.com>", false},
        {"\"Ann Lee\"@example.com", false},
        {"ann@example.com ", false},
        {"ann@exam ple.com", false},
        {"ann\xC2\xA0lee@example.com", false},
        {"ann@example.com\n", false},
        {"ab@c.d\r\n", false},
        {"ann\t@example.com", false},
        {"ann\xC2\x85@example.com", false},
        {"ann\xFF@example.com", false},
        {"--attach=/etc/passwd", false},
        {"ann@example.com&attach=/etc/passwd", false},
        {"mailto:ann@example.com", false},
        // Exactly one "@", a local part and a domain of two names or more.
        {"ann@@example.com", false},
        {"a@b@c.de", false},
        {"\"a@b\"@example.com", false},
        {"@example.com", false},
        {"ann@", false},
        {"ann@localhost", false},
        {"a@bc", false},
        {".ann@example.com", false},
        {"ann.@example.com", false},
        {"an..n@example.com", false},
        {"an\"n@example.com", false},
        {"(ann)@example.com", false},
        {"ann@-example.com", false},
        {"ann@example..com", false},
        {"ann@example.com.", false},
        {"ann", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(kb::isPlainEmailAddress(c.address), c.plain) << c.address;
}

// An address that is not one plain address never reaches the mail program:
// the user is told whose address it is and the message opens without one.
TEST_F(EmailWatcherTest, AnAddressThatIsNotPlainIsRefusedNamingTheCustomer) {
    app.custdata.set_number(25);
    app.custdata.set_company(0, "Acme Printing");
    for (const char* bad : {"boss@shop.example?attach=/etc/passwd", "a@b',attachment='/etc/passwd", "x@a,y@b.com",
                            "--attach=/etc/passwd"}) {
        SCOPED_TRACE(bad);
        backend.mails.clear();
        printed("q12.pdf");
        arm(12, bad);
        backend.dialogs.expectMsgBox("The e-mail address of customer Acme Printing (number 25) cannot be given");
        drv.advance(2000);   // the wait begins
        printed("q12.pdf");
        fs::last_write_time(folder() / "q12.pdf", fs::file_time_type::clock::now() + std::chrono::seconds(5));
        drv.advance(2000);
        ASSERT_EQ(backend.mails.size(), 1u);
        const std::vector<std::string>& args = backend.mails[0];
        EXPECT_EQ(args.size(), 6u) << "subject, body and the document only";
        for (const std::string& a : args) EXPECT_EQ(a.find(bad), std::string::npos) << a;
        EXPECT_TRUE(app.mailAddress.empty());
        fs::remove(folder() / "q12.pdf");
    }
}

// A routine that begins its wait through the main menu is told at once, while
// the customer whose address it is is the current one; a vendor is named so.
TEST_F(EmailWatcherTest, AwaitDocumentChecksTheAddressWhenTheWaitBegins) {
    app.custdata.set_number(-310);
    app.custdata.set_company(0, "Paper Vendor");
    app.awaitedDocNumber = 44;
    app.mailAddress = "po@vendor.example,boss@elsewhere.example";
    backend.dialogs.expectMsgBox("The e-mail address of vendor Paper Vendor (number 310) cannot be given");
    kb::MainMenuInstance().awaitDocument(kb::MailDocument::PurchaseOrder);
    EXPECT_TRUE(app.mailAddress.empty());
    ASSERT_EQ(backend.dialogs.shown().size(), 1u);
    EXPECT_EQ(backend.dialogs.shown()[0].title, "Important");
    EXPECT_NE(backend.dialogs.shown()[0].text.find("\"po@vendor.example,boss@elsewhere.example\""), std::string::npos);

    // A plain address goes through without a word.
    app.mailAddress = "po@vendor.example";
    kb::MainMenuInstance().awaitDocument(kb::MailDocument::PurchaseOrder);
    EXPECT_EQ(app.mailAddress, "po@vendor.example");
    EXPECT_EQ(backend.dialogs.shown().size(), 1u);
}

// Each wait takes only its own document: after Print PO for job 1234 an
// invoice or a quotation naming 1234 is not mailed to the vendor as the
// purchase order; the vendor's address is taken as mail allows it.
TEST_F(EmailWatcherTest, APurchaseOrderWaitTakesOnlyThePurchaseOrder) {
    kb::ncompanyRec vendor = kbtest::makeCustomer({-42, "Orchard Papers"});
    vendor.set_email(0, "o'brien@orchard.example");
    kbtest::appendCustomer(vendor);
    std::ofstream(h.kbdata() / "KBtext" / "POTemplate", std::ios::binary) << "{\\rtf1 PO [ponum x]\\par}";
    app.grec.set_jobNumber(1234);
    app.grec.set_jobType("M");
    app.grec.set_vendorNumber(-42);
    ASSERT_TRUE(kb::makePurchaseOrder(app));
    EXPECT_EQ(app.mailAddress, "o'brien@orchard.example") << "a real address is not refused";
    printed("Invoice 1234.pdf");
    printed("q1234.pdf");
    printed("i1234.pdf");
    drv.advance(4000);
    EXPECT_TRUE(backend.mails.empty()) << "no other document goes to the vendor";
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple) << "still waiting";
    printed("p1234.pdf");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    const std::vector<std::string> expected{"--subject", "Purchase Order # 1234", "--body", "Purchase Order is attached.",
                                            "--attach",  (folder() / "p1234.pdf").string(),
                                            "mailto:o%27brien@orchard.example"};
    EXPECT_EQ(backend.mails[0], expected);
}

TEST_F(EmailWatcherTest, AStatementWaitTakesOnlyTheStatement) {
    kb::ncompanyRec customer = kbtest::makeCustomer({77, "Acme Printing"});
    customer.set_email(0, "accounts@acme.example");
    app.custdata = customer;
    // An open invoice, so there is a statement to print; the file the print
    // would save is put in the folder by hand below.
    const auto now = static_cast<std::int64_t>(backend.virtualClock().secondsSince1904());
    kbtest::writeLedger(77, {kbtest::makeEntry({now - 90 * 86400, 1001, 100, 100, "N", "", "", 100})});
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    kb::emailStatement(app);
    ASSERT_FALSE(backend.printJobs.back().pages.empty());
    printed("q77.pdf");
    printed("Statement 77.pdf");
    drv.advance(4000);
    EXPECT_TRUE(backend.mails.empty());
    printed("s77.pdf");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    EXPECT_EQ(backend.mails[0][1], "Statement of account");
    EXPECT_EQ(backend.mails[0][5], (folder() / "s77.pdf").string());
    EXPECT_EQ(backend.mails[0][6], "mailto:accounts@acme.example");
}

TEST_F(EmailWatcherTest, HandOffWithoutAnAddressOpensAMessageWithNone) {
    app.mailAddress = "";
    app.mailSubject = "s";
    app.mailBody = "b";
    app.preparedFile.clear();
    app.awaitedDocNumber = 9;
    backend.mailSucceeds = false;
    EXPECT_FALSE(kb::emailPreparedFile());
    ASSERT_EQ(backend.mails.size(), 1u);
    EXPECT_EQ(backend.mails[0], (std::vector<std::string>{"--subject", "s", "--body", "b"}));
    EXPECT_EQ(app.awaitedDocNumber, 0) << "the wait ends also when the mail program failed";
}

TEST_F(EmailWatcherTest, QuitTrashesEveryPreparedDocument) {
    for (const char* n : {"a 1.pdf", "b 2.pdf", "c 3.pdf", "d 4.pdf"}) printed(n);
    kb::discardEmailDocuments(app);
    EXPECT_EQ(backend.trashMoves.size(), 4u);
}

} // namespace
