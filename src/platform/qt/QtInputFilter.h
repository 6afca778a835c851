#pragma once
// Turns the user's input on the program's windows into the model's input
// calls (UserInput): keys through KeyDown (Tab and Return included) before a
// field may apply them, clicks in the framework's order, contextual clicks,
// the close box, activation, resizing and dropped files. Widgets never change
// a model value by themselves; where a widget edits natively (typing in a
// field) it is handed the event by us and its result is reported at once.

#include "platform/qt/QtBackend.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <set>

class QKeyEvent;
class QWidget;
class QMouseEvent;

namespace kb::ui {

class Control;

class QtInputFilter : public QObject {
public:
    explicit QtInputFilter(QtBackend::Impl& d) : d_(d) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool keyPress(QWidget* o, QKeyEvent* e);
    bool keyRelease(QWidget* o, QKeyEvent* e);
    bool mousePress(QWidget* o, QMouseEvent* e, bool dbl);
    bool mouseRelease(QWidget* o, QMouseEvent* e);
    bool mouseMove(QWidget* o, QMouseEvent* e);
    bool deliver(QWidget* o, QEvent* e, Control& c);

    QtBackend::Impl& d_;
    // The press being tracked: which control, whether MouseDown took it,
    // and how the release is to be handled.
    enum class Press { None, Button, Stages, NativeText, List };
    struct PressState {
        Press kind = Press::None;
        Control* control = nullptr;
        QPointer<QWidget> receiver;
        bool handled = false;
        int row = -1;
    } press_;
    std::set<int> upDone_;   // keys whose KeyUp the model already raised
};

} // namespace kb::ui
