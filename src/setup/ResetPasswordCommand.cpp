#include "setup/ResetPasswordCommand.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <iterator>

#include "records/store/DataFolder.h"
#include "records/store/ResetPassword.h"

namespace kb::setup {

namespace {

// The terminal's settings from before it was made quiet, for the signal
// handler to put back: a program interrupted at a password prompt must not
// leave the user's terminal without echo.
termios savedTerminal{};
volatile sig_atomic_t terminalSaved = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction previousActions[std::size(kEndingSignals)];

void restoreTerminal() {
    // TCSANOW, never TCSAFLUSH: what was typed and not yet read is the
    // user's, not ours to throw away.
    if (terminalSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
}

extern "C" void restoreAndEnd(int sig) {
    restoreTerminal();
    terminalSaved = 0;
    // Ends the program as the signal would have.
    signal(sig, SIG_DFL);
    raise(sig);
}

// The terminal on standard input kept from echoing for as long as this
// lives, and put back as it was when it ends (or when a signal ends the
// program meanwhile). Does nothing where standard input is no terminal.
class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
};

QuietTerminal::QuietTerminal() {
    termios before{};
    if (tcgetattr(STDIN_FILENO, &before) != 0) return;
    savedTerminal = before;
    terminalSaved = 1;
    struct sigaction restoring {};
    restoring.sa_handler = restoreAndEnd;
    sigemptyset(&restoring.sa_mask);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
        sigaction(kEndingSignals[i], &restoring, &previousActions[i]);
    termios quiet = before;
    quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
    // At once and without flushing: what the user types from here on is kept
    // for the read, unseen.
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
}

QuietTerminal::~QuietTerminal() {
    if (!terminalSaved) return;
    restoreTerminal();
    terminalSaved = 0;
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
}

} // namespace

std::optional<std::string> readHiddenLine(const char* prompt) {
    std::cerr << prompt << std::flush;
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    // The Enter the terminal did not echo.
    std::cerr << '\n' << std::flush;
    if (!got) return std::nullopt;
    return line;
}

int setResetPasswordCommand(std::ostream& out, const HiddenReader& read, bool inputIsTerminal, int iterations) {
    if (!inputIsTerminal) {
        out << "The reset password is only taken from a terminal: start KBSetup14 " << kSetResetPasswordOption
            << " in a terminal window. Nothing was changed.\n";
        return 2;
    }
    if (!DataFolder::exists()) {
        out << "The KBdata folder was not found beside the program. Nothing was changed.\n";
        return 1;
    }
    std::optional<std::string> first, second;
    {
        // Quiet from before the first prompt until the second answer is in,
        // and as it was again on every way out.
        QuietTerminal quiet;
        first = read("New reset password: ");
        if (first && !first->empty()) second = read("The same password again: ");
    }
    if (!first || first->empty()) {
        out << "No password was entered. Nothing was changed.\n";
        return 1;
    }
    if (!second || *second != *first) {
        out << "The two entries differ. Nothing was changed.\n";
        return 1;
    }
    if (!storeResetPassword(*first, iterations)) {
        out << "The password could not be stored in " << resetPasswordFile().string() << ". Nothing was changed.\n";
        return 1;
    }
    out << "The reset password is set for every workstation of this data folder.\n";
    return 0;
}

} // namespace kb::setup
