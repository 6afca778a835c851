#pragma once
// The rows of a customer's job history list, read from its index
// "oldjobs/c<n>x" without a window: the due date's seconds (the Date
// column's sort key), the date, quantity, description, ink, job number,
// purchase-order number and price. Free entries (number 0 or below) are not
// listed; a search keeps the jobs whose description holds its text.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace kb {

class DataStream;

using HistoryRow = std::array<std::string, 8>;

namespace historyColumn {
constexpr int kDateKey = 0, kDate = 1, kQty = 2, kDescription = 3, kInk = 4, kNumber = 5, kPO = 6, kSell = 7;
}

// Every live entry of the index, in file order, whose description contains
// `search` (letter case ignored; an empty search keeps them all), handed to
// `each`, which may take the row's texts.
void readHistoryRows(DataStream& index, const std::string& search, const std::function<void(HistoryRow&)>& each);

// The columns compared by their leading number: the date key, quantity,
// job number, purchase-order number and price.
bool historyNumericColumn(int column);

} // namespace kb
