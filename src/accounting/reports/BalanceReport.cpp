// "Balance of All Accounts as of <day>": each customer's running balance
// after the last entry before the end of the balance day, by company name.

#include "accounting/reports/ReportPager.h"
#include "accounting/reports/Reports.h"

#include "accounting/receivables/LedgerEntry.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/nbillRec.h"

namespace kb::reports {

Balances readBalances(const Date& balanceDay, const std::function<void()>& yield) {
    const std::int64_t cutoff = lastSecond(balanceDay);
    Balances out;
    std::int64_t records = 0;
    std::optional<std::vector<ReportCustomer>> customers = readCustomers(true, yield, &records);
    // A customer file without records gives no total line.
    if (!customers || records <= 0) return out;
    out.listed = true;
    sortByName(*customers);
    for (const ReportCustomer& c : *customers) {
        const std::optional<std::vector<nbillRec>> ledger = readLedger(c.number);
        if (yield) yield();
        if (!ledger) continue;
        // The entries stand in the order they were added: the balance is
        // the one stored with the last entry before the cut-off.
        std::size_t k = 0;
        while (k < ledger->size() && (*ledger)[k].entryDate() < cutoff) ++k;
        if (k == 0) continue;
        const Currency balance = (*ledger)[k - 1].balance();
        if (nearZero(balance)) continue;
        if (!out.total.tryAdd(balance)) {
            out.tooLarge = tooLargeAmountText(c.number, k - 1, "the report's totals", "Nothing was printed.");
            return out;
        }
        out.lines.push_back({c.number, c.name, balance});
    }
    return out;
}

void drawBalanceReport(ui::Graphics& g, const ReportStyle& style, const Date& balanceDay, const Balances& read) {
    const std::string money = style.money(7);
    ReportPager p(g);
    // A range that starts after the first page prints nothing of this report.
    if (g.firstPage() > 1) return;
    style.titleFace(g);
    g.setTextSize(18);
    p.drawn("Balance of All Accounts as of " + balanceDay.shortDate(), 34, 25);
    g.setTextFont(style.propFontBold);
    g.setBold(false);
    g.setTextSize(10);
    p.drawn(rule(86), 34, 27);
    std::int32_t y = 51;
    if (read.listed) {
        for (const BalanceLine& l : read.lines) {
            p.printLine(Str(l.number), 34, y);
            p.printLine(l.name, 85, y);
            p.printRight(moneyText(l.balance, money), 400, y);
            y += 15;
        }
        y += 15;
        p.printLine("Balance of all accounts: " + moneyText(read.total, money), 100, y);
        y += 15;
    }
    p.numberLastPage(y);
}

void drawBalanceReport(ui::Graphics& g, const ReportStyle& style, const Date& balanceDay,
                       const std::function<void()>& yield) {
    drawBalanceReport(g, style, balanceDay, readBalances(balanceDay, yield));
}

} // namespace kb::reports
