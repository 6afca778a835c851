#pragma once
// The interface a backend implements to put the UI model on a screen (Qt)
// or into a test's records (headless).
//
// How it fits together
// --------------------
// The model (Window, Control and its kinds, MenuBar, Timer, Application) is
// the one truth: it holds every value, and raises every event by the rules
// in UserInput.h. A backend:
//   1. creates its own objects when told a window or control came to be,
//      and stores them with setPeer() on the model object (Peer.h); the
//      model destroys the peer after telling the backend the object is going;
//   2. mirrors every change it is told of (calls below) without raising
//      model events: in Qt, update widgets with their signals blocked;
//   3. reports the user's input only through UserInput's static calls and
//      never sets model values itself for user actions, so no event fires
//      twice and the order of events is the model's.
//
// Order of notifications when a window opens (Application::open):
//   windowCreated(w)             the window's peer can be made (hidden)
//   controlCreated(c)            for each control, in creation order, after
//                                layout() made them all; the control's
//                                properties are final for the moment, and
//                                parent() is set (containers come first)
//   ... controls' Open, the window's Event_Open run (these may change
//       properties: controlChanged follows as usual) ...
//   windowShown(w), windowToFront(w)
// Controls added later (control arrays made at run time) send
// controlCreated at once; removed controls send controlDestroyed.
// When a window closes: focusChanged(w, nullptr) if needed, timerChanged
// for its timers (now to be dropped), windowClosed(w) (take it off the
// screen); later, when the object is freed (as the next outermost event
// starts, or with the application), controlDestroyed for each control and
// windowDestroyed(w). A control given the focus in layout() is reported by
// focusChanged right after the controlCreated calls.
//
// Every call is made on the event-loop thread, from inside model code;
// a backend must not call back into the model from a notification.
//
// Geometry is in pixels; control bounds are relative to the window's content
// area; window bounds are the content area's place on the screen.

#include "platform/ui/drawing/Picture.h"
#include "platform/ui/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kb {
class Clock;
}

namespace kb::ui {

class Application;
class Window;
class Control;
class Timer;
class MenuBar;
class MenuItem;
class PrinterSetup;
class Graphics;
struct FileType;

class Backend {
public:
    virtual ~Backend() = default;

    // ---------------------------------------------------------------- lifecycle
    // The application object attached itself (its constructor) or left (its
    // destructor, with null). At most one application at a time.
    virtual void attach(Application* app) { (void)app; }
    // Runs the event loop until Application::quit (Qt: QApplication::exec).
    // The headless backend returns at once: tests drive input themselves.
    virtual void run() {}
    // The application asked to end; leave the event loop after the current event.
    virtual void quit() = 0;

    // ---------------------------------------------------------------- windows
    virtual void windowCreated(Window& w) = 0;
    // A window property changed (title, bounds, back colour, backdrop,
    // close/minimise/resizable flags, default button).
    virtual void windowChanged(Window& w, WindowProperty p) = 0;
    virtual void windowShown(Window& w) = 0;
    virtual void windowHidden(Window& w) = 0;
    // Raise and activate the window (it is now Application::frontWindow()).
    virtual void windowToFront(Window& w) = 0;
    // The window closed: remove it from the screen. Its controls are still
    // there (controlDestroyed follows when it is freed).
    virtual void windowClosed(Window& w) = 0;
    // The window object is about to be freed; drop any pointer to it.
    virtual void windowDestroyed(Window& w) { (void)w; }

    // ---------------------------------------------------------------- controls
    virtual void controlCreated(Control& c) = 0;
    virtual void controlDestroyed(Control& c) = 0;
    // One property of the control changed (Types.h Property). Read the new
    // value from the control; the kind tells which subclass it is.
    virtual void controlChanged(Control& c, Property p) = 0;
    // Rows of a popup menu, combo box or list box changed.
    virtual void rowsChanged(Control& c, const RowChange& change) = 0;
    // The keyboard focus in window w moved to c (null: no control).
    virtual void focusChanged(Window& w, Control* c) = 0;
    // A list's in-place cell editor opened (row, column >= 0) or closed
    // (-1, -1). While it is open the backend reports typing with
    // UserInput::cellEdited and the end with UserInput::endCellEdit.
    virtual void cellEditChanged(Control& list, int row, int column) { (void)list; (void)row; (void)column; }

    // ---------------------------------------------------------------- menus
    // The menu bar was installed or its menus/items were added or removed:
    // rebuild it (null: no menu bar). Items have setPeer for the backend's action.
    virtual void menuBarChanged(MenuBar* bar) = 0;
    // One item's caption, enabled or checked state, or shortcut changed.
    virtual void menuItemChanged(MenuItem& item) = 0;

    // ---------------------------------------------------------------- timers and time
    // A timer was created, changed mode or period, was reset, or is being
    // destroyed (mode Off then). Schedule it from now: call
    // UserInput::timerFired(t) every period while its mode is not Off and its
    // window is open. Never fire inside a model call; only from the event loop
    // or from the clock's sleepTicks.
    virtual void timerChanged(Timer& t) = 0;
    // The clock the program runs by while this backend is attached: its
    // sleepTicks lets due timers fire but takes no user input (headless: a
    // virtual clock advanced with its timers fired in order; Qt: real time,
    // processing only timer events).
    virtual kb::Clock& clock() = 0;

    // ---------------------------------------------------------------- dialogs (modal)
    // style = buttons (0 OK, 1 OK/Cancel, 4 Yes/No) + icon (16 stop,
    // 32 question, 48 caution, 64 note); returns 1 OK, 2 Cancel, 6 Yes, 7 No.
    virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
    virtual std::optional<std::string> openFileDialog(const std::vector<FileType>& types, const std::string& title) = 0;
    virtual std::optional<std::string> selectFolderDialog(const std::string& title) = 0;
    virtual std::optional<std::string> saveFileDialog(const std::string& suggestedName, const FileType& type,
                                                      const std::string& title) = 0;
    // Page setup on the given setup: on OK update its fields and its setup
    // string (setSetupStringFromBackend) and return true.
    virtual bool pageSetupDialog(PrinterSetup& setup) = 0;
    // Reads a stored setup string into the setup's fields; false when it is
    // not one this backend wrote (the setup is then left as it was).
    virtual bool readSetupString(PrinterSetup& setup, const std::string& s) = 0;
    // Starts a print job on the setup (null: default), with the print dialog
    // when showDialog; null when the user cancelled. The Graphics draws at
    // 72 units per inch from the printable area's top-left.
    virtual std::unique_ptr<Graphics> openPrintJob(PrinterSetup* setup, bool showDialog) = 0;

    // ---------------------------------------------------------------- services
    virtual void beep() = 0;
    // The application-wide cursor (wait while busy; Standard restores).
    virtual void setCursor(Cursor c) = 0;
    virtual bool openURL(const std::string& url) = 0;
    virtual bool launchDocument(const std::string& path) = 0;
    virtual bool moveToTrash(const std::string& path) = 0;
    // Runs xdg-email with exactly these arguments (an argument vector, never
    // a shell command line).
    virtual bool mailHandOff(const std::vector<std::string>& arguments) = 0;
    virtual Picture windowPicture(Window& w) = 0;
    virtual std::vector<std::string> fontNames() = 0;
    virtual Picture loadPicture(const std::string& path) = 0;
    virtual std::string shortVersion() = 0;
    virtual std::string applicationFolder() = 0;
    virtual std::string resourcesFolder() = 0;
    virtual std::string applicationDataFolder() = 0;
    virtual std::string clipboardText() = 0;
    virtual void setClipboardText(const std::string& t) = 0;
};

} // namespace kb::ui
