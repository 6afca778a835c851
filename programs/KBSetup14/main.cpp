// KBSetup14: the shop's rate standards, on the Qt backend. It works on the
// data folder KBdata beside the program, the same folder as Kestrelbid's.
// Started with --set-reset-password it opens no window: it sets the data
// reset's password on the terminal and ends.

#include "platform/qt/QtApplication.h"
#include "records/store/ResetPassword.h"
#include "setup/ResetPasswordCommand.h"
#include "setup/SetupApp.h"

#include <unistd.h>

#include <cstring>
#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], kb::setup::kSetResetPasswordOption) == 0)
        return kb::setup::setResetPasswordCommand(std::cerr, kb::setup::readHiddenLine, isatty(STDIN_FILENO) == 1,
                                                  kb::kResetPasswordIterations);
    return kb::ui::runQtApplication(argc, argv, KB_VERSION, [](kb::ui::Backend& backend) {
        auto app = std::make_unique<kb::setup::App>(&backend);
        // A start that cannot go on (no KBdata, no readable standards) has
        // told the user why and asked to quit; the event loop then never runs.
        app->Event_Open();
        return std::unique_ptr<kb::ui::Application>(std::move(app));
    });
}
