/*
 * Reads customers and ledgers for the accounting reports and formats what they print. A report
 * turns the user's two dates into a period of seconds, takes the customer list, sorts it by name
 * where it needs to, reads a ledger by customer number and classes its entries with the tests near
 * the end. The readers hand out copies of the records, so nothing a report changes in them reaches
 * the files. An empty optional means the file could not be opened, while an empty vector means it
 * held nothing suitable.
 */
#include "accounting/reports/ReportData.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "quoting/combined/CombinedQuote.h"
#include "records/TextFormat.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace kb::reports {

void ReportStyle::titleFace(ui::Graphics& g) const {
    g.setTextFont(propFontReg);
    if (okToBoldPropFont) {
        g.setBold(true);
    } else {
        g.setBold(false);
        g.setTextFont(propFontBold);
    }
}

std::string ReportStyle::money(int digits) const { return formatMoney(currencySymbol, currencyLeads, digits, true); }

std::string moneyText(Currency amount, const std::string& pattern) {
    // Rounded once, from the exact sum, so the printed cents are the sum's.
    return Format(toCents(amount).toDouble(), pattern);
}

bool nearZero(Currency amount) { return amount.raw() >= -50 && amount.raw() <= 50; }

std::int64_t firstSecond(const Date& d) { return d.startOfDay().totalSeconds(); }
// 86399 is one day of 86400 seconds less one, so a period includes its end day up to 23:59:59 and
// stops before the next midnight.
std::int64_t lastSecond(const Date& d) { return d.startOfDay().totalSeconds() + 86399; }

std::optional<Period> readPeriod(const std::string& startText, const std::string& endText) {
    const std::optional<Date> start = Date::parse(startText);
    if (!start) {
        ui::MsgBox("Bad start date format!", ui::mb::OK | ui::mb::Caution, "Important");
        return std::nullopt;
    }
    const std::optional<Date> end = Date::parse(endText);
    if (!end) {
        ui::MsgBox("Bad end date format!", ui::mb::OK | ui::mb::Caution, "Important");
        return std::nullopt;
    }
    Period p;
    p.startDay = start->startOfDay();
    p.endDay = end->startOfDay();
    p.start = firstSecond(*start);
    p.end = lastSecond(*end);
    return p;
}

std::optional<std::vector<ReportCustomer>> readCustomers(bool onlyCustomers, const std::function<void()>& yield,
                                                          std::int64_t* records) {
    std::optional<DataStream> s = openDataStream(false, DataFolder::file("customers"));
    if (!s) return std::nullopt;
    std::vector<ReportCustomer> out;
    const std::int64_t count = RecordFile::count(*s, ncompanyRec::kSize);
    if (records) *records = count;
    ncompanyRec rec;
    // One record buffer is filled anew for each image, so out takes its own copy of the number and
    // name. Returning false keeps the scan going, and the yield runs for skipped records too.
    RecordFile::scan(*s, ncompanyRec::kSize, count, [&](const std::uint8_t* image, std::int64_t) {
        std::memcpy(rec.data(), image, ncompanyRec::kSize);
        // Vendors carry negative numbers, a free slot 0; prospects are no
        // customers yet.
        if (rec.number() > 0 && (!onlyCustomers || rec.isCustomer() > 0)) out.push_back({rec.number(), rec.company(0)});
        if (yield) yield();
        return false;
    });
    return out;
}

void sortByName(std::vector<ReportCustomer>& list) {
    // The lower-case forms once per name, not once per comparison.
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(Lowercase(list[i].name), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ReportCustomer> sorted;
    sorted.reserve(list.size());
    // Each index occurs once in keys, so each customer is moved exactly once and keeps its
    // original spelling: Zeta, alpha becomes alpha, Zeta.
    for (const auto& k : keys) sorted.push_back(std::move(list[k.second]));
    list = std::move(sorted);
}

const std::string& ShortDates::of(std::uint32_t stored) {
    // The whole day is the key: 86400 and 172799 both give day 1 and share one text. Growth of an
    // unordered_map does not move its elements, so the returned reference stays valid while the
    // ShortDates object lives.
    const std::uint32_t day = stored / 86400;
    auto it = texts_.find(day);
    if (it == texts_.end()) it = texts_.emplace(day, Date::fromStored(stored).shortDate()).first;
    return it->second;
}

std::optional<std::vector<nbillRec>> readLedger(std::int32_t customer) {
    std::optional<DataStream> s = AccountFiles::open(customer, false);
    if (!s) return std::nullopt;
    std::vector<nbillRec> out;
    const std::int64_t count = AccountFiles::count(*s);
    out.reserve(static_cast<std::size_t>(count));
    RecordFile::scan(*s, nbillRec::kSize, count, [&](const std::uint8_t* image, std::int64_t) {
        // The record is made in place and filled there, which spares a temporary.
        out.emplace_back();
        std::memcpy(out.back().data(), image, nbillRec::kSize);
        return false;
    });
    return out;
}

// The status is cut to its stored length first, so only a status of exactly one letter P, in
// either case, counts.
bool isPayment(const nbillRec& e) { return Uppercase(Left(e.status(), e.statusLen())) == "P"; }

bool isOpeningBalance(const nbillRec& e) {
    return e.invoiceNumber() == 0 && e.lineDesc(0) == " Initial account balance entry.";
}

std::string rule(int n) { return std::string(static_cast<std::size_t>(n), '_'); }

} // namespace kb::reports
