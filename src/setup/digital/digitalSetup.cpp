#include "setup/digital/digitalSetup.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"
#include "setup/digital/digitalCommon.h"

#include <cstdint>
#include <tuple>

namespace kb::setup {

namespace {
constexpr std::int64_t kSizeScale = 500;
}

void digitalSetup::showDigitalSetup() {
    App& app = AppInstance();
    for (int i = 0; i < kRows; ++i) {
        const int n = i + 1;
        digPrinterName[i]->setText(app.mitem(kDigitalPrinterRow, n));
        iscolor[i]->setValue(app.dig.colorCapable(n) == 2);
        digPaperDesc[i]->setText(app.mitem(kDigitalSheetRow, n));
        shown_.show(*pwidth[i], app.dig.stdWidth(n), kSizeScale);
        shown_.show(*plength[i], app.dig.stdLength(n), kSizeScale);
    }
}

bool digitalSetup::saveDigitalSetup() {
    App& app = AppInstance();
    FieldReader r(shown_);
    std::int32_t width[kRows], length[kRows];
    for (int i = 0; i < kRows; ++i) {
        width[i] = r.scaled(*pwidth[i], "the width of standard sheet " + std::to_string(i + 1), kSizeScale);
        length[i] = r.scaled(*plength[i], "the length of standard sheet " + std::to_string(i + 1), kSizeScale);
    }
    if (!r.ok()) return r.refuse();
    // A sheet in use (described, or with a size) needs both sizes: a digital
    // job divides its parent sheet by them. A row left empty is a size the
    // shop does not use; a row the user did not touch is kept as it is.
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i + 1);
        const std::string desc = digPaperDesc[i]->text();
        const bool edited = shown_.changed(*pwidth[i]) || shown_.changed(*plength[i]) ||
                            desc != app.mitem(kDigitalSheetRow, i + 1);
        if (!edited) continue;
        const bool used = !Trim(desc).empty() || width[i] != 0 || length[i] != 0;
        const std::tuple<SATextField*, std::int32_t, std::string> sizes[] = {
            {pwidth[i], width[i], "The width of standard sheet " + n},
            {plength[i], length[i], "The length of standard sheet " + n}};
        for (const auto& [f, v, what] : sizes) {
            if (v < 0) return refuseEntry(*f, mayNotBeNegativeText(what));
            if (used && v == 0) return refuseEntry(*f, mustBeAboveZeroText(what));
        }
    }
    for (int i = 0; i < kRows; ++i) {
        const int n = i + 1;
        app.mitem(kDigitalPrinterRow, n) = Left(digPrinterName[i]->text(), kDigitalNameWidth);
        // The box stores what it shows: Kestrelbid takes only 2 for colour and
        // only 1 for black-and-white, so a flag the file never set (0) becomes 1.
        app.dig.set_colorCapable(n, iscolor[i]->value() ? 2 : 1);
        app.mitem(kDigitalSheetRow, n) = Left(digPaperDesc[i]->text(), kDigitalNameWidth);
        app.dig.set_stdWidth(n, width[i]);
        app.dig.set_stdLength(n, length[i]);
    }
    return true;
}

void digitalSetup::OK_Action() {
    if (!saveDigitalSetup()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void digitalSetup::bindHandlers() {
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
