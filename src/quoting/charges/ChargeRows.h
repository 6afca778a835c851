#pragma once
// What the charges windows of every job kind have in common beside their
// alteration group and design fields: the production stages of the status
// popup, the captions of a misc line's basis, and the whole numbers a count
// field stores.

#include <cstdint>
#include <limits>
#include <string>

namespace kb {

namespace ui {
class PopupMenu;
}

namespace charges {

constexpr int kSetBasis = 4;           // a misc line priced by the set
constexpr int kMiscJobsStatus = 8;     // "Misc jobs"
constexpr int kPressStatus = 5;        // "Press"

// Fills the status popup with the nine stages and selects the job's stage
// (1 to 9; any other stage selects none).
void fillStatus(ui::PopupMenu& statusPop, int status);
// "Misc jobs" belongs to misc jobs: any other job goes back to "Press".
void keepStatusOfJobKind(ui::PopupMenu& statusPop);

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
