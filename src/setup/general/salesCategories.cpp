#include "setup/general/salesCategories.h"

#include "controls/LimitEditField.h"
#include "platform/runtime/StringUtil.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {
constexpr int kRow = 1;         // mitem row of the sales categories
constexpr int kNameWidth = 41;  // a name's slot in the standards file
}

void salesCategories::showCategories() {
    App& app = AppInstance();
    for (int k = 1; k <= kNames; ++k) catName[k - 1]->setText(app.mitem(kRow, k));
}

void salesCategories::saveCategories() {
    App& app = AppInstance();
    // Every name is stored, the two fixed ones too; an empty one as one
    // blank. A pasted name longer than its slot keeps what the slot holds.
    for (int k = 1; k <= kNames; ++k) app.mitem(kRow, k) = Left(App::adjustField(catName[k - 1]->text()), kNameWidth);
}

void salesCategories::OK_Action() {
    saveCategories();
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
