#pragma once
// Customer files written straight to disk for the finder and editor tests,
// and read back to see what the windows stored.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/runtime/Date.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/xCompany.h"

#include <gtest/gtest.h>

namespace kbtest {

struct CustSpec {
    std::int32_t number;
    std::string company;
    std::string city = "";
    std::string contact = "";
};

// Appends a record and its index entry at the end of both files.
inline void appendCustomer(const kb::ncompanyRec& rec) {
    auto idx = kb::openDataStream(true, kb::DataFolder::file("customersx"));
    auto recs = kb::openDataStream(true, kb::DataFolder::file("customers"));
    ASSERT_TRUE(idx && recs);
    auto pos = static_cast<std::int32_t>(idx->length() / 116);
    ASSERT_TRUE(kb::writeCustomer(*recs, rec, pos));
    ASSERT_TRUE(kb::writeCustIndexEntry(*idx, rec, pos));
}

inline kb::ncompanyRec makeCustomer(const CustSpec& s) {
    kb::ncompanyRec r;
    r.set_number(s.number);
    r.set_company(0, s.company);
    r.set_city(0, s.city);
    r.set_contact(0, s.contact);
    r.set_startDate(kb::Date::fromParts(2020, 5, 4).toStored().value());
    r.set_isCustomer(1);
    r.set_tax1Code(1);
    r.set_tax2Code(13);
    return r;
}

inline void appendCustomer(const CustSpec& s) { appendCustomer(makeCustomer(s)); }

// Record n of "customers" as it is on disk.
inline kb::ncompanyRec recordAt(std::int32_t n) {
    kb::ncompanyRec r;
    auto recs = kb::openDataStream(false, kb::DataFolder::file("customers"));
    if (recs) kb::readCustomer(*recs, r, n);
    return r;
}

inline std::int64_t fileSize(const std::filesystem::path& p) {
    std::error_code ec;
    auto s = std::filesystem::file_size(p, ec);
    return ec ? -1 : static_cast<std::int64_t>(s);
}

inline std::int64_t customerCount() { return fileSize(kb::DataFolder::file("customers")) / 4107; }

} // namespace kbtest
