/*
 * Works out how often each customer orders and prints the result as a list. orderFrequencyRows
 * picks the customers, sorts them by name and reads the end of each ledger for the last five
 * orders; customers with fewer get no row. drawOrderFrequency then prints the finished rows and
 * reads no files itself. Times are in seconds until the rows are made, which hold days.
 */
#include "utilities/OrderFrequency.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "customers/lists/CustomerSelection.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/drawing/Graphics.h"
#include "controls/ListPrinting.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace {

constexpr int kFoot = 720;
// The averaging below uses d[4] and divides by 4, so both must change along with this number.
constexpr int kOrders = 5;
// Counts payments as well as orders: seven entries with three payments pass this test but give
// only four dates, and the caller drops the customer.
constexpr std::int64_t kFewestEntries = 7;

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The dates of the last five orders, newest first; fewer when the ledger
// does not hold seven entries or five orders.
std::vector<std::int64_t> lastOrderDates(std::int32_t customer) {
    std::vector<std::int64_t> dates;
    std::error_code ec;
    const auto file = AccountFiles::file(customer);
    if (!std::filesystem::exists(file, ec)) return dates;   // reading creates no ledger
    std::optional<DataStream> ledger = openDataStream(false, file);
    if (!ledger) return dates;
    const std::int64_t count = AccountFiles::count(*ledger);
    if (count < kFewestEntries) return dates;
    nbillRec entry;
    // Reads backwards from the last record and stops at the fifth order, so a long ledger is not
    // read whole. Newest first rests on the order of the records; the dates are not sorted.
    for (std::int64_t r = count - 1; r >= 0 && dates.size() < kOrders; --r) {
        readAccountRec(*ledger, entry, static_cast<std::int32_t>(r));
        if (!isPaymentStatus(entry.status())) dates.push_back(entry.entryDate());
    }
    return dates;
}

} // namespace

std::vector<OrderFrequencyRow> orderFrequencyRows(std::int64_t now) {
    struct Kept {
        std::string key, name;
        std::int32_t number;
    };
    std::vector<Kept> kept;
    {
        // The block closes the customer file before the ledgers are opened.
        std::optional<DataStream> customers = openCustomersForList(DataFolder::file("customers"));
        if (!customers) return {};
        const std::int32_t count = customerRecordCount(customers->length());
        ncompanyRec rec;
        for (std::int32_t i = 0; i < count; ++i) {
            readCustomer(*customers, rec, i);
            if (rec.number() > 0 && rec.isCustomer() > 0) kept.push_back({lowered(rec.company(0)), rec.company(0), rec.number()});
        }
    }
    // Customers whose names differ only in case keep their order in the file.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.key < b.key; });
    std::vector<OrderFrequencyRow> rows;
    for (const Kept& k : kept) {
        const std::vector<std::int64_t> d = lastOrderDates(k.number);
        if (d.size() < kOrders) continue;
        // The four gaps add up to the span from the fifth order to the last.
        const std::int64_t averageGap = (d[0] - d[4]) / 4;
        // The average keeps its fraction, while the days since the last order are cut to whole
        // days. Orders spanning 42 days average 10.5, and a last order 36 hours ago counts as 1
        // day.
        rows.push_back({k.number, k.name, static_cast<double>(averageGap) / Date::kSecondsPerDay,
                        static_cast<std::int32_t>((now - d[0]) / Date::kSecondsPerDay)});
    }
    return rows;
}

void drawOrderFrequency(ui::Graphics& g, const ReportFace& titleFace, const std::string& bodyFont,
                        const std::string& dateText, const std::vector<OrderFrequencyRow>& rows) {
    int page = 1;
    g.setTextFont(titleFace.font);
    g.setBold(titleFace.bold);
    g.setTextSize(18);
    // Only the drawing depends on the page range. The fonts are set regardless, because the rows
    // measure and print with them.
    const bool firstInRange = pageInRange(g, 1);
    if (firstInRange) g.drawString("Time Between Orders " + dateText, 34, 25);
    g.setTextFont(bodyFont);
    g.setBold(false);
    g.setTextSize(10);
    if (firstInRange) {
        g.drawString("Avg Days ", 360, 25);
        g.drawString("Last Order", 454, 25);
        g.drawString(std::string(86, '_'), 34, 27);
    }
    int y = 27 + 24;
    // Gives the left edge for text ending at right. The width is measured in the current size, so
    // the size must be set before the call.
    auto rightAligned = [&g](const std::string& s, int right) {
        return right - static_cast<int>(std::trunc(g.stringWidth(s)));
    };
    for (const OrderFrequencyRow& r : rows) {
        printListLine(g, std::to_string(r.number), 34, y, page, kFoot);
        printListLine(g, r.name, 85, y, page, kFoot);
        const std::string average = Format(r.averageDays, "#####");
        printListLine(g, average, rightAligned(average, 400), y, page, kFoot);
        // Larger type marks a customer more than two days past the average: with 10.5, 12 days
        // stay small and 13 are enlarged. The unrounded average is compared, not the printed one.
        if (r.daysSince - r.averageDays > 2) g.setTextSize(12);
        const std::string since = std::to_string(r.daysSince);
        printListLine(g, since, rightAligned(since, 500), y, page, kFoot);
        y += 15;
        // Back to the normal size, or the next row would be printed large as well.
        g.setTextSize(10);
    }
    y += 15;
    // The last page gets its number only if the list leaves room above the foot: y may be 708 at
    // most, since 708 + 12 = 720.
    if (y + 12 <= kFoot && pageInRange(g, page)) g.drawString(std::to_string(page), 288, kFoot);
}

} // namespace kb
