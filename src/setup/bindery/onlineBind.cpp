#include "setup/bindery/onlineBind.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/StringUtil.h"
#include "setup/SetupApp.h"

#include <iterator>

namespace kb::setup {

namespace {
constexpr std::int64_t kScale = 500;         // setup charges and charges per set: money x500
constexpr std::int64_t kSheetScale = 5000;   // punching and folding per sheet: money x5000
constexpr int kNameRow = 24;                 // names table row of the stapling descriptions
constexpr int kNameWidth = 41;               // characters of a names-table entry

// The six upper charges: caption in messages, scale, record field.
struct Charge {
    SATextField* onlineBind::*field;
    const char* caption;
    std::int64_t scale;
    std::int32_t (myDigRec::*get)() const;
    void (myDigRec::*set)(std::int32_t);
};
const Charge kCharges[] = {
    {&onlineBind::trimSetup, "the trimming setup charge", kScale, &myDigRec::trimSetup, &myDigRec::set_trimSetup},
    {&onlineBind::trimPerSet, "the trimming charge per set", kScale, &myDigRec::trimPerSet, &myDigRec::set_trimPerSet},
    {&onlineBind::punchSetup, "the 3 hole punch setup charge", kScale, &myDigRec::punchSetup,
     &myDigRec::set_punchSetup},
    {&onlineBind::punchPerSet, "the 3 hole punch charge per sheet", kSheetScale, &myDigRec::punchPerSet,
     &myDigRec::set_punchPerSet},
    {&onlineBind::foldSetup, "the folding setup charge", kScale, &myDigRec::foldSetup, &myDigRec::set_foldSetup},
    {&onlineBind::foldPerSht, "the folding charge per sheet", kSheetScale, &myDigRec::foldPerSht,
     &myDigRec::set_foldPerSht},
};
} // namespace

void onlineBind::showOnline() {
    App& app = AppInstance();
    for (const Charge& c : kCharges) shown_.show(*(this->*c.field), (app.dig.*c.get)(), c.scale);
    for (int i = 0; i < kStaples; ++i) {
        // Member i is stapling option i + 1.
        shownDesc_[i] = app.mitem(kNameRow, i + 1);
        stapleDesc[i]->setText(shownDesc_[i]);
        shown_.show(*stapleSetup[i], app.dig.stapleSetup(i + 1), kScale);
        shown_.show(*staplePerSet[i], app.dig.staplePerSet(i + 1), kScale);
    }
}

bool onlineBind::saveOnline() {
    App& app = AppInstance();
    FieldReader r(shown_);
    std::int32_t charge[std::size(kCharges)] = {};
    for (std::size_t k = 0; k < std::size(kCharges); ++k)
        charge[k] = r.scaled(*(this->*kCharges[k].field), kCharges[k].caption, kCharges[k].scale);
    std::array<std::int32_t, kStaples> setup{}, perSet{};
    for (int i = 0; i < kStaples; ++i) {
        const std::string option = "stapling option " + std::to_string(i + 1);
        setup[i] = r.scaled(*stapleSetup[i], "the setup charge of " + option, kScale);
        perSet[i] = r.scaled(*staplePerSet[i], "the charge per set of " + option, kScale);
    }
    if (!r.ok()) return r.refuse();

    for (std::size_t k = 0; k < std::size(kCharges); ++k) (app.dig.*kCharges[k].set)(charge[k]);
    for (int i = 0; i < kStaples; ++i) {
        // A description left as shown keeps what the table holds; a new one
        // is cut to what an entry holds.
        if (stapleDesc[i]->text() != shownDesc_[i]) app.mitem(kNameRow, i + 1) = Left(stapleDesc[i]->text(), kNameWidth);
        app.dig.set_stapleSetup(i + 1, setup[i]);
        app.dig.set_staplePerSet(i + 1, perSet[i]);
    }
    return true;
}

void onlineBind::OK_Action() {
    if (!saveOnline()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
