#include "setup/digital/digitalPaper.h"

#include "controls/LimitEditField.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
constexpr std::int64_t kScale = 500;
}

int digitalPaper::slotOf(int n, int r) { return myDigRec::paperSlot(n, r / 2 + 1, r % 2 + 1); }

void digitalPaper::PopupMenu1_Open() {
    const bool was = filling_;
    filling_ = true;
    fillPrinterPopup(*PopupMenu1);
    filling_ = was;
}

void digitalPaper::showDigitalPaper() {
    App& app = AppInstance();
    const bool was = filling_;
    filling_ = true;
    PopupMenu1->setListIndex(whichPaper);
    filling_ = was;
    const int n = whichPaper + 1;
    for (int r = 0; r < kRows; ++r) {
        const int k = slotOf(n, r);
        const int s = r / 2 + 1;
        shown_.show(*stdpapers[r], app.dig.stdPaperPrice(k), kScale);
        paperDesc[r]->setText(app.dig.stdPaperDesc(k));
        pwidth[r]->setText(plainText(app.dig.stdWidth(s) / 500.0));
        plength[r]->setText(plainText(app.dig.stdLength(s) / 500.0));
    }
}

bool digitalPaper::saveDigitalPaper() {
    App& app = AppInstance();
    const int n = whichPaper + 1;
    FieldReader reader(shown_);
    std::int32_t price[kRows];
    for (int r = 0; r < kRows; ++r)
        price[r] = reader.scaled(*stdpapers[r], rowLabel[r]->text() + " price of size " + std::to_string(r / 2 + 1), kScale);
    if (!reader.ok()) return reader.refuse();
    for (int r = 0; r < kRows; ++r)
        if (price[r] < 0 && shown_.changed(*stdpapers[r]))
            return refuseEntry(*stdpapers[r], mayNotBeNegativeText("A paper price"));
    for (int r = 0; r < kRows; ++r) {
        const int k = slotOf(n, r);
        app.dig.set_stdPaperPrice(k, price[r]);
        // A description left as shown keeps its stored bytes.
        const std::string desc = Left(paperDesc[r]->text(), kDescWidth);
        if (desc != app.dig.stdPaperDesc(k)) app.dig.set_stdPaperDesc(k, desc);
    }
    return true;
}

bool digitalPaper::PopupMenu1_MouseDown(int, int) {
    // The printer shown is stored before the list opens; a price that does
    // not fit keeps the list closed and the user on this printer.
    return !saveDigitalPaper();
}

void digitalPaper::PopupMenu1_Change() {
    if (filling_) return;
    const int chosen = PopupMenu1->listIndex();
    if (chosen < 0 || chosen == whichPaper) return;
    // Whatever changed the choice (the keyboard skips the mouse press), the
    // printer shown is stored under its own number before the next shows.
    if (!saveDigitalPaper()) {
        filling_ = true;
        PopupMenu1->setListIndex(whichPaper);
        filling_ = false;
        return;
    }
    whichPaper = chosen;
    showDigitalPaper();
}

void digitalPaper::OK_Action() {
    if (!saveDigitalPaper()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

void digitalPaper::bindHandlers() {
    PopupMenu1->Open = [this] { PopupMenu1_Open(); };
    PopupMenu1->MouseDown = [this](int x, int y) { return PopupMenu1_MouseDown(x, y); };
    PopupMenu1->Change = [this] { PopupMenu1_Change(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
