// The paper filing window's controls: names, kinds, bounds, captions and
// fonts, in the order the window has always made them.

#include "quoting/paper/choosePaperCat.h"

#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The eight category buttons take 0 to 7 from their loop index, so the typed fields follow at 8, 9
// and 10, and the labels share 11. A further button would need the 8 moved up.
enum Tab { tButtons, tReorderPoint = 8, tReorderQty, tAvail, tOthers };

// Serves the captions and the value labels alike; sharing the last tab value keeps them behind the
// controls that take input.
ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r, double size) {
    return form::label(w, name, text, r, ui::Alignment::Center, size, tOthers);
}

// The alignment is set after form::field has built the field, so it is the setting that stands.
SATextField* makeField(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* f = form::field<SATextField>(w, name, r, 12, tab);
    f->setAlignment(ui::Alignment::Default);
    return f;
}

} // namespace

void choosePaperCat::layout() {
    form::fixedWindow(*this, "Paper Category", {120, 90, 588, 363}, ui::Color::rgb(0xD1CBCD), false);
    CreateControls();
    // The handlers can be bound only after CreateControls has filled paperCatBtn, whose entries
    // are null before. Each lambda copies the pointer b, so a button passes itself and not the
    // last one of the loop.
    for (CursorPushbutton* b : paperCatBtn) {
        b->Open = [this, b] { paperCatBtn_Open(*b); };
        b->Action = [this, b] { paperCatBtn_Action(*b); };
    }
    // The first control of the keyboard order takes the focus.
    setFocus(paperCatBtn[0]);
}

void choosePaperCat::CreateControls() { _CreateControls0(); }

void choosePaperCat::_CreateControls0() {
    GroupBox1 = add<ui::GroupBox>("GroupBox1", {430, 23, 132, 305});
    GroupBox1->setCaption("Standard Papers");
    GroupBox1->setTextSize(12);
    GroupBox1->setTabIndex(tButtons);
    for (int i = 0; i < kCategories; ++i) {
        // All eight share one name and are told apart by the index i, which the handlers turn into
        // a category. They stand 35 apart: the first at 49, the last at 49 + 35 * 7 = 294, ending
        // at 314 within the group box, which ends at 328.
        auto* b = add<CursorPushbutton>("paperCatBtn", {446, 49 + 35 * i, 100, 20}, i);
        // Stands only until paperCatBtn_Open puts the category's own name in its place.
        b->setCaption("Stationery 2");
        b->setTextSize(12);
        b->setBold(true);
        b->setTabIndex(i);
        b->setTabStop(true);
        b->setParent(GroupBox1);
        paperCatBtn[i] = b;
    }
    // The three typed fields of the window; loadGrec reads them at the moment a category button is
    // pressed.
    reOrderPtFld = makeField(*this, "reOrderPtFld", {43, 292, 60, 22}, tReorderPoint);
    reorderQtyFld = makeField(*this, "reorderQtyFld", {177, 292, 60, 22}, tReorderQty);
    StaticText2 = makeLabel(*this, "StaticText2", "Reorder Point", {36, 272, 71, 16}, 10);
    StaticText3 = makeLabel(*this, "StaticText3", "Reorder Qty", {170, 272, 71, 16}, 10);
    availFld = makeField(*this, "availFld", {312, 292, 60, 22}, tAvail);
    StaticText4 = makeLabel(*this, "StaticText4", "Sheets Available", {297, 272, 87, 16}, 10);
    // Labels made with empty text are filled by showChoosePaper from the job.
    paperDesc = makeLabel(*this, "paperDesc", "", {43, 47, 361, 22}, 13);
    StaticText5 = makeLabel(*this, "StaticText5", "Description", {187, 23, 71, 16}, 10);
    StaticText6 = makeLabel(*this, "StaticText6", "Size", {74, 84, 71, 16}, 10);
    paperSizeFld = makeLabel(*this, "paperSizeFld", "", {43, 108, 132, 22}, 13);
    StaticText7 = makeLabel(*this, "StaticText7", "Supplier", {172, 84, 71, 16}, 10);
    PaperSupplierFld = makeLabel(*this, "PaperSupplierFld", "", {187, 108, 40, 22}, 13);
    brkt1Fld = makeLabel(*this, "brkt1Fld", "", {43, 187, 80, 22}, 13);
    StaticText8 = makeLabel(*this, "StaticText8", "Price Bkt 1", {48, 167, 71, 16}, 10);
    brkt2Fld = makeLabel(*this, "brkt2Fld", "", {167, 189, 80, 22}, 13);
    // The numbering does not follow the columns: this caption belongs to qtyForBkt2Fld at the
    // right, and StaticText10 to brkt2Fld in the middle.
    StaticText9 = makeLabel(*this, "StaticText9", "Qty for Bkt 2", {297, 165, 71, 16}, 10);
    qtyForBkt2Fld = makeLabel(*this, "qtyForBkt2Fld", "", {292, 187, 80, 22}, 13);
    StaticText10 = makeLabel(*this, "StaticText10", "Price Bkt 2", {172, 167, 71, 16}, 10);
    StaticText11 = makeLabel(*this, "StaticText11", "Stock #", {287, 84, 71, 16}, 10);
    stockNum = makeLabel(*this, "stockNum", "", {272, 108, 100, 22}, 13);
}

} // namespace kb
