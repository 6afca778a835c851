#pragma once
// The printed invoice, deposit receipt or delivery ticket: a function of the
// records and a page, never of the open windows, so the invoice window and
// the ledger's reprint print alike.
//
// The invoice's lines are loaded into records of their own before anything
// is drawn (the current job stays as it was): a line whose job cannot be
// loaded stops the print with a message naming the job, instead of printing
// the previous job's figures under its number. Rows that pass the printable
// area continue on a new page; the totals and terms never fall off a page.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accounting/invoicing/InvoiceMoney.h"
#include "platform/runtime/Date.h"
#include "records/nbillRec.h"
#include "records/njobRec.h"

namespace kb {

class App;
class AppState;
class ncompanyRec;

namespace ui {
class Graphics;
}

// One used line of the invoice, its job loaded.
struct InvoiceLine {
    std::int32_t jobNumber = 0;
    njobRec job;               // its price 1 rounded to whole cents
    bool described = false;    // printed with quantity and description
    bool showsAmount = false;  // a category-20 job that is not a misc job shows none
    bool counts = false;       // in the subtotal (not category 20)
    bool taxable = false;      // in the taxable subtotal too
    bool credit = false;       // a credit memo: a misc job with a negative price
};

struct InvoiceLines {
    std::vector<InvoiceLine> lines;
    Currency subtotal;
    Currency taxable;
    Currency creditSubtotal;  // the credit memo lines alone
    Currency creditTaxable;
    std::int32_t missingJob = 0;    // the first job that could not be loaded (0: none)
    std::int32_t oversizedJob = 0;  // the first job whose price the sums cannot hold (0: none)
};

// The used lines of invoice (job number above 0), each job loaded from the
// job file (fileSel -2) or a customer's history (fileSel the customer).
InvoiceLines loadInvoiceLines(const nbillRec& invoice, std::int32_t fileSel, std::int32_t individualDescriptions);
// "Job n could not be found. Nothing was printed." and the like.
std::string missingJobText(std::int32_t job, bool fromHistory);

// What the totals block takes: the deposit, the two taxes by their rows of
// the shop's tax list and their rates (thousandths of a percent), and tax on
// tax. A reprint gives the taxes as they were stored instead of rates.
struct InvoiceCharges {
    Currency deposit;
    std::int32_t tax1Code = 1, tax2Code = 13;
    std::int32_t tax1Rate = 0, tax2Rate = 0;
    std::int32_t taxOnTax = 0;
    std::optional<Currency> givenTax1, givenTax2;
};

// The charges the invoice window left in the module state.
InvoiceCharges chargesOfInvoiceWindow(const AppState& app);
// The charges stored in a ledger entry: its deposit, tax codes and taxes. A
// tax code outside the shop's table of twelve (a damaged entry, 13 for the
// second) is no tax.
InvoiceCharges chargesOfLedgerEntry(const nbillRec& entry);
// Whether code is a row of the shop's tax table (1 to 12).
bool isTaxRow(std::int32_t code);
// Whether the totals show the first (which 1) or second (2) tax: a row of
// the table with a tax given, or a rate above 0.
bool showsTax(const InvoiceCharges& charges, int which);

// The shop's printing fonts.
struct InvoiceFonts {
    std::string mono = "Courier", propReg = "Helvetica", propBold = "Helvetica";
    bool monoBold = true, propBoldOk = true;
};
InvoiceFonts invoiceFontsOf(const App& a);

// Everything one printed document is made from.
struct InvoicePrintInput {
    const nbillRec* invoice = nullptr;      // its number is read when the page is drawn
    const ncompanyRec* customer = nullptr;
    const AppState* app = nullptr;          // standards, names, language, currency
    InvoiceFonts fonts;
    bool deliveryTicket = false;
    bool isReprint = false;                 // jobs from the customer's history, the entry's date
    std::int32_t addressSlot = 0;
    std::int32_t individualDescriptions = 0;
    InvoiceCharges charges;
    Date documentDate;
};

// What a drawn page leaves for the posting.
struct InvoiceDrawn {
    InvoiceTotals totals;
    Currency creditWithTax;  // the credit memo lines with their own tax
};

// The totals of lines under charges (given taxes taken as they are); nothing
// when a tax or the total lies beyond what money can hold.
std::optional<InvoiceTotals> totalsOf(const InvoiceLines& lines, const InvoiceCharges& charges);
// The credit memo lines with their tax, worked out on those lines alone.
std::optional<Currency> creditWithTax(const InvoiceLines& lines, const InvoiceCharges& charges);
// Why the document of these lines cannot be made: a job that could not be
// loaded, or amounts too large to add up, named by the job whose price makes
// them so, or by the deposit when it is the deposit taken off the total that
// does not fit (the invoice named by invoiceNumber when it has one, else
// "this invoice"). Empty when it can be made.
std::string invoiceLinesProblem(const InvoiceLines& lines, const InvoiceCharges& charges, bool fromHistory,
                                std::int32_t invoiceNumber = 0);

// Draws the document on g from lines already loaded and checked
// (invoiceLinesProblem).
InvoiceDrawn drawInvoice(const InvoicePrintInput& in, const InvoiceLines& lines, ui::Graphics& g);

enum class InvoicePrint { Printed, SetupCancelled, PrintCancelled, Stopped };

// printInvoice: loads the lines (a missing job or amounts too large: its
// message, Stopped, no dialog), runs page setup and the print dialog on the report printer
// (a changed setup is kept), then calls beforeDrawing (the invoice window
// draws the invoice number there, once both dialogs were confirmed; false
// stops) and draws. page receives the print job and keeps it for the caller;
// the document is finished before returning. drawn receives the totals.
InvoicePrint printInvoice(App& a, const InvoicePrintInput& in, std::unique_ptr<ui::Graphics>& page,
                          InvoiceDrawn* drawn = nullptr, const std::function<bool()>& beforeDrawing = {});

// The ledger's reprint of a posted entry: its own date, jobs from the
// customer's history, its stored taxes and deposit, Bill To address, every
// line described, no confirmation. The customer is App.custdata.
InvoicePrint reprintLedgerEntry(App& a, const nbillRec& entry, std::unique_ptr<ui::Graphics>& page);

} // namespace kb
