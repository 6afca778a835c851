#pragma once
// The base of every window. A window class adds its controls in layout()
// (through add<T>), binds their handlers, and overrides the Event_...
// virtuals it needs. Windows are opened through the Application (which runs
// layout, the controls' Open in creation order, the window's Event_Open, then
// shows it) and closed with close(). A window closed inside one of its own
// handlers stays valid until the outermost handler returns.
//
// Menu commands: a window binds handlers by item name with bindMenu; a
// handler returning False lets the application's handler run.

#include "platform/ui/controls/Control.h"
#include "platform/ui/drawing/Picture.h"

#include <map>

namespace kb::ui {

class MenuBar;
class PushButton;

class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    Application& app() const;

    // --- building
    // Creates a control of type T in this window. Index >= 0 makes it a
    // member of the control array of that name.
    template <class T>
    T* add(const std::string& name, const Rect& bounds, int index = -1) {
        auto p = std::make_unique<T>();
        T* raw = p.get();
        adopt(std::move(p), name, bounds, index);
        return raw;
    }
    // Removes a control (for members of a control array made at run time).
    // The object itself is freed when the next event starts.
    void remove(Control* c);

    // Controls in creation order.
    const std::vector<Control*>& controls() const { return order_; }
    // The control of that name (and index for an array member), or null.
    Control* control(const std::string& name, int index = -1) const;
    template <class T>
    T* find(const std::string& name, int index = -1) const { return dynamic_cast<T*>(control(name, index)); }
    // The members of a control array by index (null where an index is unused).
    std::vector<Control*> controlArray(const std::string& name) const;
    // Every control in tab order: by tabIndex (then creation order) within
    // each parent, a container's contents right after the container.
    std::vector<Control*> tabOrder() const;

    // --- properties
    const std::string& title() const { return title_; }
    void setTitle(const std::string& t);
    const Rect& bounds() const { return bounds_; }   // content area, in screen pixels
    void setBounds(const Rect& r);
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    // Where the window first appears. Every window of the system has the
    // framework's default placement: the window manager places it when it
    // first shows, and the bounds' left and top place it only once code
    // moves it afterwards. A window given its place (false) opens there.
    bool placedByWindowManager() const { return placedByWindowManager_; }
    void setPlacedByWindowManager(bool v);
    bool resizable() const { return resizable_; }
    void setResizable(bool v);
    bool hasCloseBox() const { return closeBox_; }
    void setCloseBox(bool v);
    bool hasMinimizeBox() const { return minimizeBox_; }
    void setMinimizeBox(bool v);
    // The smallest content size the user may drag a resizable window to
    // (0 by 0: no limit of the window's own). A user's resize never goes
    // below it; sizes set from code are the code's to choose.
    const Size& minimumSize() const { return minimumSize_; }
    void setMinimumSize(const Size& s);
    // Whether the menu bar shows while this window is in front. A window
    // that hides it takes no menu commands: with it in front, Ctrl+key is
    // an editing key of its fields and never a shortcut.
    bool menuBarVisible() const { return menuBarVisible_; }
    void setMenuBarVisible(bool v);
    // The menu bar this window shows: the application's, or null when the
    // window hides it (or the application has none).
    MenuBar* menuBar() const;
    bool hasBackColor() const { return hasBackColor_; }
    const Color& backColor() const { return backColor_; }
    void setBackColor(const Color& c);
    void setHasBackColor(bool v);
    const Picture& backdrop() const { return backdrop_; }
    void setBackdrop(const Picture& p);
    // The push button marked default (first one), or null.
    PushButton* defaultButton() const;
    PushButton* cancelButton() const;

    // --- state
    // Set in the constructor or layout() to open the window without showing it.
    bool startHidden = false;
    // Set in layout() for the one window that takes clicks and keys while the
    // program waits (a busy file's "Give up"); every other window takes none
    // until the wait is over.
    bool takesInputWhileWaiting = false;
    // Opened and not yet closed.
    bool isOpen() const { return state_ == State::Open; }
    bool isClosed() const { return state_ == State::Closed; }
    bool visible() const { return visible_; }
    void show();   // shows it and brings it to the front
    void hide();
    void bringToFront();
    // Closes it: Event_CancelClose (True keeps it open), the focused
    // control's LostFocus, Event_Close, then it leaves the screen. Returns
    // false when CancelClose kept it open. Closing a closed window does nothing.
    bool close();

    // The control with the keyboard focus, or null.
    Control* focus() const { return focus_; }
    // Moves the focus (LostFocus on the old, GotFocus on the new; null clears).
    // A control that does not take the focus, or is disabled or hidden, is refused.
    void setFocus(Control* c);
    // Moves the focus to the next (or previous) control in tab order.
    void focusNext(bool backwards = false);
    // The controls Tab stops at, in keyboard order: those that may hold the
    // focus and are visible and enabled. The first takes the focus when a
    // window opens without choosing one.
    std::vector<Control*> keyboardStops() const;

    // --- window events (override in the window class)
    virtual void layout() {}
    virtual void Event_Open() {}
    virtual bool Event_CancelClose() { return false; }
    virtual void Event_Close() {}
    // Keys typed while no control has the focus. True: handled.
    virtual bool Event_KeyDown(const std::string& key) { (void)key; return false; }
    // The enabling step: enable the menu items that apply now.
    virtual void Event_EnableMenuItems() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    virtual void Event_Resized() {}

    // --- menu handlers by item name
    void bindMenu(const std::string& itemName, std::function<bool()> handler);
    // Runs the window's handler for the item; false when none or it declined.
    bool handleMenu(const std::string& itemName);

    // --- backend state
    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }
    // Whether the backend knows this window (from opening to closing).
    bool attached() const { return state_ == State::Open; }

private:
    friend class Application;
    friend class Control;
    friend class UserInput;
    enum class State { New, Open, Closed };
    void adopt(std::unique_ptr<Control> c, const std::string& name, const Rect& bounds, int index);
    void changed(WindowProperty p);
    // Called by the application when it opens the window.
    void openNow(Application& app);
    void controlGoing(Control* c);

    Application* app_ = nullptr;
    State state_ = State::New;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    Control* focus_ = nullptr;
    std::string title_;
    Rect bounds_{100, 100, 600, 400};
    bool resizable_ = false, closeBox_ = true, minimizeBox_ = true;
    bool placedByWindowManager_ = true;
    Size minimumSize_;
    bool menuBarVisible_ = true;
    bool hasBackColor_ = false;
    Color backColor_ = Color::rgb(0xFFFFFF);
    Picture backdrop_;
    bool visible_ = false;
    bool closing_ = false;
    std::map<std::string, std::function<bool()>> menuHandlers_;
    std::unique_ptr<Peer> peer_;
};

} // namespace kb::ui
