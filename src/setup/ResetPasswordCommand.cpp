#include "setup/ResetPasswordCommand.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

#include "records/store/DataFolder.h"
#include "records/store/ResetPassword.h"

namespace kb::setup {

std::optional<std::string> readHiddenLine(const char* prompt) {
    std::cerr << prompt << std::flush;
    termios before{};
    const bool terminal = tcgetattr(STDIN_FILENO, &before) == 0;
    if (terminal) {
        termios quiet = before;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
    std::cerr << '\n';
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
    const std::optional<std::string> first = read("New reset password: ");
    if (!first || first->empty()) {
        out << "No password was entered. Nothing was changed.\n";
        return 1;
    }
    const std::optional<std::string> second = read("The same password again: ");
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
