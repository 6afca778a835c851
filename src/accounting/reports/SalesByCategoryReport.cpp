// "Sales by Category <start> - <end>": the selling prices of the jobs moved
// into the customers' histories within the period, by sales category.

#include "accounting/reports/Reports.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/ui/drawing/Graphics.h"
#include "records/njobRec.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace kb::reports {

namespace {
constexpr int kCategories = 20;
} // namespace

CategorySales readSalesByCategory(const Period& period, const std::function<void()>& yield) {
    CategorySales out;
    const std::optional<std::vector<ReportCustomer>> customers = readCustomers(false, yield);
    if (!customers) return out;
    njobRec job;
    for (const ReportCustomer& c : *customers) {
        std::optional<DataStream> s = openDataStream(false, DataFolder::file("oldjobs", DataFolder::numbered("c", c.number)));
        if (!s) continue;
        // Jobs stand in the order they were moved into the history: the
        // first one after the period ends the reading of the file.
        RecordFile::scan(*s, njobRec::kSize, RecordFile::count(*s, njobRec::kSize),
                         [&](const std::uint8_t* image, std::int64_t) {
                             std::memcpy(job.data(), image, njobRec::kSize);
                             const std::int64_t d = job.dueDate();
                             if (d > period.end) return true;
                             // Credit memos carry category 0, which is no printed line; a
                             // category beyond the twenty counts nowhere.
                             const int cat = job.category();
                             if (d >= period.start && cat >= 0 && cat <= kCategories) {
                                 Currency& total = out.category[static_cast<std::size_t>(cat)];
                                 if (!total.tryAdd(job.price(1))) {
                                     out.tooLarge = "The price of job " + std::to_string(job.jobNumber()) +
                                                    " in the history of customer " + std::to_string(c.number) +
                                                    " is too large to add to the report's totals. Nothing was "
                                                    "printed. Please check that job's price.";
                                     return true;
                                 }
                             }
                             if (yield) yield();
                             return false;
                         });
        if (out.tooLarge) break;
    }
    return out;
}

void drawSalesByCategory(ui::Graphics& g, const ReportStyle& style, const Period& period, const CategorySales& read) {
    style.titleFace(g);
    g.setTextSize(18);
    g.drawString("Sales by Category  " + period.startDay.shortDate() + " - " + period.endDay.shortDate(), 14, 25);
    // The body keeps the title's bold unless the monospaced face may be bold.
    g.setTextFont(style.monofont);
    if (style.MonoOkToBold) g.setBold(true);
    g.setTextSize(10);
    g.drawString(rule(88), 14, 28);
    const std::string money = style.money(7);
    double y = 52;
    for (int k = 1; k <= kCategories; ++k) {
        g.drawString(style.salesCategory[static_cast<std::size_t>(k)], 174, y);
        g.drawString(moneyText(read.category[static_cast<std::size_t>(k)], money), 320, y);
        y += 24;
    }
}

void drawSalesByCategory(ui::Graphics& g, const ReportStyle& style, const Period& period,
                         const std::function<void()>& yield) {
    drawSalesByCategory(g, style, period, readSalesByCategory(period, yield));
}

} // namespace kb::reports
