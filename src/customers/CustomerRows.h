#pragma once
// The rows of the customer finder's list, read from the customer index
// ("customersx") without a window: company, account number (a vendor's
// without its sign), city, state, contact and telephone of every customer
// (numbers above 0) or every vendor (below 0). The list formats a row's
// texts only when it reads or shows them.

#include <memory>

namespace kb {

namespace ui {
class ListRows;
}

class DataStream;

std::unique_ptr<ui::ListRows> readCustomerRows(DataStream& index, bool vendors);
// The same columns read from the customer records ("customers") themselves,
// for every customer (numbers above 0): the Bill To texts (slot 0) whole, as
// stored, not cut to the index's widths.
std::unique_ptr<ui::ListRows> readCustomerRecordRows(DataStream& records);

} // namespace kb
