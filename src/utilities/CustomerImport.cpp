#include "utilities/CustomerImport.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/Posting.h"
#include "records/store/PostingTemporary.h"
#include "records/xCompany.h"

namespace kb {

namespace {

constexpr std::size_t kFields = 41;

// The new customer file and index are written as "newcust-XXXXXX" and
// "newcustx-XXXXXX" in the data folder.
constexpr std::string_view kRecordsPrefix = "newcust";
constexpr std::string_view kIndexPrefix = "newcustx";

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Position (from 1) of what in text, letter case ignored; 0 when absent.
std::size_t findNoCase(const std::string& text, const std::string& what) {
    const auto p = upper(text).find(upper(what));
    return p == std::string::npos ? 0 : p + 1;
}

std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The length byte of an imported text: its whole length in characters, as
// the customer file has always kept it (readers take what the field holds).
std::uint8_t lengthByte(const std::string& s, std::size_t cap = 255) {
    return static_cast<std::uint8_t>(std::min(characters(s), cap) % 256);
}

// Reads lines ended by CR, LF or both, without holding the file whole.
class LineReader {
public:
    explicit LineReader(const std::filesystem::path& p) : in_(p, std::ios::binary) {}
    bool ok() const { return in_.is_open(); }
    bool bad() const { return in_.bad(); }
    bool next(std::string& line) {
        line.clear();
        int c = in_.get();
        if (c == EOF) return false;
        while (c != EOF && c != '\r' && c != '\n') {
            line += static_cast<char>(c);
            c = in_.get();
        }
        if (c == '\r' && in_.peek() == '\n') in_.get();
        return true;
    }

private:
    std::ifstream in_;
};


} // namespace

std::vector<std::string> importFields(std::string line) {
    line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

ncompanyRec importedCustomer(const std::vector<std::string>& f, std::int32_t number) {
    ncompanyRec r;
    auto text = [&r](auto setText, auto setLen, const std::string& s, std::size_t cap = 255) {
        (r.*setText)(0, s);
        (r.*setLen)(0, lengthByte(s, cap));
    };
    r.set_number(number);
    r.set_website(f[0]);
    r.set_websiteLen(lengthByte(f[0], 81));
    text(&ncompanyRec::set_company, &ncompanyRec::set_companyLen, f[2]);
    text(&ncompanyRec::set_contact, &ncompanyRec::set_contactLen, f[10]);
    text(&ncompanyRec::set_phone, &ncompanyRec::set_phoneLen, f[11]);
    text(&ncompanyRec::set_fax, &ncompanyRec::set_faxLen, f[12]);
    text(&ncompanyRec::set_email, &ncompanyRec::set_emailLen, f[15], 81);
    text(&ncompanyRec::set_addressLine1, &ncompanyRec::set_addressLine1Len, f[17]);

    // The city line is field 18 when it holds " IN", else field 19 (with
    // field 18 the second address line): the city before its comma, the
    // state IN, the postal code after " IN ".
    std::string cityLine;
    std::size_t p = findNoCase(f[18], " IN");
    if (p >= 1) {
        cityLine = f[18];
        text(&ncompanyRec::set_addressLine2, &ncompanyRec::set_addressLine2Len, std::string());
    } else {
        text(&ncompanyRec::set_addressLine2, &ncompanyRec::set_addressLine2Len, f[18]);
        cityLine = f[19];
        p = findNoCase(f[19], " IN");
    }
    text(&ncompanyRec::set_city, &ncompanyRec::set_cityLen, p > 2 ? cityLine.substr(0, p - 2) : std::string());
    text(&ncompanyRec::set_st, &ncompanyRec::set_stLen, std::string("IN"));
    text(&ncompanyRec::set_zip, &ncompanyRec::set_zipLen, cityLine.substr(std::min(p + 3, cityLine.size())));

    // The Ship To slot repeats the Bill To address.
    r.set_company_bytes(1, r.company_bytes(0));
    r.set_companyLen(1, r.companyLen(0));
    r.set_addressLine1_bytes(1, r.addressLine1_bytes(0));
    r.set_addressLine1Len(1, r.addressLine1Len(0));
    r.set_addressLine2_bytes(1, r.addressLine2_bytes(0));
    r.set_addressLine2Len(1, r.addressLine2Len(0));
    r.set_city_bytes(1, r.city_bytes(0));
    r.set_cityLen(1, r.cityLen(0));
    r.set_st_bytes(1, r.st_bytes(0));
    r.set_stLen(1, r.stLen(0));
    r.set_zip_bytes(1, r.zip_bytes(0));
    r.set_zipLen(1, r.zipLen(0));
    r.set_contact_bytes(1, r.contact_bytes(0));
    r.set_contactLen(1, r.contactLen(0));

    // Each line's terms start from nothing: unknown terms are due at once.
    std::int16_t daysDue = 0;
    if (findNoCase(f[27], "COD") >= 1) daysDue = 0;
    else if (f[27].find("30") != std::string::npos) daysDue = 30;
    else if (f[27].find("20") != std::string::npos) daysDue = 20;
    r.set_daysDue(daysDue);
    r.set_daysBeforeInterest(static_cast<std::int16_t>(daysDue + 7));
    r.set_tax1Code(findNoCase(f[29], "Non") >= 1 ? 1 : 2);
    r.set_tax2Code(13);
    r.set_applyTaxOnTax(0);
    r.set_isCustomer(1);
    r.set_custCode("C");
    r.set_statements(false);
    r.set_chargeInterest(true);
    r.set_interestRate(15);
    r.set_newsletter(1);
    const std::string instructions = f[31] + f[40];
    r.set_instructions1(instructions);
    r.set_instructions1Len(lengthByte(instructions, 81));
    return r;
}

std::int32_t customersOnFile() {
    std::int32_t n = 0;
    for (const xCompany& e : CustomerStore::readIndex())
        if (e.number() != 0) ++n;
    return n;
}

ImportResult importCustomers(const std::filesystem::path& source,
                             const std::function<void(const Posting&)>& beforeCommit) {
    ImportResult result;
    LineReader in(source);
    if (!in.ok()) return result;

    // The new files are written under the lock of the pair they replace and
    // under names of their own, so two imports at once never write into each
    // other's files: the second waits, then replaces what the first left.
    const auto customers = DataFolder::file("customers");
    const auto customersx = DataFolder::file("customersx");
    Posting posting("Customer list imported");
    if (!posting.lock({customers, customersx})) {
        result.outcome = ImportResult::NotLocked;
        return result;
    }
    const std::filesystem::path folder = DataFolder::path();
    PostingTemporary::removeLeftovers(folder, kRecordsPrefix);
    PostingTemporary::removeLeftovers(folder, kIndexPrefix);
    std::optional<PostingTemporary> records = PostingTemporary::make(customers, kRecordsPrefix);
    std::optional<PostingTemporary> index = PostingTemporary::make(customersx, kIndexPrefix);
    result.outcome = ImportResult::NotWritten;
    if (!records || !index) return result;

    std::string line;
    in.next(line);   // the heading line
    while (in.next(line)) {
        const std::vector<std::string> fields = importFields(line);
        if (fields.size() < kFields) {
            ++result.skipped;
            continue;
        }
        const ncompanyRec rec = importedCustomer(fields, result.imported + 2);
        records->write(rec.data(), ncompanyRec::kSize);
        const xCompany entry = CustomerStore::indexEntry(rec);
        index->write(entry.data(), xCompany::kSize);
        ++result.imported;
    }
    if (in.bad()) {
        result.outcome = ImportResult::NotRead;
        return result;
    }
    if (!records->finish() || !index->finish()) return result;

    posting.renameOver(records->path(), customers);
    posting.renameOver(index->path(), customersx);
    records->keep();
    index->keep();
    if (beforeCommit) beforeCommit(posting);
    if (posting.commit()) result.outcome = ImportResult::Imported;
    return result;
}

} // namespace kb
