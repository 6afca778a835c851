#pragma once
// Small operations at fixed points of a job's life: the production stage and
// date chosen in the job status window, the papers booked once a job ticket
// has printed, the written quotation document of a quote removed, and the
// second description line of an older misc job put in place for invoicing.

#include <array>
#include <cstdint>
#include <string>

namespace kb {

class AppState;
class njobRec;
class SaveFollowUps;

// The stage (1..9) of the first selected button of the job status window,
// tested in the order the window has always tested them: design/DTP (2),
// art (1), then pre-press (3) to misc job (9). selected[i] is the button of
// stage i + 1 (art, dtp, PrePress, proof, paper, press, bindery, outFinish,
// miscjob). 0 when none is selected.
std::int8_t statusStageOf(const std::array<bool, 9>& selected);

// App.saveStatus: stores the date typed in the status window (dueText) and
// the chosen stage (0: keep the job's) into job `number` of "jobfile", read
// afresh under the file's lock so that only those two fields change there.
// App.grec takes them too while it still holds that job (inGrec). A text
// that is no date gives "Bad start date format!" and changes nothing. True
// when the job file was updated.
enum class StatusSave { BadDate, Saved, NotFound };
StatusSave saveStatus(AppState& app, std::int32_t number, bool inGrec, const std::string& dueText,
                      std::int8_t stage);
// The same for the job in App.grec.
bool saveStatus(AppState& app, const std::string& dueText, std::int8_t stage);

// App.jacketfiles: books the job's papers against the stock (only what the
// job has not booked yet) and records its paper requirements, closes the
// calculation summary (not for a misc job), then shows the combined job
// ticket when the job merges quotes, else the main menu.
void jacketfiles(AppState& app, SaveFollowUps& next);
// Its second part, what follows the booking: the summary closed (not for a
// misc job), then the combined job ticket or the main menu.
void jacketFollowUps(AppState& app, SaveFollowUps& next);

// App.DeleteQuoteDoc: deletes KBtext/q<number><wpextension> and
// KBtext/q<number> when present. An extension that is not a plain file
// extension (one with "/", "\" or "..") is not used, so nothing outside
// KBtext is ever deleted.
void DeleteQuoteDoc(AppState& app, std::int32_t number);

// True when text can stand as a document name's extension.
bool isPlainExtension(const std::string& extension);

// Before an invoice prints a misc job's second description line: a misc job
// made before misc jobs carried their own mark (lfColor 0 is not 100) has it
// in paper slot 1; it is copied into slot 0, in memory only.
void fixMiscJobRecord(AppState& app);
// The same on a job record of its own (a document's copy of an invoiced job).
void fixMiscJobRecord(njobRec& job);

} // namespace kb
