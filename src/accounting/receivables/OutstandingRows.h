#pragma once
// The rows of Post Payments' list of open invoices, read from a customer's
// ledger without a window: first the "Deposit" row, then each entry that
// still has an amount due, in file order (date seconds, date, invoice
// number, purchase-order number, amount, due). The list formats a row's
// texts only when it reads or shows them.

#include <memory>

namespace kb {

namespace ui {
class ListRows;
}

class DataStream;

// Null ledger: the "Deposit" row alone.
std::unique_ptr<ui::ListRows> readOutstandingRows(DataStream* ledger);

} // namespace kb
