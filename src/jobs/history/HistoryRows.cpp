#include "jobs/history/HistoryRows.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/runtime/Prefault.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/jobs/JobIndexScan.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/RecordFile.h"
#include "platform/runtime/MacRoman.h"
#include "records/xnJobRec.h"

namespace kb {

namespace {

// The Sell column: the cents as dollars with two decimals and no leading
// zero before the point ("#####.00": 0 is ".00", 1234.5 is "1234.50").
std::string sellText(std::int32_t cents) { return Format(static_cast<double>(cents) / 100.0, "#####.00"); }

// The listed entries, each as the few numbers and texts its row shows,
// read in one pass; a row's texts are made when the list asks for them.
class HistoryIndexRows : public ui::ListRows {
public:
    HistoryIndexRows(DataStream& index, const std::string& search) {
        static constexpr FieldDesc kType = recordField<xnJobRec>("jobType"),
                                   kDescription = recordField<xnJobRec>("description"),
                                   kInk = recordField<xnJobRec>("inkSides"), kPO = recordField<xnJobRec>("poNumber");
        const std::string wanted = Lowercase(search);
        // Without a search nearly every entry is listed: room for all, made ready.
        if (wanted.empty()) reserveReady(rows_, static_cast<std::size_t>(RecordFile::count(index, xnJobRec::kSize)));
        forEachRecord<xnJobRec>(index, [&](const xnJobRec& e, std::int64_t) {
            if (e.jobNumber() <= 0) return;
            const std::string_view description = imageText(e.data(), kDescription);
            if (!wanted.empty() && Lowercase(macRomanToUtf8(description)).find(wanted) == std::string::npos) return;
            rows_.push_back({e.dueDate(), e.quantity(), e.priceCents(), e.jobNumber(), texts_.end()});
            texts_.addStored(description);
            // A combined ticket has no inks of its own.
            if (equalsText(macRomanToUtf8(imageText(e.data(), kType)), "C"))
                texts_.add(" ");
            else
                texts_.addStored(imageText(e.data(), kInk));
            texts_.addStored(imageText(e.data(), kPO));
            texts_.rowsDone(rows_.size(), rows_.capacity());
        });
    }
    int count() const override { return static_cast<int>(rows_.size()); }
    std::string_view text(int row, int column, std::string& scratch) const override {
        using namespace historyColumn;
        const Row& r = rows_[static_cast<std::size_t>(row)];
        switch (column) {
        case kDateKey: scratch = Str(r.due); break;
        case kDate: return days_.of(r.due);
        case kQty: scratch = Str(r.quantity); break;
        case kDescription: return texts_.at(r.texts, 0);
        case kInk: return texts_.at(r.texts, 1);
        case kNumber: scratch = Str(r.number); break;
        case kPO: return texts_.at(r.texts, 2);
        case kSell: scratch = sellText(r.cents); break;
        default: return {};
        }
        return scratch;
    }
    bool hasNumbers(int column) const override { return historyNumericColumn(column); }
    double number(int row, int column) const override {
        using namespace historyColumn;
        const Row& r = rows_[static_cast<std::size_t>(row)];
        switch (column) {
        case kDateKey: return r.due;
        case kQty: return r.quantity;
        case kNumber: return r.number;
        // The pattern writes no sign: the text reads as the amount's size.
        case kSell: return (r.cents < 0 ? -static_cast<double>(r.cents) : r.cents) / 100.0;
        default: return ListRows::number(row, column);
        }
    }

private:
    struct Row {
        std::uint32_t due;
        std::int32_t quantity, cents, number;
        std::uint32_t texts;   // the description, the ink, the purchase-order number
    };
    std::vector<Row> rows_;
    PackedTexts texts_;
    mutable DueDayTexts days_;
};

} // namespace

std::unique_ptr<ui::ListRows> readHistoryRows(DataStream& index, const std::string& search) {
    return std::make_unique<HistoryIndexRows>(index, search);
}

bool historyNumericColumn(int column) {
    using namespace historyColumn;
    return column == kDateKey || column == kQty || column == kNumber || column == kPO || column == kSell;
}

} // namespace kb
