#include "customers/lists/CustomerLists.h"

#include <cmath>

#include "platform/runtime/AtomicFile.h"
#include "platform/ui/Graphics.h"
#include "records/productionRec.h"
#include "records/store/CustomerStore.h"

namespace kb {

namespace {

// Label rows a page: US sheets hold ten rows, international ones eight.
int labelRowsPerPage(const productionRec& std) { return std.intlLabelLayout() < 0.5 ? 10 : 8; }

void setFace(ui::Graphics& g, const ReportFace& face, double size) {
    g.setTextFont(face.font);
    g.setBold(face.bold);
    g.setTextSize(size);
}

} // namespace

std::string customerExportLine(const ncompanyRec& rec) {
    const std::string fields[] = {rec.contact(0), rec.company(0), rec.addressLine1(0), rec.addressLine2(0),
                                  rec.city(0),    rec.st(0),      rec.zip(0),          rec.email(0),
                                  rec.phone(0),   rec.fax(0)};
    std::string line;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (i > 0) line += '\t';
        line += singleLineText(fields[i]);
    }
    return line;
}

ExportResult writeCustomerExport(const std::filesystem::path& file, const std::filesystem::path& customersFile,
                         const CustomerChoice& choice) {
    std::string text;
    std::error_code ec;
    if (!customersFile.empty() && std::filesystem::exists(customersFile, ec)) {
        std::optional<DataStream> customers = openCustomersForList(customersFile);
        if (!customers) return ExportResult::CustomersNotOpened;
        const std::int32_t count = customerRecordCount(customers->length());
        ncompanyRec rec;
        for (std::int32_t i = 0; i < count; ++i) {
            readCustomer(*customers, rec, i);
            if (!customerTaken(rec, choice, NumberRule::Exported)) continue;
            text += customerExportLine(rec);
            text += '\n';
        }
    }
    return writeFileAtomically(file, text) ? ExportResult::NotWritten : ExportResult::Written;
}

void drawPhoneList(ui::Graphics& g, const ReportFace& face, const std::string& dateText,
                   const std::vector<ChosenCustomer>& customers, const CustomerReader& read) {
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
    for (const ChosenCustomer& c : customers) {
        const ncompanyRec rec = read(c.index);
        if (inRange(page)) {
            const double y = 12 * line + 45;
            g.drawString(std::to_string(rec.number()), 14, y);
            g.drawString(rec.company(0), 64, y);
            g.drawString(rec.contact(0), 229, y);
            g.drawString(rec.fax(0), 334, y);
            g.drawString(rec.phone(0), 414, y);
        }
        line += 2;   // a customer line and a blank one
        if (12 * (line + 1) + 45 > 720) {
            if (inRange(page)) g.drawString(std::to_string(page), 302, 12 * line + 45);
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
                       const std::vector<ChosenCustomer>& customers, const CustomerReader& read) {
    setFace(g, face, 9);
    const int lastRow = labelRowsPerPage(std) - 1;
    const double step = std::trunc(std.labelvspace());
    int column = 1;
    int row = 0;
    double x = 16;
    double origin = std::trunc(std.labeltop());
    for (const ChosenCustomer& c : customers) {
        const ncompanyRec rec = read(c.index);
        g.drawString(rec.contact(0), x, origin);
        g.drawString(rec.company(0), x, origin + 11);
        g.drawString(rec.addressLine1(0), x, origin + 22);
        double cityLine = origin + 33;
        // A one-character second address line is taken for an empty one.
        if (rec.addressLine2Len(0) >= 2) {
            g.drawString(rec.addressLine2(0), x, origin + 33);
            cityLine = origin + 44;
        }
        g.drawString(rec.city(0) + ",  " + rec.st(0) + "  " + rec.zip(0), x, cityLine);
        ++column;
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
            if (rowsDone >= rowsPerPage && label != count) {
                rowsDone = 0;
                y = top;
                g.nextPage();
            }
        }
    }
}

} // namespace kb
