// "Receivables for <start> to <end>": every customer's ledger entries of the
// period with the customer's invoice total, then the period's totals by
// sales-tax category, then the thirty customers with the most invoiced.

#include "accounting/reports/ReportPager.h"
#include "accounting/reports/Reports.h"

#include <algorithm>
#include <array>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/nbillRec.h"

namespace kb::reports {

namespace {

constexpr int kTaxes = 12;
constexpr int kRanked = 30;

struct Totals {
    std::array<Currency, kTaxes + 1> taxByCategory{}, salesByCategory{};
    Currency payments, forgivenInterest, interestInvoiced, salesWithoutTax;
};

struct Ranked {
    std::string name;
    Currency invoiced;
};

void bodyFace(const ReportStyle& style, ui::Graphics& g) {
    g.setTextFont(style.propFontReg);
    g.setBold(false);
}

bool forgivenInterest(const nbillRec& e) {
    return e.lineDescLen(0) >= 17 && Left(e.lineDesc(0), 17) == "Forgiven interest";
}

bool interestCharge(const nbillRec& e) { return Uppercase(e.poNumber()) == "INTEREST"; }

Currency zeroNearZero(Currency c) { return c.raw() > -50 && c.raw() < 50 ? Currency() : c; }

} // namespace

void drawReceivables(ui::Graphics& g, const ReportStyle& style, const Period& period,
                     const std::function<void()>& yield) {
    const std::string money7 = style.money(7), money6 = style.money(6);
    ReportPager p(g);
    // A range that starts after the first page prints nothing of this report.
    if (g.firstPage() > 1) return;
    const std::string span = period.startDay.shortDate() + " to " + period.endDay.shortDate();
    style.titleFace(g);
    g.setTextSize(18);
    p.drawn("Receivables for " + span, 10, 25);
    g.setTextSize(10);
    p.drawn(rule(94), 10, 28);
    const std::pair<const char*, int> heads[] = {{"Date", 10},  {"Inv#", 85},    {"Customer", 130}, {"Tax1", 288},
                                                 {"Tax2", 357}, {"Amount", 412}, {"Total", 496}};
    for (const auto& [text, x] : heads) p.drawn(text, x, 43);
    p.drawn(rule(94), 10, 49);
    bodyFace(style, g);
    std::int32_t y = 73;

    Totals t;
    std::vector<Ranked> ranking;
    ShortDates dates;
    std::optional<std::vector<ReportCustomer>> customers = readCustomers(true, yield);
    if (customers) {
        for (ReportCustomer& c : *customers) c.name = Left(c.name, 25);
        sortByName(*customers);
        for (const ReportCustomer& c : *customers) {
            const std::optional<std::vector<nbillRec>> ledger = readLedger(c.number);
            if (!ledger) continue;
            Currency invoices, interest;
            bool named = false;
            for (nbillRec e : *ledger) {
                if (yield) yield();
                if (!period.contains(e.entryDate())) continue;
                // Amounts below half a cent are printed and summed as zero.
                e.set_amount(zeroNearZero(e.amount()));
                e.set_taxAmount(1, zeroNearZero(e.taxAmount(1)));
                e.set_taxAmount(2, zeroNearZero(e.taxAmount(2)));
                std::string inv;
                if (isPayment(e)) {
                    if (forgivenInterest(e)) {
                        inv = "forgiven int.";
                        t.forgivenInterest += e.amount();
                    } else {
                        inv = "check";
                        t.payments += e.amount();
                    }
                } else if (interestCharge(e)) {
                    inv = Str(e.invoiceNumber()) + "I";
                    interest += e.amount();
                    t.interestInvoiced += e.amount();
                } else {
                    inv = Str(e.invoiceNumber());
                    // An opening balance is owed but was never sold in the period.
                    if (!isOpeningBalance(e)) {
                        const Currency tax1 = e.taxAmount(1), tax2 = e.taxAmount(2);
                        const Currency net = e.amount() - (tax1 + tax2);
                        const int c1 = static_cast<std::uint8_t>(e.taxCode(1));
                        const int c2 = static_cast<std::uint8_t>(e.taxCode(2));
                        // A code outside the twelve taxes counts in no category.
                        if (c1 >= 1 && c1 <= kTaxes) {
                            t.taxByCategory[c1] += tax1;
                            t.salesByCategory[c1] += net;
                        }
                        if (c2 >= 1 && c2 <= kTaxes) {
                            t.taxByCategory[c2] += tax2;
                            t.salesByCategory[c2] += net;
                        }
                        invoices += e.amount();
                        t.salesWithoutTax += net;
                    }
                }
                p.printLine(dates.of(e.entryDate()), 10, y);
                p.printLine(inv, 85, y);
                if (!named) {
                    p.printLine(c.name, 130, y);
                    named = true;
                }
                p.printRight(moneyText(e.taxAmount(1), money6), 310, y);
                p.printRight(moneyText(e.taxAmount(2), money6), 380, y);
                p.printRight(moneyText(e.amount(), money7), 450, y);
                y += 12;
            }
            if (invoices > Currency()) {
                p.printLine("Total Invoices:", 390, y);
                p.printRight(moneyText(invoices + interest, money7), 520, y);
                ranking.push_back({c.name, invoices});
            }
            if (named) y += 24;
        }
    }
    p.numberLastPage(y);
    p.newPage();

    // The totals page and the top customers page start alike: the title
    // through the line printer, the rule straight on the page.
    auto titled = [&](const std::string& title) {
        style.titleFace(g);
        g.setTextSize(18);
        y = 28;
        p.printLine(title + span, 14, y);
        g.setTextSize(10);
        p.drawn(rule(88), 14, 30);
    };
    titled("Receivables Totals for ");
    p.drawn("Tax Category", 120, 48);
    p.drawn("Sales (w/o tax)", 252, 48);
    p.drawn("Tax", 423, 48);
    p.drawn(rule(88), 14, 54);
    y = 78;
    bodyFace(style, g);
    Currency salesTax;
    for (int k = 1; k <= kTaxes; ++k) {
        p.printLine(style.taxName[static_cast<std::size_t>(k)], 120, y);
        p.printRight(moneyText(t.salesByCategory[static_cast<std::size_t>(k)], money7), 320, y);
        p.printRight(moneyText(t.taxByCategory[static_cast<std::size_t>(k)], money7), 440, y);
        salesTax += t.taxByCategory[static_cast<std::size_t>(k)];
        y += 24;
    }
    auto total = [&](const std::string& label, Currency v) {
        p.printLine(label + moneyText(v, money7), 120, y);
        y += 24;
    };
    total("Payments deposited: ", t.payments);
    total("Total sales tax: ", salesTax);
    total("Total Sales (not incl tax or interest): ", t.salesWithoutTax);
    if (t.forgivenInterest > Currency()) total("Interest forgiven: ", t.forgivenInterest);
    if (t.interestInvoiced > Currency()) total("Interest invoiced: ", t.interestInvoiced);

    // The top customers page: the largest invoice totals first; equal
    // totals keep the order of the names.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const Ranked& a, const Ranked& b) { return a.invoiced > b.invoiced; });
    p.newPage();
    titled("Top 30 Customers For ");
    y = 54;
    bodyFace(style, g);
    const std::size_t rows = std::min<std::size_t>(ranking.size(), kRanked);
    for (std::size_t r = 0; r < rows; ++r) {
        p.printLine(Str(static_cast<std::int32_t>(r + 1)), 160, y);
        p.printLine(ranking[r].name, 190, y);
        p.printRight(moneyText(ranking[r].invoiced, money7), 410, y);
        y += 24;
    }
}

} // namespace kb::reports
