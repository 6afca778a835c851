// "Daily Sales for <start> to <end>": the sales without tax of each day of
// one month up to the end day, and their total.

#include "accounting/reports/ReportPager.h"
#include "accounting/reports/Reports.h"

#include <algorithm>
#include <array>

#include "accounting/receivables/LedgerEntry.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/drawing/Graphics.h"
#include "quoting/combined/CombinedQuote.h"
#include "records/nbillRec.h"

namespace kb::reports {

namespace {
int daysInMonth(int year, int month) {
    const Date first = Date::fromParts(year, month, 1);
    const Date next = month == 12 ? Date::fromParts(year + 1, 1, 1) : Date::fromParts(year, month + 1, 1);
    return static_cast<int>((next.totalSeconds() - first.totalSeconds()) / Date::kSecondsPerDay);
}
} // namespace

Period dailySalesPeriod(const Date& start, const Date& end, const Date& today) {
    // One month at most: the end day moves into the start's month, and a day
    // that month lacks becomes its last day.
    int endDay = std::min(end.day(), daysInMonth(start.year(), start.month()));
    if (start.year() == today.year() && start.month() == today.month()) endDay = today.day();
    Period p;
    p.startDay = start.startOfDay();
    p.endDay = Date::fromParts(start.year(), start.month(), endDay);
    p.start = firstSecond(p.startDay);
    p.end = lastSecond(p.endDay);
    return p;
}

DailySales readDailySales(const Period& period, const std::function<void()>& yield) {
    DailySales out;
    std::array<Currency, 32> daySales{}, dayTax{};
    // Adds amount into sum; a sum money cannot hold names the entry.
    auto add = [&](Currency& sum, Currency amount, std::int32_t customer, std::size_t entry) {
        if (sum.tryAdd(amount)) return true;
        if (!out.tooLarge)
            out.tooLarge = tooLargeAmountText(customer, entry, "the report's totals", "Nothing was printed.");
        return false;
    };
    const std::optional<std::vector<ReportCustomer>> customers = readCustomers(true, yield);
    if (customers) {
        for (const ReportCustomer& c : *customers) {
            const std::optional<std::vector<nbillRec>> ledger = readLedger(c.number);
            if (!ledger) continue;
            for (std::size_t i = 0; i < ledger->size(); ++i) {
                const nbillRec& e = (*ledger)[i];
                if (!period.contains(e.entryDate()) || isPayment(e) || isOpeningBalance(e)) continue;
                const auto d = static_cast<std::size_t>(Date::fromStored(e.entryDate()).day());
                if (!add(daySales[d], e.amount(), c.number, i) || !add(dayTax[d], e.taxAmount(1), c.number, i) ||
                    !add(dayTax[d], e.taxAmount(2), c.number, i))
                    return out;
            }
            if (yield) yield();
        }
    }
    for (int d = 1; d <= period.endDay.day(); ++d) {
        const auto k = static_cast<std::size_t>(d);
        // Each row as printed, so that the total is the sum of the rows.
        const std::optional<Currency> sales = Currency::checkedSub(daySales[k], dayTax[k]);
        const std::optional<Currency> total = sales ? Currency::checkedAdd(out.total, toCents(*sales)) : std::nullopt;
        if (!total) {
            out.tooLarge = "The sales of " + Date::fromParts(period.endDay.year(), period.endDay.month(), d).shortDate() +
                           " are too large to add up. Nothing was printed. Please correct that day's amounts in "
                           "the ledger window.";
            return out;
        }
        out.day[k] = toCents(*sales);
        out.total = *total;
    }
    return out;
}

void drawDailySales(ui::Graphics& g, const ReportStyle& style, const Period& period, const DailySales& read) {
    const std::string money = style.money(6);
    // A range that starts after the first page prints nothing of this report.
    if (g.firstPage() > 1) return;
    style.titleFace(g);
    g.setTextSize(18);
    g.drawString("Daily Sales for " + period.startDay.shortDate() + " to " + period.endDay.shortDate(), 44, 25);
    g.setTextSize(10);
    g.drawString(rule(78), 44, 28);
    g.drawString("Date", 52, 43);
    g.drawString("Sales", 124, 43);
    g.drawString("Date", 252, 43);
    g.drawString("Sales", 324, 43);
    g.drawString(rule(78), 44, 49);
    g.setTextFont(style.propFontReg);
    g.setBold(false);
    const int last = period.endDay.day();
    for (int d = 1; d <= last; ++d) {
        const int column = d <= 15 ? 44 : 244;
        const int row = d <= 15 ? d - 1 : d - 16;
        const double y = 73 + 24 * row;
        g.drawString(Str(d), column + 8, y);
        const std::string text = moneyText(read.day[static_cast<std::size_t>(d)], money);
        g.drawString(text, rightAligned(g, text, column + 110), y);
    }
    // Below the row of day 31, never over it.
    g.drawString(" Total sales for the month (not including tax):  " + moneyText(read.total, money), 44, 73 + 24 * 16);
}

void drawDailySales(ui::Graphics& g, const ReportStyle& style, const Period& period,
                    const std::function<void()>& yield) {
    drawDailySales(g, style, period, readDailySales(period, yield));
}

} // namespace kb::reports
