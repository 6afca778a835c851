// Kestrelbid: estimating, jobs and accounting for a print shop, on the Qt
// backend. The data folder KBdata sits beside the program.

#include "app/App.h"
#include "platform/qt/QtApplication.h"

#include <memory>

int main(int argc, char** argv) {
    return kb::ui::runQtApplication(argc, argv, KB_VERSION, [](kb::ui::Backend& backend) {
        auto app = std::make_unique<kb::App>(&backend);
        // A start that cannot go on has told the user why and asked to quit;
        // the application object then ends without running the event loop.
        app->mystart();
        return std::unique_ptr<kb::ui::Application>(std::move(app));
    });
}
