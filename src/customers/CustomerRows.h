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

} // namespace kb
