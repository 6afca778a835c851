#pragma once
// The accounting reports, each drawn from the data files onto the page
// graphics of a confirmed print dialog. The report window reads the dates,
// runs the dialogs and calls these; a batch or a test may call them alone.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accounting/reports/ReportData.h"

namespace kb {
class ncompanyRec;
namespace ui {
class Graphics;
}
}

namespace kb::reports {

// One customer's ledger entries of the period, newest first, each with its
// invoice lines, status, taxes, total and the balance stored with it.
void drawAccountEntries(ui::Graphics& g, const ReportStyle& style, const ncompanyRec& customer, const Period& period);

// What a report adds up is read first, before anything is printed: a
// damaged amount that carries a sum beyond what money can hold gives
// tooLarge, naming the record, and the report is not printed at all.

// The balance of every customer's account at the end of the balance day,
// by company name, with their sum.
struct BalanceLine {
    std::int32_t number = 0;
    std::string name;
    Currency balance;
};
struct Balances {
    bool listed = false;  // a customer file with records: the lines and the total line
    std::vector<BalanceLine> lines;
    Currency total;
    std::optional<std::string> tooLarge;
};
Balances readBalances(const Date& balanceDay, const std::function<void()>& yield = {});
void drawBalanceReport(ui::Graphics& g, const ReportStyle& style, const Date& balanceDay, const Balances& read);
void drawBalanceReport(ui::Graphics& g, const ReportStyle& style, const Date& balanceDay,
                       const std::function<void()>& yield = {});

// The receivables of the period: every customer's entries, the totals by
// tax category and the thirty customers with the most invoiced.
struct Receivables {
    static constexpr int kTaxes = 12;
    struct Row {
        std::uint32_t date = 0;
        std::string invoice;  // its number, "check", "forgiven int." or the number and "I"
        Currency tax1, tax2, amount;
    };
    struct Customer {
        std::string name;
        std::vector<Row> rows;
        Currency invoices;  // the invoices of the period without interest
        Currency total;     // with the interest invoiced
    };
    std::vector<Customer> customers;  // by name, those with entries in the period
    std::array<Currency, kTaxes + 1> taxByCategory{}, salesByCategory{};
    Currency payments, forgivenInterest, interestInvoiced, salesWithoutTax, salesTax;
    std::optional<std::string> tooLarge;
};
Receivables readReceivables(const Period& period, const std::function<void()>& yield = {});
void drawReceivables(ui::Graphics& g, const ReportStyle& style, const Period& period, const Receivables& read);
void drawReceivables(ui::Graphics& g, const ReportStyle& style, const Period& period,
                     const std::function<void()>& yield = {});

// The daily sales period: from the start day to the end day of the start's
// month (the end day clamped to the month; today when the start lies in the
// current month).
Period dailySalesPeriod(const Date& start, const Date& end, const Date& today);
// The sales without tax of each day of the period (rounded to cents, as
// printed) and their total.
struct DailySales {
    std::array<Currency, 32> day{};  // by day of the month
    Currency total;
    std::optional<std::string> tooLarge;
};
DailySales readDailySales(const Period& period, const std::function<void()>& yield = {});
void drawDailySales(ui::Graphics& g, const ReportStyle& style, const Period& period, const DailySales& read);
void drawDailySales(ui::Graphics& g, const ReportStyle& style, const Period& period,
                    const std::function<void()>& yield = {});

// The selling prices of the jobs moved into the histories within the
// period, by sales category.
struct CategorySales {
    std::array<Currency, 21> category{};  // 1 to 20; 0 the credit memos
    std::optional<std::string> tooLarge;
};
CategorySales readSalesByCategory(const Period& period, const std::function<void()>& yield = {});
void drawSalesByCategory(ui::Graphics& g, const ReportStyle& style, const Period& period, const CategorySales& read);
void drawSalesByCategory(ui::Graphics& g, const ReportStyle& style, const Period& period,
                         const std::function<void()>& yield = {});

} // namespace kb::reports
