// KBSetup14: the shop's rate standards, on the Qt backend. It works on the
// data folder KBdata beside the program, the same folder as Kestrelbid's.

#include "platform/qt/QtApplication.h"
#include "setup/SetupApp.h"

#include <memory>

int main(int argc, char** argv) {
    return kb::ui::runQtApplication(argc, argv, KB_VERSION, [](kb::ui::Backend& backend) {
        auto app = std::make_unique<kb::setup::App>(&backend);
        // A start that cannot go on (no KBdata, no readable standards) has
        // told the user why and asked to quit; the event loop then never runs.
        app->Event_Open();
        return std::unique_ptr<kb::ui::Application>(std::move(app));
    });
}
