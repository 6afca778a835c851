#include "setup/largeformat/LFpaper.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "setup/SetupApp.h"
#include "setup/largeformat/EntryPopup.h"

namespace kb::setup {

void LFpaper::showRoll() {
    App& app = AppInstance();
    const extraStdsRec& x = app.extraStds;
    const bool metric = app.isMetric();
    StaticText8->setText(metric ? "Length (mm)" : "Length (inches)");
    StaticText7->setText(metric ? "Width (mm)" : "Width (inches)");
    const int n = whichSize_ + 1;
    // Every preset gets its row, an empty description too, so row r is
    // always preset r + 1.
    filling_ = true;
    lfFinSizePop->deleteAllRows();
    for (int i = 1; i <= kPresets; ++i) lfFinSizePop->addRow(x.lfFinSizeName(i));
    lfFinSizePop->setListIndex(whichSize_);
    filling_ = false;
    shown_ = ShownFields();
    shown_.show(*finLength, x.lfFinSizeLength(n));
    shown_.show(*finWidth, x.lfFinSizeWidth(n));
    shownName_ = x.lfFinSizeName(n);
    lfFinSize->setText(shownName_);
}

bool LFpaper::saveRoll() {
    extraStdsRec& x = AppInstance().extraStds;
    const int n = whichSize_ + 1;
    FieldReader r(shown_);
    const double width = r.real(*finWidth, "the finished width");
    const double length = r.real(*finLength, "the finished length");
    if (!r.ok()) return r.refuse();
    x.set_lfFinSizeWidth(n, width);
    x.set_lfFinSizeLength(n, length);
    // A description left as shown keeps its stored bytes; a new one is cut
    // to the 30 bytes it holds, its length byte with it.
    if (lfFinSize->text() != shownName_) {
        x.set_lfFinSizeName(n, lfFinSize->text());
        shownName_ = lfFinSize->text();
    }
    return true;
}

bool LFpaper::lfFinSizePop_MouseDown(int, int) {
    // The preset on screen is stored before the list opens; a value that
    // cannot be stored keeps the list closed and the user on this preset.
    return !saveRoll();
}

void LFpaper::lfFinSizePop_Change() {
    entryChosen(*lfFinSizePop, whichSize_, filling_, [this] { return saveRoll(); }, [this] { showRoll(); });
}

void LFpaper::OK_Action() {
    if (!saveRoll()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
