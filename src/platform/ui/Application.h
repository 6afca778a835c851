#pragma once
// The application object of the UI model: the open windows (front to back),
// the menu bar with the application's own menu handlers, the backend, and
// the rules that span windows: one window per class through an accessor,
// the enabling step before menus act, menu routing (front window first,
// then the application), quitting, and freeing windows closed inside a
// handler once the handler returns.
//
// Exactly one Application is current at a time (the latest constructed that
// is still alive); windows and the dialog functions use it. While it lives,
// the backend's clock is the process clock (kb::currentClock), so the
// runtime's waits let timers run.

#include "platform/ui/windows/Window.h"

#include <typeinfo>

namespace kb {
class ScopedClock;
}

namespace kb::ui {

class Backend;
class MenuBar;
class MenuItem;

class Application {
public:
    // backend may be null: then nothing is shown and dialogs answer their
    // first button (tests of the model alone).
    explicit Application(Backend* backend);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application& current();
    static bool hasCurrent();
    Backend* backend() const { return backend_; }

    // --- windows
    // Opens a new window object: layout, controls' Open, Event_Open, show.
    // Returns it (owned by the application until it is closed).
    Window& open(std::unique_ptr<Window> w);
    template <class W, class... A>
    W& openNew(A&&... args) {
        return static_cast<W&>(open(std::make_unique<W>(std::forward<A>(args)...)));
    }
    // The open window of class W (exact class), or null; never creates one.
    template <class W>
    W* findWindow() const { return static_cast<W*>(findByType(typeid(W))); }
    // The one window of class W: the open one, or a new one opened now. An
    // open window is left where it is (call show() to bring it forward).
    template <class W>
    W& instance() {
        if (W* w = findWindow<W>()) return *w;
        return openNew<W>();
    }
    // Opens the window of class W if needed and brings it to the front.
    template <class W>
    W& showInstance() {
        W& w = instance<W>();
        w.show();
        return w;
    }
    // Closes the window of class W when one is open; never creates one.
    template <class W>
    void closeIfOpen() {
        if (W* w = findWindow<W>()) w->close();
    }
    // Open windows, front to back.
    const std::vector<Window*>& windows() const { return zOrder_; }
    // The frontmost visible window, or null.
    Window* frontWindow() const;

    // --- menus
    void setMenuBar(std::unique_ptr<MenuBar> bar);
    MenuBar* menuBar() const { return menuBar_.get(); }
    // The menu bar the user reaches now: the front window's (none while
    // that window hides it), or the application's when no window is shown.
    MenuBar* activeMenuBar() const;
    // The application's handler for a menu item (after the front window's).
    void bindMenu(const std::string& itemName, std::function<bool()> handler);
    // The application's part of the enabling step (after the front window's).
    std::function<void()> EnableMenuItems;
    // The enabling step: auto-enable items on, others off, the focused text
    // control's Edit items, the front window's Event_EnableMenuItems, then
    // the application's EnableMenuItems.
    void enableMenuItems();
    // Runs the command of a menu item as the user's choice would (after the
    // enabling step; nothing when the item is disabled). Returns whether a
    // handler took it.
    bool runMenuItem(MenuItem& item);

    // --- quitting
    // The quit sequence: Event_CancelClose (True keeps the program running),
    // then every open window closes front to back as by its close box (a
    // window whose Event_CancelClose refuses stops the quit there), then
    // Event_Close, then the backend leaves its event loop once the current
    // event is done. Returns false when the quit was cancelled.
    bool quit();
    // The application's own part of quitting (override in the program's
    // application class).
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}

    // --- the rest of the application
    bool quitRequested() const { return quitRequested_; }
    // Runs the event loop until quit (the backend's loop; headless returns at once).
    void run();
    // Lets ms milliseconds pass: timers run, user input is not taken.
    void doEvents(int ms);
    // The application-wide cursor (Cursor::Standard restores the normal one).
    void setCursor(Cursor c);
    Cursor cursor() const { return cursor_; }

    // Event nesting: every input call and model operation that runs handlers
    // holds one. Windows closed during an event are freed when the next
    // outermost event starts (or with the application), so a window closed
    // inside its own handler, and whoever held it through that event, stay valid.
    class EventScope {
    public:
        EventScope();
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Application* app_;
    };

private:
    friend class Window;
    friend class UserInput;
    Window* findByType(const std::type_info& t) const;
    void windowClosed(Window* w);
    void toFront(Window* w);
    bool handleMenuCommand(const std::string& name);
    void freeClosed();

    Backend* backend_;
    Application* previous_;
    std::unique_ptr<kb::ScopedClock> clock_;
    std::vector<std::unique_ptr<Window>> owned_;
    std::vector<Window*> zOrder_;
    std::vector<std::unique_ptr<Window>> closed_;
    std::vector<std::unique_ptr<Control>> removedControls_;
    std::unique_ptr<MenuBar> menuBar_;
    std::map<std::string, std::function<bool()>> menuHandlers_;
    bool quitRequested_ = false;
    bool quitting_ = false;
    int depth_ = 0;
    Cursor cursor_ = Cursor::Standard;
};

} // namespace kb::ui
