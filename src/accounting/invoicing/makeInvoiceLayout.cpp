// The invoice window's controls, as the shop knows them: the address block
// and the special instructions, deposit, the two sales taxes, the zero
// invoice mark, the combined job's description choice and the three buttons,
// with two yellow bars along the bottom and right edges.

#include "accounting/invoicing/makeInvoice.h"

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The order here is the tab order: the address pop-up is 0, the deposit 1, and so on up to the
// individual descriptions at 7. Labels, rate fields and the three buttons share tOthers, so a new
// stop has to be inserted before it.
enum Tab { tAddress, tDeposit, tTax1, tTax2, tApply, tFake, tBooklet, tIndividual, tOthers };

const ui::Color kBack = ui::Color::rgb(0xD1CBCD);

// Serves check boxes and radio buttons alike. The returned pointer goes into a member of the
// window, through which the other methods reach the control.
template <class T>
T* choice(ui::Window& w, const std::string& name, const std::string& caption, ui::Rect r, int tab) {
    auto* c = w.add<T>(name, r);
    c->setCaption(caption);
    c->setTextSize(13);
    c->setTabIndex(tab);
    return c;
}

ui::TextField* rateField(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* f = form::field<ui::TextField>(w, name, r, 13, tOthers);
    f->setReadOnly(true);
    // Read-only: drawn in the window's colour, not as a white entry field.
    f->setBackColor(kBack);
    f->setHasBackColor(true);
    return f;
}

} // namespace

// Defined here and not in the header because invGr is a unique_ptr to ui::Graphics, which the
// header only declares. Destroying it needs the full type, which Graphics.h supplies above.
makeInvoice::~makeInvoice() = default;

// The controls must come first: bindHandlers goes through member pointers that stay null until
// _CreateControls0 has set them.
void makeInvoice::layout() {
    form::fixedWindow(*this, "Make Invoice", {0, 0, 554, 581}, kBack);
    CreateControls();
    bindHandlers();
}

void makeInvoice::CreateControls() { _CreateControls0(); }

void makeInvoice::_CreateControls0() {
    const ui::Color stripe = ui::Color::rgb(0xFFFC59);
    // Both bars are placed from the window size of 554 by 581: 576 + 5 = 581 puts one on the
    // bottom edge and 549 + 5 = 554 the other on the right edge. A new window size has to move
    // them too.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 576, 554, 5}, stripe, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {549, 0, 5, 578}, stripe, tOthers);
    StaticText3 = form::label(*this, "StaticText3", "Sales tax 2", {20, 273, 87, 20}, ui::Alignment::Left, 12, tOthers);
    deposit = form::field<ui::TextField>(*this, "deposit", {119, 208, 80, 22}, 12, tDeposit);
    txApply = choice<ui::CheckBox>(*this, "txApply", "Applies to tax 1", {389, 271, 126, 22}, tApply);
    instructions = form::label(*this, "instructions", "\r", {20, 356, 514, 93}, ui::Alignment::Left, 13, tOthers);
    instructions->setTextFont("smallSystem");
    instructions->setMultiline(true);
    Rectangle3 = form::box(*this, "Rectangle3", {20, 494, 514, 48}, kBack, ui::Color::rgb(0xE5DFE2), tOthers);
    // The group box has the same bounds as Rectangle3, so the two must be moved together. The
    // radio buttons get it as their parent, which keeps them together as one choice.
    bkltGroup = add<ui::GroupBox>("bkltGroup", {20, 494, 514, 48});
    bkltGroup->setTextSize(12);
    bkltGroup->setTabIndex(tOthers);
    bookletDesc = choice<ui::RadioButton>(*this, "bookletDesc", "Booklet description only", {69, 510, 182, 20}, tBooklet);
    bookletDesc->setParent(bkltGroup);
    individual = choice<ui::RadioButton>(*this, "individual", "Individual descriptions", {296, 509, 190, 20}, tIndividual);
    individual->setParent(bkltGroup);
    StaticText4 = form::label(*this, "StaticText4", "Booklet/Combo Job", {20, 470, 148, 22}, ui::Alignment::Left, 13, tOthers);
    Cancel = form::bevel(*this, "Cancel", "Cancel", {414, 44, 100, 22}, 13, true, tOthers);
    OK = form::bevel(*this, "OK", "Print Now", {414, 105, 100, 22}, 13, true, tOthers);
    company = add<ui::TextArea>("company", {20, 39, 357, 146});
    company->setTextFont("smallSystem");
    company->setTextSize(13);
    company->setReadOnly(true);
    company->setBackColor(kBack);
    company->setHasBackColor(true);
    company->setTabIndex(tOthers);
    wordProcBtn = form::bevel(*this, "wordProcBtn", "Edit Invoice", {414, 167, 100, 22}, 13, true, tOthers);
    fake = choice<ui::CheckBox>(*this, "fake", "Zero invoice for a job to be deleted", {20, 315, 255, 22}, tFake);
    // Hidden from the start, so it has to be shown before an address can be picked. It holds the
    // first tab index all the same, which is why the focus is set on the deposit explicitly at the
    // end.
    addressType = form::popup(*this, "addressType", {20, 10, 171, 22}, 13, tAddress);
    addressType->setVisible(false);
    taxPop2 = form::popup(*this, "taxPop2", {119, 272, 137, 22}, 13, tTax2);
    taxPop1 = form::popup(*this, "taxPop1", {119, 240, 137, 22}, 13, tTax1);
    tx2 = rateField(*this, "tx2", {275, 272, 50, 22});
    tx1 = rateField(*this, "tx1", {275, 240, 50, 22});
    StaticText5 = form::label(*this, "StaticText5", "Sales tax", {20, 241, 87, 20}, ui::Alignment::Left, 12, tOthers);
    StaticText2 = form::label(*this, "StaticText2", "Deposit", {20, 209, 87, 20}, ui::Alignment::Left, 12, tOthers);
    setFocus(deposit);
}

// The handlers capture this window, so they must not run after it is gone. The deposit field,
// check boxes and radio buttons get no handler here; their state has to be read when it is needed.
void makeInvoice::bindHandlers() {
    OK->Action = [this] { OK_Action(); };
    Cancel->Action = [this] { Cancel_Action(); };
    wordProcBtn->Action = [this] { wordProcBtn_Action(); };
    addressType->Change = [this] { addressType_Change(); };
    taxPop1->Change = [this] { taxPop1_Change(); };
    taxPop2->Change = [this] { taxPop2_Change(); };
}

} // namespace kb
