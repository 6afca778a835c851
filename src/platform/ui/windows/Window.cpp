#include "platform/ui/windows/Window.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Timer.h"

#include <algorithm>
#include <functional>

namespace kb::ui {

namespace {
// Visible and enabled itself and inside every container it sits in.
bool usable(const Control* c) {
    for (const Control* p = c; p; p = p->parent())
        if (!p->visible() || !p->enabled()) return false;
    return true;
}
} // namespace

Window::Window() = default;
Window::~Window() = default;

Application& Window::app() const { return app_ ? *app_ : Application::current(); }

void Window::adopt(std::unique_ptr<Control> c, const std::string& name, const Rect& bounds, int index) {
    Control* raw = c.get();
    raw->window_ = this;
    raw->name_ = name;
    raw->index_ = index;
    raw->bounds_ = bounds;
    owned_.push_back(std::move(c));
    order_.push_back(raw);
    if (!attached()) return;
    // A control made while the window is open (a new member of a control
    // array) appears at once and gets its Open like the others did.
    Application::EventScope scope;
    if (Backend* b = app().backend()) {
        b->controlCreated(*raw);
        if (raw->kind() == ControlKind::Timer) b->timerChanged(static_cast<Timer&>(*raw));
    }
    raw->onOpen();
}

void Window::remove(Control* c) {
    auto it = std::find(order_.begin(), order_.end(), c);
    if (it == order_.end()) return;
    if (focus_ == c) setFocus(nullptr);
    for (Control* other : order_)
        if (other->parent_ == c) other->parent_ = c->parent_;
    if (c->kind() == ControlKind::Timer) static_cast<Timer*>(c)->mode_ = Timer::ModeOff;
    if (attached())
        if (Backend* b = app().backend()) b->controlDestroyed(*c);
    order_.erase(it);
    auto own = std::find_if(owned_.begin(), owned_.end(), [c](const auto& p) { return p.get() == c; });
    std::unique_ptr<Control> going = std::move(*own);
    owned_.erase(own);
    // Freed when the next event starts, so a control removed inside its own
    // handler stays valid until that handler returns.
    if (app_) app_->removedControls_.push_back(std::move(going));
}

Control* Window::control(const std::string& name, int index) const {
    for (Control* c : order_)
        if (c->name() == name && c->index() == index) return c;
    return nullptr;
}

std::vector<Control*> Window::controlArray(const std::string& name) const {
    std::vector<Control*> out;
    for (Control* c : order_) {
        if (c->name() != name || c->index() < 0) continue;
        if (static_cast<std::size_t>(c->index()) >= out.size()) out.resize(static_cast<std::size_t>(c->index()) + 1, nullptr);
        out[static_cast<std::size_t>(c->index())] = c;
    }
    return out;
}

std::vector<Control*> Window::tabOrder() const {
    // By tab index within each parent, the parents taken by their own tab
    // indexes: a container's contents follow the container itself.
    std::vector<Control*> out;
    out.reserve(order_.size());
    auto childrenOf = [this](const Control* p) {
        std::vector<Control*> kids;
        for (Control* c : order_) {
            const Control* parent = c->parent();
            // A parent from another window (or removed) counts as none.
            if (parent && std::find(order_.begin(), order_.end(), parent) == order_.end()) parent = nullptr;
            if (parent == p) kids.push_back(c);
        }
        std::stable_sort(kids.begin(), kids.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
        return kids;
    };
    std::function<void(const Control*, int)> visit = [&](const Control* p, int depth) {
        if (depth > static_cast<int>(order_.size())) return;   // a parent loop: stop
        for (Control* c : childrenOf(p)) {
            out.push_back(c);
            visit(c, depth + 1);
        }
    };
    visit(nullptr, 0);
    return out;
}

void Window::changed(WindowProperty p) {
    if (!attached()) return;
    if (Backend* b = app().backend()) b->windowChanged(*this, p);
}

void Window::setTitle(const std::string& t) {
    if (t == title_) return;
    title_ = t;
    changed(WindowProperty::Title);
}

void Window::setBounds(const Rect& r) {
    if (r == bounds_) return;
    bounds_ = r;
    changed(WindowProperty::Bounds);
}

void Window::setPlacedByWindowManager(bool v) {
    if (v == placedByWindowManager_) return;
    placedByWindowManager_ = v;
    changed(WindowProperty::Bounds);
}

void Window::setResizable(bool v) {
    if (v == resizable_) return;
    resizable_ = v;
    changed(WindowProperty::Flags);
}

void Window::setCloseBox(bool v) {
    if (v == closeBox_) return;
    closeBox_ = v;
    changed(WindowProperty::Flags);
}

void Window::setMinimizeBox(bool v) {
    if (v == minimizeBox_) return;
    minimizeBox_ = v;
    changed(WindowProperty::Flags);
}

void Window::setMinimumSize(const Size& s) {
    const Size limit{std::max(0, s.width), std::max(0, s.height)};
    if (limit == minimumSize_) return;
    minimumSize_ = limit;
    changed(WindowProperty::MinimumSize);
}

void Window::setMenuBarVisible(bool v) {
    if (v == menuBarVisible_) return;
    menuBarVisible_ = v;
    changed(WindowProperty::MenuBar);
}

MenuBar* Window::menuBar() const {
    if (!menuBarVisible_) return nullptr;
    if (app_) return app_->menuBar();
    return Application::hasCurrent() ? Application::current().menuBar() : nullptr;
}

void Window::setBackColor(const Color& c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed(WindowProperty::BackColor);
}

void Window::setHasBackColor(bool v) {
    if (v == hasBackColor_) return;
    hasBackColor_ = v;
    changed(WindowProperty::BackColor);
}

void Window::setBackdrop(const Picture& p) {
    backdrop_ = p;
    changed(WindowProperty::Backdrop);
}

PushButton* Window::defaultButton() const {
    for (Control* c : order_)
        if (c->kind() == ControlKind::PushButton && static_cast<PushButton*>(c)->isDefault()) return static_cast<PushButton*>(c);
    return nullptr;
}

PushButton* Window::cancelButton() const {
    for (Control* c : order_)
        if (c->kind() == ControlKind::PushButton && static_cast<PushButton*>(c)->isCancel()) return static_cast<PushButton*>(c);
    return nullptr;
}

void Window::show() {
    if (!isOpen()) return;
    if (!visible_) {
        visible_ = true;
        if (Backend* b = app().backend()) b->windowShown(*this);
    }
    bringToFront();
}

void Window::hide() {
    if (!isOpen() || !visible_) return;
    visible_ = false;
    if (Backend* b = app().backend()) b->windowHidden(*this);
}

void Window::bringToFront() {
    if (!isOpen()) return;
    app_->toFront(this);
}

bool Window::close() {
    if (!isOpen() || closing_) return false;
    Application::EventScope scope;
    // Reset however the close ends, a handler's exception included.
    struct Closing {
        bool& flag;
        explicit Closing(bool& f) : flag(f) { flag = true; }
        ~Closing() { flag = false; }
    } closing(closing_);
    if (Event_CancelClose()) return false;
    // The focused control is not told it lost the focus: the window goes with
    // it, and a field check must not stop the close or show a message after it.
    if (focus_) {
        focus_ = nullptr;
        if (Backend* b = app().backend()) b->focusChanged(*this, nullptr);
    }
    Event_Close();
    state_ = State::Closed;
    visible_ = false;
    if (Backend* b = app().backend()) {
        for (Control* c : order_)
            if (c->kind() == ControlKind::Timer) b->timerChanged(static_cast<Timer&>(*c));
        b->windowClosed(*this);
    }
    app_->windowClosed(this);
    return true;
}

void Window::setFocus(Control* c) {
    if (c == focus_) return;
    if (c && (c->window_ != this || !c->focusable() || !usable(c))) return;
    Application::EventScope scope;
    Control* old = focus_;
    focus_ = c;
    if (attached())
        if (Backend* b = app().backend()) b->focusChanged(*this, c);
    if (!isOpen()) return;
    if (old) {
        if (old->kind() == ControlKind::ListBox) static_cast<ListBox*>(old)->endEdit(true);
        old->onLostFocus();
    }
    // A LostFocus handler that put the focus elsewhere (back into a field it
    // refused) has the last word.
    if (c && focus_ == c && isOpen()) c->onGotFocus();
}

std::vector<Control*> Window::keyboardStops() const {
    std::vector<Control*> out;
    for (Control* c : tabOrder())
        if (c->tabStop() && c->focusable() && usable(c)) out.push_back(c);
    return out;
}

void Window::focusNext(bool backwards) {
    std::vector<Control*> cands = keyboardStops();
    if (cands.empty()) return;
    auto it = std::find(cands.begin(), cands.end(), focus_);
    Control* next = nullptr;
    if (it == cands.end()) {
        next = backwards ? cands.back() : cands.front();
    } else {
        std::size_t i = static_cast<std::size_t>(it - cands.begin());
        std::size_t n = cands.size();
        next = cands[backwards ? (i + n - 1) % n : (i + 1) % n];
    }
    if (next != focus_) setFocus(next);
}

void Window::bindMenu(const std::string& itemName, std::function<bool()> handler) {
    menuHandlers_[itemName] = std::move(handler);
}

bool Window::handleMenu(const std::string& itemName) {
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end() || !it->second) return false;
    auto h = it->second;   // the handler may rebind or close the window
    return h();
}

void Window::openNow(Application& app) {
    Application::EventScope scope;
    app_ = &app;
    layout();
    state_ = State::Open;
    Backend* b = app.backend();
    if (b) {
        b->windowCreated(*this);
        for (Control* c : order_) b->controlCreated(*c);
        for (Control* c : order_)
            if (c->kind() == ControlKind::Timer) b->timerChanged(static_cast<Timer&>(*c));
        if (focus_) b->focusChanged(*this, focus_);
    }
    std::vector<Control*> controls = order_;
    for (Control* c : controls) {
        if (!isOpen()) return;
        if (std::find(order_.begin(), order_.end(), c) != order_.end()) c->onOpen();
    }
    if (!isOpen()) return;
    // The focus given while the window was being built: its GotFocus is
    // still to come. One given in Event_Open had its GotFocus there.
    Control* builtWith = focus_;
    Event_Open();
    if (!isOpen()) return;
    if (!startHidden) show();
    if (!isOpen()) return;
    if (focus_ && focus_ == builtWith) {
        if (usable(focus_)) focus_->onGotFocus();
    } else if (!focus_) {
        // Nobody chose: the first control of the keyboard order takes it, so
        // typing at once lands in the window's first field.
        std::vector<Control*> stops = keyboardStops();
        if (!stops.empty()) setFocus(stops.front());
    }
}

} // namespace kb::ui
