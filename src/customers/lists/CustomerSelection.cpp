/*
 * Decides which customer records a list takes and reads them. customerTaken holds the whole test,
 * forEachChosenCustomer applies it while reading the file once, and chooseCustomers builds on that
 * to return sorted keys with record positions instead of whole records. A caller opens the file
 * first and passes the stream in.
 */
#include "customers/lists/CustomerSelection.h"

#include <algorithm>
#include <system_error>

#include "records/ModuleState.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordBlocks.h"

namespace kb {

CustomerChoice customerChoiceOf(const ModuleState& state) { return {state.newsletterOnly, state.custSelection}; }

bool customerTaken(const ncompanyRec& rec, const CustomerChoice& choice, NumberRule rule) {
    if (choice.newsletterOnly > 0 && rec.newsletter() == 0) return false;
    // An isCustomer value of 1 or more marks a customer, anything lower a prospect. A kind other
    // than C or P passes both tests.
    if (choice.kind == "C" && rec.isCustomer() < 1) return false;
    if (choice.kind == "P" && rec.isCustomer() >= 1) return false;
    if (rule == NumberRule::Listed) return rec.number() > 0;
    return rec.number() != 0;
}

std::int32_t customerRecordCount(std::int64_t fileLength) {
    const auto size = static_cast<std::int64_t>(ncompanyRec::kSize);
    // Adding half a record before the whole-number division rounds to the nearest count. Were a
    // record 100 bytes, 249 bytes would give 2 and 250 would give 3.
    return static_cast<std::int32_t>((fileLength + size / 2) / size);
}

void forEachChosenCustomer(DataStream& customers, const CustomerChoice& choice, NumberRule rule,
                           const std::function<void(const ncompanyRec&, std::int32_t index)>& take) {
    const std::int32_t count = customerRecordCount(customers.length());
    forEachRecord<ncompanyRec>(
        customers,
        [&](const ncompanyRec& rec, std::int64_t i) {
            if (customerTaken(rec, choice, rule)) take(rec, static_cast<std::int32_t>(i));
        },
        count);
}

std::vector<ChosenCustomer> chooseCustomers(DataStream& customers, const CustomerChoice& choice, NumberRule rule,
                                            const std::function<std::string(const ncompanyRec&)>& keyOf) {
    std::vector<ChosenCustomer> chosen;
    // keyOf runs only for records that were taken.
    forEachChosenCustomer(customers, choice, rule,
                          [&](const ncompanyRec& rec, std::int32_t i) { chosen.push_back({keyOf(rec), i}); });
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const ChosenCustomer& a, const ChosenCustomer& b) { return a.key < b.key; });
    return chosen;
}

std::optional<DataStream> openCustomersForList(const std::filesystem::path& customersFile) {
    std::error_code ec;
    if (customersFile.empty() || !std::filesystem::exists(customersFile, ec)) return std::nullopt;
    return openDataStream(false, customersFile);
}


} // namespace kb
