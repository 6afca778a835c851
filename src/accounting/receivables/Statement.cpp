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

// The entry of an interest charge on invoice chargedOn, dated at the period
// end; its own invoice number is given when it is written.
nbillRec interestEntry(std::int32_t chargedOn, std::int64_t periodEnd, Currency amount) {
    nbillRec e;
    clearInvoice(e);
    e.set_entryDate(static_cast<std::uint32_t>(periodEnd));
    setEntryStatus(e, "N");
    e.set_poNumber("INTEREST");
    e.set_lineDesc(0, interestMark(chargedOn));
    e.set_lineQty(0, 1);
    e.set_amount(amount);
    e.set_taxCode(1, 1);
    e.set_taxCode(2, 13);
    return e;
}

// Appends one interest entry to the ledger as one posting; its balance
// continues from the ledger's last entry as it is now. The written entry, or
// nothing when it could not be written (the user has been told).
std::optional<nbillRec> appendInterest(std::int32_t customer, nbillRec entry, std::int32_t chargedOn) {
    const auto path = AccountFiles::file(customer);
    std::string tooLarge;
    {
        Posting posting("Interest entry " + std::to_string(entry.invoiceNumber()) + " of customer " +
                        std::to_string(customer));
        if (!posting.lock({path})) return std::nullopt;
        DataStream& s = posting.file(path);
        const std::int64_t n = AccountFiles::count(s);
        nbillRec prev;
        if (n > 0) readAccountRec(s, prev, static_cast<std::int32_t>(n - 1));
        if (const std::optional<Currency> balance = Currency::checkedAdd(n > 0 ? prev.balance() : Currency(),
                                                                         entry.amount())) {
            entry.set_balance(*balance);
            posting.writeRecord(path, entry, n);
            if (!posting.commit()) return std::nullopt;
            return entry;
        }
        tooLarge = tooLargeBalanceText(customer, static_cast<std::size_t>(n - 1), prev.invoiceNumber(),
                                       "No interest was charged on invoice " + std::to_string(chargedOn) + ".");
    }
    // Told once the ledger is let go again.
    notifier().MsgBox(tooLarge, msg::kCaution, "Important");
    return std::nullopt;
}

// One line of a statement's list, or the space after an open invoice and
// its interest charges.
struct StatementLine {
    enum Kind : std::uint8_t { Payment, Paid, Open, Interest, Space };
    Kind kind = Space;
    int column = 0;
    std::int32_t invoice = 0;
    std::int64_t date = 0;
    Currency amount;
};

// An interest charge the statement makes now, on the open invoice at
// invoiceEntry.
struct NewCharge {
    std::size_t invoiceEntry = 0;
    Currency amount;
};

// Everything a statement shows, added up before any of it is drawn: a sum
// a damaged entry leaves beyond what money can hold refuses the statement
// before it has printed anything.
struct StatementPlan {
    std::vector<StatementLine> lines;
    Currency totals[3];
    Currency balance;  // as of the period end, with the charges made after it
    Currency current;  // of the whole ledger, as it stands now
    std::vector<NewCharge> charges;
    std::optional<std::size_t> tooLarge;  // the ledger entry whose amount no sum could hold
};

// Lays out the statement of ledger. With charging, the interest due now on
// each overdue invoice is planned as a new charge (none is written) and
// counted in every sum as if it were in the ledger, so the sums checked here
// are the sums the statement prints once the charges are made. balanceAtEnd
// is the balance of the entries dated up to the period end.
StatementPlan planStatement(std::vector<nbillRec>& ledger, Currency balanceAtEnd, const ncompanyRec& customer,
                            const StatementOptions& options, const StatementPeriod& period, bool charging) {
    StatementPlan plan;
    const std::size_t stored = ledger.size();
    // The entry a refused sum names: a charge only planned names the invoice
    // it is charged on.
    auto refuse = [&](std::size_t place, std::size_t invoiceEntry) {
        plan.tooLarge = place < stored ? place : invoiceEntry;
        return plan;
    };
    // The charges are found in one pass over the ledger, not one per
    // overdue invoice; a charge planned below joins them.
    InterestCharges charges(ledger);
    Currency addition;
    std::size_t additionEntry = 0;
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        const nbillRec& e = ledger[i];
        const std::int64_t date = e.entryDate();
        const std::string status = entryStatus(e);
        if (!(date >= period.start || !isPaidStatus(status))) continue;
        if (!(date <= period.end && !equalsText(e.poNumber(), "INTEREST"))) continue;
        if (isPaymentStatus(status)) {
            if (date >= period.start) plan.lines.push_back({StatementLine::Payment, 0, 0, date, e.amount()});
            continue;
        }
        if (isPaidStatus(status)) {
            if (!options.onlyUnpaid)
                plan.lines.push_back({StatementLine::Paid, 0, e.invoiceNumber(), date, e.amount()});
            continue;
        }
        if (!isOpenStatus(status)) continue;
        const int col = statementColumn(date, period.end);
        plan.lines.push_back({StatementLine::Open, col, e.invoiceNumber(), date, e.dueAmount()});
        if (!plan.totals[col].tryAdd(e.dueAmount())) return refuse(i, i);
        if (date < period.end - static_cast<std::int64_t>(customer.daysBeforeInterest()) * 86400) {
            const std::int32_t invoice = e.invoiceNumber();
            Currency already;
            for (const std::size_t q : charges.after(invoice, i)) {
                const nbillRec& charge = ledger[q];
                plan.lines.push_back({StatementLine::Interest, col, charge.invoiceNumber(),
                                      static_cast<std::int64_t>(charge.entryDate()), charge.amount()});
                if (!plan.totals[col].tryAdd(charge.amount()) || !already.tryAdd(charge.amount()))
                    return refuse(q, i);
                if (static_cast<std::int64_t>(charge.entryDate()) > period.end) {
                    if (!addition.tryAdd(charge.amount())) return refuse(q, i);
                    additionEntry = q;
                }
            }
            const double due = interestCharge(ledger[i], customer, period.end, already.toDouble());
            if (charging && due > 0.99) {
                // Stored to the cent, so balances never carry a fraction of one.
                const Currency amount = centsRounded(Currency::fromDouble(due));
                plan.charges.push_back({i, amount});
                // Listed under its invoice from here on, like a charge made
                // on an earlier statement.
                ledger.push_back(interestEntry(invoice, period.end, amount));
                charges.add(ledger.back(), ledger.size() - 1);
                plan.lines.push_back({StatementLine::Interest, col, 0, period.end, amount});
                if (!plan.totals[col].tryAdd(amount) || !addition.tryAdd(amount)) return refuse(i, i);
                additionEntry = i;
            }
        }
        plan.lines.push_back({});
    }
    const std::optional<Currency> balance = Currency::checkedAdd(balanceAtEnd, addition);
    if (!balance) return refuse(additionEntry, additionEntry);
    plan.balance = *balance;
    if (options.onlyUnpaid) {
        for (std::size_t k = 0; k < ledger.size(); ++k) {
            const std::optional<Currency> next = checkedBalanceAfter(plan.current, ledger[k]);
            if (!next) return refuse(k, k);
            plan.current = *next;
        }
    }
    return plan;
}

// Writes the charges a plan made, each as one posting with a number of its
// own, and appends them to ledger; what could not be written is left out
// (the user has been told).
void makeCharges(AppState& state, std::int32_t customer, const StatementPlan& plan, std::vector<nbillRec>& ledger,
                 const StatementPeriod& period) {
    for (const NewCharge& c : plan.charges) {
        if (!nextInvoiceNumber(state)) continue;
        const std::int32_t chargedOn = ledger[c.invoiceEntry].invoiceNumber();
        nbillRec ni = interestEntry(chargedOn, period.end, c.amount);
        ni.set_invoiceNumber(state.invoice.invoiceNumber());
        if (std::optional<nbillRec> written = appendInterest(customer, ni, chargedOn)) ledger.push_back(*written);
    }
}

} // namespace

StatementOutcome oneCustStatement(AppState& state, ui::Graphics& g, const ReportFonts& fonts,
                                  const ncompanyRec& customer, const StatementOptions& options, const Date& now,
                                  std::int32_t& statementPrinted, const ui::Picture& header, double pageWidth) {
    const std::int32_t number = customer.number();
    const StatementPeriod period = statementPeriod(now, options.thisMonth);
    // The ledger as the sort left it under its lock: what another
    // workstation appends after that is on the next statement, as it would
    // be had it come a moment later.
    std::optional<std::vector<nbillRec>> sorted;
    if (!sortLedger(number, &sorted)) return StatementOutcome::NotDrawn;
    // No ledger at all: a customer who was never invoiced owes nothing.
    if (!sorted) return StatementOutcome::NothingOwed;
    std::vector<nbillRec> ledger = std::move(*sorted);
    auto refuse = [&](std::size_t entry) {
        notifier().MsgBox(tooLargeAmountText(number, entry, "the statement's totals",
                                             "No statement was printed for this customer.",
                                             ledger[entry].invoiceNumber()),
                          msg::kCaution, "Important");
        return StatementOutcome::NotDrawn;
    };
    // Balances are sums of the signed amounts: stored running balances may
    // belong to another order of the entries.
    std::optional<std::size_t> balanceRefused;
    auto balanceAtEnd = [&] {
        Currency balance;
        for (std::size_t k = 0; k < ledger.size() && !balanceRefused; ++k) {
            if (static_cast<std::int64_t>(ledger[k].entryDate()) > period.end) continue;
            if (const std::optional<Currency> next = checkedBalanceAfter(balance, ledger[k])) balance = *next;
            else balanceRefused = k;
        }
        return balance;
    };
    const Currency owed = balanceAtEnd();
    if (balanceRefused) return refuse(*balanceRefused);
    if (ledger.empty() || owed == Currency()) return StatementOutcome::NothingOwed;

    const std::size_t stored = ledger.size();
    StatementPlan plan = planStatement(ledger, owed, customer, options, period, options.interest);
    if (plan.tooLarge) return refuse(*plan.tooLarge);
    if (!plan.charges.empty()) {
        // The sums held with every charge counted; the statement lists the
        // charges as written, with their numbers, and its balance holds them
        // (they are dated at the period end).
        ledger.resize(stored);
        makeCharges(state, number, plan, ledger, period);
        const Currency withCharges = balanceAtEnd();
        if (balanceRefused) return refuse(*balanceRefused);
        plan = planStatement(ledger, withCharges, customer, options, period, false);
        if (plan.tooLarge) return refuse(*plan.tooLarge);
    }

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

    for (const StatementLine& line : plan.lines) {
        if (line.kind == StatementLine::Space) {
            y += 12;
            continue;
        }
        std::string invoice, amount = amountText(line.amount);
        switch (line.kind) {
        case StatementLine::Payment: invoice = "Payment "; amount += "-"; break;
        case StatementLine::Paid: invoice = std::to_string(line.invoice); amount += " PD"; break;
        case StatementLine::Interest: invoice = std::to_string(line.invoice) + " INT"; break;
        default: invoice = std::to_string(line.invoice); break;
        }
        y += 12;
        pager.printLine(Date::fromSeconds(line.date).shortDate(), 50, y);
        pager.printLine(invoice, 130, y);
        pager.printLine(amount, kColumnX[line.column], y);
    }
    y += 12;
    pager.printLine("TOTALS:", 60, y);
    for (int c = 0; c < 3; ++c) pager.printLine(amountText(plan.totals[c]), kColumnX[c], y);
    y += 12;
    pager.printLine(std::string(69, '-'), 50, y);
    y += 12;
    pager.printLine("Balance (as of " + Date::fromSeconds(period.shownEnd).shortDate() + ")", 60, y);
    pager.printLine(amountText(plan.balance), 350, y);
    if (options.onlyUnpaid) {
        y += 24;
        pager.printLine("Current Balance as of " + now.shortDate(), 60, y);
        pager.printLine(amountText(plan.current), 350, y);
    }
    // The last page's number, like every other, only on a page in the range.
    pager.numberPage();
    return StatementOutcome::Drawn;
}

} // namespace kb
