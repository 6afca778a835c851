#pragma once
// What every accounting report draws with and reads: the shop's report
// fonts, the money patterns, the tax and category names, the period of a
// report, the customers of the customer file and the entries of a ledger.
// The reports read records of their own: the customer and job the program
// has open are never touched.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Date.h"

namespace kb {
class nbillRec;
class ncompanyRec;
namespace ui {
class Graphics;
}
}

namespace kb::reports {

struct ReportStyle {
    std::string propFontReg = "Helvetica";
    std::string propFontBold = "Helvetica";
    bool okToBoldPropFont = true;
    std::string monofont = "Courier";
    bool MonoOkToBold = true;
    std::string currencySymbol = "$";
    bool currencyLeads = true;
    // The names of sales taxes 1..12 and of sales categories 1..20 (entry 0 unused).
    std::array<std::string, 13> taxName{};
    std::array<std::string, 21> salesCategory{};
    // Today, as the reports print it.
    Date today;

    // The title face: the regular face in bold when the shop allows it,
    // else the bold face without the style.
    void titleFace(ui::Graphics& g) const;
    // The money pattern of `digits` positions with cents.
    std::string money(int digits) const;
};

// An amount as a report prints it: rounded to cents, halves away from zero.
std::string moneyText(Currency amount, const std::string& pattern);
// An amount within half a cent of zero (0.005 included) counts as zero.
bool nearZero(Currency amount);

// The period of a report: from the first second of the start day to the
// last second of the end day, in seconds since 1904.
struct Period {
    std::int64_t start = 0, end = 0;
    Date startDay, endDay;
    bool contains(std::int64_t seconds) const { return start <= seconds && seconds <= end; }
};
// The first and last second of the day of d.
std::int64_t firstSecond(const Date& d);
std::int64_t lastSecond(const Date& d);

// The dates of the report window, read as the user's short dates. Without a
// readable date the user is told ("Bad start date format!" or "Bad end date
// format!") and nothing comes back.
std::optional<Period> readPeriod(const std::string& startText, const std::string& endText);

// One customer of the customer file, as the reports list them.
struct ReportCustomer {
    std::int32_t number = 0;
    std::string name;
};
// The customers (positive numbers) of the customer file in file order;
// with onlyCustomers, prospects are left out too. Whole records only; their
// number goes to *records when asked for. Nothing when the file could not
// be opened (the user has been told).
std::optional<std::vector<ReportCustomer>> readCustomers(bool onlyCustomers, const std::function<void()>& yield = {},
                                                          std::int64_t* records = nullptr);
// The same, sorted by name ignoring letter case (equal names keep file order).
void sortByName(std::vector<ReportCustomer>& list);

// Every whole entry of customer n's ledger, in file order; a missing ledger
// is created empty by the opener. Nothing when it could not be opened.
std::optional<std::vector<nbillRec>> readLedger(std::int32_t customer);

// The short dates of entry dates, each day's text made once per report.
class ShortDates {
public:
    const std::string& of(std::uint32_t stored);

private:
    std::unordered_map<std::uint32_t, std::string> texts_;
};

// A payment or forgiven interest ("P" in either case).
bool isPayment(const nbillRec& e);
// The opening balance the data reset takes: invoice 0 whose first line is
// " Initial account balance entry.". It is part of the balance, not a sale.
bool isOpeningBalance(const nbillRec& e);

// n underscores: the reports' rules.
std::string rule(int n);

} // namespace kb::reports
