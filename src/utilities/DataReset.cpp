/*
 * Clears the working data in fixed steps and then helps open new ledgers. resetData makes its
 * refusals before the first write, then sets the counters, moves the numbered documents aside,
 * removes each customer's files and empties the job files. The steps share no single transaction:
 * a failure stops the run and leaves the earlier steps done, and a later run passes over what is
 * already gone. The opening balances are separate calls: nextCustomerWithoutLedger finds a
 * customer, openingBalanceEntry builds the entry and storeOpeningBalance writes it.
 */
#include "utilities/DataReset.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <vector>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Date.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/Posting.h"
#include "records/store/PostingTemporary.h"
#include "records/store/ResetPassword.h"
#include "customers/lists/CustomerSelection.h"

namespace fs = std::filesystem;

namespace kb {

namespace {

constexpr const char* kImportant = "Important";

bool isDocumentOf(const std::string& name, char letter) {
    // "<letter><digits>" with any extension: the documents numbered by a
    // counter that starts again.
    if (name.size() < 2 || name[0] != letter) return false;
    std::size_t i = 1;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
    // At least one digit must follow the letter, and nothing but a dot may follow the digits:
    // "i1042.txt" and "i1042" match, "invoice.txt" and "i12a.txt" do not.
    return i > 1 && (i == name.size() || name[i] == '.');
}

// Moves the invoice and delivery-ticket documents (and, when the quotes go,
// the written quotes) and the paper requirements into a folder of their own,
// so no reused number finds another customer's document or booked paper.
bool moveAside(bool keepQuotes, std::string& folderName) {
    const fs::path text = DataFolder::file("KBtext");
    const Date d = Date::now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", d.year(), d.month(), d.day(), d.hour(),
                  d.minute(), d.second());
    // Set before anything can fail, because the caller puts this name in its message. The time is
    // written with dots since Windows allows no colon in a file name.
    folderName = std::string("Before reset ") + stamp;
    const fs::path aside = text / folderName;
    std::error_code ec;
    fs::create_directories(aside, ec);
    // Only ec tells of a failure here; the call returns false for a folder that already exists,
    // which is no error.
    if (ec) return false;
    DataFolder::applyFolderMode(aside);
    // The paths are gathered first and renamed after the loop, since it is unspecified whether a
    // running directory iterator notices changes to its folder.
    std::vector<fs::path> moving;
    for (const auto& item : fs::directory_iterator(text, ec)) {
        // The new folder lies inside the one being read; this test passes over it and any earlier
        // ones.
        if (!item.is_regular_file(ec)) continue;
        const std::string name = item.path().filename().string();
        if (isDocumentOf(name, 'i') || isDocumentOf(name, 'd') || (!keepQuotes && isDocumentOf(name, 'q')))
            moving.push_back(item.path());
    }
    if (ec) return false;
    for (const fs::path& p : moving) {
        fs::rename(p, aside / p.filename(), ec);
        if (ec) return false;
    }
    // The requirements start again empty, as a new data folder has them.
    return startPaperRequirementsAgain(aside);
}

// One customer's ledger, history and history index, under their locks.
bool removeCustomerFiles(std::int32_t customer) {
    const JobStore::Pair history = JobStore::pair(customer);
    const fs::path ledger = AccountFiles::file(customer);
    std::vector<fs::path> present;
    std::error_code ec;
    // Only files that exist enter the posting. A customer may have a ledger without a history, or
    // the reverse.
    for (const fs::path& p : {ledger, history.records, history.index})
        if (fs::exists(p, ec)) present.push_back(p);
    // Nothing to remove counts as success, so a repeated reset gets past the customers it has
    // already cleared.
    if (present.empty()) return true;
    Posting posting("Ledger and job history of customer " + std::to_string(customer) + " removed in the data reset");
    if (!posting.lock(present)) return false;
    // The removals are only planned here; commit carries them out together, so the history and its
    // index go in one posting.
    for (const fs::path& p : present) posting.remove(p);
    return posting.commit();
}

// The job files (and the quote files unless kept) emptied together.
bool emptyJobFiles(bool keepQuotes) {
    std::vector<fs::path> files = {DataFolder::file("jobfile"), DataFolder::file("jobfilex")};
    if (!keepQuotes) {
        files.push_back(DataFolder::file("quotes"));
        files.push_back(DataFolder::file("quotesx"));
    }
    // One posting covers the records and their indexes, so no index is left describing jobs or
    // quotes that are gone.
    Posting posting(keepQuotes ? "Jobs emptied in the data reset" : "Jobs and quotes emptied in the data reset");
    if (!posting.lock(files)) return false;
    std::vector<PostingTemporary> empties;
    for (const fs::path& f : files) {
        const std::string prefix = "new" + f.filename().string();
        PostingTemporary::removeLeftovers(f.parent_path(), prefix);
        std::optional<PostingTemporary> temp = PostingTemporary::make(f, prefix);
        // Finished without a single write, the temporary is an empty file, and that is what takes
        // the place of f.
        if (!temp || !temp->finish()) return false;
        posting.renameOver(temp->path(), f);
        temp->keep();
        // Holds the temporaries until the commit below has run, as each temp ends with its turn of
        // the loop.
        empties.push_back(std::move(*temp));
    }
    return posting.commit();
}

} // namespace

std::optional<std::int32_t> startingNumber(const std::string& text) {
    std::size_t a = text.find_first_not_of(' ');
    std::size_t b = text.find_last_not_of(' ');
    // Empty text or text of spaces alone. Only spaces are trimmed, so a tab makes the number
    // invalid.
    if (a == std::string::npos) return std::nullopt;
    const std::string digits = text.substr(a, b - a + 1);
    // Ten digits at most keep stoll within its range, so it cannot throw. Signs, commas and
    // decimal points are refused: " 0042 " gives 42, while "+5" and "1,000" give nothing.
    if (digits.empty() || digits.size() > 10 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const long long v = std::stoll(digits);
    // The cast below relies on this upper limit fitting in 32 bits.
    if (v < 1 || v > Counters::kLastNumber) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

ResetOutcome resetData(const ResetRequest& request) {
    ResetOutcome out;
    switch (checkResetPassword(request.password)) {
    case ResetPasswordCheck::Match: break;
    case ResetPasswordCheck::NoMatch:
        out.message = "Incorrect password - no files changed!";
        out.closeWindow = true;
        return out;
    case ResetPasswordCheck::Unreadable:
        out.message = "The reset password setting (KBdata/resetpass) cannot be read, so no password is accepted. "
                      "No files changed. Set the password again with KBSetup14 --set-reset-password.";
        out.title = kImportant;
        return out;
    }
    // Both numbers are read before either is used, so a bad invoice number also stops the reset
    // before the job counter is touched.
    const std::optional<std::int32_t> job = startingNumber(request.jobStart);
    const std::optional<std::int32_t> invoice = startingNumber(request.invoiceStart);
    if (!job || !invoice) {
        out.message = "Starting job and invoice numbers must be whole numbers of 1 or more. No files changed.";
        out.title = kImportant;
        return out;
    }
    if (request.keepQuotes) {
        // Read without drawing: a refused reset uses up no number.
        const std::optional<std::int32_t> current = Counters::draw(Counters::kJobCounter, false, true);
        if (!current) return out;   // the user has been told which file
        // Applies only while the quotes stay. With the counter at 5120, 5120 is refused and 5121
        // accepted; without the quotes a lower start is allowed.
        if (*job <= *current) {
            out.message = "New starting job number must be higher than any number previously used!";
            out.title = kImportant;
            return out;
        }
    }

    // Leaves done false, so the caller can tell a stopped reset from a finished one. It undoes
    // nothing.
    auto failed = [&out](const std::string& what) {
        out.message = what + " The data reset stopped there; run it again once the problem is solved.";
        out.title = kImportant;
        return out;
    };
    // A counter holds the last number used, so a start of 1 is stored as 0. If the job counter
    // fails, the invoice counter is not tried.
    if (!writeJobCounter(*job - 1) || !writeInvoiceCounter(*invoice - 1)) return failed("The counters could not be set.");
    std::string folder;
    if (!moveAside(request.keepQuotes, folder))
        return failed("The documents could not be moved into KBdata/KBtext/" + folder + ".");
    std::error_code ec;
    if (fs::exists(DataFolder::file("customers"), ec)) {
        // The customer file itself is not changed by the reset, so a repeated run finds the same
        // customers here. Each one is a posting of its own, and a failure leaves the customers
        // before it cleared.
        for (const xCompany& e : CustomerStore::readIndex())
            if (e.number() > 0 && !removeCustomerFiles(e.number()))
                return failed("The ledger and job history of customer " + std::to_string(e.number()) +
                              " could not be removed.");
    }
    if (!emptyJobFiles(request.keepQuotes)) return failed("The job files could not be emptied.");
    out.done = true;
    return out;
}

// Nothing is remembered between calls: the file is opened anew and searched from the given
// position, counted from 0. To pass over a customer without giving a ledger, go on from position +
// 1. An empty result means either that no customer is left or that the file could not be opened.
std::optional<OpeningCustomer> nextCustomerWithoutLedger(std::int32_t from) {
    std::optional<DataStream> customers = openCustomersForList(DataFolder::file("customers"));
    if (!customers) return std::nullopt;
    const std::int32_t count = customerRecordCount(customers->length());
    OpeningCustomer c;
    std::error_code ec;
    for (std::int32_t p = std::max(from, 0); p < count; ++p) {
        readCustomer(*customers, c.rec, p);
        if (c.rec.number() > 0 && c.rec.isCustomer() > 0 && !fs::exists(AccountFiles::file(c.rec.number()), ec)) {
            c.position = p;
            return c;
        }
    }
    return std::nullopt;
}

std::string openingCustomerText(const ncompanyRec& r) {
    const std::string cr = "\r";
    // An empty field still gives its line, so the number of lines does not depend on the customer.
    return std::to_string(r.number()) + cr + r.contact(0) + cr + r.company(0) + cr + r.addressLine1(0) + cr +
           r.addressLine2(0) + cr + r.city(0) + ",  " + r.st(0) + cr;
}

nbillRec openingBalanceEntry(Currency amount, std::uint32_t now) {
    nbillRec e;
    e.set_entryDate(now);
    // Amount, balance and amount due start equal, as nothing has been paid against the entry yet.
    e.set_amount(amount);
    e.set_balance(amount);
    e.set_dueAmount(amount);
    e.set_taxCode(0, 0);
    // The opening balance carries no tax: the first tax row of the table, and
    // 13, "no second tax", as every ledger reader takes the second code.
    e.set_taxCode(1, 1);
    e.set_taxCode(2, 13);
    e.set_status("Y");
    e.set_statusLen(1);
    e.set_lineDesc(0, " Initial account balance entry.");
    return e;
}

bool storeOpeningBalance(std::int32_t customer, const nbillRec& entry) {
    // The length is given because the record may hold zero bytes, which would otherwise end the
    // string early.
    const std::string image(reinterpret_cast<const char*>(entry.data()), nbillRec::kSize);
    std::error_code ec;
    const auto ledger = AccountFiles::file(customer);
    // Held until the function returns, so it covers the write below.
    auto lock = ReplaceLock::acquire(ledger, ec);
    if (!lock) return false;
    // A ledger made meanwhile (by another workstation) is left as it is.
    const std::error_code written = replaceWhole(ledger, image, Replace::NewOnly);
    // A ledger that is already there counts as success although this entry was not stored; false
    // is left for a missing lock or a failed write.
    return !written || written == std::errc::file_exists;
}

} // namespace kb
