#pragma once
// Putting the current quote or job (App.grec) into the job files: the save
// of a quote by its save action, the resave of a job, the combined quote's
// members, and the invoice written into an open ledger.
//
// A new quote keeps the number drawn for it when it was started while no
// record in "quotes" or "jobfile" carries that number; once one does, a save
// stores the edited record as a new quote under a newly drawn number and
// leaves the stored one as it was. The action keyword (pendingAction) says
// what the save is for: "QSAVE" save, "WQTE" written quotation, "EQTE"
// e-mailed estimate, "BQUOTE" combined quote, "KBTE" price list; keywords
// compare ignoring case.
//
// The records layer opens no window: what comes after a save (the written
// quotation, the summary closing, the main menu in front) is handed to a
// SaveFollowUps that the application supplies.

#include <cstdint>
#include <optional>
#include <string>

#include "records/njobRec.h"
#include "records/store/DataStream.h"

namespace kb {

class AppState;

// The windows and documents a save leads on to.
class SaveFollowUps {
public:
    virtual ~SaveFollowUps() = default;
    virtual void makeWrittenQuote() = 0;      // the written quotation of App.grec
    virtual void printOrEmailEstimate() = 0;  // the printed or e-mailed estimate of App.grec
    virtual void closeCalcSummary() = 0;
    virtual void showMainMenu() = 0;
    virtual void showCombinedTicket() = 0;    // the combined job ticket
};

// App.saveQuote: saves or treats App.grec according to pendingAction.
// Stored: the quote is on file under App.grec's number (saved now, or
// already stored and only treated). Failed: nothing was written, the user has
// been told once ("Problem saving quote.", then what the files said: which
// one could not be opened, and why), nothing follows (no document, no window
// closed or shown) and App.grec and pendingAction are as they were.
enum class QuoteSave { Stored, Failed };
QuoteSave saveQuote(AppState& app, SaveFollowUps& next);

// App.resaveJob: rewrites the job in "jobfile" under its number and books its
// papers (only what the job has not booked yet). False, after saying so, when
// the file holds no job with that number; nothing is written then.
bool resaveJob(AppState& app, SaveFollowUps& next);

// App.combResave: rewrites the job with rec's number in "jobfile" from rec;
// App.grec is unchanged afterwards. False when no such job is on file.
bool combResave(AppState& app, const njobRec& rec);

// App.makeBquote: brings the quotes merged into the combined quote rec up to
// date (category 20, the first one pointing at rec), fills rec's description
// lines 1..4 with theirs, and makes rec the current record ("BQUOTE").
void makeBquote(AppState& app, njobRec& rec);

// The description of quote or job `number` (quotes for pendingAction "QUOTE",
// "BQUOTE", "QSAVE", jobs otherwise), loaded into App.grec with its prices in
// the module price array. "" for number 0 or below, and, after a message, for
// one that is not on file; "notFound" without a message while pendingAction
// is "PAPER".
std::string lookupJobForCombine(AppState& app, std::int32_t number);
// The same, telling a part that is not on file (nothing loaded, after the
// message) from one whose description is empty.
std::optional<std::string> loadCombinePart(AppState& app, std::int32_t number);

// App.saveQuote for the combined quote in App.grec ("BQUOTE"): a new one is
// added to "quotes" ("Quote has been saved."); one already stored, in
// "quotes" or "jobfile", is rewritten in place with the window's changes.
// False, after "Problem saving quote.", when nothing was stored.
bool saveCombinedQuote(AppState& app);

// Frees the stored combined quote `combined` in "quotes" (App.grec, numbered
// 0, goes over it) and clears its first part's pointer to it. False, with
// App.grec as it was, when no quote carries the number.
bool freeCombinedQuote(AppState& app, const njobRec& combined);

// App.saveMyInvoice: writes App.invoice into the open ledger at position. A
// write that fails is reported and gives false.
bool saveMyInvoice(AppState& app, DataStream& stream, std::int32_t position);

} // namespace kb
