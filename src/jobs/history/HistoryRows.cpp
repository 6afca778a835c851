#include "jobs/history/HistoryRows.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/store/DataStream.h"
#include "records/xnJobRec.h"

namespace kb {

namespace {

// The Sell column: the cents as dollars with two decimals and no leading
// zero before the point ("#####.00": 0 is ".00", 1234.5 is "1234.50").
std::string sellText(std::int32_t cents) { return Format(static_cast<double>(cents) / 100.0, "#####.00"); }

} // namespace

void readHistoryRows(DataStream& index, const std::string& search, const std::function<void(HistoryRow&)>& each) {
    const std::int64_t size = static_cast<std::int64_t>(xnJobRec::kSize);
    // Whole entries only: the system always writes whole ones, and a torn
    // tail is no job to list.
    const std::int64_t count = index.length() / size;
    index.setPosition(0);
    const std::string wanted = Lowercase(search);
    // Many jobs fall due on one day: each day's text is made once.
    std::unordered_map<std::uint32_t, std::string> dayTexts;
    constexpr std::int64_t kBlock = 512;
    xnJobRec e;
    HistoryRow row;
    for (std::int64_t first = 0; first < count; first += kBlock) {
        const std::int64_t n = std::min(kBlock, count - first);
        const std::string block = index.read(static_cast<std::size_t>(n * size));
        for (std::int64_t k = 0; k < n && (k + 1) * size <= static_cast<std::int64_t>(block.size()); ++k) {
            e.setStringValue(false, std::string_view(block).substr(static_cast<std::size_t>(k * size),
                                                                   static_cast<std::size_t>(size)));
            if (e.jobNumber() <= 0) continue;
            std::string description = e.description();
            if (!wanted.empty() && Lowercase(description).find(wanted) == std::string::npos) continue;
            const std::uint32_t due = e.dueDate();
            std::string& day = dayTexts[due / static_cast<std::uint32_t>(Date::kSecondsPerDay)];
            if (day.empty()) day = Date::fromStored(due).shortDate();
            // A combined ticket has no inks of its own.
            row = {Str(due),
                   day,
                   Str(e.quantity()),
                   std::move(description),
                   equalsText(e.jobType(), "C") ? std::string(" ") : e.inkSides(),
                   Str(e.jobNumber()),
                   e.poNumber(),
                   sellText(e.priceCents())};
            each(row);
        }
    }
}

bool historyNumericColumn(int column) {
    using namespace historyColumn;
    return column == kDateKey || column == kQty || column == kNumber || column == kPO || column == kSell;
}

} // namespace kb
