/*
 * Finds, loads and writes customer records, and keeps the short index that runs parallel to them.
 * A lookup by number normally scans the index and uses the position found as the record's
 * position, while scanRecords goes through the records themselves and needs no index. The pairing
 * holds only as long as a record and its index entry are written at the same position;
 * rebuildIndex restores it from the records. Where both files are opened, the records come first.
 * The address text and the job's customer are built on these reads.
 */
#include "records/store/customers/CustomerStore.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/FieldOffset.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

// Taken from the field tables at compile time, these offsets let a scan compare the big-endian
// number in the raw image without building a record.
constexpr std::uint32_t kEntryNumberAt = fieldOffset(xCompany::kFields, "number");
constexpr std::uint32_t kRecordNumberAt = fieldOffset(ncompanyRec::kFields, "number");

// The first min(length byte, record width, entry width) bytes of a record
// text; the entry's remaining bytes stay zero.
std::string cut(std::uint8_t len, const std::string& bytes, std::size_t entryWidth) {
    // A length byte of 40 with a 36-byte entry field gives 36; the record's own width bounds a
    // damaged length byte.
    std::size_t n = std::min<std::size_t>({len, bytes.size(), entryWidth});
    return bytes.substr(0, n);
}

} // namespace

xCompany CustomerStore::indexEntry(const ncompanyRec& rec) {
    xCompany e;
    // Each width must equal that of the entry's field, and the length byte is set from the text
    // after cutting, so the two agree.
    std::string t = cut(rec.company_len(0), rec.company_bytes(0), 36);
    e.set_company_bytes(t);
    e.set_company_len(static_cast<std::uint8_t>(t.size()));
    e.set_number(rec.number());
    t = cut(rec.city_len(0), rec.city_bytes(0), 20);
    e.set_city_bytes(t);
    e.set_city_len(static_cast<std::uint8_t>(t.size()));
    t = cut(rec.st_len(0), rec.st_bytes(0), 10);
    e.set_st_bytes(t);
    e.set_st_len(static_cast<std::uint8_t>(t.size()));
    t = cut(rec.contact_len(0), rec.contact_bytes(0), 26);
    e.set_contact_bytes(t);
    e.set_contact_len(static_cast<std::uint8_t>(t.size()));
    t = cut(rec.phone_len(0), rec.phone_bytes(0), 15);
    e.set_phone_bytes(t);
    e.set_phone_len(static_cast<std::uint8_t>(t.size()));
    return e;
}

bool CustomerStore::loadByNumber(ncompanyRec& rec, std::int32_t number) {
    if (number == 0) return false;
    std::error_code ec;
    auto indexPath = DataFolder::file("customersx");
    if (!std::filesystem::exists(indexPath, ec)) return false;
    // The records before the index: the order every posting locks them in.
    auto records = openDataStream(false, DataFolder::file("customers"));
    if (!records) return false;
    auto index = openDataStream(false, indexPath);
    if (!index) return false;
    std::int64_t count = RecordFile::count(*index, xCompany::kSize);
    // The scan stops at the first match, so of two entries with the same number the earlier one
    // wins.
    std::int64_t at = RecordFile::scan(*index, xCompany::kSize, count, [&](const std::uint8_t* e, std::int64_t) {
        return detail::loadBE<std::int32_t>(e + kEntryNumberAt) == number;
    });
    if (at < 0) return false;
    ncompanyRec found;
    // Read into a record of its own, so rec changes only once a whole record has arrived.
    if (RecordFile::read(*records, found, at) != ncompanyRec::kSize) return false;  // entry past the records
    rec = found;
    return true;
}

std::vector<xCompany> CustomerStore::readIndex(const std::filesystem::path& file) {
    static_assert(sizeof(xCompany) == xCompany::kSize, "entries must lie back to back in memory");
    std::vector<xCompany> out;
    auto index = openDataStream(false, file.empty() ? DataFolder::file("customersx") : file);
    if (!index) return out;
    out.resize(static_cast<std::size_t>(RecordFile::count(*index, xCompany::kSize)));
    index->setPosition(0);
    // The entries lie back to back, so one read fills the vector directly; if only two and a half
    // of three entries arrive, two remain.
    std::size_t got = index->readInto(out.data(), out.size() * xCompany::kSize);
    out.resize(got / xCompany::kSize);  // the file shrank meanwhile: whole entries only
    return out;
}

bool CustomerStore::rebuildIndex() {
    auto records = openDataStream(false, DataFolder::file("customers"));
    if (!records) return false;
    auto index = openDataStream(true, DataFolder::file("customersx"));
    if (!index) return false;
    std::int64_t count = RecordFile::count(*records, ncompanyRec::kSize);
    // Emptied only after both files are open, so a failed open leaves the old index alone. After
    // this point a false result can mean an index that is only partly filled.
    if (!index->setLength(0)) return false;
    bool ok = true;
    ncompanyRec rec;
    RecordFile::scan(*records, ncompanyRec::kSize, count, [&](const std::uint8_t* image, std::int64_t i) {
        std::memcpy(rec.data(), image, ncompanyRec::kSize);
        // Record i is written when the index holds i entries, so each write appends. The outcome
        // is kept in ok because a true return only stops the scan.
        ok = RecordFile::write(*index, indexEntry(rec), i);
        return !ok;
    });
    return ok && index->flush();
}

bool CustomerStore::scanRecords(ncompanyRec& rec, std::int32_t number) {
    if (number == 0) return false;
    auto records = openDataStream(false, DataFolder::file("customers"));
    if (!records) return false;
    std::int64_t count = RecordFile::count(*records, ncompanyRec::kSize);
    // Only the number is compared during the scan; the record is read whole once its position is
    // known, and rec is left alone when nothing matches.
    std::int64_t at = RecordFile::scan(*records, ncompanyRec::kSize, count, [&](const std::uint8_t* r, std::int64_t) {
        return detail::loadBE<std::int32_t>(r + kRecordNumberAt) == number;
    });
    if (at < 0) return false;
    RecordFile::read(*records, rec, at);
    return true;
}

void readCustomer(DataStream& stream, ncompanyRec& record, std::int32_t n) { RecordFile::read(stream, record, n); }

bool writeCustomer(DataStream& stream, const ncompanyRec& record, std::int32_t n) {
    return RecordFile::write(stream, record, n);
}

// Takes the same n as writeCustomer; after a change to the number or to slot 0's short fields both
// must be written, or index lookups work from old values.
bool writeCustIndexEntry(DataStream& stream, const ncompanyRec& record, std::int32_t n) {
    return RecordFile::write(stream, CustomerStore::indexEntry(record), n);
}

std::string custAddressText(const ncompanyRec& rec, int slot) {
    const std::string cr = "\r";
    std::string s = rec.company(slot) + cr;
    s += rec.addressLine1(slot) + cr;
    // The first address line is written even when empty; the second and third are left out when
    // their length is 0, so no blank lines appear for them.
    if (rec.addressLine2_len(slot) > 0) s += rec.addressLine2(slot) + cr;
    if (rec.addressLine3_len(slot) > 0) s += rec.addressLine3(slot) + cr;
    s += rec.city(slot) + ", " + rec.st(slot) + "  " + rec.zip(slot) + cr;
    // Length bytes read from a file are taken at most at the field's width.
    auto phoneLen = std::min<int>(rec.phone_len(slot), 20);
    auto faxLen = std::min<int>(rec.fax_len(slot), 20);
    // A number of two characters or fewer counts as not given. No carriage return follows this
    // line, and without a telephone it starts with the spaces before the fax.
    if (phoneLen > 2) s += "Ph. " + rec.phone(slot);
    if (faxLen > 2) s += "    Fx. " + rec.fax(slot);
    return s;
}

std::string custAddressText(AppState& app, int slot) { return custAddressText(app.custdata, slot); }

void loadCustomerByNumber(AppState& app, std::int32_t number) { CustomerStore::loadByNumber(app.custdata, number); }

ncompanyRec findJobCustomer(AppState& app) {
    std::int32_t wanted = app.grec.customerNumber();
    ncompanyRec found;
    bool haveIt = CustomerStore::scanRecords(found, wanted);
    if (!haveIt) found = ncompanyRec();  // never hand out some other customer's record
    // The warning also appears when the record was found but App.custdata holds another customer;
    // the found record is still returned then. A job with customer number 0 finds nothing and gets
    // an empty record.
    if (!haveIt || app.custdata.number() != wanted) {
        notifier().MsgBox("Customer number " + std::to_string(wanted) + " could not be found! Please select a customer.",
                          msg::kCaution, "Important");
    }
    return found;
}

} // namespace kb
