#pragma once
// KBSetup14 --set-reset-password: sets the data reset's password for every
// workstation of the data folder without opening a window. The password is
// asked twice on the terminal without echo; an empty or unmatched entry, or
// a standard input that is not a terminal, sets nothing.

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace kb::setup {

constexpr const char* kSetResetPasswordOption = "--set-reset-password";

// Reads one line after showing prompt; nothing at the end of input.
using HiddenReader = std::function<std::optional<std::string>(const char* prompt)>;

// The terminal on standard input kept from echoing for as long as this
// lives, and put back as it was when it ends (or when the program is
// interrupted or ended by a signal meanwhile). Echo goes off before any
// prompt is shown and nothing typed is thrown away on the way in or out: an
// answer typed the moment its prompt shows, or both answers typed at once,
// are neither echoed nor lost. Does nothing where standard input is no
// terminal.
class QuietTerminal {
public:
    QuietTerminal();
    ~QuietTerminal();
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;
};

// Shows prompt and reads a line from standard input; echo is the caller's
// QuietTerminal's to keep off.
std::optional<std::string> readHiddenLine(const char* prompt);

// Runs the command; the process's exit status (0 when the password was set).
// On a terminal, echo stays off from before the first prompt until the
// second answer is read.
int setResetPasswordCommand(std::ostream& out, const HiddenReader& read, bool inputIsTerminal, int iterations);

} // namespace kb::setup
