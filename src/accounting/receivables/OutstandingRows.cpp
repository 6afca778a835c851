/*
 * Reads a customer's ledger once, at construction, into compact rows and serves their cell texts
 * on request. Amounts, dates and numbers stay in stored form until text() formats them, while
 * purchase-order texts go into one shared store that each row points into. The stream is not kept,
 * so later ledger changes do not show.
 */
#include "accounting/receivables/OutstandingRows.h"

#include <vector>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/ListRows.h"
#include "records/nbillRec.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

class OutstandingInvoices : public ui::ListRows {
public:
    explicit OutstandingInvoices(DataStream* ledger) {
        static constexpr FieldDesc kPO = recordField<nbillRec>("poNumber");
        if (!ledger) return;
        forEachRecord<nbillRec>(*ledger, [&](const nbillRec& e, std::int64_t) {
            if (e.dueAmount() <= Currency()) return;
            // texts_.end() must be taken before addStored() appends, since it marks where this
            // row's purchase-order text will begin.
            rows_.push_back({e.amount().raw(), e.dueAmount().raw(), e.entryDate(), e.invoiceNumber(), texts_.end()});
            texts_.addStored(imageText(e.data(), kPO));
        });
    }
    // The extra one is the Deposit row, present even without a ledger.
    int count() const override { return static_cast<int>(rows_.size()) + 1; }
    // Formatted cells are views into scratch, so they last only until the caller reuses or drops
    // it.
    std::string_view text(int row, int column, std::string& scratch) const override {
        if (row == 0) {
            static constexpr std::string_view kDeposit[] = {" ", "Deposit", "1"};
            return column < 3 ? kDeposit[column] : std::string_view();
        }
        // List row 1 is rows_[0], as row 0 was answered above.
        const Row& r = rows_[static_cast<std::size_t>(row - 1)];
        switch (column) {
        case 0: return scratch = std::to_string(r.date);
        case 1: return scratch = Date::fromStored(r.date).shortDate();
        case 2: return scratch = std::to_string(r.invoice);
        case 3: return texts_.at(r.texts);
        case 4: return scratch = Format(Currency::fromRaw(r.amount).toDouble(), "-#####.00");
        case 5: return scratch = Format(Currency::fromRaw(r.due).toDouble(), "-#####.00");
        default: return {};
        }
    }

private:
    struct Row {
        std::int64_t amount, due;   // money as stored
        std::uint32_t date;
        std::int32_t invoice;
        std::uint32_t texts;        // the purchase-order number
    };
    std::vector<Row> rows_;
    PackedTexts texts_;
};

} // namespace

std::unique_ptr<ui::ListRows> readOutstandingRows(DataStream* ledger) {
    return std::make_unique<OutstandingInvoices>(ledger);
}

} // namespace kb
