/*
 * Checks a customer's cheque against the ledger and works out the ledger entries that its payment
 * changes or adds. checkCheque fills the cheque's rows in the application state, and the other
 * functions read those rows, so it has to run first. planChequePosting computes the result on a
 * copy of the ledger; it serves the check as a trial run and planCheque as the source of what is
 * written. Amounts are handled as whole cents, summed in 64 bits and tested before they go into
 * the 32-bit fields of a cheque.
 */
#include "accounting/receivables/Deposit.h"

#include <cstdlib>
#include <limits>

#include "accounting/invoicing/InvoiceMoney.h"
#include "accounting/receivables/LedgerEntry.h"
#include "accounting/receivables/ReceivablesReports.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Posting.h"

namespace kb {

namespace {

constexpr std::size_t kLineWidth = 49;

std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

// Zero marks an unused slot and becomes empty text; chequeLines relies on this to see whether a
// slot is filled.
std::string numberText(std::int32_t v) { return v == 0 ? std::string() : std::to_string(v); }

// The newest entry carrying the number, or -1.
std::int64_t newestWithNumber(const std::vector<nbillRec>& ledger, std::int32_t number) {
    // The signed counter lets the loop end below 0, so an empty ledger gives -1.
    for (std::int64_t i = static_cast<std::int64_t>(ledger.size()) - 1; i >= 0; --i)
        if (ledger[static_cast<std::size_t>(i)].invoiceNumber() == number) return i;
    return -1;
}

// Empty parts still get their separating space: "501", "" and "" give "501" followed by two
// spaces.
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) out += ' ';
        out += parts[i];
    }
    return out;
}

void setLines(nbillRec& e, const std::array<std::string, 10>& lines) {
    for (int i = 0; i < 10; ++i) e.set_lineDesc(i, cut(lines[static_cast<std::size_t>(i)], kLineWidth));
}

std::string centsText(std::int64_t cents) { return moneyText(Currency::fromCents(cents), "-######0.00"); }

// Why a cheque is refused: what does not fit (as a figure), and what fits.
std::string beyondChequeText(const std::string& what, const std::string& figure) {
    return what + ", " + figure + ", does not fit a payment, which holds " +
           centsText(std::numeric_limits<std::int32_t>::min()) + " to " +
           centsText(std::numeric_limits<std::int32_t>::max()) + ". Nothing of this payment was kept.";
}
std::string beyondChequeText(const std::string& what, std::int64_t cents) {
    return beyondChequeText(what, centsText(cents));
}

// Why cheque c cannot be applied to its payer's ledger: the entry an amount
// of the payment cannot be added to or taken from, and its invoice.
std::string beyondLedgerText(const AppState& state, int c, const std::vector<nbillRec>& ledger, std::size_t entry,
                             const std::string& whatNotDone) {
    return tooLargeAmountText(state.lateInvoices(c, 1).customer(), entry, "this payment", whatNotDone,
                              ledger[entry].invoiceNumber());
}

// A refused cheque keeps nothing of its check: no amount, no lines.
ChequeCheck tooLarge(AppState& state, int c, std::string why) {
    // With the amount at 0, postCheque later finds nothing to post for this cheque.
    clearChequeLines(state, c);
    state.lateInvoices(c, 1).set_amountCents(0);
    ChequeCheck out;
    out.result = ChequeCheck::TooLarge;
    out.problem = std::move(why);
    return out;
}

} // namespace

// In money, the range is -21,474,836.48 to 21,474,836.47. Call this before narrowing a sum of
// cents to 32 bits.
bool fitsChequeField(std::int64_t cents) {
    return cents >= std::numeric_limits<std::int32_t>::min() && cents <= std::numeric_limits<std::int32_t>::max();
}

TypedValue<std::int32_t> typedWholeNumber(const std::string& text) {
    const double v = typedNumber(text);
    // The limits lie one beyond the 32-bit range because the cast drops the fraction: 2147483647.9
    // still becomes 2147483647. Written as a negated test, it also refuses a value that is not a
    // number, since every comparison with one is false.
    if (!(v > -2147483649.0 && v < 2147483648.0)) return {std::nullopt, true};
    return {static_cast<std::int32_t>(v)};
}

// A number beyond the range becomes 0, which checkCheque treats like an empty row.
std::int32_t wholeNumberOf(const std::string& text) { return typedWholeNumber(text).value.value_or(0); }

// Rows and their charge columns both count from 1 to 20. The customer, company, cheque number and
// amount of the cheque are left as they are.
void clearChequeLines(AppState& state, int c) {
    for (int r = 1; r <= 20; ++r) {
        lateinvRec& e = state.lateInvoices(c, r);
        e.set_invoiceNo(0);
        e.set_invoiceJ(0);
        for (int k = 1; k <= 20; ++k) {
            e.set_invoice(k, 0);
            e.set_paid(k, 0);
        }
    }
}

std::string entryStatus(const nbillRec& e) { return e.statusLen() >= 1 ? e.status() : std::string(); }

// The length has to be set with the letter, because entryStatus reports no status while the length
// is 0.
void setEntryStatus(nbillRec& e, const char* letter) {
    e.set_status(letter);
    e.set_statusLen(1);
}

// Goes through the typed invoice numbers, finds the newest ledger entry for each and adds up what
// is due, together with the open interest charges on overdue invoices. Missing invoices and
// amounts that do not fit end the check early. An invoice already paid or a total that differs
// only gives a Warning, which keeps the cheque's amount and rows.
ChequeCheck checkCheque(AppState& state, int c, const ncompanyRec& payer, const std::string& checkNumber,
                        const std::string& amountText, const std::vector<std::string>& invCells,
                        const std::vector<nbillRec>& ledger, std::int64_t now) {
    ChequeCheck out;
    // A check starts from clean lines, so rows removed since an earlier check
    // of this cheque, or charges paid since, are not counted again.
    clearChequeLines(state, c);
    // Row 1 has two roles: it carries the cheque's customer, number and amount, and it is also the
    // row of the first invoice.
    lateinvRec& head = state.lateInvoices(c, 1);
    head.set_customer(payer.number());
    head.set_company(cut(payer.company(0), 30));
    head.set_checkNumber(cut(checkNumber, 14));
    head.set_amountCents(0);
    if (invCells.empty()) {
        out.result = ChequeCheck::NoRows;
        return out;
    }
    // The amount is taken to the ten-thousandth as typed ("1,250.00" is
    // twelve hundred and fifty); it is rounded to cents once, for the cheque,
    // whose field holds 32-bit cents: a larger amount is refused, never
    // wrapped into another one.
    // An amount beyond what money holds at all is named as typed: money
    // would only show the end of its range in its place.
    const TypedValue<Currency> typed = typedMoney(amountText, 0.0);
    if (typed.beyondRange) return tooLarge(state, c, beyondChequeText("The Amount", Trim(amountText)));
    // When typedMoney gives no value, the amount is whatever typedNumber makes of the text.
    const Currency amount = typed.value.value_or(Currency::fromDouble(typedNumber(amountText)));
    if (!fitsChequeField(centsOf(amount))) return tooLarge(state, c, beyondChequeText("The Amount", centsOf(amount)));
    const auto amountCents = static_cast<std::int32_t>(centsOf(amount));
    const std::int64_t m = static_cast<std::int64_t>(ledger.size());
    // Days become seconds here: 30 days are 2,592,000 seconds, and an invoice entered before now
    // less that figure is searched for interest charges.
    const std::int64_t cutoff = now - static_cast<std::int64_t>(payer.daysBeforeInterest()) * 86400;
    std::int64_t invTotal = 0;
    auto totalRefused = [&] {
        return tooLarge(state, c, beyondChequeText("The total due on the invoices of this payment", invTotal));
    };
    // The state has 20 rows for a cheque; cells beyond the twentieth are not read.
    const int rows = std::min<int>(20, static_cast<int>(invCells.size()));
    for (int r = 1; r <= rows; ++r) {
        const std::int32_t v = wholeNumberOf(invCells[static_cast<std::size_t>(r - 1)]);
        lateinvRec& row = state.lateInvoices(c, r);
        row.set_invoiceNo(v);
        // An empty row reads as 0 and a deposit on order is typed as 1. Neither is looked up in
        // the ledger, so the amount is accepted as it stands.
        if (v <= 1) {
            head.set_amountCents(amountCents);
            continue;
        }
        if (m < 1) {
            out.result = ChequeCheck::NoInvoices;
            return out;
        }
        const std::int64_t i = newestWithNumber(ledger, v);
        if (i < 0) {
            out.problem = "Customer " + std::to_string(payer.number()) + " doesn't have invoice " + std::to_string(v) +
                          "\r Please correct";
            // The total so far is narrowed to 32 bits below, so it has to be tested on this early
            // way out as well.
            if (!fitsChequeField(invTotal)) return totalRefused();
            head.set_amountCents(0);
            out.invTotalCents = static_cast<std::int32_t>(invTotal);
            out.result = ChequeCheck::MissingInvoice;
            return out;
        }
        const nbillRec& inv = ledger[static_cast<std::size_t>(i)];
        // A paid invoice is only remarked on; the row still goes through and its due amount is
        // added to the total.
        if (isPaidStatus(entryStatus(inv)))
            out.problem += "Invoice " + std::to_string(v) + " was previously marked as paid\r";
        head.set_amountCents(amountCents);
        const std::int32_t n = inv.invoiceNumber();
        // Entries whose PO number reads INTEREST are charges themselves and are not searched for
        // further interest.
        if (static_cast<std::int64_t>(inv.entryDate()) < cutoff && !equalsText(inv.poNumber(), "INTEREST")) {
            const std::string mark = "Interest on invoice " + std::to_string(n);
            int k = 0;
            // The search starts at the invoice's own entry, so a charge standing earlier in the
            // ledger is not found.
            for (std::int64_t q = i; q < m; ++q) {
                const nbillRec& charge = ledger[static_cast<std::size_t>(q)];
                // Only charges still open are owed; a settled one is not
                // asked for again.
                if (!equalsText(charge.lineDesc(0), mark) || !isOpenStatus(entryStatus(charge))) continue;
                // A row holds 20 charges; the twenty-first ends the search and is not counted.
                if (++k > 20) break;
                const std::int64_t chargeCents = centsOf(charge.amount());
                if (!fitsChequeField(chargeCents))
                    return tooLarge(state, c,
                                    beyondChequeText("Interest charge " + std::to_string(charge.invoiceNumber()) +
                                                         " on invoice " + std::to_string(n),
                                                     chargeCents));
                row.set_invoice(k, charge.invoiceNumber());
                row.set_paid(k, static_cast<std::int32_t>(chargeCents));
                // Marks the row as one with interest: classifyCharges skips rows where this is 0,
                // and the forgiveness entry lists these numbers.
                row.set_invoiceJ(n);
            }
        }
        // Twenty amounts of money in cents cannot overflow 64 bits; the sum
        // is checked against the cheque's field once it is whole.
        invTotal += centsOf(inv.dueAmount());
    }
    std::int64_t interest = 0;
    for (int r = 1; r <= 20; ++r)
        for (int k = 1; k <= 20; ++k) interest += state.lateInvoices(c, r).paid(k);
    if (!fitsChequeField(invTotal)) return totalRefused();
    if (!fitsChequeField(interest))
        return tooLarge(state, c, beyondChequeText("The interest due on the invoices of this payment", interest));
    out.invTotalCents = static_cast<std::int32_t>(invTotal);
    out.interestCents = static_cast<std::int32_t>(interest);
    // Every amount the posting changes must still be money: a damaged entry
    // is named now, before the deposit is printed. Forgiving the interest,
    // which writes the most, is supposed.
    if (const auto entry = planChequePosting(state, c, {out.invTotalCents, true, false}, ledger, 0).tooLarge)
        return tooLarge(state, c, beyondLedgerText(state, c, ledger, *entry, "Nothing of this payment was kept."));
    // This returns before the comparison, because a deposit on order has no invoice total to
    // match.
    if (wholeNumberOf(invCells[0]) == 1) return out;  // a deposit on order
    const Currency expected = Currency::fromCents(invTotal + interest);
    // The raw value counts ten-thousandths. 100.004 against 100.00 differs by 40 and passes;
    // 100.01 against 100.00 differs by 100 and is reported.
    const bool differs = std::llabs((amount - expected).raw()) > 50;  // more than 0.005
    if (differs) out.problem += "Total of invoices not equal to amount of check";
    if (differs || out.problem.size() > 1) out.result = ChequeCheck::Warning;
    return out;
}

// Spreads the 20 invoice numbers over four lines: slots 1 to 3 after the cheque number, then 4 to
// 9, 10 to 15 and 16 to 20. A payingRows of 0 or more decides whether the last two lines are used,
// so 12 fills the third and leaves the fourth empty. A negative value lets slots 10 and 16 decide.
std::array<std::string, 4> chequeLines(const AppState& state, int c, int payingRows) {
    auto N = [&](int j) { return numberText(state.lateInvoices(c, j).invoiceNo()); };
    auto run = [&](int from, int to) {
        std::vector<std::string> parts;
        for (int j = from; j <= to; ++j) parts.push_back(N(j));
        return joined(parts);
    };
    const std::string prefix = state.isMetric() ? "Cheque# " : "Check# ";
    std::array<std::string, 4> lines;
    lines[0] = prefix + state.lateInvoices(c, 1).checkNumber() + " For inv. " + run(1, 3);
    // This line depends on slot 4 alone, whatever payingRows says.
    lines[1] = N(4).empty() ? std::string() : run(4, 9);
    const bool line2 = payingRows >= 0 ? payingRows >= 10 : !N(10).empty();
    const bool line3 = payingRows >= 0 ? payingRows >= 16 : !N(16).empty();
    lines[2] = line2 ? run(10, 15) : std::string();
    lines[3] = line3 ? run(16, 20) : std::string();
    for (std::string& l : lines) l = cut(l, kLineWidth);
    return lines;
}

void storeChequeBlock(AppState& state, int c, int payingRows) {
    payRec& b = state.depositPayments[c];
    const lateinvRec& head = state.lateInvoices(c, 1);
    // The cheque holds cents, the deposit block whole units of money: 12550 becomes 125.50.
    b.set_amount(head.amountCents() / 100.0);
    b.set_payer(head.company());
    const auto lines = chequeLines(state, c, payingRows);
    for (int k = 0; k < 4; ++k) b.set_line(k, lines[static_cast<std::size_t>(k)]);
}

// Uses what the cheque leaves over after its invoices to cover the interest charges in row order.
// With 110.00 paid on invoices of 100.00 and two charges of 6.00, the first is covered and leaves
// 4.00. The second takes the surplus to -2.00 and is forgiven or unpaid, depending on the cheque's
// forgive mark. A charge that was not covered is still subtracted, so a smaller one after it does
// not slip in.
std::vector<ChargeClass> classifyCharges(const AppState& state, int c, const DepositCheque& cheque) {
    std::vector<ChargeClass> out;
    // Widened before the subtraction, so that two 32-bit amounts cannot overflow.
    std::int64_t surplus = static_cast<std::int64_t>(state.lateInvoices(c, 1).amountCents()) - cheque.invTotalCents;
    for (int j = 1; j <= 20; ++j) {
        const lateinvRec& row = state.lateInvoices(c, j);
        if (row.invoiceJ() == 0) continue;
        for (int k = 1; k <= 20; ++k) {
            if (row.invoice(k) == 0) continue;
            ChargeClass ch{j, row.invoice(k), row.paid(k)};
            surplus -= ch.cents;
            ch.state = surplus >= 0 ? ChargeClass::Covered : cheque.forgive ? ChargeClass::Forgiven : ChargeClass::Unpaid;
            out.push_back(ch);
        }
    }
    return out;
}

// Writes nothing itself: it returns the changed entries with their positions and the new entries
// to append. If an amount would leave the range of money, the plan returned holds only the
// position of the entry concerned, so callers must look at tooLarge first.
ChequePostingPlan planChequePosting(const AppState& state, int c, const DepositCheque& cheque,
                                    const std::vector<nbillRec>& ledgerNow, std::uint32_t runDate) {
    ChequePostingPlan plan;
    const lateinvRec& head = state.lateInvoices(c, 1);
    const std::int64_t amountCents = head.amountCents();
    std::vector<nbillRec> ledger = ledgerNow;
    // Flags keep an entry that is touched more than once from being listed twice; it is rewritten
    // once, in its final state.
    std::vector<bool> changed(ledger.size(), false);
    const auto count = static_cast<std::int64_t>(ledger.size());
    const std::vector<ChargeClass> charges = classifyCharges(state, c, cheque);
    std::int64_t interestTotal = 0;
    for (const ChargeClass& ch : charges) interestTotal += ch.cents;

    // A damaged entry whose amounts the payment would take beyond money:
    // nothing is planned, and the entry is named.
    auto refused = [](std::int64_t i) {
        ChequePostingPlan none;
        none.tooLarge = static_cast<std::size_t>(i);
        return none;
    };

    std::int64_t remaining = amountCents;
    // False when the entry's paid or due amount cannot take the payment.
    auto settle = [&](std::int64_t i) {
        nbillRec& e = ledger[static_cast<std::size_t>(i)];
        const std::int64_t due = centsOf(e.dueAmount());
        // Takes the smaller of what is left of the cheque and what is due. With 50.00 left and
        // 80.00 due, 50.00 is applied, 30.00 stays due and the status becomes "N"; the next
        // invoice then finds nothing left.
        const std::int64_t applied = remaining < due ? remaining : due;
        const std::optional<Currency> paid = Currency::checkedAdd(e.paidAmount(), Currency::fromCents(applied));
        const std::optional<Currency> left = Currency::checkedSub(e.dueAmount(), Currency::fromCents(applied));
        // Both results are worked out before the entry is touched, so a refusal leaves it
        // unchanged.
        if (!paid || !left) return false;
        setEntryStatus(e, remaining < due ? "N" : "Y");
        e.set_paidAmount(*paid);
        e.set_dueAmount(*left);
        remaining -= applied;
        changed[static_cast<std::size_t>(i)] = true;
        return true;
    };
    for (int j = 1; j <= 20; ++j) {
        const lateinvRec& row = state.lateInvoices(c, j);
        const std::int32_t v = row.invoiceNo();
        if (v == 0) continue;
        // A deposit on order goes to the ledger's only entry when there is exactly one and
        // something is due on it.
        if (v == 1 && count == 1) {
            if (ledger[0].dueAmount() > Currency() && !settle(0)) return refused(0);
            continue;
        }
        const std::int64_t i = newestWithNumber(ledger, v);
        // A number no longer in the ledger is passed over, and an entry that is itself a payment
        // is not settled.
        if (i >= 0 && !isPaymentStatus(entryStatus(ledger[static_cast<std::size_t>(i)])) && !settle(i))
            return refused(i);
        if (interestTotal <= 0 || row.invoiceJ() <= 0) continue;
        for (const ChargeClass& ch : charges) {
            // Only charges listed under this row are closed; unpaid ones keep their status and
            // stay open.
            if (ch.slot != j || ch.state == ChargeClass::Unpaid) continue;
            const std::int64_t q = newestWithNumber(ledger, ch.number);
            if (q < 0 || isPaymentStatus(entryStatus(ledger[static_cast<std::size_t>(q)]))) continue;
            setEntryStatus(ledger[static_cast<std::size_t>(q)], "Y");
            changed[static_cast<std::size_t>(q)] = true;
        }
    }
    for (std::size_t i = 0; i < ledger.size(); ++i)
        if (changed[i]) plan.rewritten.emplace_back(static_cast<std::int64_t>(i), ledger[i]);

    // The listed charges: covered and forgiven ones, in listing order.
    std::vector<const ChargeClass*> listed;
    // The limit of 29 is what the lines below can show: four numbers on the first and five on each
    // of the other five.
    for (const ChargeClass& ch : charges)
        if (ch.state != ChargeClass::Unpaid && listed.size() < 29) listed.push_back(&ch);
    // Positions count from 1, and a run stops at the end of the list. A forgiven charge is marked,
    // so 812 becomes "812F". With forgivenOnly the covered ones are left out but still take up
    // their positions, so a line can come out shorter or empty.
    auto chargeRun = [&](std::size_t from, std::size_t to, bool forgivenOnly) {
        std::string out;
        for (std::size_t i = from; i <= to && i <= listed.size(); ++i) {
            const ChargeClass& ch = *listed[i - 1];
            if (forgivenOnly && ch.state != ChargeClass::Forgiven) continue;
            out += std::to_string(ch.number) + (ch.state == ChargeClass::Forgiven ? "F " : " ");
        }
        return out;
    };

    nbillRec pay;
    clearInvoice(pay);
    pay.set_entryDate(runDate);
    pay.set_amount(Currency::fromCents(amountCents));
    std::array<std::string, 10> lines{};
    // The number of paying rows is not known here, so -1 lets the filled slots decide how many
    // lines are used.
    const auto top = chequeLines(state, c, -1);
    for (std::size_t k = 0; k < 4; ++k) lines[k] = top[k];
    if (interestTotal > 0 && !listed.empty()) {
        lines[4] = "interest inv. " + chargeRun(1, 4, false);
        lines[5] = chargeRun(5, 9, false);
        lines[6] = chargeRun(10, 14, false);
        lines[7] = chargeRun(15, 19, false);
        lines[8] = chargeRun(20, 24, false);
        lines[9] = chargeRun(25, 29, false);
    }
    setLines(pay, lines);
    setEntryStatus(pay, "P");
    // The lookups above skip number 0, so a payment entry is not mistaken for an invoice.
    pay.set_invoiceNumber(0);
    // The balances go on from the last entry's, which names a balance the
    // payment cannot be taken from.
    const Currency before = count > 0 ? ledger[static_cast<std::size_t>(count - 1)].balance() : Currency();
    const std::optional<Currency> payBalance = Currency::checkedSub(before, pay.amount());
    if (!payBalance) return refused(count - 1);
    pay.set_balance(*payBalance);
    plan.appended.push_back(pay);

    // Forgiven interest: exactly the charges marked forgiven; nothing when
    // none is (the shortfall on invoices is not interest).
    std::int64_t forgivenCents = 0;
    for (const ChargeClass& ch : charges)
        if (ch.state == ChargeClass::Forgiven) forgivenCents += ch.cents;
    // The sum is tested as well as the forgive mark, because a cheque that covers all its interest
    // has nothing to forgive.
    if (interestTotal > 0 && cheque.forgive && forgivenCents > 0) {
        nbillRec f;
        clearInvoice(f);
        f.set_entryDate(runDate);
        f.set_amount(Currency::fromCents(forgivenCents));
        // Carries on from the payment's balance, not the ledger's: 250.00 less a payment of 100.00
        // is 150.00, and 10.00 forgiven makes it 140.00.
        const std::optional<Currency> forgivenBalance = Currency::checkedSub(pay.balance(), f.amount());
        if (!forgivenBalance) return refused(count - 1);
        f.set_balance(*forgivenBalance);
        std::vector<std::string> purchase;
        // At most 20 numbers are gathered, and the four lines below hold 2 + 6 + 6 + 6 = 20.
        for (int j = 1; j <= 20; ++j)
            if (state.lateInvoices(c, j).invoiceJ() > 0) purchase.push_back(std::to_string(state.lateInvoices(c, j).invoiceJ()) + " ");
        auto purchaseRun = [&](std::size_t from, std::size_t to) {
            std::string out;
            for (std::size_t i = from; i <= to && i <= purchase.size(); ++i) out += purchase[i - 1];
            return out;
        };
        std::array<std::string, 10> fl{};
        fl[0] = "Forgiven interest on purchase inv. " + purchaseRun(1, 2);
        fl[1] = purchaseRun(3, 8);
        fl[2] = purchaseRun(9, 14);
        fl[3] = purchaseRun(15, 20);
        fl[4] = "interest inv " + chargeRun(1, 4, true);
        fl[5] = chargeRun(5, 9, true);
        fl[6] = chargeRun(10, 14, true);
        fl[7] = chargeRun(15, 19, true);
        fl[8] = chargeRun(20, 24, true);
        fl[9] = chargeRun(25, 29, true);
        setLines(f, fl);
        setEntryStatus(f, "P");
        f.set_invoiceNumber(0);
        plan.appended.push_back(f);
    }
    return plan;
}

std::string chequePostingName(const AppState& state, int c) {
    const lateinvRec& head = state.lateInvoices(c, 1);
    return "Payment of cheque " + head.checkNumber() + " from " + head.company();
}

// Adds one cheque's changes to the posting and leaves the commit to the caller. False with
// tooLarge still empty means that the ledger could not be locked; otherwise the text says which
// entry stood in the way.
bool planCheque(const AppState& state, int c, const DepositCheque& cheque, std::uint32_t runDate, Posting& posting,
                std::string* tooLarge) {
    const auto path = AccountFiles::file(state.lateInvoices(c, 1).customer());
    // The lock comes before the reading, so the plan is made from the ledger as it will be
    // written, not from the one the check saw.
    if (!posting.lock({path})) return false;
    const std::vector<nbillRec> ledger = readLedger(posting.file(path));
    const ChequePostingPlan plan = planChequePosting(state, c, cheque, ledger, runDate);
    if (plan.tooLarge) {
        // The ledger changed since the cheque was checked.
        if (tooLarge) *tooLarge = beyondLedgerText(state, c, ledger, *plan.tooLarge, "This payment was not posted.");
        return false;
    }
    for (const auto& [i, e] : plan.rewritten) posting.writeRecord(path, e, i);
    // New entries go after the last one read, the payment first and any forgiveness after it, as
    // their balances build on each other.
    auto next = static_cast<std::int64_t>(ledger.size());
    for (const nbillRec& e : plan.appended) posting.writeRecord(path, e, next++);
    return true;
}

bool postCheque(const AppState& state, int c, const DepositCheque& cheque, std::uint32_t runDate) {
    // A cheque without an amount, such as a refused one, counts as done, so the caller does not
    // see a failure.
    if (state.lateInvoices(c, 1).amountCents() <= 0) return true;
    std::string tooLarge;
    {
        Posting posting(chequePostingName(state, c));
        if (planCheque(state, c, cheque, runDate, posting, &tooLarge)) return posting.commit();
    }
    // Told once the ledger is let go again.
    if (!tooLarge.empty()) notifier().MsgBox(tooLarge, msg::kCaution, "Important");
    return false;
}

} // namespace kb
