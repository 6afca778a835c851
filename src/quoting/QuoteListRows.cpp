/*
 * Turns job index entries into rows of nine text cells for a quote or job list, and compares,
 * sorts and searches those rows. The due date is held twice, as a number in column 0 and as a day
 * text in column 1, so ordering can use the number. Since cells are text, numeric columns pass
 * through Val before they are compared. The quotes flag sets the status text on reading and the
 * order on sorting, so both calls should get the same value.
 */
#include "quoting/QuoteListRows.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/store/DataStream.h"
#include "records/store/JobIndexScan.h"
#include "records/xnJobRec.h"

namespace kb {

namespace {

constexpr const char* kStatusNames[] = {"",        "waiting art", "desktop publishing", "pre-press",
                                        "waiting proof approval", "waiting paper", "press", "bindery",
                                        "out for finishing", "misc job"};

// The price column: dollars of the cents as Format(cents / 100, "-#####.00")
// writes them (no leading zero, two decimals), made without the pattern.
std::string priceText(std::int32_t cents) {
    // Widened to 64 bits before the sign is turned, since the lowest 32-bit value has no positive
    // counterpart. -5 gives "-.05" and 123456 gives "1234.56".
    const std::int64_t c = cents < 0 ? -static_cast<std::int64_t>(cents) : cents;
    std::string out = cents < 0 ? "-" : "";
    if (c >= 100) out += std::to_string(c / 100);
    out += '.';
    out += static_cast<char>('0' + c / 10 % 10);
    out += static_cast<char>('0' + c % 10);
    return out;
}

std::string lower(std::string s) {
    // std::tolower is defined only for unsigned char values and EOF, so a negative char has to be
    // cast first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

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
    QuoteListRow row;
    forEachJobIndexEntry(index, [&](const xnJobRec& e, std::int64_t position) {
        const std::uint32_t due = e.dueDate();
        // The one row is filled anew for each entry, so a callback may move its contents away, as
        // the vector overload does.
        row = {Str(due), days.of(due), Str(e.quantity()), e.description(), e.companyName(), Str(e.jobNumber()),
               priceText(e.priceCents()), quotes ? std::string("outstanding") : quoteListStatusName(e.status()),
               Str(position)};
        each(row);
    });
}

bool quoteListNumericColumn(int column) { return column == 0 || column == 2 || column == 5 || column == 6; }

int compareQuoteListCells(const std::string& a, const std::string& b, int column) {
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
    std::stable_sort(keys.begin(), keys.end(), [quotes](const auto& a, const auto& b) {
        return quotes ? a.first > b.first : a.first < b.first;
    });
    // Put the rows in place cycle by cycle: row i takes the row keys[i] names.
    std::vector<char> placed(rows.size(), 0);
    // With due dates 30, 10, 20 the keys name rows 1, 2, 0: row 0 is held, row 1 moves to 0, row 2
    // to 1, and the held row ends the cycle at 2. A row already in place is a cycle of one.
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
    const std::string want = lower(text);
    // Matches the start of a cell without regard to case and returns the first hit; an empty text
    // therefore finds row 0 of a list that has rows.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& cell = rows[r][static_cast<std::size_t>(column)];
        if (cell.size() >= want.size() && lower(cell.substr(0, want.size())) == want) return static_cast<int>(r);
    }
    return -1;
}

std::uint32_t recalledQuoteDueDate(std::int64_t nowSeconds, std::int32_t turnDays) {
    Date due = Date::fromSeconds(nowSeconds + static_cast<std::int64_t>(turnDays) * Date::kSecondsPerDay);
    // Day 7 moves on two days and day 1 one day, so both land on day 2 of the week.
    if (due.dayOfWeek() == 7) due = due.addDays(2);
    else if (due.dayOfWeek() == 1) due = due.addDays(1);
    return due.toStored().value_or(0);
}

} // namespace kb
