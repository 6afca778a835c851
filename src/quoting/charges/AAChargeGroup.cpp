#include "quoting/charges/AAChargeGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/JobStart.h"
#include "controls/SharedControls.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/Types.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/aaMiscrec.h"
#include "records/njobRec.h"

namespace kb {

namespace {

constexpr const char* kAmountPattern = "-###0.00";
constexpr const char* kTooMany = "Maximum of 12 AA/Misc. charges has been reached.";
constexpr const char* kBadDate = "Bad date format!";
constexpr const char* kBadStartDate = "Bad start date format!";
// A line of two characters or fewer would be charged but never listed, and
// the next addition would write over it.
constexpr const char* kShortDesc = "Please enter a description of at least 3 characters!";


njobRec& job() { return AppInstance().grec; }

std::string shortDateOf(std::uint32_t seconds) { return Date::fromSeconds(seconds).shortDate(); }

// A line as a new job holds it: nothing charged, a single space as text.
aaMiscrec blankLine() {
    // Built once, on the first call; callers get a copy and cannot alter the shared blank.
    static const aaMiscrec blank = [] {
        njobRec j;
        resetAaLines(j, 0);
        // Every text of a removed line is one blank, its time too (the lines
        // of a new job keep their time texts).
        j.editAaCharge(1, [](aaMiscrec& line) { line.set_timeText(" "); });
        return j.aaCharges(1);
    }();
    return blank;
}

} // namespace

bool AAChargeGroup::present(const aaMiscrec& line) { return line.desc().size() > 2; }

// The control pointers must be set before this call. The handlers capture this, so the group must
// stay at its address for as long as the controls can call them.
void AAChargeGroup::bind() {
    availableAAList->CellClick = [this](int row, int, int, int) { return availableAAList_CellClick(row); };
    chargedAAList->CellClick = [this](int row, int, int, int) { return chargedAAList_CellClick(row); };
    for (ui::TextField* f : {aaQty, aaEach}) {
        f->TextChange = [this] { calcAA(); };
        f->LostFocus = [this] { calcAA(); };
    }
    aaDesc->Open = [this] { aaDesc->maxLength = 40; };
    aaNotes->Open = [this] { aaNotes->maxLength = 150; };
    aaDate->KeyDown = [this](const std::string& k) { return aaDate_KeyDown(k); };
    addBtn->Action = [this] { addBtn_Action(); };
    removeBtn->Action = [this] { removeBtn_Action(); };
}

void AAChargeGroup::fillAvailable() {
    const AppState& a = AppInstance();
    ui::ListBox::Batch batch(*availableAAList);
    availableAAList->deleteAllRows();
    // Presets without a description are listed too, so that row + 1 remains the preset's number
    // when a row is clicked.
    for (int e = 1; e <= kPresetRows; ++e) {
        const aaMiscrec& p = a.gAAmisc[e];
        // Money is held in 1/500 units: a stored 1250 shows as 2.50.
        availableAAList->addRow({p.desc(), Format(p.sell500() / 500.0, kAmountPattern)});
    }
}

void AAChargeGroup::fillCharged() {
    const njobRec& j = job();
    ui::ListBox::Batch batch(*chargedAAList);
    chargedAAList->deleteAllRows();
    for (int n = 1; n <= kLines; ++n) {
        const aaMiscrec line = j.aaCharges(n);
        if (!present(line)) continue;
        chargedAAList->addRow({shortDateOf(line.date()), line.timeText(), line.desc(),
                               Format(line.amount16x500() / 500.0, kAmountPattern)});
    }
}

bool AAChargeGroup::availableAAList_CellClick(int row) {
    if (row < 0 || row >= kPresetRows) return false;
    const aaMiscrec& p = AppInstance().gAAmisc[row + 1];
    glastList = 1;
    // Forgets a line picked earlier for re-saving, so that Add puts the preset into a free line.
    resaveLine_ = 0;
    const Date now = Date::now();
    aaQty->setText("1.00");
    aaDesc->setText(p.desc());
    aaEach->setText(Format(p.sell500() / 500.0, "##0.00"));
    aaDate->setText(now.shortDate());
    aaTime->setText(now.shortTime());
    aaNotes->setText("");
    calcAA();
    addBtn->setCaption("Add");
    aaQty->window().setFocus(aaQty);
    aaQty->setSelection(0, 5);
    return false;
}

bool AAChargeGroup::chargedAAList_CellClick(int row) {
    const int k = row + 1;
    if (k < 1 || k > kLines) return false;
    const aaMiscrec line = job().aaCharges(k);
    glastList = 2;
    // Quantity and price are set before the extension because a change in either field runs
    // calcAA, which would replace the stored amount with their product.
    aaQty->setText(Format(line.qty100() / 100.0, "###0.00"));
    aaDesc->setText(line.desc());
    aaEach->setText(Format(line.sell500() / 500.0, "-##0.00"));
    aaDate->setText(shortDateOf(line.date()));
    aaTime->setText(line.timeText());
    // The stored extension stands, whatever quantity times price each gives.
    aaExt->setText(Format(line.amount16x500() / 500.0, kAmountPattern));
    aaNotes->setText(line.notes());
    resaveLine_ = k;
    addBtn->setCaption("Resave");
    aaBtn->setValue(line.isAA() == 1);
    return false;
}

bool AAChargeGroup::aaDate_KeyDown(const std::string& key) {
    // Only Tab is checked here. The date field can be left in other ways, so addAA parses the date
    // again.
    if (key != ui::keys::Tab) return false;
    if (Date::parse(aaDate->text())) return false;
    important(kBadDate);
    return true;
}

void AAChargeGroup::calcAA() { aaExt->setText(Format(aaQty->number() * aaEach->number(), kAmountPattern)); }

bool AAChargeGroup::addAA() {
    // Asked before the job is fetched or anything is checked; with no mayStore set, storing goes
    // ahead.
    if (mayStore && !mayStore()) return false;
    njobRec& j = job();
    int k = kLines + 1;
    if (glastList == 2 && resaveLine_ >= 1) {
        k = resaveLine_;
    } else {
        for (int n = 1; n <= kLines; ++n)
            if (!present(j.aaCharges(n))) {
                k = n;
                break;
            }
    }
    if (k > kLines) {
        important(kTooMany);
        return false;
    }
    // This and the checks below come before the record is edited, so a refused entry leaves the
    // job's line unchanged and the typed fields as they were.
    if (aaDesc->text().size() < 3) {
        important(kShortDesc);
        return false;
    }
    const std::optional<Date> date = Date::parse(aaDate->text());
    if (!date) {
        important(kBadStartDate);
        return false;
    }
    // A quantity or amount the line cannot hold is refused, never held at
    // the end of its range.
    EntryReader in(EntryReader::Tell::First);
    const std::int32_t qty = in.scaled<std::int32_t>(*aaQty, aaMiscrec::kQtyScale, "Qty");
    const std::int32_t each = in.scaled<std::int32_t>(*aaEach, aaMiscrec::kMoneyScale, "Ea.");
    // The extension is taken from its own field, not worked out again, so an amount typed over the
    // product is what gets stored.
    const std::int32_t ext = in.scaled<std::int32_t>(*aaExt, aaMiscrec::kMoneyScale, "Ext.");
    if (!in.ok) return false;
    const bool isAA = aaBtn->value();
    j.editAaCharge(k, [&](aaMiscrec& line) {
        line.set_date(static_cast<std::uint32_t>(date->totalSeconds()));
        line.set_timeText(aaTime->text());
        line.set_qty100(qty);
        line.set_sell500(each);
        // The reserved fields are written as well, so that a re-save leaves nothing of the line's
        // former contents in them.
        line.set_reserved12(0);
        line.set_amount16x500(ext);
        line.set_reserved20(0);
        line.set_desc(aaDesc->text());
        line.set_notes(aaNotes->text());
        line.set_reserved228(" ");
        line.set_isAA(isAA ? 1 : 0);
        line.set_reserved272(0);
        line.set_reserved274(0);
    });
    fillCharged();
    // Scrolls to the end of the list, where a newly added line stands.
    chargedAAList->setScrollPosition(chargedAAList->listCount());
    clearEntry();
    aaBtn->setValue(false);
    // A re-save is done: a second click must not write the empty entry
    // over the line.
    toAdding();
    return true;
}

void AAChargeGroup::removeBtn_Action() {
    const int row = chargedAAList->listIndex();
    if (row < 0) return;
    if (mayStore && !mayStore()) return;
    // The line removed is the one selected in this list, never a number
    // another window left behind.
    const int line = row + 1;
    if (line >= 1 && line <= kLines) {
        removeAA(job(), line);
        clearEntry();
    }
    // A pending re-save is dropped as well: the lines after the removed one have moved up, so its
    // number could now name a different line.
    toAdding();
    fillCharged();
}

void AAChargeGroup::removeAA(njobRec& j, int i) {
    if (i < 1 || i > kLines) return;
    j.set_aaCharges(i, blankLine());
    int n = 0;
    for (int k = 1; k <= kLines; ++k)
        if (present(j.aaCharges(k))) ++n;
    if (i > n) return;
    for (int k = i; k <= n; ++k) j.set_aaCharges(k, j.aaCharges(k + 1));
    j.set_aaCharges(n + 1, blankLine());
}

void AAChargeGroup::clearEntry() {
    // The extension is emptied after quantity and price, since a change in either runs calcAA and
    // would write a product back into it.
    for (ui::TextField* f : {aaQty, static_cast<ui::TextField*>(aaDesc), aaEach, aaExt,
                             static_cast<ui::TextField*>(aaNotes), aaDate, aaTime})
        f->setText("");
}

void AAChargeGroup::toAdding() {
    addBtn->setCaption("Add");
    glastList = 0;
    resaveLine_ = 0;
}

void AAChargeGroup::setHelpTags() {
    const AppState& a = AppInstance();
    auto tag = [&a](ui::Control* c, int entry) { c->setHelpTag(a.helpTags(entry)); };
    tag(aaBtn, 81);
    tag(aaDate, 82);
    tag(aaDesc, 83);
    tag(aaEach, 84);
    tag(aaExt, 85);
    tag(aaNotes, 86);
    tag(aaQty, 87);
    tag(aaTime, 88);
    tag(addBtn, 89);
    tag(availableAAList, 91);
    tag(chargedAAList, 93);
    tag(removeBtn, 100);
}

} // namespace kb
