#include "app/UiNotifier.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace kb {

int UiNotifier::MsgBox(const std::string& text, int style, const std::string& title) {
    // The lower layers use the framework's own style and answer numbers.
    return ui::MsgBox(text, style, title);
}

void UiNotifier::Quit() {
    ++quitRequests_;
    if (ui::Application::hasCurrent()) ui::Application::current().quit();
}

} // namespace kb
