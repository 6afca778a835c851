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

// Shows prompt and reads a line from standard input; setResetPasswordCommand
// keeps the terminal from echoing meanwhile.
std::optional<std::string> readHiddenLine(const char* prompt);

// Runs the command; the process's exit status (0 when the password was set).
// On a terminal, echo goes off before the first prompt is shown and stays
// off until the second answer is read, and nothing typed is thrown away on
// the way in or out: an answer typed the moment its prompt shows, or both
// answers typed at once, are neither echoed nor lost. The terminal is put
// back as it was on every way out, an interrupt or a signal that ends the
// program included.
int setResetPasswordCommand(std::ostream& out, const HiddenReader& read, bool inputIsTerminal, int iterations);

} // namespace kb::setup
