#pragma once
// The Qt side of the backend: the widgets of every window and control, the
// way back from a widget to the model object it shows, menus, timers, and
// the guard that keeps model calls out of Qt's event handling.

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtClock.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace kb::ui {

class QtInputFilter;
class ListBox;
class TextControl;

// What a widget is to the model: the control, and which part of it.
struct QtTarget {
    enum Role { None, Main, Viewport, Edit };
    Control* control = nullptr;
    Role role = None;
};

struct QtBackend::Impl {
    explicit Impl(QtBackend& b);
    ~Impl();

    QtBackend& backend;
    Application* app = nullptr;
    QtClock clock;
    std::unique_ptr<QtInputFilter> filter;
    std::unordered_map<const QObject*, QtTarget> targets;
    std::unordered_map<const QObject*, Window*> windows;   // frames and contents
    std::map<Timer*, QPointer<QTimer>> timers;
    std::vector<QPointer<QMenu>> menus;
    std::string version;
    int modelDepth = 0;    // model input calls running (dialogs nest inside them)
    int waitDepth = 0;     // clock waits running: timers may fire in them
    std::vector<Timer*> dueTimers;
    bool flushPosted = false;
    bool overrideCursor = false;
    int delivering = 0;    // a key or click is being handed to a widget by us
    // The frame we last asked the window system to activate, and when: until
    // it is active, activations of other frames are the system catching up
    // on older requests, not the user's.
    QPointer<QWidget> requestedFront;
    qint64 requestedAt = 0;

    // Runs one model input call. Exceptions must not cross Qt's event
    // handling: they are reported and the event ends there.
    template <class F>
    void input(F&& f) {
        ++modelDepth;
        try {
            f();
        } catch (const std::exception& e) {
            reportFailure(e.what());
        } catch (...) {
            reportFailure("unknown exception");
        }
        --modelDepth;
        afterInput();
    }
    void reportFailure(const char* what);
    void afterInput();

    // The colours of every window of the program: light, as its windows are
    // drawn (black text on white fields), whatever the desktop's theme. A
    // control that sets one colour of a pair keeps the other from here.
    static const QPalette& windowPalette();

    // --- lookups
    Window* windowOf(const QObject* o) const;
    QtTarget targetOf(const QObject* o) const;
    static QWidget* widgetOf(const Control& c);
    static QMainWindow* frameOf(const Window& w);
    static QWidget* contentOf(const Window& w);
    // The widget that takes the control's typing (a list's open cell editor).
    static QWidget* keyTarget(const Control& c);
    void forget(QObject* o);

    // --- mirroring the model (signals blocked)
    void createWidget(Control& c);
    void apply(Control& c, Property p);
    void applyAll(Control& c);
    void applyReach(Control& c);   // visible/enabled through containers, for c and what it contains
    void syncText(Control& c);
    void syncSelection(TextControl& t);
    void syncListIndex(Control& c);
    // Lists: QtListModel shows them; these pass the model's changes on.
    void syncColumns(ListBox& l);
    void syncScroll(ListBox& l);
    void applyWindowFlags(Window& w);
    void applyWindowGeometry(Window& w);
    void installMenus(Window& w);
    void rebuildMenus(MenuBar* bar);
    void updateAction(MenuItem& item);

    // --- after a widget edited natively: report its text and selection.
    void reconcile(Control& c);

    // --- timers
    void timerDue(Timer* t);
    void flushTimers();
};

} // namespace kb::ui
