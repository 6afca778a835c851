#pragma once
// The two ways a saved quote reaches the customer in writing, as the
// calculation summary (and the misc-job window) call them after saving:
//
//  makeWrittenQuote  the written-quote document KBdata/KBtext/q<number><ext>:
//                    recalled when it exists, else filled from the shop's
//                    template (or, under "KBTE", the job's price list),
//                    opened in the word processor and armed for
//                    e-mail (the main menu's watcher hands the PDF the user
//                    prints into "Email to Customer" to the mail program).
//  emailEstimate     the plain-text estimate as a new message in the user's
//                    mail program (a percent-encoded mailto: URL).
//
// Both read the current quote, customer and standards of the application
// object they are given.

#include <filesystem>
#include <string>
#include <string_view>

namespace kb {

class AppState;

// "q" and the job number: the document's name without its extension.
std::string writtenQuoteReference(const AppState& app);
// KBdata/KBtext/q<number> and the shop's word-processor extension as typed.
std::filesystem::path writtenQuotePath(const AppState& app);

// A new document written with its whole contents and flushed: Exists when
// the name is taken already (made meanwhile, perhaps by another workstation),
// Failed when it could not be written whole (nothing is left behind then).
enum class NewDocument { Made, Exists, Failed };
NewDocument makeNewDocument(const std::filesystem::path& path, const std::string& bytes);

enum class WrittenQuoteResult {
    Recalled,         // the document existed and was opened
    Built,            // filled from the template, opened, armed for e-mail
    TemplateMissing,  // the shop's template is missing: nothing was made
    Failed,           // the template could not be read or the document not written
};

inline constexpr const char* kRecallMessage =
    "Previously saved written quote will be recalled! To make a new quote, use a new quote number. ";

// The written quotation of the current quote, with its messages.
WrittenQuoteResult makeWrittenQuote(AppState& app);
WrittenQuoteResult makeWrittenQuote();

// The estimate's mailto: URL from its address, subject and body (UTF-8).
std::string estimateMailto(std::string_view address, std::string_view subject, std::string_view body);

// The plain-text estimate handed to the mail program; false when the desktop
// would not open the message.
bool emailEstimate(AppState& app);
bool emailEstimate();

} // namespace kb
