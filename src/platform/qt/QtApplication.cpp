#include "platform/qt/QtApplication.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"

#include <QApplication>

namespace kb::ui {

int runQtApplication(int argc, char** argv, const std::string& version,
                     const std::function<std::unique_ptr<Application>(Backend&)>& start) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationVersion(qtext::toQ(version));
    // The program decides when it ends (its Quit), not the last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QtBackend backend;
    backend.setShortVersion(version);
    std::unique_ptr<Application> app = start(backend);
    if (app && !app->quitRequested()) app->run();
    app.reset();
    return 0;
}

} // namespace kb::ui
