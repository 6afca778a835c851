#pragma once
// The customer statement of account: the ledger put in date order, the
// unpaid invoices of any age, the payments and paid invoices of the period,
// the interest charged on overdue invoices (new charges appended to the
// ledger as interest entries), the three aging totals and the balance.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "accounting/receivables/ReceivablesReports.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Date.h"
#include "platform/ui/drawing/Picture.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"

namespace kb {

class AppState;
class Posting;

namespace ui {
class Graphics;
}

// Puts a customer's ledger in ascending order of entry date (entries of one
// date keep their order) and gives every entry the running balance of its new
// place, rewriting the entries that change in place under the ledger's lock as
// one posting. Nothing is deleted or renamed, so an entry another workstation
// appends is never lost. False when the ledger could not be locked or written
// (the user has been told). When sorted is given and the ledger exists, it
// receives the ledger as the sort left it, so a statement need not read it
// again.
bool sortLedger(std::int32_t customer, std::optional<std::vector<nbillRec>>* sorted = nullptr);
// Its posting: the lock and, when an entry or a balance changes, the
// rewrite. False when the ledger could not be locked (told), or when a
// damaged amount leaves a balance beyond what money can hold (tooLarge then
// receives what to tell the user, naming that entry by its place in the
// ledger as it stands; nothing is planned and nobody told yet). sorted, when
// given and the ledger exists, receives the ledger as the plan leaves it.
bool planLedgerSort(std::int32_t customer, Posting& posting, std::string* tooLarge = nullptr,
                    std::optional<std::vector<nbillRec>>* sorted = nullptr);

// The statement's period, in seconds of the stored date.
struct StatementPeriod {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t shownEnd = 0;  // the end date printed in the title
};
StatementPeriod statementPeriod(const Date& now, bool thisMonth);

struct StatementOptions {
    bool thisMonth = false;   // gthismonth
    bool interest = false;    // isInterest
    bool onlyUnpaid = false;  // OnlyUnPaid
};

// The aging column of an unpaid invoice at the period end: 0 Current,
// 1 "1-30", 2 "over 30".
int statementColumn(std::int64_t entryDate, std::int64_t periodEnd);

// The interest a statement charges now on an overdue invoice, before the
// 0.99 test (it may be negative): the months since its due date times the
// monthly rate on what is still due, less what is already charged. Nothing is
// charged while the invoice's due date lies after the period end.
double interestCharge(const nbillRec& invoice, const ncompanyRec& customer, std::int64_t periodEnd,
                      double alreadyCharged, bool* dueAfterEnd = nullptr);

// The line printer of statements: the statement's page break with its
// "Statement Continued" heading.
class StatementPager : public ReportPager {
public:
    StatementPager(ui::Graphics& g, const ReportFonts& fonts) : ReportPager(g, 157), fonts_(fonts) {}

protected:
    int continuedHeading() override;

private:
    const ReportFonts& fonts_;
};

// What became of one customer's statement.
enum class StatementOutcome {
    Drawn,        // drawn on the job
    NothingOwed,  // nothing owed at the period end: there is no statement
    NotDrawn,     // refused (a damaged ledger, a ledger busy past the wait); the user has been told
};

// Draws one customer's statement (customer: the record of the number asked
// for) and appends the interest charges it makes. Everything it shows is
// added up before anything is drawn or charged: a sum a damaged entry leaves
// beyond what money can hold refuses the statement, naming the entry, and
// nothing of it is drawn. statementPrinted is 1 once a statement has been
// drawn on the job (the next starts on a new page). The header picture is
// drawn when it is not null, scaled to pageWidth.
StatementOutcome oneCustStatement(AppState& state, ui::Graphics& g, const ReportFonts& fonts,
                                  const ncompanyRec& customer, const StatementOptions& options, const Date& now,
                                  std::int32_t& statementPrinted, const ui::Picture& header, double pageWidth);

} // namespace kb
