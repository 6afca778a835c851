#include "jobs/history/HistoryRows.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/store/DataStream.h"
#include "records/store/JobIndexScan.h"
#include "records/xnJobRec.h"

namespace kb {

namespace {

// The Sell column: the cents as dollars with two decimals and no leading
// zero before the point ("#####.00": 0 is ".00", 1234.5 is "1234.50").
std::string sellText(std::int32_t cents) { return Format(static_cast<double>(cents) / 100.0, "#####.00"); }

} // namespace

void readHistoryRows(DataStream& index, const std::string& search, const std::function<void(HistoryRow&)>& each) {
    const std::string wanted = Lowercase(search);
    DueDayTexts days;
    HistoryRow row;
    forEachJobIndexEntry(index, [&](const xnJobRec& e, std::int64_t) {
        std::string description = e.description();
        if (!wanted.empty() && Lowercase(description).find(wanted) == std::string::npos) return;
        const std::uint32_t due = e.dueDate();
        // A combined ticket has no inks of its own.
        row = {Str(due),
               days.of(due),
               Str(e.quantity()),
               std::move(description),
               equalsText(e.jobType(), "C") ? std::string(" ") : e.inkSides(),
               Str(e.jobNumber()),
               e.poNumber(),
               sellText(e.priceCents())};
        each(row);
    });
}

bool historyNumericColumn(int column) {
    using namespace historyColumn;
    return column == kDateKey || column == kQty || column == kNumber || column == kPO || column == kSell;
}

} // namespace kb
