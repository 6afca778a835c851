#include "records/ModuleState.h"

namespace kb {

const char* const ModuleState::kStageNames[9] = {
    "Waiting art", "Design/DTP", "Pre-Press", "Waiting proof approval", "Waiting paper",
    "Press", "Bindery", "Sent out for finished", "Misc job",
};

// Every default lives in the member initialisers; the arrays start at zero or
// empty text, the records all zero.
ModuleState::ModuleState() = default;

void ModuleState::setDefaultLists() {
    for (int i = 0; i < 9; ++i) mitem(kStageRow, i + 1) = kStageNames[i];
    qty(2) = 500;
    qty(3) = 1000;
    qty(4) = 2000;
    qty(5) = 5000;
}

} // namespace kb
