// "Account Entries for <customer>": the entries of one ledger within the
// period, the last entry of the file first, as they are stored.

#include "accounting/reports/ReportPager.h"
#include "accounting/reports/Reports.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"

namespace kb::reports {

namespace {

struct Layout {
    bool singleTax;
    double size() const { return singleTax ? 10 : 9; }
    int ruleLength() const { return singleTax ? 88 : 100; }
    int totalX() const { return singleTax ? 365 : 398; }
    int balanceX() const { return singleTax ? 460 : 475; }
};

// The column headings from the rule at y: rule, two heading rows, rule.
void headings(ReportPager& p, const Layout& l, std::int32_t& y) {
    p.drawn(rule(l.ruleLength()), 14, y);
    y += 18;
    p.printLine("Quantity", 60, y);
    p.printLine("Job Description", 120, y);
    p.printLine("Job#", 365, y);
    y += 12;
    p.printLine("Entry#", 25, y);
    p.printLine("Date", 85, y);
    p.printLine("Inv#", 170, y);
    p.printLine("Pd", 218, y);
    if (l.singleTax) {
        p.printLine("Tax", 270, y);
    } else {
        p.printLine("Tax1", 270, y);
        p.printLine("Tax2", 330, y);
    }
    p.printLine("Total", l.totalX(), y);
    p.printLine("Balance", l.balanceX(), y);
    y += 6;
    p.drawn(rule(l.ruleLength()), 14, y);
}

} // namespace

void drawAccountEntries(ui::Graphics& g, const ReportStyle& style, const ncompanyRec& customer, const Period& period) {
    const std::string money = style.money(7);
    ReportPager p(g);
    // A customer without a second tax (13, or 0 in older records) gets the
    // one-tax columns.
    const Layout l{customer.tax2Code() == 13 || customer.tax2Code() == 0};
    style.titleFace(g);
    g.setTextSize(18);
    // The first page is laid out whether or not it is printed, so a range
    // that starts later prints its own pages' lines.
    p.drawn("Account Entries for " + Left(customer.company(0), 29), 14, 25);
    p.drawn(style.today.shortDate(), 465, 25);
    std::int32_t y = 28;
    g.setTextSize(l.size());
    headings(p, l, y);
    y += 24;
    p.headings = [&p, l](std::int32_t& yy) {
        if (l.singleTax) p.g().setTextSize(10);
        headings(p, l, yy);
    };

    const std::optional<std::vector<nbillRec>> ledger = readLedger(customer.number());
    if (ledger) {
        for (std::int64_t i = static_cast<std::int64_t>(ledger->size()) - 1; i >= 0; --i) {
            const nbillRec& e = (*ledger)[static_cast<std::size_t>(i)];
            if (!period.contains(e.entryDate())) continue;
            for (int j = 0; j < nbillRec::kLines; ++j) {
                const std::string desc = e.lineDesc(j);
                if (Trim(desc).size() <= 6 && e.lineQty(j) <= 0) continue;
                p.printLine(Str(e.lineQty(j)), 60, y);
                p.printLine(Left(desc, 41), 120, y);
                p.printLine(Str(e.lineJob(j)), 365, y);
                y += 12;
            }
            p.printLine(Str(static_cast<std::int32_t>(i + 1)), 25, y);
            p.printLine(Date::fromStored(e.entryDate()).shortDate(), 85, y);
            p.printLine(Str(e.invoiceNumber()), 170, y);
            p.printLine(Left(e.status(), e.statusLen()), 218, y);
            p.printLine(moneyText(e.taxAmount(1), money), 270, y);
            if (!l.singleTax) p.printLine(moneyText(e.taxAmount(2), money), 330, y);
            p.printLine(moneyText(e.amount(), money), l.totalX(), y);
            p.printLine(moneyText(e.balance(), money), l.balanceX(), y);
            y += 24;
        }
    }
    p.numberLastPage(y);
}

} // namespace kb::reports
