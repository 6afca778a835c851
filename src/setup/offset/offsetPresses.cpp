#include "setup/offset/offsetPresses.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {

constexpr int kPresses = 12;
constexpr int kInkEntries = 10;
constexpr int kNameRow = 2;         // mitem row of the press names
constexpr int kNameWidth = 41;      // a name's slot in the standards file
constexpr std::int64_t kScale = 500;

// Runs a fill of the window's own lists and fields without their handlers
// taking it for the user's choice.
class Filling {
public:
    explicit Filling(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Filling() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

} // namespace

void offsetPresses::showPress() {
    App& app = AppInstance();
    Filling guard(filling_);
    const int i = app.curPress;
    const int p = i + 1;
    shownPress_ = i;
    const std::string symbol = captionSymbol(app.currencySymbol);

    StaticText13->setText(app.isMetric() ? "per m, 10% cvg A4 size 1 side" : "per m, 10% cvg letter size 1 side");
    StaticText7->setText("Basic setup material cost (" + symbol + ")");

    pressBtn->deleteAllRows();
    for (int n = 1; n <= kPresses; ++n) pressBtn->addRow(app.mitem(kNameRow, n));
    pressBtn->setListIndex(i);
    pressName->setText(app.mitem(kNameRow, p));

    showRatesOf(i);
    shown_.show(*pcolors, app.extraStds.pressColors(i));
    perfecter->setValue(app.extraStds.pressPerfector(i));

    fillInkList();
    InkCovDesc->setListIndex(0);
    inkCov = 0;
    inkName_ = InkCovDesc->text();
    shown_.show(*covValue, app.extraStds.inkCovPercent(0));

    const bool old = app.std.oldInk() > 0;
    if (old) app.std.set_inkCost(0, app.std.inkPerImp());  // the old-ink cost is entry 0's while it is on
    oldInk->setValue(old);
    InkCovDesc->setEnabled(!old);
    covValue->setEnabled(!old);
    shown_.show(*inkPerImp, app.std.inkCost(0));

    StaticText2->setText("Hourly rate (" + symbol + "/hr.)");
    StaticText12->setText("Ink cost (" + symbol + ")");
    StaticText10->setText(app.isMetric() ? "Max sheet size (mm)" : "Max sheet size (in.)");
    StaticText11->setText(app.isMetric() ? "Gripper margin (mm)" : "Gripper margin (in.)");
}

void offsetPresses::showRatesOf(int q) {
    App& app = AppInstance();
    const int p = q + 1;
    shown_.show(*pressRate, app.std.pressRate(q));
    shown_.show(*pressSetup, app.std.pressSetup(q));
    shown_.show(*pressWash, app.std.pressWash(q));
    shown_.show(*IPH, app.std.IPH(q));
    shown_.show(*pressClose, app.std.pressClose(q));
    shown_.show(*pressMat, app.std.pressMat(q));
    shown_.show(*plateMR, app.std.plateMR(q));
    shown_.show(*mountPlate, app.dig.mountPlate(p), kScale);
    shown_.show(*pressWidth, app.dig.pressWidth(p), kScale);
    shown_.show(*pressLength, app.dig.pressLength(p), kScale);
    shown_.show(*gripMargin, app.dig.gripMargin(p), kScale);
}

bool offsetPresses::savePress() {
    App& app = AppInstance();
    const int i = shownPress_;
    const int p = i + 1;
    const int k = inkCov;

    // Every value is read and checked before anything is stored.
    FieldReader r(shown_);
    const double rate = r.real(*pressRate, StaticText2->text());
    const double setup = r.real(*pressSetup, StaticText3->text());
    const double wash = r.real(*pressWash, StaticText4->text());
    const std::int32_t iph = r.whole(*IPH, StaticText5->text());
    const double close = r.real(*pressClose, StaticText6->text());
    const double mat = r.real(*pressMat, StaticText7->text());
    const double mr = r.real(*plateMR, StaticText8->text());
    const std::int32_t mount = r.scaled(*mountPlate, StaticText9->text(), kScale);
    const std::int32_t width = r.scaled(*pressWidth, StaticText10->text(), kScale);
    const std::int32_t length = r.scaled(*pressLength, StaticText10->text(), kScale);
    const std::int32_t grip = r.scaled(*gripMargin, StaticText11->text(), kScale);
    const std::int32_t colors = r.whole(*pcolors, StaticText19->text());
    const double percent = r.real(*covValue, StaticText18->text());
    const double cost = r.real(*inkPerImp, StaticText12->text());
    if (!r.ok()) return r.refuse();

    app.mitem(kNameRow, p) = Left(pressName->text(), kNameWidth);
    app.std.set_pressRate(i, rate);
    app.std.set_pressSetup(i, setup);
    app.std.set_pressWash(i, wash);
    app.std.set_IPH(i, iph);
    app.std.set_pressClose(i, close);
    app.std.set_pressMat(i, mat);
    app.std.set_plateMR(i, mr);
    app.dig.set_mountPlate(p, mount);
    app.dig.set_pressWidth(p, width);
    app.dig.set_pressLength(p, length);
    app.dig.set_gripMargin(p, grip);
    app.extraStds.set_pressColors(i, colors);
    app.extraStds.set_pressPerfector(i, perfecter->value());

    app.extraStds.set_inkCovName(k, inkName_);  // the field keeps at most 30 bytes
    app.extraStds.set_inkCovPercent(k, percent);
    app.std.set_inkCost(k, cost);
    if (oldInk->value()) {
        app.std.set_oldInk(1.0f);
        app.std.set_inkPerImp(cost);
        app.std.set_inkCost(0, cost);
    } else {
        app.std.set_oldInk(0.0f);
    }
    return true;
}

void offsetPresses::fillInkList() {
    App& app = AppInstance();
    Filling guard(filling_);
    InkCovDesc->deleteAllRows();
    // All ten rows, empty names included, so row k is always entry k.
    for (int k = 0; k < kInkEntries; ++k) InkCovDesc->addRow(app.extraStds.inkCovName(k));
}

void offsetPresses::showInkEntry(int k) {
    App& app = AppInstance();
    shown_.show(*covValue, app.extraStds.inkCovPercent(k));
    shown_.show(*inkPerImp, app.std.inkCost(k));
    inkCov = k;
    // The name as stored: the row may still show an older one when the
    // entry was stored without the list being rebuilt.
    inkName_ = app.extraStds.inkCovName(k);
    Filling guard(filling_);
    InkCovDesc->setText(inkName_);
}

bool offsetPresses::storeInkEntry() {
    App& app = AppInstance();
    FieldReader r(shown_);
    const double percent = r.real(*covValue, StaticText18->text());
    const double cost = r.real(*inkPerImp, StaticText12->text());
    if (!r.ok()) return r.refuse();
    app.extraStds.set_inkCovName(inkCov, inkName_);
    app.extraStds.set_inkCovPercent(inkCov, percent);
    app.std.set_inkCost(inkCov, cost);
    return true;
}

// ---- handlers

bool offsetPresses::pressBtn_MouseDown(int, int) {
    // The shown press is stored before the list opens; a value that does not
    // fit keeps the list closed and the user on this press.
    return !savePress();
}

void offsetPresses::pressBtn_Change() {
    if (filling_) return;
    const int chosen = pressBtn->listIndex();
    if (chosen < 0 || chosen == shownPress_) return;
    // Whatever changed the choice (the keyboard or the wheel skip MouseDown),
    // the press shown is stored under its own number before the next shows.
    if (!savePress()) {
        Filling guard(filling_);
        pressBtn->setListIndex(shownPress_);
        return;
    }
    AppInstance().curPress = chosen;
    showPress();
}

void offsetPresses::copyRates_Action() {
    const int i = shownPress_;
    if (i == 0) return;  // press 1 has no press above it
    App& app = AppInstance();
    // The copied values stand in the fields as if shown: stored exactly as
    // the press above holds them when this press is next stored.
    showRatesOf(i - 1);
    // The ink cost field holds an ink-coverage entry's cost unless the old
    // ink calculation is on: only then is the shop-wide old-ink cost copied.
    if (oldInk->value()) shown_.show(*inkPerImp, app.std.inkPerImp());
}

void offsetPresses::OK_Action() {
    if (!savePress()) return;
    // A save that failed has been reported; the window stays, with the
    // user's entries, so nothing typed is lost and OK can be tried again.
    if (!AppInstance().saveRates()) return;
    close();
}

bool offsetPresses::InkCovDesc_MouseDown(int, int) {
    // The entry being edited is stored, then the list shows every name as
    // stored, with that entry chosen again.
    if (!storeInkEntry()) return true;
    fillInkList();
    Filling guard(filling_);
    InkCovDesc->setListIndex(inkCov);
    inkName_ = InkCovDesc->text();
    return false;
}

void offsetPresses::InkCovDesc_TextChange() {
    // Typing keeps the chosen row; choosing another row moves it first, and
    // that row's name is not a name typed for entry inkCov.
    if (filling_) return;
    const int row = InkCovDesc->listIndex();
    if (row == inkCov || row < 0) inkName_ = InkCovDesc->text();
}

void offsetPresses::InkCovDesc_Change() {
    if (filling_) return;
    const int chosen = InkCovDesc->listIndex();
    if (chosen == inkCov) return;
    if (chosen < 0 || !storeInkEntry()) {
        // No row chosen, or the entry shown could not be stored: back to the
        // entry being edited, with the name typed for it.
        Filling guard(filling_);
        InkCovDesc->setListIndex(inkCov);
        InkCovDesc->setText(inkName_);
        return;
    }
    showInkEntry(chosen);
}

void offsetPresses::oldInk_Action() {
    const bool on = oldInk->value();
    InkCovDesc->setEnabled(!on);
    covValue->setEnabled(!on);
}

} // namespace kb::setup
