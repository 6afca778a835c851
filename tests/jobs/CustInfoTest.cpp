// The customer contact card: the menus and what each row shows, the contact
// and number lines, the instructions, refilling for another customer, and the
// e-mail button's URL (a hostile address refused).

#include "support/AppTestFixture.h"

#include "app/PendingAction.h"
#include "jobs/custInfo.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "records/store/customers/CustomerStore.h"

namespace kbtest {
namespace {

using kb::custInfo;

// Checks the customer contact card against app.custdata, whose seven slots SetUp fills with values
// that carry their slot number. show() opens or refills the card through the pending action
// "INFO", the road the program itself offers, and returns the single window. The menus then choose
// which slot is drawn, and the e-mail button builds a mailto URL for the contact slot that is
// chosen. URLs and message boxes are recorded by the backend, so no mail program is started.
class CustInfoTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        kb::ncompanyRec& c = app.custdata;
        c.set_number(42);
        // Slots 0 to 6 match the seven rows of each menu. With the slot number in every value, a
        // text taken from a wrong slot cannot pass.
        for (int s = 0; s < 7; ++s) {
            c.set_company(s, "Acme " + std::to_string(s));
            c.set_contact(s, "Contact " + std::to_string(s));
            c.set_email(s, "person" + std::to_string(s) + "@acme.example");
            c.set_addressLine1(s, "Street " + std::to_string(s));
        }
        c.set_instructions1("Call before delivery");
        c.set_instructions2("Back door");
    }
    custInfo& show() {
        app.pendingAction = "INFO";
        // Running the action again while the card is open refills that same window, which the
        // refill test relies on.
        kb::runPendingAction(app);
        return kb::custInfoInstance();
    }
    static std::vector<std::string> rows(const kb::ui::PopupMenu& p) {
        std::vector<std::string> out;
        for (int r = 0; r < p.listCount(); ++r) out.push_back(p.list(r));
        return out;
    }
};

TEST_F(CustInfoTest, FillsTheCardFromTheCustomer) {
    custInfo& w = show();
    EXPECT_EQ(rows(*w.contactType),
              (std::vector<std::string>{"Bill To Contact", "Ship To Contact", "Other Contact 1", "Other Contact 2",
                                        "Other Contact 3", "Other Contact 4", "Other Contact 5"}));
    EXPECT_EQ(rows(*w.addressType),
              (std::vector<std::string>{"Bill To Address", "Ship To Address", "Other Address 1", "Other Address 2",
                                        "Other Address 3", "Other Address 4", "Other Address 5"}));
    EXPECT_EQ(w.contactType->listIndex(), 0);
    EXPECT_EQ(w.addressType->listIndex(), 0);
    // The line ends in \r even without a cell phone, because the cell phone would follow on the
    // next line.
    EXPECT_EQ(w.contactText->text(), "Contact 0   email: person0@acme.example\r");
    // Compared with the program's own address text, so this checks the choice of slot and not the
    // layout of an address.
    EXPECT_EQ(w.StaticText2->text(), kb::custAddressText(app, 0));
    EXPECT_EQ(w.StaticText1->text(), "Customer # 42");
    EXPECT_EQ(w.SpecialInstructions->text(), "Call before delivery\rBack door");

    // Row 4 is contact slot 4, row 6 address slot 6.
    drv.choose(*w.contactType, 4);
    EXPECT_EQ(w.contactText->text(), "Contact 4   email: person4@acme.example\r");
    drv.choose(*w.addressType, 6);
    EXPECT_EQ(w.StaticText2->text(), kb::custAddressText(app, 6));
}

TEST_F(CustInfoTest, ContactTexts) {
    kb::ncompanyRec c;
    EXPECT_EQ(kb::contactCardText(c, 3), "   email: \r") << "an empty slot";
    // A cell phone needs at least two characters to be printed: "5" is left out, "55" gives the
    // extra line with its four trailing spaces.
    c.set_cellPhone(1, "5");
    EXPECT_EQ(kb::contactCardText(c, 1), "   email: \r") << "one character is no cell phone";
    c.set_cellPhone(1, "55");
    EXPECT_EQ(kb::contactCardText(c, 1), "   email: \rCell Phone: 55    ");
}

TEST_F(CustInfoTest, AnotherCustomerRefillsTheOpenCard) {
    custInfo& w = show();
    // Both menus are moved off row 0 first, otherwise the reset to row 0 below would prove
    // nothing.
    drv.choose(*w.contactType, 2);
    drv.choose(*w.addressType, 3);
    // A fresh record empties all other slots and the instructions, so anything left over from the
    // first customer would show.
    app.custdata = kb::ncompanyRec();
    app.custdata.set_number(-17);
    app.custdata.set_contact(0, "Vendor rep");
    // The same address means that the open window was reused and not replaced by a second one.
    EXPECT_EQ(&show(), &w);
    EXPECT_EQ(w.contactType->listIndex(), 0);
    EXPECT_EQ(w.addressType->listIndex(), 0);
    EXPECT_EQ(w.StaticText1->text(), "Customer # -17");
    EXPECT_EQ(w.contactText->text(), "Vendor rep   email: \r");
    // The two instruction lines are joined by \r even when both are empty.
    EXPECT_EQ(w.SpecialInstructions->text(), "\r");
}

TEST_F(CustInfoTest, EmailGoesToTheContactShown) {
    custInfo& w = show();
    drv.choose(*w.addressType, 1);  // the address menu plays no part
    drv.click(*w.email);
    drv.choose(*w.contactType, 1);
    // The address is blanked after the card was drawn; the bare "mailto:" shows that the button
    // reads the record at the click and not the text on the card.
    app.custdata.set_email(1, "");
    drv.click(*w.email);
    EXPECT_EQ(backend.urls, (std::vector<std::string>{"mailto:person0@acme.example", "mailto:"}));
}

// In an accepted address the special characters of the name part are percent-encoded (+ to %2B, '
// to %27, & to %26) while the @ stays as it is. Whatever could add a recipient, a header or a
// fragment is refused whole, as are blanks and any count of @ other than one.
TEST_F(CustInfoTest, OnlyOnePlainAddressIsMailed) {
    struct Case {
        const char* address;
        const char* url;   // nullptr: refused with a message
    } cases[] = {
        {"jo.smith+print@acme.example", "mailto:jo.smith%2Bprint@acme.example"},
        {"o'brien@orchard.example", "mailto:o%27brien@orchard.example"},
        {"sales&service@acme.example", "mailto:sales%26service@acme.example"},
        {"a@b.example?cc=boss@evil.example", nullptr},
        {"a@b.example,c@d.example", nullptr},
        {"a@b.example;c@d.example", nullptr},
        {"a@b.example#x", nullptr},
        {"jo smith@acme.example", nullptr},
        {"no-at-sign", nullptr},
        {"a@b@c.example", nullptr},
    };
    custInfo& w = show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // The recorded URLs pile up over clicks, so each case starts from an empty list.
        backend.urls.clear();
        app.custdata.set_email(0, c.address);
        // Queued for refused addresses only, since an accepted one gives a URL and no message.
        if (!c.url) backend.dialogs.expectMsgBox("cannot be given to the mail program");
        drv.click(*w.email);
        if (c.url) {
            EXPECT_EQ(backend.urls, (std::vector<std::string>{c.url}));
        } else {
            EXPECT_TRUE(backend.urls.empty());
        }
    }
}

TEST_F(CustInfoTest, OkCloses) {
    custInfo& w = show();
    drv.click(*w.OK);
    EXPECT_EQ(app.findWindow<custInfo>(), nullptr);
}

} // namespace
} // namespace kbtest
