/*
 * Forwards each desktop service to the backend of the current application, looked up afresh on
 * every call. Without an application or backend the answer is neutral: false, an empty string or
 * list, or a default Picture, while Beep and SetClipboardText do nothing.
 */
#include "platform/ui/Services.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"

namespace kb::ui {

namespace {
// Asks for current() only after hasCurrent() said yes. The result is null both without an
// application and without a backend, so callers test it before use.
Backend* currentBackend() { return Application::hasCurrent() ? Application::current().backend() : nullptr; }
} // namespace

void Beep() {
    if (Backend* b = currentBackend()) b->beep();
}

bool ShowURL(const std::string& url) {
    Backend* b = currentBackend();
    // The null test comes first, so false means either that there is no backend or that the
    // backend answered false.
    return b && b->openURL(url);
}

bool LaunchDocument(const std::string& path) {
    Backend* b = currentBackend();
    return b && b->launchDocument(path);
}

bool MoveToTrash(const std::string& path) {
    Backend* b = currentBackend();
    return b && b->moveToTrash(path);
}

bool MailHandOff(const std::vector<std::string>& arguments) {
    Backend* b = currentBackend();
    return b && b->mailHandOff(arguments);
}

Picture WindowPicture(Window& w) {
    Backend* b = currentBackend();
    return b ? b->windowPicture(w) : Picture();
}

std::vector<std::string> FontNames() {
    Backend* b = currentBackend();
    return b ? b->fontNames() : std::vector<std::string>{};
}

Picture LoadPicture(const std::string& path) {
    Backend* b = currentBackend();
    return b ? b->loadPicture(path) : Picture();
}

std::string ShortVersion() {
    Backend* b = currentBackend();
    return b ? b->shortVersion() : std::string();
}

std::string ApplicationFolder() {
    Backend* b = currentBackend();
    return b ? b->applicationFolder() : std::string();
}

std::string ResourcesFolder() {
    Backend* b = currentBackend();
    return b ? b->resourcesFolder() : std::string();
}

std::string ApplicationDataFolder() {
    Backend* b = currentBackend();
    return b ? b->applicationDataFolder() : std::string();
}

std::string ClipboardText() {
    Backend* b = currentBackend();
    return b ? b->clipboardText() : std::string();
}

void SetClipboardText(const std::string& t) {
    if (Backend* b = currentBackend()) b->setClipboardText(t);
}

} // namespace kb::ui
