#pragma once
// The rows of the invoice job chooser, read from the job index "jobfilex"
// without a window: hidden due-date key, date, quantity, description,
// company, job number, PO number and price, for every job in production.

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kb {

class DataStream;
class njobRec;

using InvoiceJobRow = std::array<std::string, 8>;

// One row per live entry (number above 0), in file order.
void readInvoiceJobRows(DataStream& index, const std::function<void(InvoiceJobRow&)>& each);
// Read and put in the chooser's first order: by job number, jobs of one
// number by due date.
std::vector<InvoiceJobRow> invoiceJobRows(DataStream& index);
// The row of a job record (a misc job or credit memo handed to the chooser).
InvoiceJobRow invoiceJobRowOf(const njobRec& job);
// Columns compared as numbers: the due-date key, quantity, job#, PO# and sell.
bool invoiceJobNumericColumn(int column);

} // namespace kb
