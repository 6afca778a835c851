#include "accounting/invoicing/InvoiceJobRows.h"

#include <algorithm>
#include <unordered_map>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "records/njobRec.h"
#include "records/store/DataStream.h"
#include "records/xnJobRec.h"

namespace kb {

namespace {

std::string dayText(std::uint32_t due, std::unordered_map<std::uint32_t, std::string>& days) {
    std::string& day = days[due / static_cast<std::uint32_t>(Date::kSecondsPerDay)];
    if (day.empty()) day = Date::fromStored(due).shortDate();
    return day;
}

} // namespace

void readInvoiceJobRows(DataStream& index, const std::function<void(InvoiceJobRow&)>& each) {
    const std::int64_t size = static_cast<std::int64_t>(xnJobRec::kSize);
    const std::int64_t count = index.length() / size;
    index.setPosition(0);
    std::unordered_map<std::uint32_t, std::string> days;
    constexpr std::int64_t kBlock = 512;
    xnJobRec e;
    InvoiceJobRow row;
    for (std::int64_t first = 0; first < count; first += kBlock) {
        const std::int64_t n = std::min(kBlock, count - first);
        const std::string block = index.read(static_cast<std::size_t>(n * size));
        for (std::int64_t k = 0; k < n && (k + 1) * size <= static_cast<std::int64_t>(block.size()); ++k) {
            e.setStringValue(false, std::string_view(block).substr(static_cast<std::size_t>(k * size),
                                                                   static_cast<std::size_t>(size)));
            if (e.jobNumber() <= 0) continue;
            const std::uint32_t due = e.dueDate();
            row = {Str(due), dayText(due, days), Str(e.quantity()), e.description(), e.companyName(),
                   Str(e.jobNumber()), e.poNumber(), Format(e.priceCents() / 100.0, "-#####.00")};
            each(row);
        }
    }
}

std::vector<InvoiceJobRow> invoiceJobRows(DataStream& index) {
    struct Keyed {
        std::int64_t number;
        double due;
        InvoiceJobRow row;
    };
    std::vector<Keyed> keyed;
    readInvoiceJobRows(index, [&](InvoiceJobRow& r) { keyed.push_back({static_cast<std::int64_t>(Val(r[5])), Val(r[0]), std::move(r)}); });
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

bool invoiceJobNumericColumn(int column) {
    return column == 0 || column == 2 || column == 5 || column == 6 || column == 7;
}

} // namespace kb
