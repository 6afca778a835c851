/*
 * Hands a finished print file to the mail program and watches a folder for that file to appear. A
 * wait starts with a snapshot of the folder; each timer tick then looks for a file named after the
 * awaited document that is new or changed since, and mails it once it is readable. The wait lives
 * in AppState (start time, document kind and number, found flag, prepared file), while the caller
 * owns the timer and the snapshot. Addresses are checked before they are used, and a refused one
 * is cleared so the message opens without it.
 */
#include "services/EmailHandOff.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/runtime/Clock.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/Timer.h"
#include "records/AppState.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

constexpr double kWaitLimitSeconds = 3600.0;

bool readable(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), R_OK) == 0;
}

// A dot file is a lock or a half-written temporary of the print system.
bool listable(const fs::directory_entry& e) {
    std::error_code ec;
    const std::string name = e.path().filename().string();
    return !name.empty() && name[0] != '.' && e.is_regular_file(ec);
}

// A folder that cannot be opened gives an empty list, and an error midway ends the list there.
// Sorting by name makes the result independent of the order the directory returns.
std::vector<fs::path> filesOf(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (listable(*it)) out.push_back(it->path());
    }
    std::sort(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });
    return out;
}

bool isAsciiAlnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Letters beyond ASCII arrive as UTF-8 (the records' texts are converted
// from Mac Roman); the address as a whole has been checked for controls and
// blanks among them, so each such byte belongs to a letter or sign.
bool isWide(unsigned char c) { return c >= 0x80; }

// The code point of the UTF-8 sequence at s[i], and its length; nullopt for
// bytes that are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> codePointAt(std::string_view s, std::size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return std::pair<char32_t, std::size_t>{lead, 1};
    // 0xC0 and 0xC1 get length 0 because they could only begin overlong forms of ASCII characters.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > s.size()) return std::nullopt;
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t cp = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Indexed by sequence length, this refuses overlong forms: E0 80 AF decodes to 0x2F, below the
    // 0x800 that three bytes must reach. Otherwise a character refused elsewhere could pass in a
    // longer spelling.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return std::pair<char32_t, std::size_t>{cp, length};
}

// Characters no address may hold: a mail program could read them as the end
// of the address, a second one, or a header of the message.
bool endsOrSplitsAnAddress(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool blank = c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 ||
                       c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
    // In a mailto URL "?" begins the header fields and "#" a fragment, while "," and ";" are used
    // between recipients.
    return control || blank || c == '?' || c == '#' || c == ',' || c == ';';
}

bool isAtext(unsigned char c) {
    return isAsciiAlnum(c) || isWide(c) || std::string_view("!$%&'*+-/=^_`{|}~").find(static_cast<char>(c)) !=
                                                  std::string_view::npos;
}

// Dot-separated words of atext, or one quoted word ("ann.lee"): what mail
// allows before the "@" once the characters that split addresses are gone.
bool plainLocalPart(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
        const std::string_view inner = s.substr(1, s.size() - 2);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            const auto c = static_cast<unsigned char>(inner[i]);
            // A backslash takes the next character with it, so an escaped quote may stand inside
            // the quoted word, while a bare quote or a backslash at the end is refused.
            if (c == '\\') {
                if (++i == inner.size()) return false;  // a quoted pair needs its character
            } else if (c == '"') {
                return false;
            }
        }
        return true;
    }
    if (s.front() == '.' || s.back() == '.' || s.find("..") != std::string_view::npos) return false;
    for (unsigned char c : s)
        if (c != '.' && !isAtext(c)) return false;
    return true;
}

bool plainDomain(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    int labels = 0;
    std::size_t start = 0;
    // The test is <= so that a trailing dot is seen: after "example.com." start equals the size,
    // the label is empty and the domain is refused. Without the dot, start ends one past the size
    // and the loop stops.
    while (start <= s.size()) {
        std::size_t end = s.find('.', start);
        if (end == std::string_view::npos) end = s.size();
        const std::string_view label = s.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (unsigned char c : label)
            if (!(isAsciiAlnum(c) || isWide(c) || c == '-')) return false;
        ++labels;
        start = end + 1;
    }
    // At least two labels are needed, so "localhost" is refused.
    return labels >= 2;
}

// Number 0 stops the watcher from looking for a file. The found flag is left to the callers, which
// set it differently: true after a hand-off, false after a discard or a cancel.
void endWait(AppState& app) {
    app.emailWaitStart = 0.0;
    app.awaitedDocNumber = 0;
    app.awaitedDocKind = MailDocument::None;
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

// Decodes every character first, then splits at the "@". Exactly one "@" is allowed, so even a
// quoted local part cannot hold one, and an empty address is refused for having none.
bool isPlainEmailAddress(std::string_view address) {
    for (std::size_t i = 0; i < address.size();) {
        const auto c = codePointAt(address, i);
        if (!c || endsOrSplitsAnAddress(c->first)) return false;
        i += c->second;
    }
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    return plainLocalPart(address.substr(0, at)) && plainDomain(address.substr(at + 1));
}

bool checkMailAddress(AppState& app) {
    // An empty address counts as fine. A refused one is emptied below, so checking again later in
    // the same wait does not repeat the message.
    if (app.mailAddress.empty() || isPlainEmailAddress(app.mailAddress)) return true;
    const std::int32_t n = app.custdata.number();
    const std::string kind = n < 0 ? "vendor" : "customer";
    // Negative numbers mean vendors and are shown without the sign. Widening before negating
    // matters for -2147483648, whose positive value does not fit 32 bits.
    const std::string number = std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n);
    const std::string name = app.custdata.company(0);
    const std::string who = name.empty() ? kind + " number " + number : kind + " " + name + " (number " + number + ")";
    ui::MsgBox("The e-mail address of " + who + " cannot be given to the mail program: \"" + app.mailAddress +
                   "\". An address must be one plain address such as name@example.com. The message opens "
                   "without an address; please correct it in the " +
                   (n < 0 ? "vendor's" : "customer's") + " information.",
               ui::mb::OK | ui::mb::Caution, "Important");
    app.mailAddress.clear();
    return false;
}

// Works byte by byte, so a letter beyond ASCII becomes one escape for each UTF-8 byte: C3 A9 gives
// %C3%A9, and "ann+b" gives "ann%2Bb". keepAt leaves the "@" of an address readable.
std::string mailtoEncode(std::string_view utf8, bool keepAt) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : utf8) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || (keepAt && c == '@');
        if (plain) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

fs::path emailFolder() { return DataFolder::file("KBtext", "Email to Customer"); }

bool ensureEmailFolder() {
    const fs::path folder = emailFolder();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) return false;
    DataFolder::applyFolderMode(folder);
    return true;
}

FolderSnapshot snapshotFolder(const fs::path& folder) {
    FolderSnapshot snap;
    for (const fs::path& p : filesOf(folder)) {
        std::error_code ec;
        auto t = fs::last_write_time(p, ec);
        // A file whose time cannot be read is left out, and a later search then treats it as new.
        if (!ec) snap[p.filename().string()] = t;
    }
    return snap;
}

// Compares the start and the end of the name and lets other text stand between: for kind letter p
// and number 12, "P12.PDF" and "p12-copy.pdf" both match. Only the file name's letters are
// lowered, so the kind's letter must itself be lower case to match.
bool namesDocument(const std::string& fileName, MailDocument kind, std::int32_t number) {
    if (kind == MailDocument::None || number <= 0) return false;
    const std::string stem = static_cast<char>(kind) + std::to_string(number);
    const std::string_view suffix = ".pdf";
    // This length check also keeps the look at the character after the number within the name.
    if (fileName.size() < stem.size() + suffix.size()) return false;
    for (std::size_t i = 0; i < stem.size(); ++i)
        if (lowered(fileName[i]) != stem[i]) return false;
    // "p12.pdf" is not the purchase order of job 1 (nor "p12a.pdf" of 12).
    if (isAsciiAlnum(static_cast<unsigned char>(fileName[stem.size()]))) return false;
    const std::size_t tail = fileName.size() - suffix.size();
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (lowered(fileName[tail + i]) != suffix[i]) return false;
    return true;
}

std::optional<fs::path> findAwaitedDocument(const fs::path& folder, MailDocument kind, std::int32_t number,
                                            const FolderSnapshot& before) {
    for (const fs::path& p : filesOf(folder)) {
        const std::string name = p.filename().string();
        if (!namesDocument(name, kind, number)) continue;
        auto old = before.find(name);
        // A document printed again under its old name counts once its time differs in either
        // direction. The first match in name order wins.
        if (old != before.end()) {
            std::error_code ec;
            auto t = fs::last_write_time(p, ec);
            if (ec || t == old->second) continue;   // there before the wait, unchanged
        }
        return p;
    }
    return std::nullopt;
}

bool emailPreparedFile(AppState& app, ui::Timer* fileReady) {
    std::vector<std::string> args{"--subject", app.mailSubject, "--body", app.mailBody};
    if (!app.preparedFile.empty()) {
        args.push_back("--attach");
        args.push_back(app.preparedFile.string());
    }
    // Only one plain address reaches the mail program (anything else could
    // add recipients or attach files of its own choosing), and as a mailto:
    // URL, percent-encoded as every mail road encodes it, so that no
    // character of it is read as an option of the hand-off or a part of the
    // message.
    checkMailAddress(app);
    if (!app.mailAddress.empty()) args.push_back("mailto:" + mailtoEncode(app.mailAddress, true));

    bool ok = false;
    // An exception from the hand-off becomes a plain false, so the wait is still ended and the
    // timer still stopped below.
    try {
        ok = ui::MailHandOff(args);
    } catch (const std::exception&) {
        ok = false;
    }

    endWait(app);
    if (fileReady) fileReady->setMode(ui::Timer::ModeOff);
    app.emailFileFound = true;
    return ok;
}

bool discardPrintFile(AppState& app) {
    if (app.preparedFile.empty()) return true;
    // Without write access nothing is touched, and a running wait goes on. Once a move is tried,
    // the wait ends even if the move fails.
    if (::access(app.preparedFile.c_str(), W_OK) != 0) return false;
    const bool moved = ui::MoveToTrash(app.preparedFile.string());
    endWait(app);
    app.emailFileFound = false;
    return moved;
}

bool discardPrintFile() { return discardPrintFile(AppInstance()); }

std::vector<fs::path> discardEmailDocuments(AppState& app) {
    std::vector<fs::path> left;
    const std::vector<fs::path> files = filesOf(emailFolder());
    for (const fs::path& p : files) {
        // The discard works on app.preparedFile, so each path is placed there in turn and the last
        // one stays there afterwards.
        app.preparedFile = p;
        if (!discardPrintFile(app)) left.push_back(p);
    }
    return left;
}

std::string emailDocumentsLeftText(const std::vector<fs::path>& left) {
    std::string names;
    for (const fs::path& p : left) names += (names.empty() ? "" : ", ") + p.filename().string();
    return "These files could not be moved to the Trash and were left in " + emailFolder().string() + ": " + names +
           ". Please move or delete them yourself.";
}

// Does not set awaitedDocNumber: ticks look for a file only while that number is not 0, so it has
// to be set elsewhere.
void beginEmailWait(AppState& app, MailDocument kind, ui::Timer& fileReady, FolderSnapshot& snapshot) {
    app.awaitedDocKind = kind;
    // Told now, while the customer whose address it is is the current one.
    checkMailAddress(app);
    ensureEmailFolder();
    app.emailWaitStart = currentClock().secondsSince1904();
    app.emailFileFound = false;
    // Taken once the folder has been seen to and before the timer starts, so a file left from an
    // earlier print is known as old at the first tick.
    snapshot = snapshotFolder(emailFolder());
    fileReady.setMode(ui::Timer::ModeMultiple);
}

void emailWatcherTick(AppState& app, ui::Timer& fileReady, FolderSnapshot& snapshot) {
    const double now = currentClock().secondsSince1904();
    if (app.awaitedDocNumber != 0) {
        // A folder made in this very tick is not searched until the next one.
        const bool created = !fs::is_directory(emailFolder());
        if (created) ensureEmailFolder();
        // A number set without a running wait starts one now, with its own snapshot, so files
        // already present do not count.
        if (app.emailWaitStart == 0.0) {
            app.emailWaitStart = now;
            snapshot = snapshotFolder(emailFolder());
        }
        // Cleared on each tick so that a path found earlier is not mailed when the search now
        // finds nothing.
        app.preparedFile.clear();
        if (!created) {
            if (auto found = findAwaitedDocument(emailFolder(), app.awaitedDocKind, app.awaitedDocNumber, snapshot)) {
                app.preparedFile = *found;
            }
        }
        // A file that cannot be read yet is simply tried again at the next tick.
        if (!app.emailFileFound && !app.preparedFile.empty() && readable(app.preparedFile)) {
            // The timer is stopped and the flag set before the hand-off, so a tick arriving during
            // it would not send the file twice.
            fileReady.setMode(ui::Timer::ModeOff);
            app.emailFileFound = true;
            emailPreparedFile(app, &fileReady);
        }
    }
    // The limit is one hour. With no wait running the start is 0, and as the clock counts from
    // 1904 that is long past, so the tick cancels and stops the timer. This also happens right
    // after a hand-off, which resets the start, and so turns the found flag back to false.
    if (now - app.emailWaitStart > kWaitLimitSeconds) cancelEmailWait(app, fileReady, snapshot);
}

void cancelEmailWait(AppState& app, ui::Timer& fileReady, FolderSnapshot& snapshot) {
    endWait(app);
    fileReady.setMode(ui::Timer::ModeOff);
    app.emailFileFound = false;
    snapshot.clear();
}

} // namespace kb
