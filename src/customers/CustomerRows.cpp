/*
 * Reads customers or vendors into a list that keeps the numbers and packed texts and formats a
 * number only when it is asked for. Both readers size the list from the file's record count, pass
 * over the records and add the wanted ones. A row remembers where its five texts start, and text
 * finds them again by their place after that start. The field tables in the readers must therefore
 * keep the order company, city, state, contact, telephone.
 */
#include "customers/CustomerRows.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Prefault.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/RecordFile.h"
#include "records/ncompanyRec.h"
#include "records/xCompany.h"

namespace kb {

namespace {

// The number is column 1 but not one of the packed texts, so the columns after it are shifted by
// one against the texts.
constexpr int kCompany = 0, kNumber = 1;

class CustomerListRows : public ui::ListRows {
public:
    explicit CustomerListRows(std::int64_t records) {
        // A negative count would become a huge size in the cast, so it is raised to 0. The count
        // is an upper limit, as some records are skipped.
        reserveReady(rows_, static_cast<std::size_t>(std::max<std::int64_t>(records, 0)));
    }
    // A row of the number and the texts of a record's image, in column order.
    void add(std::int64_t number, const std::uint8_t* image, std::span<const FieldDesc> texts) {
        // The start index is taken before the texts go in, so it points at this row's first one.
        rows_.push_back({number, texts_.end()});
        for (const FieldDesc& f : texts) texts_.addStored(imageText(image, f));
        texts_.rowsDone(rows_.size(), rows_.capacity());
    }
    int count() const override { return static_cast<int>(rows_.size()); }
    std::string_view text(int row, int column, std::string& scratch) const override {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        // The returned view points into scratch and holds only until scratch changes.
        if (column == kNumber) return scratch = Str(r.number);
        // The texts in column order, the number's place aside.
        if (column == kCompany) return texts_.at(r.texts, 0);
        // City is column 2 and text 1; telephone is column 5 and text 4. Other columns give an
        // empty text.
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
    static constexpr FieldDesc kTexts[] = {recordField<xCompany>("company"), recordField<xCompany>("city"),
                                           recordField<xCompany>("st"), recordField<xCompany>("contact"),
                                           recordField<xCompany>("phone")};
    auto rows = std::make_unique<CustomerListRows>(RecordFile::count(index, xCompany::kSize));
    forEachRecord<xCompany>(index, [&](const xCompany& e, std::int64_t) {
        const std::int32_t number = e.number();
        // Number 0 belongs to neither group, so an entry cleared by a deletion is left out both
        // ways.
        if (vendors ? number >= 0 : number <= 0) return;
        // Widened before the sign is changed, because the lowest 32-bit number has no positive
        // 32-bit counterpart.
        rows->add(number < 0 ? -static_cast<std::int64_t>(number) : number, e.data(), kTexts);
    });
    return rows;
}

std::unique_ptr<ui::ListRows> readCustomerRecordRows(DataStream& records) {
    // The Bill To texts are slot 0 of the record's text arrays.
    static constexpr FieldDesc kNumber = recordField<ncompanyRec>("number");
    static constexpr FieldDesc kTexts[] = {recordField<ncompanyRec>("company"), recordField<ncompanyRec>("city"),
                                           recordField<ncompanyRec>("st"), recordField<ncompanyRec>("contact"),
                                           recordField<ncompanyRec>("phone")};
    // The same count sizes the list and limits the scan.
    const std::int64_t count = RecordFile::count(records, ncompanyRec::kSize);
    auto rows = std::make_unique<CustomerListRows>(count);
    // Each record is read where it lies in the block read, only the six
    // fields listed taken from it.
    RecordFile::scan(records, ncompanyRec::kSize, count, [&](const std::uint8_t* image, std::int64_t) {
        // The number is taken big-endian straight from the bytes, without building a record
        // object.
        const auto number = detail::loadBE<std::int32_t>(image + kNumber.offset);
        if (number > 0) rows->add(number, image, kTexts);
        return false;
    });
    return rows;
}

} // namespace kb
