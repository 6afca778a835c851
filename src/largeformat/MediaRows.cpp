/*
 * Turns media records into the rows a list box shows. Each record is cut down to its raw numbers
 * and the position of its three texts in a shared pool, and a cell becomes text only when it is
 * asked for. Whether the media come from a vector, from the media file or as one single record,
 * they pass through the same add and text steps, so the cells look alike everywhere. The column
 * choice decides whether a row has 13 or 16 cells.
 */
#include "largeformat/MediaRows.h"

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/runtime/Prefault.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/RecordFile.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

// Each medium as the numbers and texts its row shows.
class MediaList : public ui::ListRows {
public:
    // Organize adds columns 13 to 15, which show the last three counts: required, reorder point
    // and reorder quantity.
    explicit MediaList(MediaColumns columns) : columns_(columns == MediaColumns::Organize ? 16 : 13) {}

    void add(const materialRec& m) {
        static constexpr FieldDesc kStock = recordField<materialRec>("stockNum"),
                                   kDesc = recordField<materialRec>("desc"),
                                   kSupplier = recordField<materialRec>("supplier");
        Row r{};
        r.width = m.parentWidth().raw();
        r.length = m.parentLength().raw();
        for (int e = 0; e < 4; ++e) r.price[e] = m.price(e).raw();
        r.counts[0] = m.sheetsAvail();
        r.counts[1] = m.sheetsCol8();
        r.counts[2] = m.sheetsRequired();
        r.counts[3] = m.reorderPoint();
        r.counts[4] = m.reorderQty();
        r.roll = m.mediaKind() == 1;
        // Taken before the three texts are added, so it marks the first of them. They must be
        // added as stock number, description, supplier, because text() fetches them as 0, 1 and 2
        // from this mark.
        r.texts = texts_.end();
        rows_.push_back(r);
        texts_.addStored(imageText(m.data(), kStock));
        texts_.addStored(imageText(m.data(), kDesc));
        texts_.addStored(imageText(m.data(), kSupplier));
        texts_.rowsDone(rows_.size(), rows_.capacity());
    }
    void reserve(std::size_t n) { reserveReady(rows_, n); }

    int count() const override { return static_cast<int>(rows_.size()); }
    // The result may point into scratch, so it holds only until scratch is used again. The row is
    // not checked and must be below count().
    std::string_view text(int row, int column, std::string& scratch) const override {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        auto money = [&](std::int64_t raw, const char* pattern) -> std::string_view {
            return scratch = Format(Currency::fromRaw(raw).toDouble(), pattern);
        };
        // Keeps the shorter layout from showing the extra counts, and keeps the default case
        // inside counts: column 16 would otherwise read counts[5], one past the end.
        if (column >= columns_) return {};
        switch (column) {
        case 0: return scratch = Str(static_cast<std::int32_t>(row + 1));
        case 1: return texts_.at(r.texts, 0);
        case 2: return money(r.width, "####0.00");
        case 3: return money(r.length, "####0.00");
        case 4: return texts_.at(r.texts, 1);
        case 5: return texts_.at(r.texts, 2);
        case 6: return r.roll ? "roll" : "shts";
        // Columns 7 to 10 map to price[0] to price[3]; below, columns 11 to 15 map to counts[0] to
        // counts[4].
        case 7: case 8: case 9: case 10: return money(r.price[column - 7], "###0.00");
        default: return scratch = Str(r.counts[column - 11]);
        }
    }

private:
    struct Row {
        std::int64_t width, length, price[4];   // money as stored
        std::int32_t counts[5];                  // available, column 8, required, reorder point and quantity
        std::uint32_t texts;                     // stock number, description, supplier
        bool roll;
    };
    int columns_;
    std::vector<Row> rows_;
    PackedTexts texts_;
};

} // namespace

std::vector<std::string> mediaRow(const materialRec& m, int number, MediaColumns columns) {
    MediaList one(columns);
    one.add(m);
    std::vector<std::string> cells(columns == MediaColumns::Organize ? 16 : 13);
    std::string scratch;
    for (std::size_t c = 0; c < cells.size(); ++c) cells[c] = one.text(0, static_cast<int>(c), scratch);
    // The list holds just this one medium, so text() numbered it 1; the caller's number replaces
    // that.
    cells[0] = std::to_string(number);
    return cells;
}

std::unique_ptr<ui::ListRows> mediaRows(const std::vector<materialRec>& media, MediaColumns columns) {
    auto rows = std::make_unique<MediaList>(columns);
    rows->reserve(media.size());
    for (const materialRec& m : media) rows->add(m);
    return rows;
}

// Gives null when the file does not open, which differs from an empty list. The number in column 0
// is the place in reading order, from 1.
std::unique_ptr<ui::ListRows> readMediaRows(MediaColumns columns) {
    auto file = openLFMediaFile(false);
    if (!file) return nullptr;
    auto rows = std::make_unique<MediaList>(columns);
    rows->reserve(static_cast<std::size_t>(RecordFile::count(*file, materialRec::kSize)));
    forEachRecord<materialRec>(*file, [&](const materialRec& m, std::int64_t) { rows->add(m); });
    return rows;
}

void fillMediaList(ui::ListBox& list, const std::vector<materialRec>& media, MediaColumns columns) {
    // Lives to the end of the function, so the rows are swapped while the batch is still open.
    ui::ListBox::Batch batch(list);
    list.setRows(mediaRows(media, columns));
}

} // namespace kb
