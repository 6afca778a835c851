#include "accounting/receivables/Statement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numeric>
#include <span>
#include <string_view>
#include <unordered_map>

#include "accounting/receivables/Deposit.h"
#include "accounting/receivables/LedgerEntry.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/TextFormat.h"
#include "records/store/RecordFields.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"
#include "records/store/Posting.h"

namespace kb {

bool planLedgerSort(std::int32_t customer, Posting& posting, std::string* tooLarge,
                    std::optional<std::vector<nbillRec>>* sortedOut) {
    const auto path = AccountFiles::file(customer);
    // A customer without a ledger has nothing to sort: none is made for him
    // (a statement run would otherwise leave one for every customer).
    std::error_code ec;
    if (!std::filesystem::exists(path, ec) && !ec) return true;
    if (!posting.lock({path})) return false;
    std::vector<nbillRec> ledger = readLedger(posting.file(path));
    // The date order was refused and never written: the entry is named
    // where it stands in the ledger, as the ledger window numbers it.
    auto refuse = [&](std::size_t place) {
        if (tooLarge)
            *tooLarge = tooLargeBalanceText(customer, place, ledger[place].invoiceNumber(),
                                            "The ledger was left as it was and no statement was printed for this "
                                            "customer.");
        return false;
    };
    // The entries that change, as one run: the posting record holds the old
    // and the new image, so a stop half way is completed at the next start.
    auto write = [&](const std::vector<nbillRec>& entries, std::size_t lo, std::size_t hi) {
        std::string image;
        image.reserve((hi - lo + 1) * nbillRec::kSize);
        for (std::size_t i = lo; i <= hi; ++i)
            image.append(reinterpret_cast<const char*>(entries[i].data()), nbillRec::kSize);
        posting.write(path, static_cast<std::int64_t>(lo * nbillRec::kSize), std::move(image));
    };
    // Each running balance follows the entries before it, so a new order
    // needs new balances: written with the order, every later writer (an
    // invoice, a payment, an interest charge) starts from the right figure.
    // A ledger whose balances are already off is mended the same way.
    const auto byDate = [](const nbillRec& a, const nbillRec& b) { return a.entryDate() < b.entryDate(); };
    if (std::is_sorted(ledger.begin(), ledger.end(), byDate)) {
        // Already in order, as every statement leaves it: only balances can
        // change, and they are set in place.
        const BalanceRun run = recomputeBalances(ledger);
        if (run.tooLarge) return refuse(*run.tooLarge);
        if (!run.changed.empty()) write(ledger, run.changed.front(), run.changed.back());
        if (sortedOut) *sortedOut = std::move(ledger);
        return true;
    }
    std::vector<std::size_t> order(ledger.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return byDate(ledger[a], ledger[b]); });
    std::vector<nbillRec> sorted;
    sorted.reserve(ledger.size());
    for (std::size_t i : order) sorted.push_back(ledger[i]);
    if (const BalanceRun run = recomputeBalances(sorted); run.tooLarge) return refuse(order[*run.tooLarge]);
    std::size_t lo = 0, hi = 0;
    bool changes = false;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (std::memcmp(sorted[i].data(), ledger[i].data(), nbillRec::kSize) == 0) continue;
        if (!changes) lo = i;
        hi = i;
        changes = true;
    }
    if (changes) write(sorted, lo, hi);
    if (sortedOut) *sortedOut = std::move(sorted);
    return true;
}

bool sortLedger(std::int32_t customer, std::optional<std::vector<nbillRec>>* sorted) {
    std::string tooLarge;
    {
        Posting posting("Ledger of customer " + std::to_string(customer) + " in date order");
        if (planLedgerSort(customer, posting, &tooLarge, sorted)) return !posting.hasSteps() || posting.commit();
    }
    // Told once the ledger is let go again.
    if (!tooLarge.empty()) notifier().MsgBox(tooLarge, msg::kCaution, "Important");
    return false;
}

StatementPeriod statementPeriod(const Date& now, bool thisMonth) {
    StatementPeriod p;
    if (thisMonth) {
        p.start = Date::fromParts(now.year(), now.month(), 1, 0, 0, 1).totalSeconds();
        p.end = now.totalSeconds();
        p.shownEnd = p.end - 2;
    } else {
        p.start = Date::fromParts(now.year(), now.month() - 1, 1, 0, 0, 1).totalSeconds();
        p.end = Date::fromParts(now.year(), now.month(), 1, 0, 0, 1).totalSeconds() - 2;
        p.shownEnd = p.end;
    }
    return p;
}

int statementColumn(std::int64_t entryDate, std::int64_t periodEnd) {
    if (entryDate < periodEnd - 5184000) return 2;
    if (entryDate < periodEnd - 2592000) return 1;
    return 0;
}

double interestCharge(const nbillRec& invoice, const ncompanyRec& customer, std::int64_t periodEnd,
                      double alreadyCharged, bool* dueAfterEnd) {
    const std::int64_t d =
        static_cast<std::int64_t>(invoice.entryDate()) + static_cast<std::int64_t>(customer.daysDue()) * 86400 - periodEnd;
    if (dueAfterEnd) *dueAfterEnd = d > 0;
    if (d > 0) return 0.0;
    const auto months = static_cast<double>(-d / 2592000 + 1);
    const double due = months * (customer.interestRate() / 10.0) * invoice.dueAmount().toDouble() / 100.0;
    return due - alreadyCharged;
}

int StatementPager::continuedHeading() {
    ui::Graphics& g = graphics();
    // The heading is laid out for skipped pages too, so their lines fall
    // where a printed page's would.
    if (inRange(pnum)) {
        fonts_.title(g, 18);
        g.drawString("Statement Continued", 75, 73);
        fonts_.body(g, 12);
        g.drawString("Pastdue", 350, 109);
        g.drawString("Pastdue", 476, 109);
        g.drawString("Date", 53, 121);
        g.drawString("Invoice", 119, 121);
        g.drawString("Current", 224, 121);
        g.drawString("1-30", 365, 121);
        g.drawString("over 30", 476, 121);
        g.drawString(std::string(69, '_'), 50, 133);
    }
    return 157;
}

namespace {

constexpr int kColumnX[3] = {224, 350, 476};

// The first line of an interest entry, followed by the number of the
// invoice it is charged on.
constexpr std::string_view kInterestMark = "Interest on invoice ";

std::string interestMark(std::int32_t invoice) { return std::string(kInterestMark) + std::to_string(invoice); }

// The invoice an entry's first line names as an interest charge: the line
// is the mark of that invoice, letter case aside, exactly as a statement
// compares it. Read from the stored bytes, so a ledger is looked through
// without decoding every entry's text: a line the mark could equal is plain
// ASCII, which Mac Roman stores as it is.
std::optional<std::int32_t> chargedInvoice(const nbillRec& e) {
    static constexpr FieldDesc kLine = recordField<nbillRec>("lineDesc");
    const std::string_view line = imageText(e.data(), kLine);
    if (line.size() <= kInterestMark.size()) return std::nullopt;
    for (std::size_t k = 0; k < kInterestMark.size(); ++k) {
        const auto b = static_cast<unsigned char>(line[k]);
        const auto want = static_cast<unsigned char>(kInterestMark[k]);
        if (b != want && !(b >= 'A' && b <= 'Z' && b + 32 == want) && !(b >= 'a' && b <= 'z' && b - 32 == want))
            return std::nullopt;
    }
    const std::string_view number = line.substr(kInterestMark.size());
    std::int32_t invoice = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), invoice);
    // Only the number as a mark writes it ("7", never "07" or "+7").
    if (ec != std::errc() || end != number.data() + number.size() || std::to_string(invoice) != number)
        return std::nullopt;
    return invoice;
}

// Where each invoice's interest charges stand in a ledger, in ledger order.
class InterestCharges {
public:
    explicit InterestCharges(const std::vector<nbillRec>& ledger) {
        for (std::size_t q = 0; q < ledger.size(); ++q) add(ledger[q], q);
    }
    void add(const nbillRec& e, std::size_t place) {
        if (const std::optional<std::int32_t> invoice = chargedInvoice(e)) places_[*invoice].push_back(place);
    }
    // The places of the charges on the invoice that lie after place.
    std::span<const std::size_t> after(std::int32_t invoice, std::size_t place) const {
        const auto it = places_.find(invoice);
        if (it == places_.end()) return {};
        const std::vector<std::size_t>& v = it->second;
        return {std::upper_bound(v.begin(), v.end(), place), v.end()};
    }

private:
    std::unordered_map<std::int32_t, std::vector<std::size_t>> places_;
};

// Appends one interest entry to the ledger as one posting; its balance
// continues from the ledger's last entry as it is now. The written entry, or
// nothing when it could not be written (the user has been told).
std::optional<nbillRec> appendInterest(std::int32_t customer, nbillRec entry) {
    const auto path = AccountFiles::file(customer);
    Posting posting("Interest entry " + std::to_string(entry.invoiceNumber()) + " of customer " + std::to_string(customer));
    if (!posting.lock({path})) return std::nullopt;
    DataStream& s = posting.file(path);
    const std::int64_t n = AccountFiles::count(s);
    Currency last;
    if (n > 0) {
        nbillRec prev;
        readAccountRec(s, prev, static_cast<std::int32_t>(n - 1));
        last = prev.balance();
    }
    entry.set_balance(last + entry.amount());
    posting.writeRecord(path, entry, n);
    if (!posting.commit()) return std::nullopt;
    return entry;
}

} // namespace

bool oneCustStatement(AppState& state, ui::Graphics& g, const ReportFonts& fonts, const ncompanyRec& customer,
                      const StatementOptions& options, const Date& now, std::int32_t& statementPrinted,
                      const ui::Picture& header, double pageWidth) {
    const std::int32_t number = customer.number();
    const StatementPeriod period = statementPeriod(now, options.thisMonth);
    // The ledger as the sort left it under its lock: what another
    // workstation appends after that is on the next statement, as it would
    // be had it come a moment later.
    std::optional<std::vector<nbillRec>> sorted;
    if (!sortLedger(number, &sorted)) return false;
    std::vector<nbillRec> ledger;
    if (sorted) {
        ledger = std::move(*sorted);
    } else {
        std::optional<DataStream> s = AccountFiles::open(number, false);
        if (!s) return false;
        ledger = readLedger(*s);
    }
    // Balances are sums of the signed amounts: stored running balances may
    // belong to another order of the entries.
    Currency balanceAtEnd;
    for (const nbillRec& e : ledger)
        if (static_cast<std::int64_t>(e.entryDate()) <= period.end) balanceAtEnd = balanceAfter(balanceAtEnd, e);
    if (ledger.empty() || balanceAtEnd == Currency()) return false;

    const std::string money = formatMoney(state, 7, true);
    auto amountText = [&](Currency c) { return Format(c.toDouble(), money); };
    StatementPager pager(g, fonts);
    fonts.body(g, 12);
    if (statementPrinted == 1) g.nextPage();
    statementPrinted = 1;
    g.setTextSize(12);
    if (!header.isNull() && header.width() > 0 && pager.inRange(1)) {
        const auto w = static_cast<std::int64_t>(pageWidth);
        const std::int64_t h = static_cast<std::int64_t>(header.height()) * w / header.width();
        g.drawPicture(header, 0, 0, static_cast<double>(w), static_cast<double>(h));
    }
    int y = 135;
    pager.printLine(now.shortDate(), 59, y);
    y += 40;
    pager.printLine(customer.company(0), 59, y);
    pager.printLine("Customer # " + std::to_string(number), 427, y);
    y += 12;
    pager.printLine(customer.addressLine1(0), 59, y);
    y += 12;
    const bool line2 = customer.addressLine2(0).size() >= 3;
    if (line2) {
        pager.printLine(customer.addressLine2(0), 59, y);
        y += 12;
    }
    pager.printLine(customer.city(0) + ", " + customer.st(0) + " " + customer.zip(0), 59, y);
    y += line2 ? 24 : 36;
    pager.printLine("Ph. " + customer.phone(0) + "  Fax " + customer.fax(0), 59, y);
    fonts.title(g, 18);
    y += 48;
    pager.printLine("Statement for " + Date::fromSeconds(period.start).shortDate() + " to " +
                        Date::fromSeconds(period.shownEnd).shortDate(),
                    75, y);
    if (options.onlyUnpaid) {
        fonts.title(g, 12);
        y += 18;
        pager.printLine("(Showing only unpaid invoices and payments)", 75, y);
    }
    fonts.body(g, 12);
    y += 36;
    pager.printLine("Pastdue", 350, y);
    pager.printLine("Pastdue", 476, y);
    y += 12;
    pager.printLine("Date", 53, y);
    pager.printLine("Invoice", 130, y);
    pager.printLine("Current", 224, y);
    pager.printLine("1-30", 362, y);
    pager.printLine("over 30", 476, y);
    y += 12;
    pager.printLine(std::string(69, '_'), 50, y);
    y += 12;

    // The charges are found in one pass over the ledger, not one per
    // overdue invoice; a charge appended below joins them.
    InterestCharges charges(ledger);
    Currency totals[3];
    Currency addition;
    auto row = [&](std::int64_t date, const std::string& inv, const std::string& amount, int x) {
        y += 12;
        pager.printLine(Date::fromSeconds(date).shortDate(), 50, y);
        pager.printLine(inv, 130, y);
        pager.printLine(amount, x, y);
    };
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const nbillRec e = ledger[i];  // the ledger grows while it is listed
        const std::int64_t date = e.entryDate();
        const std::string status = entryStatus(e);
        if (!(date >= period.start || !isPaidStatus(status))) continue;
        if (!(date <= period.end && !equalsText(e.poNumber(), "INTEREST"))) continue;
        if (isPaymentStatus(status)) {
            if (date >= period.start) row(date, "Payment ", amountText(e.amount()) + "-", kColumnX[0]);
            continue;
        }
        if (isPaidStatus(status)) {
            if (!options.onlyUnpaid) row(date, std::to_string(e.invoiceNumber()), amountText(e.amount()) + " PD", kColumnX[0]);
            continue;
        }
        if (!isOpenStatus(status)) continue;
        const int col = statementColumn(date, period.end);
        row(date, std::to_string(e.invoiceNumber()), amountText(e.dueAmount()), kColumnX[col]);
        totals[col] += e.dueAmount();
        if (date < period.end - static_cast<std::int64_t>(customer.daysBeforeInterest()) * 86400) {
            Currency already;
            for (const std::size_t q : charges.after(e.invoiceNumber(), i)) {
                const nbillRec& charge = ledger[q];
                row(charge.entryDate(), std::to_string(charge.invoiceNumber()) + " INT", amountText(charge.amount()),
                    kColumnX[col]);
                totals[col] += charge.amount();
                already += charge.amount();
                if (static_cast<std::int64_t>(charge.entryDate()) > period.end) addition += charge.amount();
            }
            const double charge = interestCharge(e, customer, period.end, already.toDouble());
            if (charge > 0.99 && options.interest && nextInvoiceNumber(state)) {
                nbillRec ni;
                clearInvoice(ni);
                ni.set_entryDate(static_cast<std::uint32_t>(period.end));
                ni.set_invoiceNumber(state.invoice.invoiceNumber());
                setEntryStatus(ni, "N");
                ni.set_poNumber("INTEREST");
                ni.set_lineDesc(0, interestMark(e.invoiceNumber()));
                ni.set_lineQty(0, 1);
                // Stored to the cent, so balances never carry a fraction of one.
                ni.set_amount(centsRounded(Currency::fromDouble(charge)));
                ni.set_taxCode(1, 1);
                ni.set_taxCode(2, 13);
                if (std::optional<nbillRec> written = appendInterest(number, ni)) {
                    ledger.push_back(*written);
                    charges.add(ledger.back(), ledger.size() - 1);
                    row(period.end, std::to_string(written->invoiceNumber()) + " INT", amountText(written->amount()),
                        kColumnX[col]);
                    totals[col] += written->amount();
                    addition += written->amount();
                }
            }
        }
        y += 12;
    }
    y += 12;
    pager.printLine("TOTALS:", 60, y);
    for (int c = 0; c < 3; ++c) pager.printLine(amountText(totals[c]), kColumnX[c], y);
    y += 12;
    pager.printLine(std::string(69, '-'), 50, y);
    y += 12;
    pager.printLine("Balance (as of " + Date::fromSeconds(period.shownEnd).shortDate() + ")", 60, y);
    pager.printLine(amountText(balanceAtEnd + addition), 350, y);
    if (options.onlyUnpaid) {
        Currency current;
        for (const nbillRec& e : ledger) current = balanceAfter(current, e);
        y += 24;
        pager.printLine("Current Balance as of " + now.shortDate(), 60, y);
        pager.printLine(amountText(current), 350, y);
    }
    // The last page's number, like every other, only on a page in the range.
    pager.numberPage();
    return true;
}

} // namespace kb
