#pragma once
// The rows of a customer's job history list, read from its index
// "oldjobs/c<n>x" without a window: the due date's seconds (the Date
// column's sort key), the date, quantity, description, ink, job number,
// purchase-order number and price. Free entries (number 0 or below) are not
// listed; a search keeps the jobs whose description holds its text.

#include <memory>
#include <string>

namespace kb {

namespace ui {
class ListRows;
}

class DataStream;

namespace historyColumn {
constexpr int kDateKey = 0, kDate = 1, kQty = 2, kDescription = 3, kInk = 4, kNumber = 5, kPO = 6, kSell = 7;
}

// Every live entry of the index, in file order, whose description contains
// `search` (letter case ignored; an empty search keeps them all), for the
// list: the entries are kept as read and a row's texts made when the list
// reads or shows them.
std::unique_ptr<ui::ListRows> readHistoryRows(DataStream& index, const std::string& search);

// The columns compared by their leading number: the date key, quantity,
// job number, purchase-order number and price.
bool historyNumericColumn(int column);

} // namespace kb
