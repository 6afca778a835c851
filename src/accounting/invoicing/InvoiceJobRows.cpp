/*
 * Turns job index entries into rows of eight texts for a chooser. One function hands the rows out
 * singly as the index is scanned, another collects them through it and sorts them, and a third
 * builds the same columns from a job record, so rows of both origins can share a list.
 */
#include "accounting/invoicing/InvoiceJobRows.h"

#include <algorithm>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "records/njobRec.h"
#include "records/store/DataStream.h"
#include "records/store/jobs/JobIndexScan.h"
#include "records/xnJobRec.h"

namespace kb {

void readInvoiceJobRows(DataStream& index, const std::function<void(InvoiceJobRow&)>& each) {
    DueDayTexts days;
    InvoiceJobRow row;
    forEachJobIndexEntry(index, [&](const xnJobRec& e, std::int64_t) {
        const std::uint32_t due = e.dueDate();
        // The index gives the price in cents, so 1250 becomes 12.50. All eight texts are assigned
        // anew for each entry, which is why the callback may move the row away.
        row = {Str(due), days.of(due), Str(e.quantity()), e.description(), e.companyName(),
               Str(e.jobNumber()), e.poNumber(), Format(e.priceCents() / 100.0, "-#####.00")};
        each(row);
    });
}

std::vector<InvoiceJobRow> invoiceJobRows(DataStream& index) {
    struct Keyed {
        std::int64_t number;
        double due;
        InvoiceJobRow row;
    };
    std::vector<Keyed> keyed;
    // Braced values are evaluated left to right, so both sort keys are read from r before its
    // texts are moved out.
    readInvoiceJobRows(index, [&](InvoiceJobRow& r) { keyed.push_back({static_cast<std::int64_t>(Val(r[5])), Val(r[0]), std::move(r)}); });
    // Entries equal in number and due date keep their file order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return a.number != b.number ? a.number < b.number : a.due < b.due;
    });
    std::vector<InvoiceJobRow> rows;
    rows.reserve(keyed.size());
    for (Keyed& k : keyed) rows.push_back(std::move(k.row));
    return rows;
}

InvoiceJobRow invoiceJobRowOf(const njobRec& job) {
    return {Str(job.dueDate()), Date::fromStored(job.dueDate()).shortDate(), Str(job.quantity(1)), job.description(),
            job.companyName(), Str(job.jobNumber()), job.poNumber(), Format(job.price(1).toDouble(), "-#####.00")};
}

// Column 1 is left out because it holds the date as shown; the key in column 0 orders dates by
// number.
bool invoiceJobNumericColumn(int column) {
    return column == 0 || column == 2 || column == 5 || column == 6 || column == 7;
}

} // namespace kb
