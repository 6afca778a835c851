/*
 * Reads the supplier stock file once into two stores: fixed-size rows of raw numbers, and one
 * packed run of texts that the rows point into. The constructor does the reading and filtering,
 * and the file is not touched after it. The list control then asks for cells by row and column,
 * and text() either hands out a packed text or formats a number at that moment.
 * readSupplierPaperRows opens the file and passes the finished list to its caller, who owns it.
 */
#include "paper/standards/SupplierPaperRows.h"

#include <vector>

#include "paper/standards/PaperLists.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/runtime/Prefault.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kSupplierColumn = 4;

class SupplierPaperList : public ui::ListRows {
public:
    SupplierPaperList(DataStream& file, const std::string& search) {
        static constexpr FieldDesc kDesc = recordField<materialRec>("desc"), kStock = recordField<materialRec>("stockNum"),
                                   kSupplier = recordField<materialRec>("supplier");
        const std::string wanted = Lowercase(search);
        const std::int64_t count = supplierPaperCount(file.length());
        // Without a search the row count is known beforehand, so the space is reserved once. With
        // a search the number of matches is unknown and the rows grow as they are found.
        if (wanted.empty()) reserveReady(rows_, static_cast<std::size_t>(count));
        // A last record of half a record or more reads as an empty paper.
        const materialRec empty;
        auto add = [&](const materialRec& m, std::int64_t i) {
            const std::string_view desc = imageText(m.data(), kDesc);
            // Only the description is searched, as typed.
            if (!wanted.empty() && Lowercase(macRomanToUtf8(desc)).find(wanted) == std::string::npos) return;
            // texts_.end() is taken before the three texts are added, so it marks where this row's
            // texts start. They must go in as stock number, description, supplier, because text()
            // asks for them as 0, 1 and 2. The number is the place in the file, not in the list: a
            // match at index 11 shows 12 even when it is the first row.
            rows_.push_back({m.parentWidth().raw(), m.parentLength().raw(), {m.price(0).raw(), m.price(1).raw()}, i + 1,
                             texts_.end()});
            texts_.addStored(imageText(m.data(), kStock));
            texts_.addStored(desc);
            texts_.addStored(imageText(m.data(), kSupplier));
            texts_.rowsDone(rows_.size(), rows_.capacity());
        };
        // With 10 whole records and a count of 11, the loop below adds index 10 as empty paper
        // number 11. Under a search that paper drops out, since its description holds no text to
        // match.
        const std::int64_t whole = forEachRecord<materialRec>(file, add);
        for (std::int64_t i = whole; i < count; ++i) add(empty, i);
    }
    int count() const override { return static_cast<int>(rows_.size()); }
    // A formatted cell is returned as a view of the caller's scratch string, so it lasts only
    // until scratch changes. The packed texts in columns 1, 3 and 4 leave scratch alone.
    std::string_view text(int row, int column, std::string& scratch) const override {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        switch (column) {
        case 0: scratch = Str(r.number); break;
        case 1: return texts_.at(r.texts, 0);
        case 2: scratch = paperSizeText(Currency::fromRaw(r.width), Currency::fromRaw(r.length)); break;
        case 3: return texts_.at(r.texts, 1);
        case kSupplierColumn: return texts_.at(r.texts, 2);
        case 5: scratch = paperPriceText(Currency::fromRaw(r.price[0])); break;
        case 6: scratch = paperPriceText(Currency::fromRaw(r.price[1])); break;
        default: return {};
        }
        return scratch;
    }
    // The window's compare orders every column by its number but the supplier's.
    bool hasNumbers(int column) const override { return column != kSupplierColumn; }
    // The paper number is answered straight from the row, without formatting it first; the other
    // columns go to the base class.
    double number(int row, int column) const override {
        if (column == 0) return static_cast<double>(rows_[static_cast<std::size_t>(row)].number);
        return ListRows::number(row, column);
    }

private:
    struct Row {
        std::int64_t width, length, price[2];   // money as stored
        std::int64_t number;                     // the paper's number, from 1
        std::uint32_t texts;                     // stock number, description, supplier
    };
    std::vector<Row> rows_;
    PackedTexts texts_;
};

} // namespace

std::unique_ptr<ui::ListRows> readSupplierPaperRows(const std::string& search) {
    auto file = openSupplierPaperFile(false);
    if (!file) return nullptr;
    return std::make_unique<SupplierPaperList>(*file, search);
}

} // namespace kb
