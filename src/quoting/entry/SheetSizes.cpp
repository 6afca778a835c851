/*
 * Moves the finished size and press sheet size between the job record, the shop's presets and a
 * window's fields, and gathers the fields into the entry for the number-up calculation. The show
 * methods record the text they put in each field, and finishedSize and pressSheet use that record
 * together with the job's stored values. The two store functions at the end write a size pair only
 * when both numbers can be held.
 */
#include "quoting/entry/SheetSizes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "controls/PatternedNumber.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryFields.h"
#include "records/AppState.h"

namespace kb {

namespace {
constexpr const char* kFinishedPattern = "#####0.00";
constexpr const char* kPressPattern = "######.00";
constexpr int kStandardRunSizes = 6;

std::int64_t wholeOf(const ui::TextField& f) { return wholeNumber(f.number()); }
} // namespace

void SheetSizes::showFinishedSize(const njobRec& g) {
    shownFinishedLength_.fill(*f_.finishedLength, Format(g.finishedLength(), kFinishedPattern));
    shownFinishedWidth_.fill(*f_.finishedWidth, Format(g.finishedWidth(), kFinishedPattern));
}

void SheetSizes::showPressSheet(const njobRec& g) {
    shownPressLength_.fill(*f_.pressLength, Format(g.pressLength(1), kPressPattern));
    shownPressGripper_.fill(*f_.pressGripper, Format(g.pressGripper(1), kPressPattern));
}

std::pair<double, double> SheetSizes::finishedSize(const njobRec& g) const {
    return {shownFinishedLength_.number(*f_.finishedLength, g.finishedLength()),
            shownFinishedWidth_.number(*f_.finishedWidth, g.finishedWidth())};
}

std::pair<double, double> SheetSizes::pressSheet(const njobRec& g) const {
    return {shownPressLength_.number(*f_.pressLength, g.pressLength(1)),
            shownPressGripper_.number(*f_.pressGripper, g.pressGripper(1))};
}

void SheetSizes::takeFinishedPreset(int row, ui::PopupMenu* runSizes) {
    if (row < 0 || row >= kSheetPresetRows) return;
    AppState& a = AppInstance();
    // Preset sizes are held in hundredths, so 850 becomes 8.5.
    f_.finishedLength->setText(Str(a.shtSize(row, 3) / 100.0));
    f_.finishedWidth->setText(Str(a.shtSize(row, 4) / 100.0));
    // Such a preset sets the press sheet to the same size, so the run size picker, where the
    // window has one, is cleared because its choice no longer describes the sheet.
    if (a.shtSize(row, 5) > 0) {
        if (runSizes) runSizes->setListIndex(-1);
        f_.pressLength->setText(Str(a.shtSize(row, 3) / 100.0));
        f_.pressGripper->setText(Str(a.shtSize(row, 4) / 100.0));
    }
    // Set on every preset, so one without this mark clears what an earlier preset left behind.
    a.finishAsPressSheet = a.shtSize(row, 6) > 0 ? 1 : 0;
}

void SheetSizes::takeRunSize(int size) {
    if (size < 1 || size > kStandardRunSizes) return;
    const AppState& a = AppInstance();
    const char* pattern = sizePattern(a);
    // Run sizes are held in five-hundredths, unlike the presets: 4250 becomes 8.5.
    fillNumberAs(*f_.pressLength, a.dig.stdLength(size) / 500.0, pattern);
    fillNumberAs(*f_.pressGripper, a.dig.stdWidth(size) / 500.0, pattern);
}

PressSheetEntry SheetSizes::entry(double pressGripMargin, const ui::CheckBox& workAndTurn) {
    PressSheetEntry e;
    e.pressGripMargin = pressGripMargin;
    e.sheetWidth = f_.pressGripper->number();
    e.sheetLength = f_.pressLength->number();
    e.pieceLength = f_.finishedLength->number();
    e.pieceWidth = f_.finishedWidth->number();
    // Both calls must come before the check boxes are read below, since they may switch them off.
    dropGripperOnBleeds(*f_.gripperTB);
    dropGripperOnBleeds(*f_.gripperLR);
    // Clamping before the cast keeps a huge number from wrapping in an int. The ends -1 and 3
    // still lie outside 0..2, and pressSheetNumberUp takes the nearest valid count: 7 becomes 3
    // here and counts as 2 there.
    e.bleedsTB = static_cast<int>(std::clamp<std::int64_t>(wholeOf(*f_.bleedsTB), -1, 3));
    e.bleedsLR = static_cast<int>(std::clamp<std::int64_t>(wholeOf(*f_.bleedsLR), -1, 3));
    e.gripperTB = f_.gripperTB->value();
    e.gripperLR = f_.gripperLR->value();
    e.workAndTurn = workAndTurn.value();
    return e;
}

void SheetSizes::dropGripperOnBleeds(ui::CheckBox& gripper) {
    // The box is recognised by its address, so any box other than gripperLR is paired with the top
    // and bottom bleeds.
    const ui::TextField& bleeds = &gripper == f_.gripperLR ? *f_.bleedsLR : *f_.bleedsTB;
    if (wholeOf(bleeds) == 2 && gripper.value()) gripper.setValue(false);
}

bool storeFinishedSize(njobRec& g, double length, double width) {
    // The test follows the narrowing to float, because 1e39 is finite as a double but not as a
    // float. Both numbers are tested before either is set, so a refusal leaves the job's size
    // whole.
    if (!std::isfinite(static_cast<float>(length)) || !std::isfinite(static_cast<float>(width))) return false;
    g.set_finishedLength(static_cast<float>(length));
    g.set_finishedWidth(static_cast<float>(width));
    return true;
}

bool storePressSheet(njobRec& g, double length, double gripper) {
    if (!std::isfinite(length) || !std::isfinite(gripper)) return false;
    g.set_pressLength(1, length);
    g.set_pressGripper(1, gripper);
    return true;
}

} // namespace kb
