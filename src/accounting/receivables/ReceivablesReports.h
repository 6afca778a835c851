#pragma once
// The printed lists of accounts receivable: the past-due report, the aging
// report and the bank deposit list, plus what they share: the customers of
// the customer file in name order, reading a ledger entry by entry, the
// report fonts and the line printer that breaks pages.
//
// Every list is a function of records and a page; none reads or changes the
// current customer App.custdata, so a report never leaves a record made of
// two customers behind it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Date.h"
#include "records/BoundedArray.h"
#include "records/nbillRec.h"
#include "records/payRec.h"

namespace kb {

class App;
class AppState;
class DataStream;

namespace ui {
class Graphics;
}

// The report fonts of the application object.
struct ReportFonts {
    std::string propFontReg = "Helvetica";
    std::string propFontBold = "Helvetica";
    bool okToBoldPropFont = true;
    std::string monofont = "Courier";
    bool MonoOkToBold = true;

    static ReportFonts of(const App& app);
    // The title style: the proportional font in bold when it may be made
    // bold, else the separate bold face.
    void title(ui::Graphics& g, double size) const;
    // The body style: the monospaced font, bold switched on when it may be
    // made bold (never switched off: a bold title leaves the body bold).
    void body(ui::Graphics& g, double size, const std::string& font = {}) const;
};

// An amount rounded to whole cents, halves away from zero.
Currency centsRounded(Currency amount);
std::int64_t centsOf(Currency amount);

// One customer of the receivables reports.
struct ReportCustomer {
    std::string name;
    std::int32_t number = 0;
    std::string phone;
    std::int32_t days = 0;  // days before interest
};
// Every customer and prospect (number above 0) of the customer file, sorted
// by name ignoring letter case (equal names keep file order); names cut to
// nameWidth characters when it is above 0.
// records, when given, receives the number of records of the file.
std::vector<ReportCustomer> reportCustomers(int nameWidth = 0, std::int64_t* records = nullptr);

// Reads every whole entry of customer's ledger in file order (a missing
// ledger is created empty, as the shared opener does). False when the ledger
// could not be opened (the opener has told the user).
bool forEachLedgerEntry(std::int32_t customer, const std::function<void(const nbillRec&, std::int64_t)>& visit);
// Every whole entry of an open ledger.
std::vector<nbillRec> readLedger(DataStream& ledger);
// A ledger held as its file's image: every whole entry, one after another,
// as the file holds them (an entry lies in memory as it lies on disk), so a
// ledger read for a save can be handed on to be written without a copy.
std::string readLedgerImage(DataStream& ledger);
// The entries of such an image.
std::span<nbillRec> ledgerEntries(std::string& image);
std::span<const nbillRec> ledgerEntries(const std::string& image);
// Whether an open ledger's whole entries are exactly those of the image;
// read in small blocks, so the ledger is never held twice.
bool ledgerHolds(DataStream& ledger, std::string_view image);

// The line printer of the reports: draws a text at (x, y), first breaking the
// page when the line would pass the foot (y + 24 > 720): the finished page
// gets its number at (288, 720), the next sheet is started only inside the
// chosen page range, and the line goes on at topAfterBreak. Pages outside the
// range are laid out but not drawn; a skipped page moves the line back up
// like a printed one, so the skipped pages hold as many lines as printed ones.
class ReportPager {
public:
    explicit ReportPager(ui::Graphics& g, int topAfterBreak = 49) : g_(g), top_(topAfterBreak) {}
    virtual ~ReportPager() = default;
    ui::Graphics& graphics() { return g_; }
    int pnum = 1;
    bool inRange(int page) const;
    void printLine(const std::string& text, int x, int& y);
    // The number of the page being drawn at its foot, when it is in range.
    void numberPage();

protected:
    // Draws what a continued page starts with and returns the line position
    // below it; the plain reports have nothing above their lines.
    virtual int continuedHeading() { return top_; }

private:
    ui::Graphics& g_;
    int top_;
};

// The entries a receivables report lists, read and added up before anything
// is printed: a damaged amount that carries a total beyond what money can
// hold gives tooLarge (naming the entry) and nothing is to be printed.
struct ReportEntry {
    std::size_t customer = 0;  // its place in the report's customers
    std::int32_t invoice = 0;
    std::uint32_t date = 0;
    Currency due;
};
struct ReportEntries {
    std::vector<ReportEntry> entries;
    Currency total;    // the past-due report's total, the aging report's outstanding
    Currency pastDue;  // the aging report's total past due
    std::optional<std::string> tooLarge;
};
// Every "N" entry dated at or before its customer's cut-off (now less the
// days before interest), the due amount rounded to cents.
ReportEntries pastDueEntries(const std::vector<ReportCustomer>& customers, const Date& now);
// Every entry whose status is "N" or whose due amount is above 0.
ReportEntries agingEntries(const std::vector<ReportCustomer>& customers, const Date& now);

// The past-due report on a page: its entries and the total. Returns the last
// page number. An empty customer file (fileRecords 0) prints no total line.
int drawPastDue(ui::Graphics& g, const ReportFonts& fonts, const std::vector<ReportCustomer>& customers,
                const ReportEntries& read, std::int64_t fileRecords, const Date& now, const std::string& moneyPattern);

// The age column of an entry: 0 Current, 1 "< 30", 2 "30-60", 3 "Over 60".
int agingColumn(std::int64_t ageSeconds);
// The aging report on a page: each entry in its age column, with the totals
// past due and outstanding. Returns the last page number.
int drawAging(ui::Graphics& g, const ReportFonts& fonts, const std::vector<ReportCustomer>& customers,
              const ReportEntries& read, std::int64_t fileRecords, const Date& now, const std::string& moneyPattern);

// The bank deposit list on a page: title, rule, one block per cheque of
// amount above 0 (payer cut to 30, amount, each text line longer than 2
// characters), the hyphens and the total. A list that passes the page foot
// goes on on a new page under the rule.
void drawDepositList(ui::Graphics& g, const ReportFonts& fonts, const BoundedArray<payRec, 41>& payments,
                     const Date& today);
// Page setup and print dialog of the report page setup (a changed setup kept
// in ReportSettings), then the list. True when a dialog was cancelled and
// nothing printed.
bool printDepositList(App& app);

// The report page setup dialogs: page setup (a changed setup is kept in
// ReportSettings), then the print dialog. Nothing when either was cancelled.
std::unique_ptr<ui::Graphics> openReportJob(App& app);

} // namespace kb
