#pragma once
// The finished size and the press (run) sheet of a sheet entry window, with
// the bleeding edges and gripper margins where the window has them: showing
// them from the job, the shop's finished-size presets and standard run
// sheets, the entry the number-up is worked out from, and the sizes as the
// job takes them on OK. The window makes the controls and keeps its own
// handlers; this works on the controls it is given.

#include <utility>

#include "quoting/entry/EntryCalc.h"
#include "quoting/entry/ShownText.h"

namespace kb {

namespace ui {
class CheckBox;
class PopupMenu;
class TextField;
}

class njobRec;

// The window's fields; the bleeds and gripper margins stay null in a window
// without them.
struct SheetFields {
    ui::TextField* finishedLength = nullptr;
    ui::TextField* finishedWidth = nullptr;
    ui::TextField* pressLength = nullptr;
    ui::TextField* pressGripper = nullptr;   // the press sheet's edge to grip
    ui::TextField* bleedsLR = nullptr;
    ui::TextField* bleedsTB = nullptr;
    ui::CheckBox* gripperLR = nullptr;
    ui::CheckBox* gripperTB = nullptr;
};

class SheetSizes {
public:
    SheetSizes() = default;
    explicit SheetSizes(const SheetFields& fields) : f_(fields) {}

    // Shows the job's finished size (length, then width) and its press sheet
    // (length, then edge to grip), each with two decimals.
    void showFinishedSize(const njobRec& g);
    void showPressSheet(const njobRec& g);
    // The sizes as the job takes them: a field still showing the text it
    // was shown with keeps the stored size, which the display may have
    // rounded. (length, width) and (length, edge to grip).
    std::pair<double, double> finishedSize(const njobRec& g) const;
    std::pair<double, double> pressSheet(const njobRec& g) const;

    // Preset row `row` of the finished sizes: the finished size, and the
    // press sheet too where the preset is also the press sheet (runSizes,
    // when given, then shows no standard run size). Whether the job's parent
    // sheet is the finished sheet follows the preset. Rows outside the
    // presets change nothing.
    void takeFinishedPreset(int row, ui::PopupMenu* runSizes = nullptr);
    // Digital standard sheet `size` (1 to 6) as the press sheet; any other
    // size changes nothing.
    void takeRunSize(int size);

    // The entry the number-up is worked out from. With both edges of a side
    // bleeding there is no margin left for a gripper, so that side's gripper
    // margin is unticked first.
    PressSheetEntry entry(double pressGripMargin, const ui::CheckBox& workAndTurn);
    // A gripper margin ticked on a side whose two edges bleed is unticked.
    void dropGripperOnBleeds(ui::CheckBox& gripper);

private:
    SheetFields f_;
    ShownText shownFinishedLength_, shownFinishedWidth_, shownPressLength_, shownPressGripper_;
};

// Stores a finished size whose sides both hold as Singles; false, the job as
// it was, when one does not.
bool storeFinishedSize(njobRec& g, double length, double width);
// Stores a press sheet whose sides both are numbers; false, the job as it
// was, when one is not.
bool storePressSheet(njobRec& g, double length, double gripper);

} // namespace kb
