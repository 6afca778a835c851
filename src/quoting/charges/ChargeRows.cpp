/*
 * Holds small helpers for the charges windows: filling and correcting the status popup, writing
 * help texts, and turning bases and typed numbers into what is shown or stored.
 */
#include "quoting/charges/ChargeRows.h"

#include <cmath>

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/PopupMenu.h"
#include "records/AppState.h"

namespace kb::charges {

namespace {
// The charges windows' own stage names; the shared table spells three
// differently.
constexpr const char* kStatus[] = {"Waiting art", "Design/DTP", "Pre-press", "Waiting proof approval", "Waiting paper",
                                   "Press", "Bindery", "Sent out for finishing", "Misc jobs"};
} // namespace

void fillStatus(ui::PopupMenu& statusPop, int status) {
    statusPop.deleteAllRows();
    for (const char* s : kStatus) statusPop.addRow(s);
    // Popup rows count from 0 and stages from 1: stage 6 selects row 5, "Press", while stage 0 or
    // 10 selects nothing.
    statusPop.setListIndex(status >= 1 && status <= 9 ? status - 1 : -1);
}

void keepStatusOfJobKind(ui::PopupMenu& statusPop) {
    if (statusPop.listIndex() == kMiscJobsStatus && !AppInstance().grec.isJobType('M'))
        statusPop.setListIndex(kPressStatus);
}

void defineHelpTexts(ModuleState& state, std::span<const HelpText> texts) {
    for (const HelpText& h : texts) state.helpTags(h.entry) = h.text;
}

std::string basisCaption(std::int32_t basis) {
    static const char* captions[] = {"", "Qty x Parts", "Qty", "Qty/#up", "Set"};
    return basis >= 0 && basis <= 4 ? captions[basis] : "";
}

double typedWholeNumber(const std::string& text) {
    const double v = typedNumber(text);
    // Drops the fraction towards zero, so 12.9 gives 12 and -3.7 gives -3. NaN becomes 0 because
    // whole's range checks would let it through to the cast.
    return std::isnan(v) ? 0.0 : std::trunc(v);
}

} // namespace kb::charges
