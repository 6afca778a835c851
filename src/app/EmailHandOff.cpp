/*
 * Waits for a printed document to land in the e-mail folder and passes it, with subject, text and
 * at most one address, to the mail program. beginEmailWait records which files are already there
 * and starts the timer; emailWatcherTick then looks for a new or changed file that names the
 * awaited number and calls emailPreparedFile, which ends the wait. AppState carries the wait from
 * call to call, and preparedFile holds the current find. The discard functions move such files to
 * the Trash and take preparedFile as their input.
 */
#include "app/EmailHandOff.h"

#include <algorithm>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "app/MainMenu.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Services.h"
#include "platform/ui/Timer.h"
#include "records/AppState.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

// One hour; the first tick after that gives the wait up.
constexpr double kWaitLimitSeconds = 3600.0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A folder or a vanished file fails the first test without throwing; a file this user may not read
// fails the second.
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

// Sorted by name because a directory iterator promises no order, and findAwaitedDocument takes the
// first match. A missing folder gives an empty list; an error midway ends the list with what was
// read so far.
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

// Null without a running application or an open main menu, so the receiver has to test it before
// use.
ui::Timer* mainMenuTimer() {
    if (!ui::Application::hasCurrent()) return nullptr;
    MainMenu* menu = ui::Application::current().findWindow<MainMenu>();
    return menu ? menu->fileReady : nullptr;
}

bool isAsciiAlnum(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// Letters beyond ASCII arrive as UTF-8 (the records' texts are converted
// from Mac Roman); every such byte belongs to a letter or sign, never a control.
bool isWide(unsigned char c) { return c >= 0x80; }

// Sizes count bytes, so a letter beyond ASCII uses up two or more of the 64. A leading '-' is
// refused because the address travels as a bare argument, where it could be read as an option.
// Spaces, commas, quotes and a doubled dot as in "a..b" fail as well.
bool plainLocalPart(std::string_view s) {
    if (s.empty() || s.size() > 64 || s.front() == '.' || s.back() == '.' || s.front() == '-') return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '.' && i > 0 && s[i - 1] == '.') return false;
        if (!(isAsciiAlnum(c) || isWide(c) || c == '.' || c == '_' || c == '+' || c == '-')) return false;
    }
    return true;
}

bool plainDomain(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    int labels = 0;
    std::size_t start = 0;
    // The test is <= so that a trailing dot is caught: in "example.com." start reaches 12, the
    // size, and the empty last label is refused. "example.com" ends with start at 12 past its size
    // of 11 and two labels; "localhost" has one label and fails the final test.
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
    return labels >= 2;
}

// Resets just the two wait fields; the timer, emailFileFound and the snapshot are left to the
// caller.
void endWait(AppState& app) {
    app.emailWaitStart = 0.0;
    app.awaitedDocNumber = 0;
}

} // namespace

// Exactly one '@' is allowed, so two addresses joined in one string are refused before either side
// is looked at.
bool isPlainEmailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    return plainLocalPart(address.substr(0, at)) && plainDomain(address.substr(at + 1));
}

bool checkMailAddress(AppState& app) {
    if (app.mailAddress.empty() || isPlainEmailAddress(app.mailAddress)) return true;
    // A negative number marks a vendor: -12 is shown as vendor number 12. It is widened to 64 bits
    // before the sign is turned, since the lowest 32-bit value has no positive counterpart.
    const std::int32_t n = app.custdata.number();
    const std::string kind = n < 0 ? "vendor" : "customer";
    const std::string number = std::to_string(n < 0 ? -static_cast<std::int64_t>(n) : n);
    const std::string name = app.custdata.company(0);
    const std::string who = name.empty() ? kind + " number " + number : kind + " " + name + " (number " + number + ")";
    ui::MsgBox("The e-mail address of " + who + " cannot be given to the mail program: \"" + app.mailAddress +
                   "\". An address must be one plain address such as name@example.com. The message opens "
                   "without an address; please correct it in the " +
                   (n < 0 ? "vendor's" : "customer's") + " information.",
               ui::mb::OK | ui::mb::Caution, "Important");
    // Once emptied, the address passes later checks, so the same bad address is reported once and
    // not again at the hand-off.
    app.mailAddress.clear();
    return false;
}

fs::path emailFolder() { return DataFolder::file("KBtext", "Email to Customer"); }

bool ensureEmailFolder() {
    const fs::path folder = emailFolder();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec) return false;
    // Only a folder made here is given the mode; one that was already there keeps its own.
    DataFolder::applyFolderMode(folder);
    return true;
}

FolderSnapshot snapshotFolder(const fs::path& folder) {
    FolderSnapshot snap;
    for (const fs::path& p : filesOf(folder)) {
        std::error_code ec;
        auto t = fs::last_write_time(p, ec);
        // A file whose time cannot be read is left out, so a later search treats it as new.
        if (!ec) snap[p.filename().string()] = t;
    }
    return snap;
}

// The digits must stand alone. For 123 in "Invoice 1234 123.pdf" the first hit is followed by a 4
// and is passed over, and the search goes on to the second, which counts. The sign is dropped, so
// 123 and -123 match the same names; 0 matches nothing.
bool namesDocument(const std::string& fileName, std::int32_t number) {
    if (number == 0) return false;
    const std::int64_t magnitude = number < 0 ? -static_cast<std::int64_t>(number) : number;
    const std::string digits = std::to_string(magnitude);
    for (std::size_t at = fileName.find(digits); at != std::string::npos; at = fileName.find(digits, at + 1)) {
        const bool before = at == 0 || !isDigit(fileName[at - 1]);
        const std::size_t next = at + digits.size();
        const bool after = next >= fileName.size() || !isDigit(fileName[next]);
        if (before && after) return true;
    }
    return false;
}

// A name missing from the snapshot counts as new without a look at its time. A name that was there
// counts only when its time differs, so printing again over an old file is noticed.
std::optional<fs::path> findAwaitedDocument(const fs::path& folder, std::int32_t number,
                                            const FolderSnapshot& before) {
    for (const fs::path& p : filesOf(folder)) {
        const std::string name = p.filename().string();
        if (!namesDocument(name, number)) continue;
        auto old = before.find(name);
        if (old != before.end()) {
            std::error_code ec;
            auto t = fs::last_write_time(p, ec);
            if (ec || t == old->second) continue;   // there before the wait, unchanged
        }
        return p;
    }
    return std::nullopt;
}

// Each value is its own argument, with the address last and without an option name. An empty
// preparedFile sends the message without an attachment.
bool emailPreparedFile(AppState& app, ui::Timer* fileReady) {
    std::vector<std::string> args{"--subject", app.mailSubject, "--body", app.mailBody};
    if (!app.preparedFile.empty()) {
        args.push_back("--attach");
        args.push_back(app.preparedFile.string());
    }
    // Only one plain address reaches the mail program: anything else could
    // add recipients or attach files of its own choosing.
    checkMailAddress(app);
    if (!app.mailAddress.empty()) args.push_back(app.mailAddress);

    bool ok = false;
    try {
        ok = ui::MailHandOff(args);
    } catch (const std::exception&) {
        ok = false;
    }

    // The wait ends whether or not the hand-off worked; a failure shows in the result and the
    // timer does not try again.
    endWait(app);
    if (fileReady) fileReady->setMode(ui::Timer::ModeOff);
    app.emailFileFound = true;
    return ok;
}

bool emailPreparedFile() { return emailPreparedFile(AppInstance(), mainMenuTimer()); }

bool discardPrintFile(AppState& app) {
    if (app.preparedFile.empty()) return true;
    // A file that cannot be written is refused before anything changes, so the wait goes on. Past
    // this point the wait ends even if the move to the Trash fails.
    if (::access(app.preparedFile.c_str(), W_OK) != 0) return false;
    const bool moved = ui::MoveToTrash(app.preparedFile.string());
    endWait(app);
    app.emailFileFound = false;
    return moved;
}

bool discardPrintFile() { return discardPrintFile(AppInstance()); }

// Each file goes through preparedFile, which afterwards still names the last one tried.
std::vector<fs::path> discardEmailDocuments(AppState& app) {
    std::vector<fs::path> left;
    const std::vector<fs::path> files = filesOf(emailFolder());
    for (const fs::path& p : files) {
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

// The folder is made before the snapshot and the snapshot taken before the timer starts, so files
// already present are known by the first tick. awaitedDocNumber is not set here; while it is 0 a
// tick searches for nothing.
void beginEmailWait(AppState& app, ui::Timer& fileReady, FolderSnapshot& snapshot) {
    // Told now, while the customer whose address it is is the current one.
    checkMailAddress(app);
    ensureEmailFolder();
    app.emailWaitStart = currentClock().secondsSince1904();
    app.emailFileFound = false;
    snapshot = snapshotFolder(emailFolder());
    fileReady.setMode(ui::Timer::ModeMultiple);
}

void emailWatcherTick(AppState& app, ui::Timer& fileReady, FolderSnapshot& snapshot) {
    const double now = currentClock().secondsSince1904();
    if (app.awaitedDocNumber != 0) {
        // A folder that had to be made again is empty, so the search is skipped for this tick.
        const bool created = !fs::is_directory(emailFolder());
        if (created) ensureEmailFolder();
        // A number can be set without a start time; the wait then begins here, and files present
        // now count as old.
        if (app.emailWaitStart == 0.0) {
            app.emailWaitStart = now;
            snapshot = snapshotFolder(emailFolder());
        }
        app.preparedFile.clear();
        if (!created) {
            if (auto found = findAwaitedDocument(emailFolder(), app.awaitedDocNumber, snapshot)) {
                app.preparedFile = *found;
            }
        }
        // A file found but not yet readable leaves the wait running, and the next tick searches
        // again.
        if (!app.emailFileFound && !app.preparedFile.empty() && readable(app.preparedFile)) {
            fileReady.setMode(ui::Timer::ModeOff);
            app.emailFileFound = true;
            emailPreparedFile(app, &fileReady);
        }
    }
    // After a hand-off emailWaitStart is 0, so this branch also runs in the same tick, clearing
    // emailFileFound and the snapshot.
    if (now - app.emailWaitStart > kWaitLimitSeconds) {
        endWait(app);
        fileReady.setMode(ui::Timer::ModeOff);
        app.emailFileFound = false;
        snapshot.clear();
    }
}

} // namespace kb
