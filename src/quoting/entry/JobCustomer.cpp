#include "quoting/entry/JobCustomer.h"

#include <algorithm>
#include <cstdint>

#include "records/AppState.h"
#include "records/store/customers/CustomerStore.h"

namespace kb {

void giveJobCurrentCustomer(AppState& app) {
    njobRec& g = app.grec;
    g.set_customerNumber(app.custdata.number());
    g.set_companyName_bytes(app.custdata.company_bytes(0));
    // A length byte read from the customer file never reaches past the text.
    g.set_companyName_len(std::min<std::uint8_t>(app.custdata.companyLen(0), 45));
}

bool loadJobsOwnCustomer(AppState& app) {
    const std::int32_t number = app.grec.customerNumber();
    if (app.custdata.number() == number) return true;
    if (number == 0) return false;
    loadCustomerByNumber(app, number);
    return app.custdata.number() == number;
}

} // namespace kb
