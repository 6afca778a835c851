/*
 * Reads, writes and evaluates the entries of customer ledgers, each ledger being a file of
 * fixed-size records. Entries go through RecordFile by position, and writing first cleans a copy
 * of the entry so that leftover text bytes don't reach the file. The status letter decides the
 * sign of an entry in the running balance, and the plain and the checked balance must follow the
 * same sign rule.
 */
#include "records/store/customers/AccountFiles.h"

#include <cstring>

#include "records/AppState.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

bool letterIs(std::string_view status, char upper) {
    // Exactly one character counts, so an empty or longer status matches no letter; the lower case
    // form is computed, 'N' giving 'n'.
    return status.size() == 1 && (status[0] == upper || status[0] == upper - 'A' + 'a');
}

// Zero bytes after the first zero byte of a text of width n.
void clearBehindText(std::uint8_t* p, std::size_t n) {
    // In a width of 5 holding "AB", a zero byte and two stray bytes, z - p is 2 and the last 3
    // bytes are cleared; a text filling its width has no zero byte and stays as it is.
    auto* z = static_cast<std::uint8_t*>(std::memchr(p, 0, n));
    if (z) std::memset(z, 0, n - static_cast<std::size_t>(z - p));
}

} // namespace

std::filesystem::path AccountFiles::file(std::int32_t customer) {
    return DataFolder::file("accounts", DataFolder::numbered("a", customer));
}

std::optional<DataStream> AccountFiles::open(std::int32_t customer, bool readWrite) {
    return openDataStream(readWrite, file(customer));
}

std::int64_t AccountFiles::count(const DataStream& s) { return RecordFile::count(s, nbillRec::kSize); }

// The number of bytes taken is dropped, so a caller who must know whether entry n exists compares
// n with AccountFiles::count first.
void readAccountRec(DataStream& stream, nbillRec& entry, std::int32_t n) { RecordFile::read(stream, entry, n); }

bool writeAccountRec(DataStream& stream, const nbillRec& entry, std::int32_t n) {
    // Cleaned on a copy: the caller's entry keeps its bytes.
    nbillRec out = entry;
    for (const auto& f : nbillRec::kFields) {
        std::uint8_t* p = out.data() + f.offset;
        switch (f.kind) {
        case FieldKind::Text: clearBehindText(p, f.width); break;
        case FieldKind::LText: clearBehindText(p + 1, f.width); break;
        case FieldKind::LTexts:
            // The length bytes of all elements come first: with 3 elements of width 40, element 2
            // starts at p + 3 + 80.
            for (std::uint32_t k = 0; k < f.count; ++k) clearBehindText(p + f.count + k * f.width, f.width);
            break;
        case FieldKind::Texts:
            for (std::uint32_t k = 0; k < f.count; ++k) clearBehindText(p + k * f.width, f.width);
            break;
        default: break;
        }
    }
    return RecordFile::write(stream, out, n);
}

void clearInvoice(nbillRec& inv) {
    inv.set_taxAmount(1, Currency());
    inv.set_taxAmount(2, Currency());
    inv.set_amount(Currency());
    for (int i = 0; i < nbillRec::kLines; ++i) {
        inv.set_lineQty(i, 0);
        inv.set_lineJob(i, 0);
        inv.set_lineDesc_len(i, 0);
        inv.set_lineDesc_bytes(i, "");
    }
    inv.set_balance(Currency());
    inv.set_paidAmount(Currency());
    inv.set_dueAmount(Currency());
    inv.set_invoiceNumber(0);
    inv.set_taxCode(1, 0);
    inv.set_taxCode(2, 0);
    inv.set_statusLen(0);
    inv.set_poNumber_len(0);
    inv.set_poNumber_bytes("");
    inv.set_creditedInvoice(0, 0);
}

void clearInvoice(AppState& app) { clearInvoice(app.invoice); }

bool isOpenStatus(std::string_view status) { return letterIs(status, 'N'); }
bool isPaidStatus(std::string_view status) { return letterIs(status, 'Y'); }
bool isPaymentStatus(std::string_view status) { return letterIs(status, 'P'); }

Currency balanceAfter(Currency previous, const nbillRec& entry) {
    // From 100.00, a payment of 30.00 leaves 70.00; an entry of 30.00 with another status gives
    // 130.00.
    return isPaymentStatus(entry.status()) ? previous - entry.amount() : previous + entry.amount();
}

std::optional<Currency> checkedBalanceAfter(Currency previous, const nbillRec& entry) {
    return isPaymentStatus(entry.status()) ? Currency::checkedSub(previous, entry.amount())
                                           : Currency::checkedAdd(previous, entry.amount());
}

} // namespace kb
