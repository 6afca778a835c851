#pragma once
// Scripted answers for the modal dialogs of a headless test. A test queues
// what it expects, in order, with the answer to give; every dialog shown is
// recorded. A dialog that was not expected (or not the next one expected)
// fails the test: the responder throws UnexpectedDialog naming the dialog
// shown and the one expected, and keeps that text, so a test's fixture fails
// the test even when the program's own code caught the exception and went on.

#include "platform/ui/dialogs/DialogRefused.h"
#include "platform/ui/dialogs/Dialogs.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kb::headless {

class UnexpectedDialog : public ui::DialogRefused {
public:
    using ui::DialogRefused::DialogRefused;
};

enum class DialogKind { MessageBox, OpenFile, SelectFolder, SaveFile, PageSetup, Print };
const char* dialogKindName(DialogKind k);

struct ShownDialog {
    DialogKind kind = DialogKind::MessageBox;
    std::string text;      // message box text; file dialogs: their title
    int style = 0;
    std::string title;
    std::string suggestedName;
    std::vector<ui::FileType> types;
};

class DialogResponder {
public:
    // A message box whose text contains `contains` ("" for any), answered
    // with answer (1 OK, 2 Cancel, 6 Yes, 7 No).
    void expectMsgBox(const std::string& contains, int answer = ui::mb::AnswerOK);
    // File dialogs answered with a path, or cancelled with std::nullopt.
    void expectOpenFile(std::optional<std::string> path);
    void expectSelectFolder(std::optional<std::string> path);
    void expectSaveFile(std::optional<std::string> path);
    // Page setup: OK (true) or Cancel.
    void expectPageSetup(bool ok);
    // Print dialog: OK with the page range, or Cancel.
    void expectPrint(bool ok, int firstPage = 1, int lastPage = 32767);
    // Print dialog: OK, printing to the file at path (the job's pages are
    // written there when it is finished).
    void expectPrintToFile(const std::string& path);

    // Every dialog shown, in order.
    const std::vector<ShownDialog>& shown() const { return shown_; }
    // Message box texts shown, in order.
    std::vector<std::string> messages() const;
    // Expectations not yet used.
    std::size_t pending() const { return queue_.size(); }
    // The first dialog that was not expected, as UnexpectedDialog told it
    // (the dialog shown and the one expected); nothing while every dialog
    // was expected. clear() keeps it: only takeUnexpected() lets it go (a
    // test that shows one on purpose).
    const std::optional<std::string>& firstUnexpected() const { return unexpected_; }
    std::optional<std::string> takeUnexpected();
    void clear();

    // Used by the backend: records the dialog, takes the next expectation
    // and throws UnexpectedDialog when it does not match.
    struct Answer {
        int button = 0;
        std::optional<std::string> path;
        bool ok = false;
        int firstPage = 1, lastPage = 32767;
    };
    Answer respond(const ShownDialog& d);

private:
    struct Expectation {
        DialogKind kind;
        std::string contains;
        Answer answer;
    };
    [[noreturn]] void refuse(const std::string& text);

    std::deque<Expectation> queue_;
    std::vector<ShownDialog> shown_;
    std::optional<std::string> unexpected_;
};

} // namespace kb::headless
