/*
 * Turns chosen customer records into an export text or into drawn pages. The export appends each
 * record to one string as it is read and writes the file at the end. The phone list and mailing
 * labels work in two steps: a gathering function copies out the printed texts and sorts them, then
 * a drawing function walks a position down the pages in the order it is given. Shipping labels
 * read no records, only five ready lines. The drawing functions keep nothing between calls, so
 * each sets the font first.
 */
#include "customers/lists/CustomerLists.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/AtomicFile.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/productionRec.h"
#include "records/store/customers/CustomerStore.h"

namespace kb {

namespace {

// Label rows a page: US sheets hold ten rows, international ones eight.
int labelRowsPerPage(const productionRec& std) { return std.intlLabelLayout() < 0.5 ? 10 : 8; }

void setFace(ui::Graphics& g, const ReportFace& face, double size) {
    g.setTextFont(face.font);
    g.setBold(face.bold);
    g.setTextSize(size);
}

// A guess at the bytes of one export line, to reserve the text once.
constexpr std::size_t kExportLineGuess = 160;

// The ten fields of a record's export line, appended to out.
void appendExportLine(std::string& out, const ncompanyRec& rec) {
    // The order here is the column order of the export file. Slot 0 is read throughout.
    const std::string fields[] = {rec.contact(0), rec.company(0), rec.addressLine1(0), rec.addressLine2(0),
                                  rec.city(0),    rec.st(0),      rec.zip(0),          rec.email(0),
                                  rec.phone(0),   rec.fax(0)};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // The tab goes before every field but the first, so a line has nine tabs even when fields
        // are empty and the columns stay aligned.
        if (i > 0) out += '\t';
        // Marks where this field begins, so the clean-up below leaves the separators already
        // written alone.
        const std::size_t at = out.size();
        out += fields[i];
        // Tabs and line ends inside a text would break the line's fields.
        for (std::size_t k = at; k < out.size(); ++k)
            if (out[k] == '\t' || out[k] == '\r' || out[k] == '\n') out[k] = ' ';
    }
}

// The entries in the order of their keys (bytes ascending, equal keys in the
// order given). The sort moves positions, not entries.
template <typename Entry, typename Key>
std::vector<Entry> inKeyOrder(std::vector<Entry> entries, Key key) {
    std::vector<std::uint32_t> order(entries.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    // Sorts positions by the key of the entry they point to. Keys B, A, A give the order 1, 2, 0:
    // the two equal keys stay as they came.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return key(entries[a]) < key(entries[b]); });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    // Entries are moved out only now, after the sort, because the comparison still reads their
    // keys. Each position occurs once, so no entry is moved twice.
    for (std::uint32_t i : order) sorted.push_back(std::move(entries[i]));
    return sorted;
}

} // namespace

ExportResult writeCustomerExport(const std::filesystem::path& file, const std::filesystem::path& customersFile,
                         const CustomerChoice& choice) {
    std::string text;
    std::error_code ec;
    // A missing file, an empty path or a failed check skips the reading, and the empty text is
    // still written below.
    if (!customersFile.empty() && std::filesystem::exists(customersFile, ec)) {
        std::optional<DataStream> customers = openCustomersForList(customersFile);
        // Returns before anything is written, so an export file from an earlier run is left as it
        // was.
        if (!customers) return ExportResult::CustomersNotOpened;
        // Room for a line of every record, so the text is not copied as it grows.
        text.reserve(static_cast<std::size_t>(customerRecordCount(customers->length())) * kExportLineGuess);
        forEachChosenCustomer(*customers, choice, NumberRule::Exported, [&text](const ncompanyRec& rec, std::int32_t) {
            appendExportLine(text, rec);
            text += '\n';
        });
    }
    return writeFileAtomically(file, text) ? ExportResult::NotWritten : ExportResult::Written;
}

std::vector<PhoneListEntry> phoneListEntries(DataStream& customers, const CustomerChoice& choice) {
    std::vector<PhoneListEntry> entries;
    forEachChosenCustomer(customers, choice, NumberRule::Listed, [&entries](const ncompanyRec& rec, std::int32_t) {
        entries.push_back({rec.number(), rec.company(0), rec.contact(0), rec.fax(0), rec.phone(0)});
    });
    // The spelled-out reference return type spares a string copy at each comparison. Comparing
    // bytes puts capitals before small letters, so "Zebra" comes before "apple".
    return inKeyOrder(std::move(entries), [](const PhoneListEntry& e) -> const std::string& { return e.company; });
}

std::vector<MailingLabel> mailingLabels(DataStream& customers, const CustomerChoice& choice) {
    std::vector<MailingLabel> labels;
    forEachChosenCustomer(customers, choice, NumberRule::Listed, [&labels](const ncompanyRec& rec, std::int32_t) {
        // A one-character second address line is taken for an empty one.
        const bool second = rec.addressLine2Len(0) >= 2;
        std::string zip = rec.zip(0);
        // Built before zip is moved into the label below; afterwards zip could no longer be relied
        // on. A line reads like "Austin,  TX  78701".
        std::string cityLine = rec.city(0) + ",  " + rec.st(0) + "  " + zip;
        labels.push_back({std::move(zip), rec.contact(0), rec.company(0), rec.addressLine1(0),
                          second ? rec.addressLine2(0) : std::string(), std::move(cityLine), second});
    });
    // The codes compare as text, not as numbers: "10001" comes before "9021", and an empty code
    // comes first.
    return inKeyOrder(std::move(labels), [](const MailingLabel& l) -> const std::string& { return l.zip; });
}

void drawPhoneList(ui::Graphics& g, const ReportFace& face, const std::string& dateText,
                   const std::vector<PhoneListEntry>& customers) {
    int page = 1;
    int line = 0;
    auto inRange = [&g](int p) { return g.firstPage() <= p && p <= g.lastPage(); };
    auto head = [&] {
        // The rule one line down, the column heads just above it.
        g.drawString(std::string(88, '_'), 14, 12 * 1 + 45);
        g.drawString("Cust. #                Company", 14, 12 * 2 + 28);
        g.drawString("Contact", 234, 12 * 2 + 28);
        g.drawString("Fax", 354, 12 * 2 + 28);
        g.drawString("Phone", 424, 12 * 2 + 28);
    };
    setFace(g, face, 18);
    if (inRange(1)) g.drawString("Customer Phone List of " + dateText, 14, 25);
    g.setTextSize(10);
    if (inRange(1)) head();
    line = 3;
    for (const PhoneListEntry& c : customers) {
        // Only the drawing depends on the print range. The line and page counts below advance
        // regardless, so a customer falls on the same page whatever range is printed.
        if (inRange(page)) {
            const double y = 12 * line + 45;
            // An empty text draws nothing, so it is not laid out: many
            // customers have no fax.
            auto cell = [&g, y](const std::string& text, double x) {
                if (!text.empty()) g.drawString(text, x, y);
            };
            g.drawString(std::to_string(c.number), 14, y);
            cell(c.company, 64);
            cell(c.contact, 229);
            cell(c.fax, 334);
            cell(c.phone, 414);
        }
        line += 2;   // a customer line and a blank one
        if (12 * (line + 1) + 45 > 720) {
            if (inRange(page)) g.drawString(std::to_string(page), 302, 12 * line + 45);
            // Moves on only between two pages that are both in range. For pages 2 to 3 that is
            // once, after page 2: page 2 goes on the page already open, and no empty page follows
            // page 3.
            if (g.firstPage() <= page && page < g.lastPage()) g.nextPage();
            ++page;
            line = 1;
            if (inRange(page)) head();
            line = 3;
        }
    }
    if (inRange(page)) g.drawString(std::to_string(page), 302, 725);
}

void drawMailingLabels(ui::Graphics& g, const ReportFace& face, const productionRec& std,
                       const std::vector<MailingLabel>& labels) {
    setFace(g, face, 9);
    // Rows count from 0 here, so the last is 9 or 7.
    const int lastRow = labelRowsPerPage(std) - 1;
    const double step = std::trunc(std.labelvspace());
    int column = 1;
    int row = 0;
    double x = 16;
    double origin = std::trunc(std.labeltop());
    for (const MailingLabel& l : labels) {
        g.drawString(l.contact, x, origin);
        g.drawString(l.company, x, origin + 11);
        g.drawString(l.addressLine1, x, origin + 22);
        double cityLine = origin + 33;
        // The city line closes up when there is no second address line: it stands 33 below the
        // origin, otherwise 44.
        if (l.hasAddressLine2) {
            g.drawString(l.addressLine2, x, origin + 33);
            cityLine = origin + 44;
        }
        g.drawString(l.cityLine, x, cityLine);
        ++column;
        // Three labels make a row, at x 16, 216 and 416; then x returns to the left and the origin
        // drops one step.
        if (column > 3) {
            column = 1;
            x = 16;
            ++row;
            origin += step;
        } else {
            x += 200;
        }
        if (row > lastRow) {
            row = 0;
            origin = std::round(std.labeltop());
            g.nextPage();
        }
    }
}

void drawShippingLabels(ui::Graphics& g, const ReportFace& face, const productionRec& std,
                        const std::array<std::string, 5>& lines, std::int64_t count) {
    setFace(g, face, 9);
    const int rowsPerPage = labelRowsPerPage(std);
    const double top = std::round(std.labeltop());
    const double step = std::round(std.labelvspace());
    double x = 14;
    double y = top;
    int column = 1;
    int rowsDone = 0;
    for (std::int64_t label = 1; label <= count; ++label) {
        // Each line keeps its own height by index, so an empty one leaves a gap instead of pulling
        // the later lines up.
        for (std::size_t k = 0; k < lines.size(); ++k)
            if (!lines[k].empty()) g.drawString(lines[k], x, y + 11.0 * static_cast<double>(k));
        ++column;
        if (column <= 3) {
            x += 202;
        } else {
            x = 14;
            column = 1;
            y += step;
            ++rowsDone;
            // The check against count avoids a blank sheet at the end: with ten rows a page, 30
            // labels stay on one page and the 31st opens a second.
            if (rowsDone >= rowsPerPage && label != count) {
                rowsDone = 0;
                y = top;
                g.nextPage();
            }
        }
    }
}

} // namespace kb
