#include "setup/prepress/generalPrePress.h"

#include "controls/SATextField.h"
#include "platform/runtime/MacRoman.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"

namespace kb::setup {

namespace {
constexpr std::int16_t kInHouse = 2, kBoughtOut = 1;
}

void generalPrePress::showGPrePress() {
    App& app = AppInstance();
    const std::string symbol = captionSymbol(app.currencySymbol);
    StaticText1->setText(symbol + (app.isMetric() ? "/film negative imageset (A4 size)" : "/film negative imageset (letter size)"));
    StaticText8->setText("Pre-press labor rate (" + symbol + "/hr)");
    StaticText9->setText("DTP labor rate (" + symbol + "/hr)");
    shown_.show(*imageset, app.std.imagesetPrice());
    shown_.show(*prePressRate, app.std.prePressRate());
    shown_.show(*dtpRate, app.std.dtpRate());
    shown_.show(*fileMin, app.std.fileMin());
    shown_.show(*dtpPageMin, app.std.dtpPageMin());
    shown_.show(*dtpPageMat, app.std.dtpPageMat());
    setImageset(app.std.whichImageset());
    shownFolder_ = app.dig.artFolderPath();
    folderPathFld->setText(shownFolder_);
}

void generalPrePress::setImageset(std::int32_t mode) {
    const bool inHouse = mode == kInHouse;
    whichImageset->setValue(inHouse);
    imageset->setEnabled(!inHouse);
    StaticText1->setEnabled(!inHouse);
    for (ui::Control* c : std::initializer_list<ui::Control*>{fileMin, StaticText10, dtpPageMin, StaticText11, dtpPageMat, StaticText12})
        c->setEnabled(inHouse);
}

void generalPrePress::whichImageset_Action() { setImageset(whichImageset->value() ? kInHouse : kBoughtOut); }

void generalPrePress::browseBtn_Action() {
    const std::optional<std::string> chosen = ui::SelectFolder();
    if (!chosen) return;  // cancelled: the earlier choice stays
    const std::string stored = utf8ToMacRoman(*chosen);
    // Kestrelbid must find the very folder again: a path the standards cannot
    // hold whole, or hold only with characters replaced, is refused and the
    // folder shown before stays.
    if (macRomanToUtf8(stored) != *chosen) {
        ui::MsgBox("The art folder's path \"" + *chosen +
                       "\" holds characters the standards cannot keep. Please choose a folder whose path has none.",
                   ui::mb::Caution, "Important");
        return;
    }
    if (stored.size() > static_cast<std::size_t>(kArtFolderMaxBytes)) {
        ui::MsgBox("The art folder's path \"" + *chosen + "\" is longer than the " + std::to_string(kArtFolderMaxBytes) +
                       " characters the standards can keep. Please choose a folder with a shorter path.",
                   ui::mb::Caution, "Important");
        return;
    }
    folderPathFld->setText(*chosen);
}

bool generalPrePress::saveGPrePress() {
    App& app = AppInstance();
    FieldReader r(shown_);
    const double price = r.real(*imageset, "the price per neg imageset");
    const double pre = r.real(*prePressRate, "the pre-press labor rate");
    const double dtp = r.real(*dtpRate, "the DTP labor rate");
    const double open = r.real(*fileMin, StaticText10->text());
    const double image = r.real(*dtpPageMin, StaticText11->text());
    const double material = r.real(*dtpPageMat, StaticText12->text());
    if (!r.ok()) return r.refuse();
    if (!fitsSingle(*fileMin, open, StaticText10->text()) || !fitsSingle(*dtpPageMin, image, StaticText11->text()) ||
        !fitsSingle(*dtpPageMat, material, StaticText12->text()))
        return false;

    // Disabled fields are stored like the others.
    app.std.set_imagesetPrice(price);
    app.std.set_prePressRate(pre);
    app.std.set_dtpRate(dtp);
    app.std.set_fileMin(static_cast<float>(open));
    app.std.set_dtpPageMin(static_cast<float>(image));
    app.std.set_dtpPageMat(static_cast<float>(material));
    // The box stores what it shows: any stored value but "in-house" showed
    // as bought out and is stored so.
    app.std.set_whichImageset(whichImageset->value() ? kInHouse : kBoughtOut);
    // Only the folder path (element 1) is written, and only when another
    // folder was chosen.
    if (folderPathFld->text() != shownFolder_) app.dig.set_artFolderPath(folderPathFld->text());
    return true;
}

void generalPrePress::OK_Action() {
    if (!saveGPrePress()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
