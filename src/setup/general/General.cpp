#include "setup/general/General.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/runtime/TextInputStream.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/TextArea.h"
#include "records/store/DataFolder.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"

#include <limits>

namespace kb::setup {

namespace {

constexpr std::int64_t kScale = 500;  // the digital markup is held as percent x 500
constexpr int kQuoteRow = 20;         // mitem row 20: entry 1 the price qualifier, 4 the template extension
constexpr int kFontRow = 24;          // mitem row 24: entries 20..24, the fonts of printed documents
constexpr int kMonoFont = 20, kPropFont = 21, kBoldPropFont = 22, kBoldOK = 23, kBoldOKMono = 24;
constexpr int kNameWidth = 41;
constexpr const char* kNotInstalled = " (not installed here)";

const char* trueFalse(bool v) { return v ? "True" : "False"; }

// Fills a font popup with every installed font and chooses the stored one.
// A stored font this workstation lacks stays the choice, in a row of its own
// at the top, so an OK here never changes what another workstation prints.
void fillFontPopup(ui::PopupMenu& pop, const std::vector<std::string>& fonts, const std::string& stored) {
    pop.deleteAllRows();
    int chosen = -1;
    for (const std::string& name : fonts) {
        pop.addRow(name);
        pop.setRowTag(pop.listCount() - 1, name);
        if (name == stored) chosen = pop.listCount() - 1;
    }
    if (chosen < 0 && !stored.empty()) {
        pop.insertRow(0, stored + kNotInstalled);
        pop.setRowTag(0, stored);
        chosen = 0;
    }
    pop.setListIndex(chosen);
}

// The font chosen in a popup; nothing when none is (the entry then keeps
// what it holds: a document font is never stored empty).
std::optional<std::string> chosenFont(const ui::PopupMenu& pop) {
    if (pop.listIndex() < 0) return std::nullopt;
    return pop.rowTag(pop.listIndex());
}

} // namespace

void General::wpcreate_Open() {
    // A creator code is four characters.
    wpcreate->maxLength = 4;
}

void General::showgeneral() {
    App& app = AppInstance();
    shown_.show(*overallMarkup, app.std.markup());
    shown_.show(*dMarkup, app.dig.dMarkup(), kScale);
    shown_.show(*slidePercent, app.std.slidePercent());
    shown_.show(*slideHr, app.std.slideHr());
    shown_.show(*turnTime, app.std.turnTime());
    wpcreate->setText(app.std.wpcreate());
    wpextension->setText(app.std.wpextension());
    shown_.show(*labeltop, app.std.labeltop());
    shown_.show(*labelvspace, app.std.labelvspace());
    qualifier->setText(app.mitem(kQuoteRow, 1));
    tempExtension->setText(app.mitem(kQuoteRow, 4));
    showFonts();
    showFlags();
    readTerms();
}

void General::showFonts() {
    App& app = AppInstance();
    const std::vector<std::string> fonts = ui::FontNames();
    fillFontPopup(*MonoFontPop, fonts, app.mitem(kFontRow, kMonoFont));
    fillFontPopup(*PropFontPop, fonts, app.mitem(kFontRow, kPropFont));
    fillFontPopup(*BoldPropPop, fonts, app.mitem(kFontRow, kBoldPropFont));
    const bool bold = app.mitem(kFontRow, kBoldOK) == "True";
    BoldOK->setValue(bold);
    BoldPropPop->setEnabled(!bold);
    BoldOKMono->setValue(app.mitem(kFontRow, kBoldOKMono) == "True");
}

void General::showFlags() {
    App& app = AppInstance();
    productionRec& s = app.std;
    flags_.clear();
    // A flag shows as set only when it holds exactly 1; the two byte options
    // of misc jobs show any value but 0 as set. Each box stores what it
    // shows, so a value the window cannot show becomes the one it showed.
    auto box = [this](ui::CheckBox* c, bool on, std::function<void(bool)> store) {
        c->setValue(on);
        flags_.push_back({[c] { return c->value(); }, std::move(store)});
    };
    box(rushOnMiscChargeBtn, s.rushOnMisc() != 0, [&s](bool v) { s.set_rushOnMisc(v ? 1 : 0); });
    box(discMiscJobBtn, s.discMiscJob() != 0, [&s](bool v) { s.set_discMiscJob(v ? 1 : 0); });
    box(freeDel, s.freeDel() == 1, [&s](bool v) { s.set_freeDel(v ? 1 : 0); });
    box(extDesc, s.extDesc() == 1, [&s](bool v) { s.set_extDesc(v ? 1 : 0); });
    box(showjobcostBtn, s.showJobCost() == 1.0, [&s](bool v) { s.set_showJobCost(v ? 1.0 : 0.0); });
    box(showsellpriceBtn, s.showSellPrice() == 1.0, [&s](bool v) { s.set_showSellPrice(v ? 1.0 : 0.0); });
    box(BlankfieldsBtn, s.blankFields() == 1.0, [&s](bool v) { s.set_blankFields(v ? 1.0 : 0.0); });
    box(useBtemp, s.useBtemp() == 1.0, [&s](bool v) { s.set_useBtemp(v ? 1.0 : 0.0); });
    box(usePrtf1, s.usePrtf1() == 1.0, [&s](bool v) { s.set_usePrtf1(v ? 1.0 : 0.0); });
    box(clrTypeBtn, s.clrType() == 1, [&s](bool v) { s.set_clrType(v ? 1 : 0); });
    box(clrAABtn, s.clrAA() == 1, [&s](bool v) { s.set_clrAA(v ? 1 : 0); });

    const bool saveStyle = s.jobTicketStyle() == 1.0f;
    jobSAVeBtn->setValue(saveStyle);
    standaloneBtn->setValue(!saveStyle);
    flags_.push_back({[this] { return jobSAVeBtn->value(); },
                      [&s](bool v) { s.set_jobTicketStyle(v ? 1.0f : 0.0f); }});
    const bool us = s.intlLabelLayout() == 0.0;
    USlayoutBtn->setValue(us);
    IntLayoutBtn->setValue(!us);
    flags_.push_back({[this] { return USlayoutBtn->value(); },
                      [&s](bool v) { s.set_intlLabelLayout(v ? 0.0 : 1.0); }});
}

void General::readTerms() {
    // A missing or unreadable terms file leaves the terms empty.
    TextInputStream in = TextInputStream::open(DataFolder::file(kEmailFooterFile));
    if (in.isOpen()) foottext->setText(macRomanToUtf8(in.readAll()));
}

void General::writeTerms() {
    // The whole file is replaced in one piece, exactly as the terms stand.
    if (writeFileAtomically(DataFolder::file(kEmailFooterFile), utf8ToMacRoman(foottext->text())))
        ui::MsgBox(kEmailFooterProblem);
}

bool General::saveGeneral() {
    App& app = AppInstance();
    FieldReader r(shown_);
    const double markup = r.real(*overallMarkup, "the general labor and supply markup");
    const std::int32_t digital = r.scaled(*dMarkup, "the digital markup", kScale);
    const double slide = r.real(*slidePercent, "the press sliding scale discount");
    const double hours = r.real(*slideHr, "the hours for the max discount");
    const std::int32_t days = r.whole(*turnTime, "the turnaround time");
    const double top = r.real(*labeltop, "the label page top margin");
    const double space = r.real(*labelvspace, "the space between labels");
    if (!r.ok()) return r.refuse();
    if (!fitsSingle(*overallMarkup, markup, "the general labor and supply markup")) return false;
    if (days < std::numeric_limits<std::int16_t>::min() || days > std::numeric_limits<std::int16_t>::max()) {
        ui::MsgBox(outOfRangeText(turnTime->text(), "the turnaround time", "-32768 to 32767"), ui::mb::Caution);
        setFocus(turnTime);
        return false;
    }

    productionRec& s = app.std;
    s.set_markup(static_cast<float>(markup));
    app.dig.set_dMarkup(digital);
    s.set_slidePercent(slide);
    s.set_slideHr(hours);
    s.set_turnTime(static_cast<std::int16_t>(days));
    // The length bytes count what the record holds: 5 and 21 bytes at most.
    s.set_wpcreate(wpcreate->text());
    s.set_wpextension(wpextension->text());
    s.set_labeltop(top);
    s.set_labelvspace(space);
    app.mitem(kQuoteRow, 1) = Left(qualifier->text(), kNameWidth);
    app.mitem(kQuoteRow, 4) = Left(tempExtension->text(), kNameWidth);
    if (auto f = chosenFont(*MonoFontPop)) app.mitem(kFontRow, kMonoFont) = *f;
    if (auto f = chosenFont(*PropFontPop)) app.mitem(kFontRow, kPropFont) = *f;
    if (auto f = chosenFont(*BoldPropPop)) app.mitem(kFontRow, kBoldPropFont) = *f;
    app.mitem(kFontRow, kBoldOK) = trueFalse(BoldOK->value());
    app.mitem(kFontRow, kBoldOKMono) = trueFalse(BoldOKMono->value());
    s.set_setupSaved(1);
    s.set_setupSaved2(1.0);
    for (const Flag& f : flags_) f.store(f.value());
    writeTerms();
    return true;
}

void General::OK_Action() {
    // A markup is a share of the sell price: 100 or more is no price. The
    // general markup is checked first, then the digital one.
    const double general = shown_.unchangedValue(*overallMarkup).value_or(overallMarkup->number());
    if (!markupUsable(general)) {
        refuseMarkup(*overallMarkup);
        return;
    }
    const double digital = shown_.unchangedValue(*dMarkup) ? *shown_.unchangedValue(*dMarkup) / kScale
                                                             : dMarkup->number();
    if (!markupUsable(digital)) {
        refuseMarkup(*dMarkup);
        return;
    }
    if (!saveGeneral()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void General::BoldOK_Action() { BoldPropPop->setEnabled(!BoldOK->value()); }

void General::BoldOKMono_Action() {
    // Only the box's own state changes: the bold proportional font follows
    // BoldOK alone.
}

} // namespace kb::setup
