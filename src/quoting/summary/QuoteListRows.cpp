/*
 * Turns a job index into list rows along two routes. readQuoteListRows() makes all nine texts of
 * an entry at once; QuoteIndexRows keeps the numbers and packed texts and formats a cell when
 * asked. Both have to give the same text for the same cell, so a changed column needs changing in
 * quoteListCell() and in QuoteIndexRows::text(). Sorting, comparing and searching work on the
 * finished texts, turning number columns back into numbers with Val().
 */
#include "quoting/summary/QuoteListRows.h"

#include <algorithm>
#include <cctype>
#include <tuple>
#include <unordered_map>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/runtime/Prefault.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/DataStream.h"
#include "records/store/jobs/JobIndexScan.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/store/RecordFile.h"
#include "records/xnJobRec.h"

namespace kb {

namespace {

// The position in the table is the job's status, 0 to 9, so entries may not be reordered. Readers
// must check the range before indexing.
constexpr const char* kStatusNames[] = {"",        "waiting art", "desktop publishing", "pre-press",
                                        "waiting proof approval", "waiting paper", "press", "bindery",
                                        "out for finishing", "misc job"};

// The price column: dollars of the cents as Format(cents / 100, "-#####.00")
// writes them (no leading zero, two decimals), made without the pattern.
std::string priceText(std::int32_t cents) {
    // Widened before the sign is changed, because the lowest 32-bit number has no positive
    // counterpart. -1205 gives "-12.05", 7 gives ".07" and 0 gives ".00".
    const std::int64_t c = cents < 0 ? -static_cast<std::int64_t>(cents) : cents;
    std::string out = cents < 0 ? "-" : "";
    if (c >= 100) out += std::to_string(c / 100);
    out += '.';
    out += static_cast<char>('0' + c / 10 % 10);
    out += static_cast<char>('0' + c % 10);
    return out;
}

std::string lower(std::string s) {
    // tolower() is undefined for negative values, which a plain char above 127 can be, hence the
    // cast.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

constexpr int kColumns = std::tuple_size_v<QuoteListRow>;

// The text of one column of an index entry's row.
std::string quoteListCell(const xnJobRec& e, std::int64_t position, int column, bool quotes, DueDayTexts& days) {
    switch (column) {
    case 0: return Str(e.dueDate());
    case 1: return days.of(e.dueDate());
    case 2: return Str(e.quantity());
    case 3: return e.description();
    case 4: return e.companyName();
    case 5: return Str(e.jobNumber());
    case 6: return priceText(e.priceCents());
    case 7: return quotes ? std::string("outstanding") : quoteListStatusName(e.status());
    case 8: return Str(position);
    default: return {};
    }
}

// The live entries of an index, each as the few numbers and texts its row
// shows, read in one pass; a row's texts are made when the list asks.
class QuoteIndexRows : public ui::ListRows {
public:
    QuoteIndexRows(DataStream& index, bool quotes) : quotes_(quotes) {
        static constexpr FieldDesc kDescription = recordField<xnJobRec>("description"),
                                   kCompany = recordField<xnJobRec>("companyName");
        reserveReady(rows_, static_cast<std::size_t>(RecordFile::count(index, xnJobRec::kSize)));
        forEachRecord<xnJobRec>(index, [&](const xnJobRec& e, std::int64_t i) {
            if (e.jobNumber() <= 0) return;
            // texts_.end() is taken before the two texts are added, so it marks where this row's
            // texts start. They must go in as description, then company, because text() reads them
            // back as 0 and 1.
            rows_.push_back({e.dueDate(), e.quantity(), e.priceCents(), e.jobNumber(), static_cast<std::uint32_t>(i),
                             texts_.end(), e.status()});
            texts_.addStored(imageText(e.data(), kDescription));
            texts_.addStored(imageText(e.data(), kCompany));
            texts_.rowsDone(rows_.size(), rows_.capacity());
        });
    }
    int count() const override { return static_cast<int>(rows_.size()); }
    // Numbers are written into scratch and the returned view points there, so it holds until
    // scratch is next changed. Description and company come from the packed texts and leave
    // scratch alone.
    std::string_view text(int row, int column, std::string& scratch) const override {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        switch (column) {
        case 0: scratch = Str(r.due); break;
        case 1: return days_.of(r.due);
        case 2: scratch = Str(r.quantity); break;
        case 3: return texts_.at(r.texts, 0);
        case 4: return texts_.at(r.texts, 1);
        case 5: scratch = Str(r.number); break;
        case 6: scratch = priceText(r.cents); break;
        case 7: return quotes_ ? "outstanding" : kStatusNames[r.status >= 0 && r.status <= 9 ? r.status : 0];
        case 8: scratch = Str(static_cast<std::int64_t>(r.position)); break;
        default: return {};
        }
        return scratch;
    }
    bool hasNumbers(int column) const override { return quoteListNumericColumn(column); }
    double number(int row, int column) const override {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        switch (column) {
        case 0: return r.due;
        case 2: return r.quantity;
        case 5: return r.number;
        // The price's text is the cents with the point two places in.
        case 6: return r.cents / 100.0;
        case 8: return r.position;
        default: return ListRows::number(row, column);
        }
    }

private:
    struct Row {
        std::uint32_t due;
        std::int32_t quantity, cents, number;
        std::uint32_t position;   // the entry's place in the index
        std::uint32_t texts;      // the description, then the company
        std::int8_t status;
    };
    std::vector<Row> rows_;
    PackedTexts texts_;
    bool quotes_;
    mutable DueDayTexts days_;
};

} // namespace

bool quoteListShowsQuotes(const std::string& pendingAction) {
    return equalsText(pendingAction, "QUOTE") || equalsText(pendingAction, "BQUOTE");
}

std::string quoteListStatusName(int status) {
    return (status >= 0 && status <= 9) ? kStatusNames[status] : "";
}

std::vector<QuoteListRow> readQuoteListRows(DataStream& index, bool quotes) {
    std::vector<QuoteListRow> rows;
    rows.reserve(static_cast<std::size_t>(index.length() / static_cast<std::int64_t>(xnJobRec::kSize)));
    readQuoteListRows(index, quotes, [&](QuoteListRow& r) { rows.push_back(std::move(r)); });
    return rows;
}

void readQuoteListRows(DataStream& index, bool quotes, const std::function<void(QuoteListRow&)>& each) {
    DueDayTexts days;
    // One row is reused for the whole index. All nine columns are assigned again for the next
    // entry, so the callback may move the strings out.
    QuoteListRow row;
    forEachJobIndexEntry(index, [&](const xnJobRec& e, std::int64_t position) {
        for (int c = 0; c < kColumns; ++c) row[static_cast<std::size_t>(c)] = quoteListCell(e, position, c, quotes, days);
        each(row);
    });
}

std::unique_ptr<ui::ListRows> quoteListRows(DataStream& index, bool quotes) {
    return std::make_unique<QuoteIndexRows>(index, quotes);
}

bool quoteListNumericColumn(int column) { return column == 0 || column == 2 || column == 5 || column == 6; }

int compareQuoteListCells(const std::string& a, const std::string& b, int column) {
    // As text "1000" would come before "250", so number columns are compared by value. The others
    // are compared byte by byte, so capitals come before small letters.
    if (quoteListNumericColumn(column)) {
        double x = Val(a), y = Val(b);
        return x > y ? 1 : (x < y ? -1 : 0);
    }
    int c = a.compare(b);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

void sortQuoteListRows(std::vector<QuoteListRow>& rows, bool quotes) {
    // Each key is read once, and the rows are moved once into their order.
    const std::size_t column = quotes ? 5 : 0;
    std::vector<std::pair<double, std::size_t>> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keys.emplace_back(Val(rows[i][column]), i);
    // Stable, so rows with the same number or due date keep the order they came in.
    std::stable_sort(keys.begin(), keys.end(), [quotes](const auto& a, const auto& b) {
        return quotes ? a.first > b.first : a.first < b.first;
    });
    // Put the rows in place cycle by cycle: row i takes the row keys[i] names.
    std::vector<char> placed(rows.size(), 0);
    // For due dates 30, 10, 20 the keys name rows 1, 2, 0. Row 0 is held aside, row 1 moves to
    // place 0, row 2 to place 1, and the held row closes the cycle at place 2. The placed marks
    // stop a finished cycle from being run again, and a row already in its place is moved out and
    // straight back.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (placed[i]) continue;
        QuoteListRow held = std::move(rows[i]);
        std::size_t at = i;
        while (true) {
            const std::size_t from = keys[at].second;
            placed[at] = 1;
            if (from == i) {
                rows[at] = std::move(held);
                break;
            }
            rows[at] = std::move(rows[from]);
            at = from;
        }
    }
}

int findQuoteListRow(const std::vector<QuoteListRow>& rows, int column, const std::string& text) {
    if (column < 0 || column >= 9) return -1;
    // An empty text matches the first row, as any cell begins with it; with no rows the result is
    // still -1.
    const std::string want = lower(text);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& cell = rows[r][static_cast<std::size_t>(column)];
        if (cell.size() >= want.size() && lower(cell.substr(0, want.size())) == want) return static_cast<int>(r);
    }
    return -1;
}

std::uint32_t recalledQuoteDueDate(std::int64_t nowSeconds, std::int32_t turnDays) {
    // Widened first, as the seconds of more than 24855 days do not fit 32 bits.
    Date due = Date::fromSeconds(nowSeconds + static_cast<std::int64_t>(turnDays) * Date::kSecondsPerDay);
    // Day 7 is Saturday and day 1 is Sunday: a quote recalled on a Friday with one turnaround day
    // lands on Saturday and moves two days on to Monday.
    if (due.dayOfWeek() == 7) due = due.addDays(2);
    else if (due.dayOfWeek() == 1) due = due.addDays(1);
    // A date that has no stored form becomes 0.
    return due.toStored().value_or(0);
}

} // namespace kb
