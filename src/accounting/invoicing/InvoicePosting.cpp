/*
 * Plans and commits the move of invoiced jobs out of production together with the new ledger
 * entry. postInvoice finds the customer, planInvoicePosting locks the files and stages each change
 * on one Posting, ledgerEntryOf works out the entry's amounts, and only then is the commit made.
 * The amounts come from an InvoiceSnapshot, not from the live AppState, which is updated only
 * after a successful commit. A refusal at an earlier step returns before the commit, so staged
 * changes are dropped.
 */
#include "accounting/invoicing/InvoicePosting.h"

#include <algorithm>
#include <set>
#include <vector>

#include "accounting/receivables/LedgerEntry.h"
#include "platform/runtime/Date.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/jobs/JobPosting.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

constexpr std::int64_t kHalfCent = 50;  // 0.005 in ten-thousandths

// Both bounds are exclusive: 0.0049 counts as zero, 0.005 does not.
bool nearZero(Currency c) { return c.raw() > -kHalfCent && c.raw() < kHalfCent; }

// " [ns]" after the description cut to 50 characters, so the tag always fits.
void markNotCharged(njobRec& job) {
    std::string d = job.description_bytes().substr(0, std::min<std::size_t>(job.description_len(), 50));
    job.set_description_bytes(d + " [ns]");
    // The length is stored apart from the bytes and has to include the five characters of the tag,
    // at most 55 in all.
    job.set_description_len(static_cast<std::uint8_t>(d.size() + 5));
}

} // namespace

InvoiceSnapshot snapshotInvoice(const AppState& app) {
    InvoiceSnapshot s;
    s.invoice = app.invoice;
    s.mode = app.invoiceMode;
    s.customer = app.invoiceCustomer;
    s.total = app.invoiceTotal;
    s.charges = chargesOfInvoiceWindow(app);
    return s;
}

std::string invoicePostingPurpose(const InvoiceSnapshot& s, const std::string& company) {
    const std::string who = "customer " + std::to_string(s.customer) + (company.empty() ? "" : " " + company);
    if (s.mode == "Y") return "Zero invoice of " + who;
    if (s.mode == "D") return "Deposit receipt " + std::to_string(s.invoice.invoiceNumber()) + " of " + who;
    return "Invoice " + std::to_string(s.invoice.invoiceNumber()) + " of " + who;
}

nbillRec ledgerEntryOf(const InvoiceSnapshot& s, const nbillRec* previous, Currency credit, std::uint32_t now) {
    nbillRec e = s.invoice;
    Currency total = s.total;
    Currency deposit = s.charges.deposit;
    // A zero invoice adds nothing to the ledger: the previous balance is carried on, and number,
    // taxes, deposit and credit are cleared.
    if (s.mode == "Y") {
        total = deposit = Currency{};
        e.set_invoiceNumber(0);
        e.set_taxAmount(1, Currency{});
        e.set_taxAmount(2, Currency{});
        credit = Currency{};
    }
    // A deposit receipt keeps its deposit but has no total. A deposit of 40.00 therefore gives a
    // due amount of -40.00 and a paid amount of 40.00, with the balance unchanged.
    if (s.mode == "D") {
        total = Currency{};
        credit = Currency{};
    }
    // A credit counts only when the entry names the invoice it credits and the amount is not above
    // zero.
    if (e.creditedInvoice(0) <= 0 || credit > Currency{}) credit = Currency{};
    e.set_entryDate(now);
    e.set_statusLen(1);
    e.set_taxCode(1, static_cast<std::int8_t>(s.charges.tax1Code));
    e.set_taxCode(2, static_cast<std::int8_t>(s.charges.tax2Code));
    // These plain sums rely on planInvoicePosting having tested the same additions and
    // subtractions for overflow beforehand.
    Currency balance = (previous ? previous->balance() : Currency{}) + total;
    if (nearZero(balance)) balance = Currency{};
    e.set_balance(balance);
    e.set_amount(total);
    e.set_deposit(deposit);
    // What the credited invoice gives up is not owed again here: a credit
    // memo alone is settled at once, one beside ordinary jobs owes those jobs.
    Currency due = total - credit - deposit;
    // A credit memo of -20.00 alone has total and credit both -20.00, so nothing is due. Beside a
    // job of 100.00 the total is 80.00, the due amount 80.00 + 20.00 = 100.00 and the paid amount
    // -20.00.
    if (nearZero(due)) {
        e.set_status("y");
        e.set_dueAmount(Currency{});
        e.set_paidAmount(total);
    } else {
        e.set_status("N");
        e.set_dueAmount(due);
        e.set_paidAmount(total - due);
    }
    return e;
}

bool invoiceCustomerOf(const InvoiceSnapshot& s, ncompanyRec& customer) {
    // The number is tested first, so a snapshot without a customer is reported as not found
    // without a lookup.
    if (s.customer > 0 && CustomerStore::loadByNumber(customer, s.customer)) return true;
    important("Customer number " + std::to_string(s.customer) +
              " could not be found! Nothing was posted; the invoice waits for another try.");
    return false;
}

InvoicePosted planInvoicePosting(const InvoiceSnapshot& s, const ncompanyRec& customer, Posting& posting,
                                 nbillRec& entryOut) {
    const std::int32_t c = customer.number();
    const std::filesystem::path ledger = AccountFiles::file(c);
    // The ledger and both job file pairs are locked in one call before anything is read, so the
    // records planned from cannot change before the commit.
    std::vector<std::filesystem::path> files{ledger};
    for (const auto& f : jobPairFiles(c)) files.push_back(f);
    for (const auto& f : jobPairFiles(JobStore::kJobs)) files.push_back(f);
    if (!posting.lock(files)) return InvoicePosted::Busy;

    // The credited invoice number is found while the jobs are read, so it goes into a copy and the
    // caller's snapshot stays as it was for another try.
    InvoiceSnapshot work = s;
    const std::uint32_t now = Date::now().toStored().value_or(0);
    const JobStore::Pair jobs = JobStore::pair(JobStore::kJobs);
    std::set<std::int32_t> moved;
    Currency creditSubtotal, creditTaxable;
    std::int32_t oversized = 0, creditJob = 0;
    // The mode plays no part in this loop: the jobs of a zero invoice or deposit receipt leave
    // production too.
    for (int i = 0; i < nbillRec::kLines; ++i) {
        const std::int32_t n = s.invoice.lineJob(i);
        if (n <= 0) continue;
        njobRec job;
        // A job number repeated on a later line is not handled twice. Such a line, like one whose
        // job is missing, is reported and skipped while the rest of the posting goes on.
        if (moved.count(n) || !JobStore::scanRecords(posting.file(jobs.records), job, n)) {
            important("Job " + std::to_string(n) + " cannot be found.");
            continue;
        }
        moved.insert(n);
        job.set_dueDate(now);
        const bool misc = job.isJobType('M');
        if (misc) job.set_status(9);
        if (job.category() == 20) markNotCharged(job);
        // A misc job with a negative price is a credit memo. Its quantity 0 holds the number of
        // the invoice it credits, and it gets no history copy.
        if (misc && job.price(1) < Currency{}) {
            work.invoice.set_creditedInvoice(0, job.quantity(0));
            creditJob = n;
            if (job.category() != 20) {
                const Currency price = roundToCents(job.price(1));
                const auto sum = Currency::checkedAdd(creditSubtotal, price);
                const auto taxable = job.fileOrTaxFlag() != "Y" ? Currency::checkedAdd(creditTaxable, price) : creditTaxable;
                // An overflow is only noted here and refused after the loop, where the message can
                // name the job; the sums keep their last good values.
                if (!sum || !taxable) oversized = n;
                else {
                    creditSubtotal = *sum;
                    creditTaxable = *taxable;
                }
            }
        } else {
            std::int32_t savedAsNew = -1;
            if (!planJobSave(posting, job, -1, false, c, savedAsNew)) {
                important("Error saving " + std::to_string(n) +
                          " to job history. Nothing was posted; the invoice waits for another try.");
                return InvoicePosted::NotStored;
            }
        }
        // Freeing comes after the history copy has been planned, and credit memos are freed here
        // as well.
        planJobFree(posting, n, JobStore::kJobs);
    }

    DataStream& stream = posting.file(ledger);
    // Entries are indexed from 0, so with 5 entries the last is read at 4 and the new one is
    // written at 5.
    const std::int64_t count = AccountFiles::count(stream);
    std::optional<nbillRec> previous;
    if (count > 0) {
        previous.emplace();
        readAccountRec(stream, *previous, static_cast<std::int32_t>(count - 1));
    }
    std::optional<Currency> credit = Currency{};
    if (creditSubtotal != Currency{}) {
        // The memo lines are taxed on their own at the invoice's rates: -20.00 taxable at 5 %
        // gives a credit of -21.00.
        const auto t = invoiceTotals(creditSubtotal, creditTaxable, s.charges.tax1Rate, s.charges.tax2Rate,
                                     s.charges.taxOnTax);
        credit = t ? std::optional<Currency>(t->total) : std::nullopt;
    }
    // Amounts too large to add up (a damaged price or balance) are refused
    // whole, naming the record; nothing is written.
    const Currency before = previous ? previous->balance() : Currency{};
    if (oversized != 0 || !credit) {
        important("The price of the credit memo job " + std::to_string(oversized != 0 ? oversized : creditJob) +
                  " is too large to add up with its taxes. Nothing was posted; please check that job's price.");
        return InvoicePosted::NotStored;
    }
    // Zero invoices and deposit receipts leave the balance alone, so only a normal invoice's total
    // is tested against it.
    if (!Currency::checkedAdd(before, work.mode == "N" ? s.total : Currency{})) {
        important("The balance of the last entry (entry " + std::to_string(count) + ") of customer " +
                  std::to_string(c) + "'s ledger is too large to add this invoice to. Nothing was posted; "
                  "please check that entry in the ledger.");
        return InvoicePosted::NotStored;
    }
    const std::optional<Currency> owed = Currency::checkedSub(s.total, *credit);
    // The subtractions are tested in the order ledgerEntryOf makes them: total, less credit, less
    // deposit.
    if (work.mode != "Y" && work.mode != "D" && !(owed && Currency::checkedSub(*owed, s.charges.deposit))) {
        important("The credit and the deposit of this invoice are too large to take off its total. Nothing was "
                  "posted; please check the invoice's deposit and the credit memo's price.");
        return InvoicePosted::NotStored;
    }
    // The entry is built from work, not s, because only work carries the credited invoice number.
    // entryOut is filled before the last checks, so it counts only when Posted is returned.
    const nbillRec entry = entryOut = ledgerEntryOf(work, previous ? &*previous : nullptr, *credit, now);
    posting.writeRecord(ledger, entry, count);
    const std::int32_t credited = entry.creditedInvoice(0);
    const Currency lowered = (credited > 0 && s.mode != "Y" && s.mode != "D" && *credit < Currency{}) ? *credit : Currency{};
    if (lowered != Currency{}) {
        nbillRec old;
        // The scan stops at the old count, so the new entry is not touched. A due amount of 150.00
        // with a credit of -21.00 becomes 129.00. The old entry's balance stays, since the new
        // entry's total already includes the credit.
        for (std::int64_t i = 0; i < count; ++i) {
            readAccountRec(stream, old, static_cast<std::int32_t>(i));
            if (old.invoiceNumber() != credited) continue;
            const std::optional<Currency> due = Currency::checkedAdd(old.dueAmount(), lowered);
            if (!due) {
                important(tooLargeAmountText(c, static_cast<std::size_t>(i), "this credit",
                                             "Nothing was posted; the invoice waits for another try."));
                return InvoicePosted::NotStored;
            }
            old.set_dueAmount(*due);
            posting.writeRecord(ledger, old, i);
        }
    }
    return InvoicePosted::Posted;
}

InvoicePosted postInvoice(AppState& app, const InvoiceSnapshot& s) {
    ncompanyRec customer;
    if (!invoiceCustomerOf(s, customer)) return InvoicePosted::CustomerMissing;
    Posting posting(invoicePostingPurpose(s, customer.company(0)));
    nbillRec entry;
    const InvoicePosted planned = planInvoicePosting(s, customer, posting, entry);
    if (planned != InvoicePosted::Posted) return planned;
    // The application state is set only after this succeeds, so a failed posting leaves
    // app.invoice and app.custdata as they were.
    if (!posting.commit()) return InvoicePosted::Failed;
    app.invoice = entry;
    app.custdata = customer;
    return InvoicePosted::Posted;
}

} // namespace kb
