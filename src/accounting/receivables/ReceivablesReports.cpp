/*
 * Builds the printed receivables reports in two stages, so that a sum too large for money is known
 * before the first line is drawn. The customer file becomes a name-sorted list, each customer's
 * ledger is scanned against it, and the resulting entries point back into that list by position,
 * so collecting and drawing must be given the same list in the same order. The drawing functions
 * do not look at tooLarge: the caller has to test it first. Long reports go through ReportPager,
 * which owns the page count and moves the caller's line position. The deposit list is drawn
 * straight from the payments with its own page breaks. The ledger readers work on whole entries,
 * as a vector or as raw bytes.
 */
#include "accounting/receivables/ReceivablesReports.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "accounting/receivables/LedgerEntry.h"
#include "app/App.h"
#include "services/PrinterSettings.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "quoting/combined/CombinedQuote.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"
#include "records/TextFormat.h"

namespace kb {

ReportFonts ReportFonts::of(const App& app) {
    ReportFonts f;
    f.propFontReg = app.propFontReg;
    f.propFontBold = app.propFontBold;
    f.okToBoldPropFont = app.okToBoldPropFont;
    f.monofont = app.monofont;
    f.MonoOkToBold = app.MonoOkToBold;
    return f;
}

// With a separate bold face the bold style is switched off, so that face is not emboldened a
// second time.
void ReportFonts::title(ui::Graphics& g, double size) const {
    if (okToBoldPropFont) {
        g.setTextFont(propFontReg);
        g.setBold(true);
    } else {
        g.setBold(false);
        g.setTextFont(propFontBold);
    }
    g.setTextSize(size);
}

void ReportFonts::body(ui::Graphics& g, double size, const std::string& font) const {
    g.setTextFont(font.empty() ? monofont : font);
    if (MonoOkToBold) g.setBold(true);
    g.setTextSize(size);
}

Currency centsRounded(Currency amount) { return toCents(amount); }
// Raw units run 100 to the cent. Rounding first leaves no remainder for the division to cut off:
// 12.34 is raw 123400 and gives 1234.
std::int64_t centsOf(Currency amount) { return toCents(amount).raw() / 100; }

std::vector<ReportCustomer> reportCustomers(int nameWidth, std::int64_t* records) {
    std::vector<ReportCustomer> out;
    // Set before the file is opened, so a failed open reports 0 records, which the drawing
    // functions treat as an empty customer file.
    if (records) *records = 0;
    std::optional<DataStream> s = openDataStream(false, DataFolder::file("customers"));
    if (!s) return out;
    const std::int64_t n = RecordFile::count(*s, ncompanyRec::kSize);
    // Counts each record of the file, also those skipped below for a number of 0 or less. A file
    // holding only such records gives an empty list but a count above 0, and its report still
    // prints a total line.
    if (records) *records = n;
    ncompanyRec rec;
    RecordFile::scan(*s, ncompanyRec::kSize, n, [&](const std::uint8_t* image, std::int64_t) {
        std::memcpy(rec.data(), image, ncompanyRec::kSize);
        if (rec.number() > 0) {
            std::string name = rec.company(0);
            // The cut comes before the sort, so names that differ only beyond nameWidth compare as
            // equal and stay in file order.
            if (nameWidth > 0 && static_cast<int>(name.size()) > nameWidth) name.resize(static_cast<std::size_t>(nameWidth));
            out.push_back({name, rec.number(), rec.phone(0), rec.daysBeforeInterest()});
        }
        // False lets the scan go on to the next record.
        return false;
    });
    s->close();
    std::stable_sort(out.begin(), out.end(), [](const ReportCustomer& a, const ReportCustomer& b) {
        return compareText(a.name, b.name) < 0;
    });
    return out;
}

// A ledger's entries lie in memory exactly as in the file, so the file is
// read straight into them, with no buffer between.
static_assert(sizeof(nbillRec) == nbillRec::kSize && alignof(nbillRec) == 1 && std::is_trivially_copyable_v<nbillRec>);

namespace {

// The block a ledger is compared in: small, so it comes from memory the
// program already holds rather than pages fresh from the system.
constexpr std::size_t kCompareBlock = std::size_t{64} << 10;

std::size_t wholeEntries(const DataStream& ledger) {
    // A negative count is raised to 0 first; cast to an unsigned size it would ask for an enormous
    // buffer.
    return static_cast<std::size_t>(std::max<std::int64_t>(0, AccountFiles::count(ledger)));
}

// Reads up to count whole entries into `into`; how many it holds (fewer
// when the file shrank under us).
std::size_t readEntriesInto(DataStream& ledger, void* into, std::size_t count) {
    // An empty vector may give a null data pointer, so nothing is read into it.
    if (count == 0) return 0;
    ledger.setPosition(0);
    // The division drops a partly read entry at the end, so callers only see complete ones.
    return ledger.readInto(into, count * nbillRec::kSize) / nbillRec::kSize;
}

} // namespace

std::vector<nbillRec> readLedger(DataStream& ledger) {
    std::vector<nbillRec> out(wholeEntries(ledger));
    // The buffer was sized from the count taken beforehand; entries that could not be read are cut
    // off, or they would stay behind as blank entries.
    out.resize(readEntriesInto(ledger, out.data(), out.size()));
    return out;
}

std::string readLedgerImage(DataStream& ledger) {
    std::string image(wholeEntries(ledger) * nbillRec::kSize, '\0');
    image.resize(readEntriesInto(ledger, image.data(), image.size() / nbillRec::kSize) * nbillRec::kSize);
    return image;
}

// The span points into the string's own bytes, so changes through it change the image. It must not
// be used after the string is resized, moved from or destroyed. Viewing characters as entries
// relies on the size and alignment asserted above.
std::span<nbillRec> ledgerEntries(std::string& image) {
    return {reinterpret_cast<nbillRec*>(image.data()), image.size() / nbillRec::kSize};
}

std::span<const nbillRec> ledgerEntries(const std::string& image) {
    return {reinterpret_cast<const nbillRec*>(image.data()), image.size() / nbillRec::kSize};
}

bool ledgerHolds(DataStream& ledger, std::string_view image) {
    const std::size_t total = image.size();
    // The sizes are compared first, so a ledger that has grown or shrunk is told apart without
    // reading it.
    if (total % nbillRec::kSize != 0 ||
        AccountFiles::count(ledger) * static_cast<std::int64_t>(nbillRec::kSize) != static_cast<std::int64_t>(total))
        return false;
    // Never larger than the image. For an empty image the block is empty too, but the loop below
    // then does not run, so its step of 0 does no harm and two empty ledgers count as equal.
    std::vector<char> block(std::min<std::size_t>(total, kCompareBlock));
    ledger.setPosition(0);
    for (std::size_t at = 0; at < total; at += block.size()) {
        // The last block may be short: an image of 150000 bytes would be compared as 65536, 65536
        // and 18928. Blocks need not end where an entry ends, since only bytes are compared. A
        // short read counts as a difference.
        const std::size_t want = std::min(block.size(), total - at);
        if (ledger.readInto(block.data(), want) != want || std::memcmp(block.data(), image.data() + at, want) != 0)
            return false;
    }
    return true;
}

bool forEachLedgerEntry(std::int32_t customer, const std::function<void(const nbillRec&, std::int64_t)>& visit) {
    std::optional<DataStream> s = AccountFiles::open(customer, false);
    if (!s) return false;
    // One record is reused for the whole scan, so visit must copy what it wants to keep; the
    // reference it gets shows the next entry afterwards.
    nbillRec e;
    RecordFile::scan(*s, nbillRec::kSize, AccountFiles::count(*s), [&](const std::uint8_t* image, std::int64_t i) {
        std::memcpy(e.data(), image, nbillRec::kSize);
        visit(e, i);
        // The scan always runs to the end: visit has no way to stop it, and a visitor that is done
        // must ignore the remaining calls itself.
        return false;
    });
    return true;
}

// ---- line printer --------------------------------------------------------------

bool ReportPager::inRange(int page) const { return page >= g_.firstPage() && page <= g_.lastPage(); }

void ReportPager::numberPage() {
    if (inRange(pnum)) g_.drawString(std::to_string(pnum), 288, 720);
}

// A line at y 696 still fits, one at 697 breaks. Because y is the caller's variable, a break at
// the first column of a row carries the other columns to the new page with it. The finished page
// is numbered before pnum goes up, and the heading is asked for afterwards, since an override such
// as the statement's tests the new page against the range.
void ReportPager::printLine(const std::string& text, int x, int& y) {
    if (y + 24 > 720) {
        numberPage();
        if (inRange(pnum) && pnum < g_.lastPage()) g_.nextPage();
        ++pnum;
        y = continuedHeading();
    }
    if (inRange(pnum)) g_.drawString(text, x, y);
}

// ---- past-due and aging reports -----------------------------------------------

namespace {

// Adds amount to total unless the sum lies beyond what money can hold; then
// names the entry and leaves the totals as they were.
bool addUp(Currency& total, Currency amount, ReportEntries& out, const ReportCustomer& c, std::int64_t entry) {
    if (total.tryAdd(amount)) return true;
    out.tooLarge = tooLargeAmountText(c.number, static_cast<std::size_t>(entry), "the report's totals",
                                      "Nothing was printed.");
    return false;
}

// Every entry of the customers' ledgers in turn, with whether it is dated
// at or before its customer's cut-off (now less the days before interest),
// until a sum is refused.
template <class Visit>
ReportEntries collectEntries(const std::vector<ReportCustomer>& customers, const Date& now, Visit visit) {
    ReportEntries out;
    for (std::size_t k = 0; k < customers.size() && !out.tooLarge; ++k) {
        const ReportCustomer& c = customers[k];
        // Widened before multiplying, as more than 24855 days would overflow 32 bits of seconds.
        // With 30 days the cut-off is now less 2592000, and an entry dated exactly then counts as
        // past due.
        const std::int64_t cutoff = now.totalSeconds() - static_cast<std::int64_t>(c.days) * 86400;
        forEachLedgerEntry(c.number, [&](const nbillRec& e, std::int64_t i) {
            // After a refusal the rest of this ledger is still read but passed over, so the first
            // entry refused is the one named; the outer loop then ends.
            if (!out.tooLarge) visit(out, e, k, i, static_cast<std::int64_t>(e.entryDate()) <= cutoff);
        });
    }
    return out;
}

} // namespace

ReportEntries pastDueEntries(const std::vector<ReportCustomer>& customers, const Date& now) {
    return collectEntries(customers, now, [&](ReportEntries& out, const nbillRec& e, std::size_t k, std::int64_t i,
                                              bool pastDue) {
        if (!isOpenStatus(e.status()) || !pastDue) return;
        // Rounded before it is added, so the total equals the sum of the printed amounts: two dues
        // of 1.005 print as 1.01 each and add up to 2.02, not 2.01.
        const Currency due = centsRounded(e.dueAmount());
        if (addUp(out.total, due, out, customers[k], i)) out.entries.push_back({k, e.invoiceNumber(), e.entryDate(), due});
    });
}

ReportEntries agingEntries(const std::vector<ReportCustomer>& customers, const Date& now) {
    return collectEntries(customers, now, [&](ReportEntries& out, const nbillRec& e, std::size_t k, std::int64_t i,
                                              bool pastDue) {
        // Passed over only when both tests fail: an open entry is listed even with nothing due,
        // and a closed one while something is still due.
        if (!isOpenStatus(e.status()) && e.dueAmount() <= Currency()) return;
        if (!addUp(out.total, e.dueAmount(), out, customers[k], i)) return;
        // Past due is a part of the outstanding total, so the entry has already been added there.
        // A refusal at either sum keeps it off the list.
        if (pastDue && !addUp(out.pastDue, e.dueAmount(), out, customers[k], i)) return;
        out.entries.push_back({k, e.invoiceNumber(), e.entryDate(), e.dueAmount()});
    });
}

int drawPastDue(ui::Graphics& g, const ReportFonts& fonts, const std::vector<ReportCustomer>& customers,
                const ReportEntries& read, std::int64_t fileRecords, const Date& now, const std::string& moneyPattern) {
    ReportPager pager(g);
    fonts.title(g, 18);
    // The title, rule and first line position belong to page 1 and are drawn directly, without the
    // pager's range test.
    if (g.firstPage() > 1) return pager.pnum;  // a range after page 1 draws nothing
    g.drawString("Past Due Report of " + now.shortDate(), 14, 25);
    fonts.body(g, 10);
    g.drawString(std::string(86, '_'), 14, 28);
    int y = 52;
    if (fileRecords == 0) {
        pager.numberPage();
        return pager.pnum;
    }
    for (const ReportEntry& e : read.entries) {
        const ReportCustomer& c = customers[e.customer];
        // Rows start at y 52 and step by 24, so the first page holds 27 of them (52 to 676); the
        // next, at 700, breaks and goes on at 49.
        pager.printLine(std::to_string(c.number), 14, y);
        pager.printLine(c.name, 60, y);
        pager.printLine("Inv.#" + std::to_string(e.invoice), 245, y);
        pager.printLine(Date::fromStored(e.date).shortDate(), 318, y);
        pager.printLine(Format(e.due.toDouble(), moneyPattern), 380, y);
        pager.printLine(c.phone, 440, y);
        y += 24;
    }
    pager.printLine("Total past due: " + Format(read.total.toDouble(), moneyPattern), 100, y);
    // The pager numbers a page only when it leaves it, so the last one is numbered here.
    pager.numberPage();
    return pager.pnum;
}

// The limits are 30, 60 and 90 days in seconds, and each must be exceeded: exactly 30 days is
// still column 0, 45 days gives 1, 100 days gives 3. An entry dated in the future has a negative
// age and falls in column 0.
int agingColumn(std::int64_t age) {
    if (age > 7776000) return 3;
    if (age > 5184000) return 2;
    if (age > 2592000) return 1;
    return 0;
}

int drawAging(ui::Graphics& g, const ReportFonts& fonts, const std::vector<ReportCustomer>& customers,
              const ReportEntries& read, std::int64_t fileRecords, const Date& now, const std::string& moneyPattern) {
    // Indexed by agingColumn; the positions match the last four headings below.
    static const int columnX[4] = {300, 360, 420, 480};
    ReportPager pager(g);
    fonts.title(g, 18);
    if (g.firstPage() > 1) return pager.pnum;
    g.drawString("Account Aging Report of " + now.shortDate(), 14, 25);
    fonts.body(g, 10, "Courier");
    g.drawString(std::string(86, '_'), 14, 28);
    const std::pair<const char*, int> heads[] = {{"Acct#", 14},   {"Company Name", 50}, {"Inv#", 195},
                                                 {"Date", 235},   {"Current", 300},     {"< 30", 360},
                                                 {"30-60", 420},  {"Over 60", 480}};
    for (const auto& [text, x] : heads) g.drawString(text, x, 46);
    g.drawString(std::string(86, '_'), 14, 52);
    int y = 76;
    if (fileRecords == 0) {
        pager.numberPage();
        return pager.pnum;
    }
    for (const ReportEntry& e : read.entries) {
        const ReportCustomer& c = customers[e.customer];
        const int col = agingColumn(now.totalSeconds() - static_cast<std::int64_t>(e.date));
        pager.printLine(std::to_string(c.number), 14, y);
        pager.printLine(c.name, 50, y);
        pager.printLine(std::to_string(e.invoice), 195, y);
        pager.printLine(Date::fromStored(e.date).shortDate(), 235, y);
        pager.printLine(Format(e.due.toDouble(), "-######0.00"), columnX[col], y);
        y += 24;
    }
    // This total follows each customer's days before interest, not the age columns. With 10 days,
    // an entry 20 days old stands under Current and is still counted here.
    pager.printLine("Total past due: " + Format(read.pastDue.toDouble(), moneyPattern), 14, y);
    pager.printLine("Total outstanding: " + Format(read.total.toDouble(), moneyPattern), 200, y);
    pager.numberPage();
    return pager.pnum;
}

// ---- deposit list ---------------------------------------------------------------

void drawDepositList(ui::Graphics& g, const ReportFonts& fonts, const BoundedArray<payRec, 41>& payments,
                     const Date& today) {
    fonts.title(g, 18);
    g.drawString("Deposit of " + today.shortDate(), 14, 25);
    fonts.body(g, 10);
    g.drawString(std::string(88, '_'), 14, 40);
    int L = 2;
    // A line that would pass the foot goes to a new page, under the rule.
    auto place = [&]() {
        // Row L lies at 40 + 12 * L, so a page runs from row 2 at y 64 to row 56 at y 712; row 57
        // would lie at 724. The function only finds the row, and the caller advances L.
        if (40 + 12 * L > 720) {
            g.nextPage();
            g.drawString(std::string(88, '_'), 14, 40);
            L = 2;
        }
        return 40 + 12 * L;
    };
    Currency total;
    // Payments are used from index 1 to 40; element 0 is not read.
    for (int j = 1; j <= 40; ++j) {
        const payRec& p = payments[j];
        // Written as a negation so that an amount that is not a number is skipped as well.
        if (!(p.amount() > 0)) continue;
        const Currency amount = Currency::fromDouble(p.amount());
        std::string payer = p.payer();
        if (payer.size() > 30) payer.resize(30);
        int y = place();
        g.drawString(payer, 14, y);
        g.drawString(Format(amount.toDouble(), "-######0.00"), 240, y);
        for (int k = 0; k <= 9; ++k) {
            if (p.lineLen(k) <= 2) continue;
            // The first printed text line shares the row of the payer and amount, so a cheque with
            // three such lines takes three rows. Asking again for each line lets a cheque continue
            // on the next page.
            y = place();
            g.drawString(p.line(k), 320, y);
            ++L;
        }
        total += amount;
    }
    g.drawString("------------", 235, place());
    ++L;
    g.drawString(Format(total.toDouble(), "-######0.00"), 240, place());
}

std::unique_ptr<ui::Graphics> openReportJob(App& app) {
    // Made on first use and kept in the application, so later jobs open with the same setup
    // object.
    if (!app.reportPrinter) app.reportPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& setup = *app.reportPrinter;
    if (!ui::PageSetupDialog(setup)) return nullptr;
    // Stored before the print dialog opens, so a changed page setup is kept even when printing is
    // then cancelled.
    if (setup.setupString() != setupStringOf(app.ReportSettings)) app.ReportSettings = setupTextOf(setup.setupString());
    return ui::OpenPrinterDialog(&setup);
}

bool printDepositList(App& app) {
    std::unique_ptr<ui::Graphics> g = openReportJob(app);
    if (!g) return true;
    drawDepositList(*g, ReportFonts::of(app), app.depositPayments, Date::now());
    g->finish();
    return false;
}

} // namespace kb
