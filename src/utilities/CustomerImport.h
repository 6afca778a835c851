#pragma once
// The customer import: a tab-separated text file of the shop's former
// system becomes the customer file. Every line after the first is one
// customer, numbered from 2 in file order; a line with fewer than 41 fields
// is skipped and counted. The new customer file and an index of exactly the
// imported customers are written whole under temporary names of their own
// while the old pair is locked, then replace it together as one posting.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/ncompanyRec.h"

namespace kb {

class Posting;

// The fields of one line: double quotes removed, split at every tab.
std::vector<std::string> importFields(std::string line);

// The customer of one line's fields (41 or more), numbered number.
ncompanyRec importedCustomer(const std::vector<std::string>& fields, std::int32_t number);

struct ImportResult {
    enum Outcome {
        Imported,
        NotRead,      // the file could not be read: nothing changed
        NotWritten,   // the new files could not be written: nothing changed
        NotLocked,    // a file stayed busy (the user has been told): nothing changed
    } outcome = NotRead;
    std::int32_t imported = 0;
    std::int32_t skipped = 0;   // lines of fewer than 41 fields
};

// beforeCommit (tests) sees the posting planned and about to be committed.
ImportResult importCustomers(const std::filesystem::path& source,
                             const std::function<void(const Posting&)>& beforeCommit = {});

// How many customers and vendors the customer file holds now (numbers not 0).
std::int32_t customersOnFile();

} // namespace kb
