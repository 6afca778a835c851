/*
 * Gives a test full control of the jobs a report will read. A short spec, whose defaults already
 * describe a complete job, becomes a record; a list of such records then replaces both job files,
 * each at the position it has in the list. The report text made from them is cut back into lines
 * for comparison.
 */
#pragma once
// Jobs in production written straight into "jobfile" and "jobfilex", and
// the lines of a report split at its carriage returns.

#include <cstdint>
#include <string>
#include <vector>

#include "records/njobRec.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"

namespace kbtest {

// Designated initializers must follow the order of declaration, so moving a member breaks the
// tests that use them.
struct JobSpec {
    std::int32_t number = 1;
    const char* type = "M";
    std::int8_t status = 1;
    std::uint32_t due = 3870000000u;
    std::int8_t category = 1;
    double price = 0;
    std::int32_t quantity = 500;
    const char* description = "Flyers";
    const char* company = "Acme Print Buyers";
};

inline kb::njobRec makeJob(const JobSpec& s) {
    kb::njobRec j;
    j.set_jobNumber(s.number);
    j.set_jobType(s.type);
    j.set_status(s.status);
    j.set_dueDate(s.due);
    j.set_category(s.category);
    j.set_price(1, kb::Currency::fromDouble(s.price));
    j.set_quantity(1, s.quantity);
    j.set_description(s.description);
    j.set_companyName(s.company);
    j.set_inkSides(1, "4/4");
    j.set_paperDesc(1, "80# Gloss Text");
    j.set_pressGripper(1, 12.5);
    return j;
}

// Replaces both job files by these records, in this order.
inline void writeJobFile(const std::vector<kb::njobRec>& jobs) {
    auto index = kb::openDataStream(true, kb::DataFolder::file("jobfilex"));
    auto records = kb::openDataStream(true, kb::DataFolder::file("jobfile"));
    // Emptied first, since a shorter list written over a longer one would leave old records at the
    // end.
    index->setLength(0);
    records->setLength(0);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        kb::writeJob(*records, jobs[i], static_cast<std::int32_t>(i));
        kb::writeJobIndexEntry(*index, jobs[i], static_cast<std::int32_t>(i));
    }
}

inline std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\r') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The text after the last return counts even when empty: "a\r" gives "a" and an empty line.
    out.push_back(cur);
    return out;
}

} // namespace kbtest
