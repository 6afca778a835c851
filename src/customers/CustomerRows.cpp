#include "customers/CustomerRows.h"

#include <algorithm>
#include <vector>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Prefault.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/RecordFile.h"
#include "records/xCompany.h"

namespace kb {

namespace {

constexpr int kCompany = 0, kNumber = 1;

class CustomerIndexRows : public ui::ListRows {
public:
    CustomerIndexRows(DataStream& index, bool vendors) {
        static constexpr FieldDesc kTexts[] = {recordField<xCompany>("company"), recordField<xCompany>("city"),
                                               recordField<xCompany>("st"), recordField<xCompany>("contact"),
                                               recordField<xCompany>("phone")};
        reserveReady(rows_, static_cast<std::size_t>(RecordFile::count(index, xCompany::kSize)));
        forEachRecord<xCompany>(index, [&](const xCompany& e, std::int64_t) {
            const std::int32_t number = e.number();
            if (vendors ? number >= 0 : number <= 0) return;
            rows_.push_back({number < 0 ? -static_cast<std::int64_t>(number) : number, texts_.end()});
            for (const FieldDesc& f : kTexts) texts_.addStored(imageText(e.data(), f));
            texts_.rowsDone(rows_.size(), rows_.capacity());
        });
    }
    int count() const override { return static_cast<int>(rows_.size()); }
    std::string_view text(int row, int column, std::string& scratch) const override {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        if (column == kNumber) return scratch = Str(r.number);
        // The texts in column order, the number's place aside.
        if (column == kCompany) return texts_.at(r.texts, 0);
        if (column > kNumber && column < 6) return texts_.at(r.texts, column - 1);
        return {};
    }
    bool hasNumbers(int column) const override { return column == kNumber; }
    double number(int row, int column) const override {
        if (column == kNumber) return static_cast<double>(rows_[static_cast<std::size_t>(row)].number);
        return ListRows::number(row, column);
    }

private:
    struct Row {
        std::int64_t number;   // shown without a vendor's sign
        std::uint32_t texts;   // company, city, state, contact, telephone
    };
    std::vector<Row> rows_;
    PackedTexts texts_;
};

} // namespace

std::unique_ptr<ui::ListRows> readCustomerRows(DataStream& index, bool vendors) {
    return std::make_unique<CustomerIndexRows>(index, vendors);
}

} // namespace kb
