/*
 * Answers modal dialogs from a first-in, first-out queue. The expect functions each add one
 * expectation with its answer ready made; respond holds a shown dialog against the front one and
 * either hands out that answer or goes through refuse, which throws. A dialog is recorded before
 * it is checked, so messages() also lists a refused message box.
 */
#include "platform/headless/DialogResponder.h"

namespace kb::headless {

const char* dialogKindName(DialogKind k) {
    switch (k) {
    case DialogKind::MessageBox: return "message box";
    case DialogKind::OpenFile: return "open-file dialog";
    case DialogKind::SelectFolder: return "select-folder dialog";
    case DialogKind::SaveFile: return "save-file dialog";
    case DialogKind::PageSetup: return "page setup dialog";
    case DialogKind::Print: return "print dialog";
    }
    // Reached only by a value outside the enumerators.
    return "dialog";
}

void DialogResponder::expectMsgBox(const std::string& contains, int answer) {
    Answer a;
    a.button = answer;
    queue_.push_back({DialogKind::MessageBox, contains, a});
}

void DialogResponder::expectOpenFile(std::optional<std::string> path) {
    Answer a;
    a.path = std::move(path);
    queue_.push_back({DialogKind::OpenFile, "", a});
}

void DialogResponder::expectSelectFolder(std::optional<std::string> path) {
    Answer a;
    a.path = std::move(path);
    queue_.push_back({DialogKind::SelectFolder, "", a});
}

void DialogResponder::expectSaveFile(std::optional<std::string> path) {
    Answer a;
    a.path = std::move(path);
    queue_.push_back({DialogKind::SaveFile, "", a});
}

void DialogResponder::expectPageSetup(bool ok) {
    Answer a;
    a.ok = ok;
    queue_.push_back({DialogKind::PageSetup, "", a});
}

void DialogResponder::expectPrint(bool ok, int firstPage, int lastPage) {
    Answer a;
    a.ok = ok;
    a.firstPage = firstPage;
    a.lastPage = lastPage;
    queue_.push_back({DialogKind::Print, "", a});
}

// The page range keeps the defaults of Answer, 1 to 32767.
void DialogResponder::expectPrintToFile(const std::string& path) {
    Answer a;
    a.ok = true;
    a.path = path;
    queue_.push_back({DialogKind::Print, "", a});
}

std::vector<std::string> DialogResponder::messages() const {
    std::vector<std::string> out;
    for (const auto& d : shown_)
        if (d.kind == DialogKind::MessageBox) out.push_back(d.text);
    return out;
}

void DialogResponder::clear() {
    queue_.clear();
    shown_.clear();
}

std::optional<std::string> DialogResponder::takeUnexpected() {
    std::optional<std::string> taken = std::move(unexpected_);
    // Moving from an optional leaves it engaged, so it has to be emptied explicitly or
    // firstUnexpected() would still report a dialog.
    unexpected_.reset();
    return taken;
}

void DialogResponder::refuse(const std::string& text) {
    // A later refusal does not replace the first one, though it still throws.
    if (!unexpected_) unexpected_ = text;
    throw UnexpectedDialog(text);
}

DialogResponder::Answer DialogResponder::respond(const ShownDialog& d) {
    shown_.push_back(d);
    std::string what = std::string(dialogKindName(d.kind)) + (d.title.empty() ? "" : " titled \"" + d.title + "\"") +
                       (d.text.empty() ? "" : ": \"" + d.text + "\"");
    // refuse does not return, so front() below is never reached with an empty queue.
    if (queue_.empty()) refuse("unexpected " + what + " (no dialog expected)");
    // A copy, because pop_front destroys the queued element before the answer is returned.
    Expectation e = queue_.front();
    // On a mismatch the expectation stays queued, and the next dialog is compared with the same
    // one.
    if (e.kind != d.kind || (!e.contains.empty() && d.text.find(e.contains) == std::string::npos))
        refuse("unexpected " + what + " (expected " + dialogKindName(e.kind) +
               (e.contains.empty() ? "" : " containing \"" + e.contains + "\"") + ")");
    queue_.pop_front();
    return e.answer;
}

} // namespace kb::headless
