#pragma once
// One whole set of the shop's standards, owned: what the five blocks of the
// standards file hold. A load or a conversion reads into one of these first
// and hands it over to the program's tables only when every block was read,
// so a failed read never leaves half-read standards in memory.

#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/productionRec.h"

namespace kb {

struct StandardsData {
    productionRec std;
    myDigRec dig;
    decltype(ModuleState::gAAmisc) gAAmisc;
    decltype(ModuleState::cprice) cprice;
    decltype(ModuleState::cbreak) cbreak;
    decltype(ModuleState::mitem) mitem;  // rows 0..24 travel in the file; row 25 never does
    decltype(ModuleState::shtSize) shtSize;
    decltype(ModuleState::cpriceB) cpriceB;
    extraStdsRec extraStds;
};

} // namespace kb
