#pragma once
// Customers, prospects and vendors: one record per slot in "customers" and a
// parallel index of short entries in "customersx"; entry n describes record n.
// Vendors are stored under the negative of their number. A slot whose number
// is 0 is free, so number 0 is never looked up.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/ncompanyRec.h"
#include "records/store/DataStream.h"
#include "records/xCompany.h"

namespace kb {

class AppState;

class CustomerStore {
public:
    // The index entry of a record: slot 0's name, city, state, contact and
    // telephone cut to the entry's widths.
    static xCompany indexEntry(const ncompanyRec& rec);

    // Finds number in the index and loads its record. False (rec untouched)
    // when the index is missing, the number is 0 or not there.
    static bool loadByNumber(ncompanyRec& rec, std::int32_t number);

    // The whole index in file order (the customer finder's list), read in
    // one block; whole entries only. An empty path means KBdata/customersx.
    static std::vector<xCompany> readIndex(const std::filesystem::path& file = {});

    // Rebuilds "customersx" from "customers": entry i from record i.
    static bool rebuildIndex();

    // Scans the record file itself for the first record carrying number.
    static bool scanRecords(ncompanyRec& rec, std::int32_t number);
};

void readCustomer(DataStream& stream, ncompanyRec& record, std::int32_t n);
bool writeCustomer(DataStream& stream, const ncompanyRec& record, std::int32_t n);
bool writeCustIndexEntry(DataStream& stream, const ncompanyRec& record, std::int32_t n);

// The address block of one address slot (0..6), lines ended by carriage returns.
std::string custAddressText(const ncompanyRec& rec, int slot);
std::string custAddressText(AppState& app, int slot);

// Loads the customer into App.custdata; App.custdata stays as it was when the
// number is not in the index.
void loadCustomerByNumber(AppState& app, std::int32_t number);

// The record of the current job's customer, read from "customers". Warns when
// the current customer is not the job's customer or no record carries the
// number; then an empty record is returned.
ncompanyRec findJobCustomer(AppState& app);

} // namespace kb
