#include "setup/offset/difficulty.h"

#include "controls/LimitEditField.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {
constexpr int kNameWidth = 41;  // a description's slot in the standards file
}

void difficulty::showDifficulty() {
    App& app = AppInstance();
    for (int i = 0; i < kRows; ++i) {
        difDesc[i]->setText(app.mitem(kNameRow, i + 1));
        shown_.show(*presetdf[i], app.std.presetdf(i));
    }
}

bool difficulty::saveDifficulty() {
    App& app = AppInstance();
    FieldReader r(shown_);
    double factor[kRows];
    for (int i = 0; i < kRows; ++i) factor[i] = r.real(*presetdf[i], "difficulty factor " + std::to_string(i + 1));
    if (!r.ok()) return r.refuse();
    for (int i = 0; i < kRows; ++i) {
        // Kept as typed, blanks included, within the name's slot.
        app.mitem(kNameRow, i + 1) = Left(difDesc[i]->text(), kNameWidth);
        app.std.set_presetdf(i, factor[i]);
    }
    return true;
}

void difficulty::presetdf_GotFocus(int index) { presetdf[index]->selectAll(); }

void difficulty::OK_Action() {
    if (!saveDifficulty()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void difficulty::bindHandlers() {
    for (int i = 0; i < kRows; ++i) presetdf[i]->GotFocus = [this, i] { presetdf_GotFocus(i); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
