#pragma once
// What the charges windows of every job kind have in common beside their
// alteration group and first row: the production stages of the status popup,
// the captions of a misc line's basis, the whole numbers a count field
// stores, and the writing of their help texts.

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace kb {

namespace ui {
class PopupMenu;
}

struct ModuleState;

namespace charges {

constexpr int kSetBasis = 4;           // a misc line priced by the set
constexpr const char* kPricePattern = "-###0.00";   // a misc line's prices
constexpr const char* kNoFirstM = "You cannot have an additional m charge without any charge for the first m.";
constexpr int kMiscJobsStatus = 8;     // "Misc jobs"
constexpr int kPressStatus = 5;        // "Press"

// Fills the status popup with the nine stages and selects the job's stage
// (1 to 9; any other stage selects none).
void fillStatus(ui::PopupMenu& statusPop, int status);
// "Misc jobs" belongs to misc jobs: any other job goes back to "Press".
void keepStatusOfJobKind(ui::PopupMenu& statusPop);

// A help text of the program's table, by its entry.
struct HelpText {
    int entry;
    const char* text;
};
// Writes a window's help texts into the program's table.
void defineHelpTexts(ModuleState& state, std::span<const HelpText> texts);

// "Qty x Parts", "Qty", "Qty/#up", "Set" for bases 1 to 4; empty otherwise.
std::string basisCaption(std::int32_t basis);

// The typed number with its fraction dropped, held at the type's range.
double typedWholeNumber(const std::string& text);
template <class T>
T whole(const std::string& text) {
    const double v = typedWholeNumber(text);
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

} // namespace charges
} // namespace kb
