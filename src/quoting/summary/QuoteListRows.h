#pragma once
// The rows of the outstanding quotes and jobs list, read from the job
// store's index ("quotesx" or "jobfilex") without a window: due-date key,
// date, quantity, description, company, number, price, status and the
// entry's position; the numeric comparison of the number columns; the
// search on the beginning of a column; and the due date a recalled quote
// gets, moved off a weekend.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kb {

namespace ui {
class ListRows;
}

class DataStream;

using QuoteListRow = std::array<std::string, 9>;

// Quotes for the actions "QUOTE" and "BQUOTE", jobs in production otherwise.
bool quoteListShowsQuotes(const std::string& pendingAction);

// The list's status text of a job status: "" for 0 and for a value outside
// the table.
std::string quoteListStatusName(int status);

// One row per live entry (number above 0) of the index, in file order.
std::vector<QuoteListRow> readQuoteListRows(DataStream& index, bool quotes);
// The same rows handed one at a time to `each`, which may take their texts:
// a long index is read without holding all its rows twice.
void readQuoteListRows(DataStream& index, bool quotes, const std::function<void(QuoteListRow&)>& each);
// The same rows for the list, which formats a row's texts only when it is
// read or shown: the index entries are read whole and kept as they are.
std::unique_ptr<ui::ListRows> quoteListRows(DataStream& index, bool quotes);

// The columns compared as numbers: the due-date key, quantity, number, price.
bool quoteListNumericColumn(int column);
// -1, 0 or 1: the cells of that column compared as the list compares them.
int compareQuoteListCells(const std::string& a, const std::string& b, int column);
// Sorts as the list is first shown: quotes newest number first, jobs
// earliest due date first.
void sortQuoteListRows(std::vector<QuoteListRow>& rows, bool quotes);

// The first row whose cell in the column begins with the text, letter case
// ignored; -1 when none does.
int findQuoteListRow(const std::vector<QuoteListRow>& rows, int column, const std::string& text);

// The due date of a quote recalled at `now` (seconds of the record date
// form): turnaround days later at the same time of day, a Saturday or a
// Sunday moved on to the Monday.
std::uint32_t recalledQuoteDueDate(std::int64_t nowSeconds, std::int32_t turnDays);

} // namespace kb
