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

// Reads one line after showing prompt, without echoing it; nothing at the
// end of input.
using HiddenReader = std::function<std::optional<std::string>(const char* prompt)>;

// The terminal's hidden reader (echo off while the line is typed).
std::optional<std::string> readHiddenLine(const char* prompt);

// Runs the command; the process's exit status (0 when the password was set).
int setResetPasswordCommand(std::ostream& out, const HiddenReader& read, bool inputIsTerminal, int iterations);

} // namespace kb::setup
