#pragma once
// Handing a printed document to the user's mail program. A routine that
// e-mails a quote, statement, purchase order or invoice stores the document's
// number and the mail texts (AppState: awaitedDocNumber, mailAddress,
// mailSubject, mailBody) and calls MainMenu::awaitDocument with the kind of
// document, which notes the folder and switches the main menu's timer
// fileReady on; the user prints the document into KBdata/KBtext/Email to
// Customer; each tick of the timer looks for it there and hands it over
// through xdg-email.
//
// The wait's state lives in AppState: awaitedDocKind (what kind of document),
// emailWaitStart (seconds of the first tick of the wait, 0 when none),
// emailFileFound (a file is being handed over) and preparedFile (the file
// found last).

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/ModuleState.h"

namespace kb {

class AppState;

namespace ui {
class Timer;
}

// What the e-mail folder held when a wait began: name and modification time of
// each item. Only a document that is not in it, or has changed since, is taken.
using FolderSnapshot = std::map<std::string, std::filesystem::file_time_type>;

// KBdata/KBtext/Email to Customer.
std::filesystem::path emailFolder();
// The folder, created when it is missing; false when it could not be made.
bool ensureEmailFolder();
FolderSnapshot snapshotFolder(const std::filesystem::path& folder);

// Whether a file name is the printed PDF of document `number` of that kind:
// the kind's letter, the number's decimal digits, then anything that is not
// a letter or digit, ending in ".pdf", case ignored. The purchase order of
// job 12 is "p12.pdf" (or "p12.rtf.pdf", "P12 copy.pdf"); "p123.pdf",
// "q12.pdf" and "Invoice 12.pdf" are not it. A number of 0 or below, or no
// kind, names nothing.
bool namesDocument(const std::string& fileName, MailDocument kind, std::int32_t number);

// The first file of the folder, in name order, that is the document and
// appeared (or was written again) after the snapshot was taken.
std::optional<std::filesystem::path> findAwaitedDocument(const std::filesystem::path& folder, MailDocument kind,
                                                          std::int32_t number, const FolderSnapshot& before);

// The one rule for every address given to a mail program (quotes, estimates,
// statements, invoices, purchase orders, the contact card, the mass e-mail):
// exactly one "@"; before it a local part as mail allows it (dot-separated
// words of letters, digits and ! $ % & ' * + - / = ^ _ ` { | } ~, or one
// quoted word); after it a domain of dot-separated names of letters, digits
// and inner hyphens, two names at least. Nowhere a blank, a control
// character, "?", "#", "," or ";", which a mail program could read as more
// than one address. Letters beyond ASCII are allowed in both parts. Where an
// address goes into a URL it is percent-encoded (mailtoEncode).
bool isPlainEmailAddress(std::string_view address);

// RFC 6068 percent-encoding of one mailto: component: every byte outside
// letters, digits and "-._~" (and "@" when keepAt) as %XX.
std::string mailtoEncode(std::string_view utf8, bool keepAt = false);

// A mail address that is not plain is refused: the user is told, naming the
// current customer (or vendor), and mailAddress is emptied, so the message
// opens without an address. True when the address may be used (or is empty).
bool checkMailAddress(AppState& app);

// Opens a new message in the user's mail program with preparedFile attached
// and the address (as a mailto: URL), subject and body of the wait; then
// ends the wait (awaitedDocNumber and emailWaitStart 0, awaitedDocKind None,
// fileReady off, emailFileFound True).
// True when the mail program was started.
bool emailPreparedFile(AppState& app, ui::Timer* fileReady);

// Moves preparedFile to the Trash when it is set and writable, and ends the
// wait. False when the file is still there (not writable, or the Trash of
// its file system would not take it); it is never deleted.
bool discardPrintFile(AppState& app);
bool discardPrintFile();

// Moves every file of the e-mail folder to the Trash (at quit). The folder is
// listed first and then emptied, so no file is skipped. Returns the files
// that could not be moved and are still in the folder.
std::vector<std::filesystem::path> discardEmailDocuments(AppState& app);
// What the quit says about the files that stayed.
std::string emailDocumentsLeftText(const std::vector<std::filesystem::path>& left);

// Begins a wait for a document of this kind now: the folder is made when
// missing and noted, the wait's start set, and the timer switched on (mode
// multiple).
void beginEmailWait(AppState& app, MailDocument kind, ui::Timer& fileReady, FolderSnapshot& snapshot);

// Ends a wait before its document was made (the document turned out to have
// nothing to print): nothing is mailed, and the timer is switched off.
void cancelEmailWait(AppState& app, ui::Timer& fileReady, FolderSnapshot& snapshot);

// One tick of the watcher: looks for the awaited document and hands it over;
// ends a wait that has run for more than an hour. `snapshot` is the watcher's
// memory of the folder at the start of the wait.
void emailWatcherTick(AppState& app, ui::Timer& fileReady, FolderSnapshot& snapshot);

} // namespace kb
