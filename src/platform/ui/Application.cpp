/*
 * Keeps the program's windows in front-to-back order, owns its menu bar and reports changes to a
 * backend, which may be absent. Opening windows, menu work and quitting run inside an EventScope,
 * whose nesting depth decides when closed windows are freed: they move from owned_ to closed_ and
 * live until the next outermost scope starts. A menu command is offered to the front window, then
 * to its focused text control if it is an Edit command, and last to the handler bound to its name.
 */
#include "platform/ui/Application.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/Backend.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/TextControl.h"
#include "platform/ui/UserInput.h"

#include <algorithm>
#include <stdexcept>

namespace kb::ui {

namespace {
Application* gCurrent = nullptr;

bool isEditItem(const std::string& n) {
    return n == "EditUndo" || n == "EditCut" || n == "EditCopy" || n == "EditPaste" || n == "EditClear" ||
           n == "EditSelectAll";
}
} // namespace

// Applications can nest: the new one becomes current and remembers the one before it, which the
// destructor puts back.
Application::Application(Backend* backend) : backend_(backend), previous_(gCurrent) {
    gCurrent = this;
    if (backend_) {
        clock_ = std::make_unique<kb::ScopedClock>(backend_->clock());
        backend_->attach(this);
    }
}

Application::~Application() {
    // Windows still open go without their events: the program is ending.
    for (auto& w : owned_) {
        if (w->isOpen()) {
            w->state_ = Window::State::Closed;
            w->visible_ = false;
            if (backend_) backend_->windowClosed(*w);
        }
        closed_.push_back(std::move(w));
    }
    owned_.clear();
    zOrder_.clear();
    depth_ = 0;
    // The windows are destroyed while the backend is still attached and this application is still
    // current, so the backend hears of each one.
    freeClosed();
    if (backend_) {
        if (menuBar_) backend_->menuBarChanged(nullptr);
        backend_->attach(nullptr);
    }
    menuBar_.reset();
    clock_.reset();
    if (gCurrent == this) gCurrent = previous_;
}

Application& Application::current() {
    if (!gCurrent) throw std::logic_error("no application object is running");
    return *gCurrent;
}

bool Application::hasCurrent() { return gCurrent != nullptr; }

// The application is remembered in app_, so the destructor lowers the same count that was raised
// here. A scope opened inside another finds depth_ at 1 or more and frees nothing. Without a
// current application the scope does nothing.
Application::EventScope::EventScope() : app_(gCurrent) {
    if (!app_) return;
    // Windows closed during the previous event are freed as the next one
    // starts, so whoever held one through the last event could still use it.
    if (app_->depth_ == 0) app_->freeClosed();
    ++app_->depth_;
}

Application::EventScope::~EventScope() {
    if (app_) --app_->depth_;
}

void Application::freeClosed() {
    removedControls_.clear();
    while (!closed_.empty()) {
        // The batch is moved out before it is destroyed, because destroying a window may close
        // others; those land in closed_ and the loop takes them next. The backend is told while
        // the controls and the window still exist.
        std::vector<std::unique_ptr<Window>> going = std::move(closed_);
        closed_.clear();
        for (auto& w : going) {
            if (backend_) {
                for (Control* c : w->controls()) backend_->controlDestroyed(*c);
                backend_->windowDestroyed(*w);
            }
        }
    }
}

Window& Application::open(std::unique_ptr<Window> w) {
    EventScope scope;
    Window* raw = w.get();
    // The window is listed before openNow() runs, so toFront() and windowClosed() can already find
    // it if opening calls them.
    owned_.push_back(std::move(w));
    zOrder_.push_back(raw);
    try {
        raw->openNow(*this);
    } catch (...) {
        // A window that failed while opening does not stay half-open.
        if (raw->isOpen()) {
            raw->state_ = Window::State::Closed;
            raw->visible_ = false;
            if (backend_) backend_->windowClosed(*raw);
            windowClosed(raw);
        } else if (!raw->isClosed()) {
            // A window that never got as far as open is dropped from both lists and destroyed at
            // once. One that is already closed needs nothing more here.
            zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), raw), zOrder_.end());
            owned_.erase(std::find_if(owned_.begin(), owned_.end(), [raw](const auto& p) { return p.get() == raw; }));
        }
        throw;
    }
    return *raw;
}

// The type must match exactly: a window of a derived class is not found. Of several matches the
// frontmost is given.
Window* Application::findByType(const std::type_info& t) const {
    for (Window* w : zOrder_)
        if (w->isOpen() && typeid(*w) == t) return w;
    return nullptr;
}

Window* Application::frontWindow() const {
    for (Window* w : zOrder_)
        if (w->isOpen() && w->visible()) return w;
    return nullptr;
}

// The order changes for a hidden window too, but the backend hears only of visible ones. A window
// not in the list is ignored.
void Application::toFront(Window* w) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), w);
    if (it == zOrder_.end()) return;
    zOrder_.erase(it);
    zOrder_.insert(zOrder_.begin(), w);
    if (backend_ && w->visible()) backend_->windowToFront(*w);
}

void Application::windowClosed(Window* w) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), w), zOrder_.end());
    auto it = std::find_if(owned_.begin(), owned_.end(), [w](const auto& p) { return p.get() == w; });
    if (it != owned_.end()) {
        // Ownership passes to closed_ instead of ending here, since the window may still be
        // running the code that closed it.
        closed_.push_back(std::move(*it));
        owned_.erase(it);
    }
}

void Application::setMenuBar(std::unique_ptr<MenuBar> bar) {
    menuBar_ = std::move(bar);
    if (menuBar_) menuBar_->app_ = this;
    if (backend_) backend_->menuBarChanged(menuBar_.get());
}

MenuBar* Application::activeMenuBar() const {
    if (Window* front = frontWindow()) return front->menuBar();
    return menuBar_.get();
}

// Binding a name again replaces its handler; an empty function leaves the command unhandled.
void Application::bindMenu(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

void Application::enableMenuItems() {
    if (!menuBar_) return;
    EventScope scope;
    for (int m = 0; m < menuBar_->count(); ++m) {
        Menu& menu = menuBar_->menu(m);
        for (int i = 0; i < menu.count(); ++i) {
            MenuItem& it = menu.item(i);
            // Every item starts again from its autoEnable value. The focused control, the front
            // window and EnableMenuItems then act in that order, so a later one can overrule an
            // earlier one.
            if (!it.isSeparator()) it.setEnabled(it.autoEnable);
        }
    }
    Window* front = frontWindow();
    // The focused text control enables the Edit items that apply to it.
    if (front) {
        if (auto* tc = dynamic_cast<TextControl*>(front->focus())) {
            auto enable = [this](const char* name, bool v) {
                // This only switches items on: a false v leaves the item as the reset above left
                // it.
                if (MenuItem* it = menuBar_->item(name); it && v) it->setEnabled(true);
            };
            bool sel = tc->selLength() > 0;
            enable("EditUndo", tc->canUndo() && !tc->readOnly());
            enable("EditCopy", sel);
            enable("EditCut", sel && !tc->readOnly());
            enable("EditClear", sel && !tc->readOnly());
            enable("EditPaste", !tc->readOnly() && !ClipboardText().empty());
            enable("EditSelectAll", tc->length() > 0);
        }
        front->Event_EnableMenuItems();
    }
    if (EnableMenuItems) EnableMenuItems();
}

bool Application::runMenuItem(MenuItem& item) {
    EventScope scope;
    // Enabling is worked out afresh, so the command is judged by the present focus and selection,
    // not by the state when the menu was last updated.
    enableMenuItems();
    if (!item.enabled() || item.isSeparator()) return false;
    return handleMenuCommand(item.name());
}

bool Application::handleMenuCommand(const std::string& name) {
    Window* front = frontWindow();
    if (front && front->handleMenu(name)) return true;
    // The Edit commands act on the focused text control when the window
    // does not take them itself.
    if (front && isEditItem(name)) {
        if (auto* tc = dynamic_cast<TextControl*>(front->focus())) {
            if (name == "EditUndo" && !tc->readOnly()) UserInput::undo(*tc);
            // EditCut passes through this line and the next: the selection must be copied before
            // it is deleted.
            if ((name == "EditCopy" || name == "EditCut") && tc->selLength() > 0) SetClipboardText(tc->selText());
            if (name == "EditCut" || name == "EditClear") UserInput::deleteSelection(*tc);
            if (name == "EditPaste") UserInput::paste(*tc, ClipboardText());
            if (name == "EditSelectAll") tc->selectAll();
            // The command counts as handled even when nothing changed, so a handler bound to the
            // same name is not tried.
            return true;
        }
    }
    auto it = menuHandlers_.find(name);
    if (it != menuHandlers_.end() && it->second) {
        // The handler runs from a copy, so it may rebind its own name without destroying the
        // function being executed.
        auto h = it->second;
        return h();
    }
    return false;
}

bool Application::quit() {
    // A window that calls quit() while it is being closed gets true at once instead of starting a
    // second round.
    if (quitRequested_ || quitting_) return true;
    EventScope scope;
    struct Quitting {
        bool& flag;
        explicit Quitting(bool& f) : flag(f) { flag = true; }
        // The flag is cleared on every way out, exceptions included, so a refused quit can be
        // tried again.
        ~Quitting() { flag = false; }
    } quitting(quitting_);
    if (Event_CancelClose()) return false;
    // Windows close as their close boxes would close them, so what a window
    // saves on closing (a setup window rewrites the standards) is saved.
    std::vector<Window*> open = zOrder_;
    // The loop walks a copy because closing a window alters zOrder_. The pointers stay valid since
    // the open scope delays freeing, and a window closed along with an earlier one is skipped. If
    // one refuses, those already closed stay closed.
    for (Window* w : open) {
        if (!w->isOpen()) continue;
        if (!w->close()) return false;
    }
    Event_Close();
    quitRequested_ = true;
    if (backend_) backend_->quit();
    return true;
}

void Application::run() {
    if (backend_) backend_->run();
}

void Application::doEvents(int ms) {
    if (ms <= 0) return;
    // Milliseconds become ticks of 1/60 second, rounded up: 1 ms gives 1059 / 1000 = 1 tick, 50 ms
    // gives 3999 / 1000 = 3. The 64-bit product cannot overflow for large ms.
    kb::currentClock().sleepTicks((static_cast<std::int64_t>(ms) * 60 + 999) / 1000);
}

void Application::setCursor(Cursor c) {
    cursor_ = c;
    if (backend_) backend_->setCursor(c);
}

} // namespace kb::ui
