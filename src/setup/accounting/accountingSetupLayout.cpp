// The accounting setup window's controls, in the order the window makes
// them, and its keyboard order: down the left column of taxes, down the
// right one, then the terms, the invoice texts, the defaults, the accounts
// and OK.

#include "setup/accounting/accountingSetup.h"

#include <string>
#include <vector>

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kAccent = 0x5351BA;
// saveAcct cuts names to a constant of the same value in accountingSetup.cpp, so the two have to
// change together.
constexpr int kNameWidth = 41;  // a name's slot in the standards file
} // namespace

// Creates the controls, then sets the keyboard order, then connects the handlers. The order
// matters because the later steps use the pointers stored by the earlier ones. Values come from
// showAcct, which expects every control to exist.
void accountingSetup::layout() {
    setupWindowAttributes(*this, "Accounting Setup", {60, 40, 616, 526});
    // The number n becomes part of the control's name, so label 25 is StaticText25.
    auto label = [this](int n, const std::string& text, ui::Rect r) {
        ui::Label* l = addCaption(*this, "StaticText" + std::to_string(n), text, r);
        l->setTextFont("System");
        l->setTextSize(12);
        return l;
    };
    auto wrapped = [&](int n, const std::string& text, ui::Rect r) {
        ui::Label* l = label(n, text, r);
        l->setMultiline(true);
        return l;
    };
    // Takes the base class so that plain, limited and stored text fields can share it. A null
    // format skips setFormat, as the name and invoice text fields need.
    auto field = [](ui::TextField* f, const char* format) {
        f->setTextFont("smallSystem");
        f->setTextSize(12);
        if (format) f->setFormat(format);
        return f;
    };
    // field returns the base type; the cast back is sound because the object was created as an
    // SATextField in the same expression.
    auto number = [&](const char* name, ui::Rect r, const char* format) {
        return static_cast<SATextField*>(field(add<SATextField>(name, r), format));
    };
    auto check = [this](const char* name, const char* caption, ui::Rect r) {
        auto* c = add<ui::CheckBox>(name, r);
        c->setCaption(caption);
        c->setTextFont("System");
        c->setTextSize(12);
        return c;
    };
    // The numbered rows are placeholders that showAcct replaces with the tax names. The extra row
    // comes last: after twelve taxes it has index 12, which saveAcct stores as 13, the number
    // accountingSetup.cpp keeps for no second tax.
    auto popup = [this](const char* name, ui::Rect r, int rows, bool noSecond) {
        auto* p = add<ui::PopupMenu>(name, r);
        p->setTextFont("System");
        p->setTextSize(12);
        for (int k = 1; k <= rows; ++k) p->addRow(std::to_string(k));
        if (noSecond) p->addRow("No second tax");
        p->setListIndex(0);
        return p;
    };

    std::vector<ui::Control*> order;
    for (int i = 0; i < kTaxes; ++i) {
        const bool right = i >= 6;
        // Taxes 7 to 12 start again at the top of the right column. For i = 7, right is true and i
        // % 6 is 1, so tax 8 stands at 41 + 31 = 72, level with tax 2.
        const int top = 41 + 31 * (i % 6);
        // Number labels take the odd names and percent labels the even ones: tax 8 has
        // StaticText15 and StaticText16, and the twelve taxes use up 1 to 24.
        numberLabel[i] = label(2 * i + 1, std::to_string(i + 1), {right ? 322 : 20, top + 1, 22, 20});
        taxDesc[i] = add<LimitEditField>("taxDesc", {right ? 349 : 47, top, 139, 22}, i);
        field(taxDesc[i], nullptr);
        // Typing stops at what a name's slot in the standards file holds.
        taxDesc[i]->maxLength = kNameWidth;
        // Up to three decimals match the thousandths in which accountingSetup.cpp keeps a rate, so
        // 8.375 is held as 8375.
        tx[i] = field(add<ui::TextField>("tx", {right ? 497 : 195, top, 63, 22}, i), "#0.0##");
        percentLabel[i] = label(2 * i + 2, "%", {right ? 565 : 263, top + 1, 22, 20});
        // Pushing the name and then the rate makes the focus go across each row before moving
        // down.
        order.push_back(taxDesc[i]);
        order.push_back(tx[i]);
    }
    StaticText25 = wrapped(25, "Days since invoice before interest is charged", {18, 243, 165, 35});
    StaticText26 = wrapped(26, "Days since invoice that payment is due", {18, 282, 165, 35});
    StaticText27 = label(27, "Past due interest rate", {18, 321, 152, 20});
    StaticText28 = wrapped(28, "Text for bottom of invoice 1", {18, 396, 85, 25});
    // The helper has just set size 12, so the smaller size has to be set after it.
    StaticText28->setTextSize(11);
    StaticText29 = wrapped(29, "Text for bottom of invoice 2", {18, 434, 85, 24});
    StaticText29->setTextSize(11);
    lateDays = number("lateDays", {195, 256, 63, 22}, "###");
    due = number("due", {195, 288, 63, 22}, "###");
    interestRate = number("interestRate", {195, 320, 63, 22}, "##.0#");
    StaticText30 = label(30, "% per month", {263, 322, 89, 20});
    invHdrPrint = check("invHdrPrint", "Use header on invoice", {18, 360, 173, 20});
    textInvBottom[0] = static_cast<StoredTextField*>(
        field(add<StoredTextField>("textInvBottom", {115, 397, 373, 22}, 0), nullptr));
    textInvBottom[1] = static_cast<StoredTextField*>(
        field(add<StoredTextField>("textInvBottom", {115, 436, 373, 22}, 1), nullptr));
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {353, 245, 243, 134});
    StaticText31 = label(31, "Sales tax", {360, 258, 70, 20});
    // The group's contents are placed in the same coordinates as the box itself: 360, 258 lies
    // just inside its corner at 353, 245.
    StaticText31->setParent(GroupBox1);
    StaticText32 = label(32, "Sales tax 2", {360, 297, 70, 20});
    StaticText32->setParent(GroupBox1);
    compTax = check("compTax", "Tax 2 on subtotal plus tax 1", {361, 337, 226, 20});
    compTax->setParent(GroupBox1);
    defTax1 = popup("defTax1", {436, 257, 151, 20}, kTaxes, false);
    defTax1->setParent(GroupBox1);
    defTax2 = popup("defTax2", {436, 296, 151, 20}, kTaxes, true);
    defTax2->setParent(GroupBox1);
    // Neither the default nor the cancel button: Return and Escape leave
    // the window as it is.
    Ok = add<ui::PushButton>("Ok", {507, 476, 80, 20});
    Ok->setCaption("OK");
    Ok->setTextFont("System");
    Ok->setTextSize(12);
    Ok->setBold(true);
    const std::pair<const char*, int> headings[] = {{"Description", 47}, {"Tax", 198}, {"Description", 349},
                                                    {"Tax", 500}};
    std::array<ui::Label*, 4> heads{};
    for (int k = 0; k < 4; ++k) {
        // Odd k are the Tax headings, 60 wide; even k are the Description headings, 139 wide like
        // the name fields below them. So k = 1 makes StaticText34, "Tax", at 198.
        heads[k] = label(33 + k, headings[k].first, {headings[k].second, 14, k % 2 ? 60 : 139, 20});
        heads[k]->setAlignment(ui::Alignment::Center);
    }
    StaticText33 = heads[0];
    StaticText34 = heads[1];
    StaticText35 = heads[2];
    StaticText36 = heads[3];
    Line1 = add<ui::Line>("Line1", {13, 224, 584, 2});
    Line1->setPoints(13, 225, 597, 225);
    Line1->setBorderColor(ui::Color::rgb(kAccent));
    Line1->setBorderWidth(2);
    StaticText37 = label(37, "Defaults", {263, 229, 89, 20});
    StaticText37->setAlignment(ui::Alignment::Center);
    // The band ends at the window's right edge, 611 + 5 = 616, and the next one at its bottom, 521
    // + 5 = 526; a change of the window's size has to be carried into both.
    Rectangle1 = addBand(*this, "Rectangle1", {611, 0, 5, 525}, kAccent);
    Rectangle2 = addBand(*this, "Rectangle2", {-1, 521, 615, 5}, kAccent);
    StaticText38 = label(38, "Cash acct #", {18, 477, 75, 20});
    StaticText39 = label(39, "Acct for removals", {305, 477, 108, 20});
    cashFld = number("cashFld", {115, 476, 63, 22}, "###");
    trashFld = number("trashFld", {425, 476, 63, 22}, "###");

    // The group box stands where its contents take the focus.
    for (ui::Control* c : std::initializer_list<ui::Control*>{lateDays, due, interestRate, invHdrPrint,
                                                              textInvBottom[0], textInvBottom[1], GroupBox1, compTax,
                                                              defTax1, defTax2, cashFld, trashFld, Ok})
        order.push_back(c);
    // The twelve name and rate pairs take 0 to 23, the terms and invoice texts 24 to 29, and the
    // group box 30, just ahead of its contents.
    setKeyboardOrder(*this, order);
    // This has to follow setKeyboardOrder, which makes every listed control a tab stop. The box
    // keeps its number but no longer takes the focus itself.
    GroupBox1->setTabStop(false);
    setFocus(taxDesc[0]);

    // i is captured by value because the handler runs long after the loop has ended; each rate
    // field selects its own text when it gets the focus.
    for (int i = 0; i < kTaxes; ++i) tx[i]->GotFocus = [this, i] { tx_GotFocus(i); };
    Ok->Action = [this] { Ok_Action(); };
}

} // namespace kb::setup
