// The data reset window's controls: the warning, the keep-quotes box, the
// starting numbers and password, the two buttons, and the opening-balance
// entry below (disabled until the reset has run).

#include "utilities/caution.h"

#include "platform/ui/controls/CheckBox.h"
#include "controls/FormParts.h"

namespace kb {

// Makes each control, keeps its pointer in the matching member and connects the buttons last.
// Rectangles are left, top, width, height in the window: the warning text starts at 20 and is 628
// wide, so it ends at 648 of 668.
void caution::layout() {
    form::fixedWindow(*this, "Caution", {0, 0, 668, 580}, ui::Color::rgb(0xFF5151));
    setMenuBarVisible(false);
    // One counter, captured by reference in both helpers and also used directly, so the order of
    // creation is the tab order. StaticText1 gets 0, keepQuotes 2 and password 9; a control
    // inserted between them shifts all later ones.
    int tab = 0;
    auto text = [this, &tab](const char* name, const std::string& caption, ui::Rect r, double size) {
        auto* l = form::label(*this, name, caption, r, ui::Alignment::Left, size, tab++);
        l->setTextFont("System");
        return l;
    };
    // Sets no caption and no font; the label beside each field is made separately through text().
    auto field = [this, &tab](const char* name, ui::Rect r) {
        auto* f = add<ui::TextField>(name, r);
        f->setTextSize(13);
        f->setTabIndex(tab++);
        return f;
    };
    StaticText1 = text("StaticText1", "Warning!!", {284, 6, 100, 24}, 18);
    // The two returns leave an empty line between the sentences, which is why the label is made
    // multiline.
    StaticText2 = text("StaticText2",
                       "This function will wipe out all customer history, all accounts, all jobs and (optionally) "
                       "all quotes.\r\rUse only once to remove test data before starting with real data.",
                       {20, 37, 628, 57}, 13);
    StaticText2->setMultiline(true);
    // Given no starting value here; getcaution reads the box when the reset is asked for.
    keepQuotes = add<ui::CheckBox>("keepQuotes", {28, 108, 154, 20});
    keepQuotes->setCaption("Keep existing quotes");
    keepQuotes->setTextSize(13);
    keepQuotes->setTabIndex(tab++);
    StaticText3 = text("StaticText3",
                       "If checked, starting number must be higher than any quote number previously used.",
                       {194, 108, 454, 21}, 11);
    StaticText3->setMultiline(true);
    StaticText4 = text("StaticText4", "Starting job number", {35, 148, 148, 20}, 13);
    StaticText5 = text("StaticText5", "Starting invoice number", {350, 148, 164, 20}, 13);
    StaticText6 = text("StaticText6", "Password", {73, 188, 110, 20}, 13);
    jobNumber = field("jobNumber", {189, 147, 80, 22});
    invoiceNumber = field("invoiceNumber", {520, 147, 80, 22});
    password = field("password", {189, 188, 80, 22});
    password->setPassword(true);
    deleteData = form::bevel(*this, "deleteData", "Delete Data & Enter Starting Balances", {323, 190, 277, 22}, 13,
                             true, tab++);
    cancel = form::bevel(*this, "cancel", "Cancel", {292, 237, 92, 22}, 13, true, tab++);
    // Made before startBalance, so OK has tab index 12 and the field 13. Event_Open disables both,
    // along with the two labels below.
    OK = form::bevel(*this, "OK", "OK", {443, 501, 80, 22}, 13, true, tab++);
    startBalance = field("startBalance", {226, 499, 80, 22});
    StaticText7 = text("StaticText7", "Starting balance", {108, 500, 106, 20}, 13);
    // Starts empty because showInit fills it with the text of the current customer; the height of
    // 187 leaves room for several lines.
    StaticText8 = text("StaticText8", "", {108, 290, 459, 187}, 12);
    StaticText8->setMultiline(true);

    // Each action captures this and calls the member when pressed, so the handlers can be changed
    // without touching the layout.
    deleteData->Action = [this] { deleteData_Action(); };
    cancel->Action = [this] { cancel_Action(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb
