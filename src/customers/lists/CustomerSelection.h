#pragma once
// Which customer records the customer lists take: the choice made in the
// selection window (newsletter recipients only or everyone; customers,
// prospects or both) and a number rule. The printed lists and the e-mail take
// customers and prospects only (number above 0); the export also takes
// vendors (negative numbers). A free record (number 0) is never taken.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "records/ncompanyRec.h"
#include "records/store/DataStream.h"

namespace kb {

struct ModuleState;

struct CustomerChoice {
    std::int32_t newsletterOnly = 1;   // above 0: newsletter recipients only
    std::string kind;                  // "C" customers, "P" prospects, else both
};

// The choice the selection window left in the module variables.
CustomerChoice customerChoiceOf(const ModuleState& state);

enum class NumberRule {
    Listed,     // number above 0
    Exported,   // any number but 0
};

bool customerTaken(const ncompanyRec& rec, const CustomerChoice& choice, NumberRule rule);

// The number of records in a customers file of this length: whole records,
// and a trailing part of half a record or more counted as one.
std::int32_t customerRecordCount(std::int64_t fileLength);

// Reads every whole record of the open customers file once, in file order,
// and calls take(rec, index) for each record the choice takes. A counted
// trailing part of a damaged file (half a record or more) holds no customer
// and is never taken.
void forEachChosenCustomer(DataStream& customers, const CustomerChoice& choice, NumberRule rule,
                           const std::function<void(const ncompanyRec&, std::int32_t index)>& take);

// A record taken, as the lists keep it: its sort key and where it lies.
struct ChosenCustomer {
    std::string key;
    std::int32_t index = 0;
};

// The records the choice takes with keyOf's text, sorted by key (bytes
// ascending, so an empty key comes first; equal keys keep file order).
std::vector<ChosenCustomer> chooseCustomers(DataStream& customers, const CustomerChoice& choice, NumberRule rule,
                                            const std::function<std::string(const ncompanyRec&)>& keyOf);

// The customers file opened for reading, or nothing: when it does not exist
// (nothing is said) or the shared opener gave up on it (it said why).
std::optional<DataStream> openCustomersForList(const std::filesystem::path& customersFile);


} // namespace kb
