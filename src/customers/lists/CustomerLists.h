#pragma once
// The customer lists on paper and on disk: the tab-separated export, the
// phone list, the mailing labels and the shipping labels. Each is a function
// of the records and a page; the selection window's OK and the shipping
// label window call them with the shop's report page setup.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/ReportPrinter.h"
#include "customers/lists/CustomerSelection.h"

namespace kb {

class productionRec;

namespace ui {
class Graphics;
}

// Writes the export file whole: one line a record the choice takes (vendors
// included), in file order, no header: Bill To contact, company, two address
// lines, city, state, postal code, e-mail, phone and fax, tab-separated, each
// cut to its length byte. A missing customers file gives an
// empty file. The file is written whole or not at all.
enum class ExportResult { Written, CustomersNotOpened, NotWritten };
ExportResult writeCustomerExport(const std::filesystem::path& file, const std::filesystem::path& customersFile,
                         const CustomerChoice& choice);

// What the phone list prints of one customer (Bill To slot).
struct PhoneListEntry {
    std::int32_t number = 0;
    std::string company, contact, fax, phone;
};

// The phone list's entries: the customers the choice lists, sorted by
// company (bytes ascending, equal companies in file order). Each record is
// read once; only what the list prints is kept.
std::vector<PhoneListEntry> phoneListEntries(DataStream& customers, const CustomerChoice& choice);

// The phone list: the dated title on page 1, a ruled row of column heads on
// every page, 27 customers a page in the order given, each page numbered at
// its foot. Pages outside the print range are laid out and left undrawn.
void drawPhoneList(ui::Graphics& g, const ReportFace& face, const std::string& dateText,
                   const std::vector<PhoneListEntry>& customers);

// What a mailing label prints of one customer (Bill To slot): the postal
// code it is sorted by, and its lines; the second address line only when its
// length byte is 2 or more.
struct MailingLabel {
    std::string zip, contact, company, addressLine1, addressLine2, cityLine;
    bool hasAddressLine2 = false;
};

// The mailing labels: the customers the choice lists, sorted by postal code
// (bytes ascending, equal codes in file order), each record read once.
std::vector<MailingLabel> mailingLabels(DataStream& customers, const CustomerChoice& choice);

// The mailing labels: three across, ten rows (US) or eight (international)
// a page, in the order given; every page is drawn.
void drawMailingLabels(ui::Graphics& g, const ReportFace& face, const productionRec& std,
                       const std::vector<MailingLabel>& labels);

// count copies of the same five lines, three across, row by row.
void drawShippingLabels(ui::Graphics& g, const ReportFace& face, const productionRec& std,
                        const std::array<std::string, 5>& lines, std::int64_t count);

} // namespace kb
