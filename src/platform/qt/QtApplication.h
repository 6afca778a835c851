#pragma once
// The programs' entry point into the Qt backend.

#include <functional>
#include <memory>
#include <string>

namespace kb::ui {

class Application;
class Backend;

// Creates the QApplication and the Qt backend, then calls start with the
// backend: start builds the program's application object on it (which
// attaches the backend), runs its start-up and opens the first window, and
// returns the object (null: nothing to run). Unless the start-up already
// asked to quit, the event loop runs until Application::quit. The
// application object goes before the backend, the backend before the
// QApplication. Returns the process exit code.
int runQtApplication(int argc, char** argv, const std::string& version,
                     const std::function<std::unique_ptr<Application>(Backend&)>& start);

} // namespace kb::ui
