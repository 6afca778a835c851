#pragma once
// Invoices, deposit receipts and delivery tickets written as documents for
// the shop's word processor: the shop's rich-text template (invoiceTemplate
// or deliveryTemplate with the template extension, in KBdata/KBtext) with
// its 72 bracketed placeholders filled from the records, saved as
// KBtext/invoices/i<invoice> or KBtext/deliveryTkts/d<ticket> and opened in
// the desktop's program for it. Lines, subtotal, deposit, taxes and total
// follow the printed invoice's rules and leave the same totals.
//
// Each placeholder is replaced once, on the template's own text, by literal
// text escaped for rich text; a template that is missing or unreadable, or a
// line whose job cannot be loaded, stops before any number is drawn or any
// document written.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "accounting/invoicing/InvoiceDocument.h"

namespace kb {

class App;
class AppState;

// SetLookFor: the 72 placeholder patterns, "[[]date.+?[]]" to "[[]terms.+?[]]".
std::array<std::string, 72> invoiceLookFor();

// The filled template (before the document's encoding) for in and its loaded
// lines; drawn receives the totals (none for a delivery ticket).
std::string fillInvoiceTemplate(std::string_view templateText, const InvoicePrintInput& in,
                                const InvoiceLines& lines, InvoiceDrawn& drawn);

// The document's name extension: the shop's word-processor extension when
// it is letters and digits (at most 8, after an optional dot), else none.
std::string invoiceDocumentExtension(const std::string& wpextension);

// getDelNum: the next delivery-ticket number from KBdata/delTicketNum
// (a missing counter starts at 1); nothing when it could not be drawn.
std::optional<std::int32_t> getDelNum();

// checkForPdfInvoice: the PDF the user prints of invoice App.invoice goes to
// the customer by e-mail (the main menu's watcher hands it over).
void checkForPdfInvoice(AppState& a);

// createWPinvoice: reads the template and the lines, calls beforeWriting
// (the invoice window draws the invoice number there; false stops), draws a
// delivery-ticket number for a ticket, fills and writes the document whole
// (replacing one of the same name) and opens it. False, after saying why,
// when no document was written.
bool createWPinvoice(App& a, const InvoicePrintInput& in, InvoiceDrawn* drawn = nullptr,
                     const std::function<bool()>& beforeWriting = {});

} // namespace kb
