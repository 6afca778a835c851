#pragma once
// The base of every control a window holds. A control keeps its state in
// memory and raises its events; an attached backend mirrors the state on
// screen (told through Backend::controlChanged) and turns the user's input
// into the calls of UserInput, which raise the events in the framework's order.
//
// Handlers are std::function members named after the framework's events
// (`OKbtn->Action = [this] { OKbtn_Action(); };`). A shared control class of
// the application (a select-all field, a pointing-hand button) overrides the
// matching virtual on...() instead: the class's behaviour then runs for every
// instance and a window does not repeat it. The default on...() calls the
// handler member when one is set.
//
// Members of a control array share a name and carry their index (0 up); a
// window binds one lambda per member that passes the index on.

#include "platform/ui/Peer.h"
#include "platform/ui/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kb::ui {

class Window;
class Application;
class Backend;

enum class ControlKind {
    Label, TextField, TextArea, PopupMenu, ComboBox, CheckBox, RadioButton, PushButton, BevelButton,
    ListBox, GroupBox, Rectangle, RoundRectangle, Line, Canvas, ImageWell, ProgressBar, ProgressWheel, Timer
};

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control();

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Index within its control array, -1 for a control of its own.
    int index() const { return index_; }
    Window& window() const { return *window_; }
    Application& app() const;

    // The container it sits in (a group box, rectangle or canvas), or null.
    // Radio buttons with the same parent form one group.
    Control* parent() const { return parent_; }
    void setParent(Control* p);

    // --- common properties; every setter tells the backend, but only on a change
    const Rect& bounds() const { return bounds_; }
    void setBounds(const Rect& r);
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width; }
    int height() const { return bounds_.height; }
    void setLeft(int v) { Rect r = bounds_; r.left = v; setBounds(r); }
    void setTop(int v) { Rect r = bounds_; r.top = v; setBounds(r); }
    void setWidth(int v) { Rect r = bounds_; r.width = v; setBounds(r); }
    void setHeight(int v) { Rect r = bounds_; r.height = v; setBounds(r); }

    // Edge anchors, used only in the few resizable windows.
    bool lockLeft = true, lockTop = true, lockRight = false, lockBottom = false;

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& helpTag() const { return helpTag_; }
    void setHelpTag(const std::string& v);

    // Font: a family name ("System", "smallSystem", "Helvetica", ...), a size
    // in points (0: the system size), bold, italic.
    const std::string& textFont() const { return textFont_; }
    void setTextFont(const std::string& v);
    double textSize() const { return textSize_; }
    void setTextSize(double v);
    bool bold() const { return bold_; }
    void setBold(bool v);
    bool italic() const { return italic_; }
    void setItalic(bool v);

    const Color& textColor() const { return textColor_; }
    void setTextColor(const Color& c);
    // A background colour applies only when hasBackColor is set.
    bool hasBackColor() const { return hasBackColor_; }
    const Color& backColor() const { return backColor_; }
    void setBackColor(const Color& c);
    void setHasBackColor(bool v);

    // Tab order within the window: lower first; equal values keep creation order.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v);

    // The cursor shown while the pointer is over this control.
    Cursor mouseCursor() const { return mouseCursor_; }
    void setMouseCursor(Cursor c);

    // --- focus
    // Whether Tab and a click may give this control the keyboard focus (text
    // fields, text areas, combo boxes, list boxes). Buttons never take it.
    virtual bool takesFocus() const { return false; }
    // Whether Tab stops at this control. By default the controls that take
    // the focus (text, combo and list boxes); a window may add its check
    // boxes, radio buttons, popups or push buttons to the Tab order (they
    // then hold the focus only by keyboard: Space pushes or toggles them,
    // and a click still leaves the focus where it was). Bevel buttons never
    // take the focus.
    bool tabStop() const { return tabStop_ < 0 ? takesFocus() : tabStop_ == 1; }
    void setTabStop(bool v) { tabStop_ = v ? 1 : 0; }
    // takesFocus() or tabStop(): whether the focus may rest here at all.
    bool focusable() const { return takesFocus() || (tabStop() && kind_ != ControlKind::BevelButton); }
    bool hasFocus() const;
    // Gives it the focus from code: LostFocus on the old, GotFocus on this.
    void setFocus();

    // Whether files may be dropped on it (DropObject).
    bool acceptFileDrop = false;

    // --- events common to all controls
    std::function<void()> Open;
    std::function<bool(int x, int y)> MouseDown;   // True: the control handles the click itself
    std::function<void(int x, int y)> MouseUp;
    std::function<void(int x, int y)> MouseMove;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<bool(const std::string& key)> KeyDown;   // True swallows the key
    std::function<void(const std::string& key)> KeyUp;
    std::function<void(const std::vector<std::string>& paths)> DropObject;

    // The dispatch points. Shared control classes override these; the model
    // (UserInput, code-set values) calls only these, never the members directly.
    virtual void onOpen() { if (Open) Open(); }
    virtual bool onMouseDown(int x, int y) { return MouseDown ? MouseDown(x, y) : false; }
    virtual void onMouseUp(int x, int y) { if (MouseUp) MouseUp(x, y); }
    virtual void onMouseMove(int x, int y) { if (MouseMove) MouseMove(x, y); }
    virtual void onMouseEnter() { if (MouseEnter) MouseEnter(); }
    virtual void onMouseExit() { if (MouseExit) MouseExit(); }
    virtual void onGotFocus() { if (GotFocus) GotFocus(); }
    virtual void onLostFocus() { if (LostFocus) LostFocus(); }
    virtual bool onKeyDown(const std::string& key) { return KeyDown ? KeyDown(key) : false; }
    virtual void onKeyUp(const std::string& key) { if (KeyUp) KeyUp(key); }
    virtual void onDropObject(const std::vector<std::string>& paths) { if (DropObject) DropObject(paths); }

    // --- backend state
    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

protected:
    explicit Control(ControlKind kind);
    // Tells the attached backend (if any, and once the window is on its way
    // to the screen) that a property changed.
    void changed(Property p);
    void rowsChanged(const RowChange& rc);
    // Whether events may be raised: the window is open (values set in
    // layout(), before the window opens, raise no events, as the framework's
    // initial values raise none).
    bool live() const;
    Backend* backend() const;

private:
    friend class Window;
    ControlKind kind_;
    Window* window_ = nullptr;
    std::string name_;
    int index_ = -1;
    Control* parent_ = nullptr;
    Rect bounds_;
    bool enabled_ = true, visible_ = true;
    std::string helpTag_;
    std::string textFont_ = "System";
    double textSize_ = 0;
    bool bold_ = false, italic_ = false;
    Color textColor_{};
    Color backColor_ = Color::rgb(0xFFFFFF);
    bool hasBackColor_ = false;
    int tabIndex_ = 0;
    int tabStop_ = -1;   // -1: by kind
    Cursor mouseCursor_ = Cursor::Standard;
    std::unique_ptr<Peer> peer_;
};

} // namespace kb::ui
