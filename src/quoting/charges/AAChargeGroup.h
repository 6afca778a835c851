#pragma once
// The author's-alteration group of a charges window: the shop's alteration
// presets on the left, the job's (at most twelve) alteration lines on the
// right and one entry line under both. Choosing a preset fills the entry;
// Add stores the entry into the first free line of the job, or back into the
// line last clicked in the job's list; Remove takes out the line selected in
// that list and closes the gap. The lines are written into the job record at
// once; pricing and saving the job stay with the window's OK.
//
// The group works on controls its window made (the same names in every
// window that carries it) and keeps the line being re-saved itself, so no
// other list of the program can redirect a re-save or a removal.

#include <cstdint>
#include <functional>
#include <string>

namespace kb {

namespace ui {
class CheckBox;
class ListBox;
class TextField;
}
class LimitEditField;
class cursorBevBtn;
class aaMiscrec;
class njobRec;

class AAChargeGroup {
public:
    static constexpr int kLines = 12;        // job lines 1..12; line 0 is never used
    static constexpr int kPresetRows = 39;   // presets 1..39 are listed

    // The controls, made by the window.
    ui::ListBox* availableAAList = nullptr;
    ui::ListBox* chargedAAList = nullptr;
    ui::TextField* aaQty = nullptr;
    LimitEditField* aaDesc = nullptr;
    ui::TextField* aaEach = nullptr;
    ui::TextField* aaExt = nullptr;
    ui::TextField* aaDate = nullptr;
    ui::TextField* aaTime = nullptr;
    LimitEditField* aaNotes = nullptr;
    ui::CheckBox* aaBtn = nullptr;
    cursorBevBtn* addBtn = nullptr;
    cursorBevBtn* removeBtn = nullptr;

    // Asked before a line is written into the job: false when the window
    // no longer shows the current job (it has then closed).
    std::function<bool()> mayStore;

    // Which list was clicked last: 0 none, 1 the presets, 2 the job's lines.
    std::int32_t glastList = 0;
    // The job line being re-saved (1..12) while glastList is 2, else 0.
    int resaveLine() const { return resaveLine_; }

    // Binds the group's handlers to its controls.
    void bind();
    // Gives the group's controls their help tags (the same in every window
    // that holds the group).
    void setHelpTags();

    // Lists the shop's presets and the job's present lines afresh.
    void fillAvailable();
    void fillCharged();

    // Handlers.
    bool availableAAList_CellClick(int row);
    bool chargedAAList_CellClick(int row);
    bool aaDate_KeyDown(const std::string& key);
    void addBtn_Action() { addAA(); }
    void removeBtn_Action();

    // Puts quantity times price each into the extension.
    void calcAA();
    // Stores the entry into the job: false (with a message) when it was refused.
    bool addAA();
    // Removes job line `line` and moves the lines after it up.
    static void removeAA(njobRec& job, int line);

    // A line is present (listed, charged) when its description holds more
    // than two characters.
    static bool present(const aaMiscrec& line);

private:
    void clearEntry();
    void toAdding();
    int resaveLine_ = 0;
};

} // namespace kb
