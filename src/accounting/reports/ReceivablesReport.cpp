// "Receivables for <start> to <end>": every customer's ledger entries of the
// period with the customer's invoice total, then the period's totals by
// sales-tax category, then the thirty customers with the most invoiced.

#include "accounting/reports/ReportPager.h"
#include "accounting/reports/Reports.h"

#include <algorithm>
#include <array>

#include "accounting/receivables/LedgerEntry.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/nbillRec.h"

namespace kb::reports {

namespace {

constexpr int kTaxes = Receivables::kTaxes;
constexpr int kRanked = 30;

// One customer for the last page, ranked by invoices without interest.
struct Ranked {
    std::string name;
    Currency invoiced;
};

void bodyFace(const ReportStyle& style, ui::Graphics& g) {
    g.setTextFont(style.propFontReg);
    g.setBold(false);
}

// Matches on the first 17 characters, the length of the phrase, so text after it is allowed.
// Letter case counts here, unlike in interestCharge.
bool forgivenInterest(const nbillRec& e) {
    return e.lineDescLen(0) >= 17 && Left(e.lineDesc(0), 17) == "Forgiven interest";
}

bool interestCharge(const nbillRec& e) { return Uppercase(e.poNumber()) == "INTEREST"; }

// Raw money counts ten-thousandths, and both bounds are exclusive: 49 (0.0049) becomes zero, while
// 50 (0.005) stays and prints as 0.01. nearZero treats 50 as zero as well, so the two are not
// interchangeable.
Currency zeroNearZero(Currency c) { return c.raw() > -50 && c.raw() < 50 ? Currency() : c; }

} // namespace

// Walks the customers in name order and sorts each entry of the period into payment, forgiven
// interest, interest charge or invoice. An overflow ends the reading at once with tooLarge set and
// the totals only partly summed; a customer file that cannot be opened gives an empty result
// without tooLarge.
Receivables readReceivables(const Period& period, const std::function<void()>& yield) {
    Receivables out;
    std::optional<std::vector<ReportCustomer>> customers = readCustomers(true, yield);
    if (!customers) return out;
    // Cutting comes before sorting, so names that agree in their first 25 characters, ignoring
    // case, stay in file order whatever follows.
    for (ReportCustomer& c : *customers) c.name = Left(c.name, 25);
    sortByName(*customers);
    for (const ReportCustomer& c : *customers) {
        const std::optional<std::vector<nbillRec>> ledger = readLedger(c.number);
        if (!ledger) continue;
        Receivables::Customer listed{c.name, {}, {}, {}};
        Currency interest;
        for (std::size_t i = 0; i < ledger->size(); ++i) {
            if (yield) yield();
            // A copy, because the amounts set to zero below are for this report only and the
            // ledger vector is const.
            nbillRec e = (*ledger)[i];
            if (!period.contains(e.entryDate())) continue;
            // Every sum of the report is taken here, before anything is
            // printed: one money cannot hold names the entry.
            bool fits = true;
            // After the first sum that does not fit, fits stays false and later adds do nothing,
            // so one test at the end of the entry covers them all.
            auto add = [&](Currency& sum, Currency v) { fits = fits && sum.tryAdd(v); };
            // Amounts below half a cent are printed and summed as zero.
            e.set_amount(zeroNearZero(e.amount()));
            e.set_taxAmount(1, zeroNearZero(e.taxAmount(1)));
            e.set_taxAmount(2, zeroNearZero(e.taxAmount(2)));
            std::string inv;
            // The payment test comes first: an entry with status P is a payment or forgiven
            // interest even if its PO number says INTEREST. Neither kind touches the customer's
            // invoice total.
            if (isPayment(e)) {
                if (forgivenInterest(e)) {
                    inv = "forgiven int.";
                    add(out.forgivenInterest, e.amount());
                } else {
                    inv = "check";
                    add(out.payments, e.amount());
                }
            } else if (interestCharge(e)) {
                inv = Str(e.invoiceNumber()) + "I";
                add(interest, e.amount());
                add(out.interestInvoiced, e.amount());
            } else {
                inv = Str(e.invoiceNumber());
                // An opening balance is owed but was never sold in the period.
                if (!isOpeningBalance(e)) {
                    const Currency tax1 = e.taxAmount(1), tax2 = e.taxAmount(2);
                    // The amount includes both taxes, so the net sale is what is left without
                    // them: 107.00 with taxes of 5.00 and 2.00 gives 100.00. The subtraction is
                    // skipped when the taxes did not add up, as their sum would be wrong.
                    Currency taxes = tax1, net = e.amount();
                    add(taxes, tax2);
                    if (fits) {
                        const std::optional<Currency> n = Currency::checkedSub(net, taxes);
                        fits = n.has_value();
                        if (n) net = *n;
                    }
                    const int c1 = static_cast<std::uint8_t>(e.taxCode(1));
                    const int c2 = static_cast<std::uint8_t>(e.taxCode(2));
                    // A code outside the twelve taxes counts in no category.
                    if (c1 >= 1 && c1 <= kTaxes) {
                        add(out.taxByCategory[c1], tax1);
                        add(out.salesByCategory[c1], net);
                    }
                    // An entry with two taxes counts its whole net under both: 100.00 under taxes
                    // 1 and 2 adds 100.00 to each category but only once to salesWithoutTax. The
                    // category sales therefore need not add up to that total.
                    if (c2 >= 1 && c2 <= kTaxes) {
                        add(out.taxByCategory[c2], tax2);
                        add(out.salesByCategory[c2], net);
                    }
                    add(listed.invoices, e.amount());
                    add(out.salesWithoutTax, net);
                }
            }
            if (!fits) {
                out.tooLarge = tooLargeAmountText(c.number, i, "the report's totals", "Nothing was printed.");
                return out;
            }
            listed.rows.push_back({e.entryDate(), inv, e.taxAmount(1), e.taxAmount(2), e.amount()});
        }
        const std::optional<Currency> total = Currency::checkedAdd(listed.invoices, interest);
        if (!total) {
            out.tooLarge = "The invoices and interest of customer " + std::to_string(c.number) +
                           " are too large to add up. Nothing was printed. Please correct the amounts in that "
                           "customer's ledger.";
            return out;
        }
        listed.total = *total;
        if (!listed.rows.empty()) out.customers.push_back(std::move(listed));
    }
    // Summed from the categories, so tax under a code outside 1 to 12 is left out here too. Entry
    // 0 of the arrays is unused.
    for (int k = 1; k <= kTaxes; ++k) {
        const std::optional<Currency> s = Currency::checkedAdd(out.salesTax, out.taxByCategory[static_cast<std::size_t>(k)]);
        if (!s) {
            out.tooLarge = "The sales taxes of the period are too large to add up. Nothing was printed. Please "
                           "correct the tax amounts in the ledgers.";
            return out;
        }
        out.salesTax = *s;
    }
    return out;
}

void drawReceivables(ui::Graphics& g, const ReportStyle& style, const Period& period, const Receivables& read) {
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

    std::vector<Ranked> ranking;
    ShortDates dates;
    for (const Receivables::Customer& c : read.customers) {
        bool named = false;
        for (const Receivables::Row& r : c.rows) {
            // A page break can only happen at the first cell of a row: printLine takes y by
            // reference, so the other cells follow to the new page. A row at y = 685 still fits;
            // at 697, 697 + 24 exceeds 720 and the row moves to y = 25 + 24 = 49.
            p.printLine(dates.of(r.date), 10, y);
            p.printLine(r.invoice, 85, y);
            if (!named) {
                p.printLine(c.name, 130, y);
                named = true;
            }
            p.printRight(moneyText(r.tax1, money6), 310, y);
            p.printRight(moneyText(r.tax2, money6), 380, y);
            p.printRight(moneyText(r.amount, money7), 450, y);
            y += 12;
        }
        // A customer whose entries are only payments, interest or an opening balance gets neither
        // a total line nor a place in the ranking. The printed total includes interest, the ranked
        // amount does not.
        if (c.invoices > Currency()) {
            p.printLine("Total Invoices:", 390, y);
            p.printRight(moneyText(c.total, money7), 520, y);
            ranking.push_back({c.name, c.invoices});
        }
        if (named) y += 24;
    }
    // printLine numbers a page only when it overflows, so the last page of the list gets its
    // number here, before newPage raises pnum.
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
    for (int k = 1; k <= kTaxes; ++k) {
        p.printLine(style.taxName[static_cast<std::size_t>(k)], 120, y);
        p.printRight(moneyText(read.salesByCategory[static_cast<std::size_t>(k)], money7), 320, y);
        p.printRight(moneyText(read.taxByCategory[static_cast<std::size_t>(k)], money7), 440, y);
        y += 24;
    }
    auto total = [&](const std::string& label, Currency v) {
        p.printLine(label + moneyText(v, money7), 120, y);
        y += 24;
    };
    total("Payments deposited: ", read.payments);
    total("Total sales tax: ", read.salesTax);
    total("Total Sales (not incl tax or interest): ", read.salesWithoutTax);
    if (read.forgivenInterest > Currency()) total("Interest forgiven: ", read.forgivenInterest);
    if (read.interestInvoiced > Currency()) total("Interest invoiced: ", read.interestInvoiced);

    // The top customers page: the largest invoice totals first; equal
    // totals keep the order of the names.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const Ranked& a, const Ranked& b) { return a.invoiced > b.invoiced; });
    p.newPage();
    titled("Top 30 Customers For ");
    y = 54;
    bodyFace(style, g);
    const std::size_t rows = std::min<std::size_t>(ranking.size(), kRanked);
    // With 30 customers the list runs over: row 27 stands at y = 678, row 28 would stand at 702,
    // so printLine ends the page and puts it at 49 on a new one.
    for (std::size_t r = 0; r < rows; ++r) {
        p.printLine(Str(static_cast<std::int32_t>(r + 1)), 160, y);
        p.printLine(ranking[r].name, 190, y);
        p.printRight(moneyText(ranking[r].invoiced, money7), 410, y);
        y += 24;
    }
}

void drawReceivables(ui::Graphics& g, const ReportStyle& style, const Period& period,
                     const std::function<void()>& yield) {
    drawReceivables(g, style, period, readReceivables(period, yield));
}

} // namespace kb::reports
