#pragma once
// The settings every newly added customer starts with: the entry date, the
// customer code, the customer (not prospect) mark and the shop's default
// taxes, terms and interest. The finder's Add New and a customer added for an
// imported web job request both give them.

#include "records/ncompanyRec.h"
#include "records/productionRec.h"

namespace kb {

void applyNewCustomerSettings(ncompanyRec& rec, const productionRec& std);

} // namespace kb
