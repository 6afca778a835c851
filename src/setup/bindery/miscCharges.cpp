#include "setup/bindery/miscCharges.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {
constexpr std::int64_t kCents = 100;  // preset prices are held in cents
// Preset k (1 to 40) keeps its name one place further on.
constexpr int nameIndex(int k) { return k + 1; }
} // namespace

void miscCharges::fillMenu() {
    const extraStdsRec& x = AppInstance().extraStds;
    filling_ = true;
    mchargeMenu->deleteAllRows();
    for (int k = 1; k <= kPresets; ++k) mchargeMenu->addRow(x.miscName(nameIndex(k)));
    mchargeMenu->setListIndex(whichMisc);
    filling_ = false;
}

void miscCharges::showMiscCharges() {
    extraStdsRec& x = AppInstance().extraStds;
    const int k = whichMisc + 1;
    // A stored basis the window does not know leaves the buttons as they
    // are; the next store writes the one chosen.
    ui::RadioButton* const basis[] = {qtyParts, qty, qtyUp, set};
    const std::int32_t b = x.miscBasis(k);
    if (b >= 1 && b <= 4) basis[b - 1]->setValue(true);
    showBtn->setValue(x.miscShowOnQuote(k) == 1);
    // Only 0 and 1 mean anything: a larger flag is cleared at once.
    if (x.miscAskStartNum(k) > 1) x.set_miscAskStartNum(k, 0);
    NumBtn->setValue(x.miscAskStartNum(k) >= 1);
    shown_ = ShownFields();
    showCount(*unit, x.miscQtyInSet(k));
    shown_.show(*minimum, x.miscMinimum(k), kCents);
    shown_.show(*firstm, x.miscFirstM(k), kCents);
    shown_.show(*addlm, x.miscAddlM(k), kCents);
    showCount(*miscTime, x.miscPerHour(k));
    fillMenu();
    shownName_ = x.miscName(nameIndex(k));
    chargeName->setText(shownName_);
}

void miscCharges::showCount(ui::TextField& f, std::int32_t count) {
    // The counts' pattern writes no digit for 0: a preset without a count
    // shows an empty field, and left so it keeps its 0.
    if (count == 0) {
        f.setText("");
        shown_.remember(f, 0);
    } else {
        shown_.show(f, count);
    }
}

bool miscCharges::saveMiscCharges() {
    extraStdsRec& x = AppInstance().extraStds;
    const int k = whichMisc + 1;
    FieldReader r(shown_);
    const std::int32_t inSet = r.whole(*unit, "the quantity in a set");
    const std::int32_t least = r.scaled(*minimum, "the minimum charge", kCents);
    const std::int32_t first = r.scaled(*firstm, "the first m or first set", kCents);
    const std::int32_t more = r.scaled(*addlm, "the additional m or additional sets", kCents);
    const std::int32_t perHour = r.whole(*miscTime, "the impressions or sets per hour");
    if (!r.ok()) return r.refuse();

    ui::RadioButton* const basis[] = {qtyParts, qty, qtyUp, set};
    for (int b = 0; b < 4; ++b) {
        if (!basis[b]->value()) continue;
        x.set_miscBasis(k, b + 1);
        break;
    }
    x.set_miscShowOnQuote(k, showBtn->value() ? 1 : 0);
    x.set_miscAskStartNum(k, NumBtn->value() ? 1 : 0);
    // A name left as shown keeps its stored bytes; a new one is cut to the
    // 41 bytes a name holds, its length byte with it.
    if (chargeName->text() != shownName_) {
        x.set_miscName(nameIndex(k), chargeName->text());
        shownName_ = chargeName->text();
    }
    x.set_miscQtyInSet(k, inSet);
    x.set_miscMinimum(k, least);
    x.set_miscFirstM(k, first);
    x.set_miscAddlM(k, more);
    x.set_miscPerHour(k, perHour);
    return true;
}

bool miscCharges::mchargeMenu_MouseDown(int, int) {
    // The preset on screen is stored before the list opens, so the list
    // shows its new name; a value that does not fit keeps the list closed
    // and the user on this preset.
    if (!saveMiscCharges()) return true;
    fillMenu();
    // The name as the record holds it (cut to its 41 bytes).
    shownName_ = AppInstance().extraStds.miscName(nameIndex(whichMisc + 1));
    chargeName->setText(shownName_);
    return false;
}

void miscCharges::mchargeMenu_Change() {
    if (filling_) return;
    const int chosen = mchargeMenu->listIndex();
    if (chosen < 0 || chosen == whichMisc) return;
    // Whatever changed the choice (the keyboard or the wheel skip
    // MouseDown), the preset shown is stored under its own number first.
    if (!saveMiscCharges()) {
        filling_ = true;
        mchargeMenu->setListIndex(whichMisc);
        filling_ = false;
        return;
    }
    whichMisc = chosen;
    showMiscCharges();
}

void miscCharges::OK_Action() {
    if (!saveMiscCharges()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
