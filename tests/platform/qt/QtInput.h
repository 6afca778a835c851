#pragma once
// The user's input as the window system delivers it: every mouse and key
// event goes to the top-level window (its QWindow), which hands it on to the
// widget under the pointer or with the focus, through every event filter on
// the way. A test never sends input straight to a widget: that path skips
// the window and hides what the real program does with it.

#include "QtTestApp.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/windows/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <string>

namespace kbtest::input {

// The window-system window of the top-level window holding w.
inline QWindow* topLevel(QWidget* w) {
    QWidget* top = w->window();
    if (!top->windowHandle()) top->winId();
    return top->windowHandle();
}

// A point of w in the coordinates of its top-level window. QTest takes the
// point (0,0) for "the middle", so a click there goes one pixel in.
inline QPoint inWindow(QWidget* w, QPoint p) {
    QPoint at = w->mapTo(w->window(), p);
    return at.isNull() ? QPoint(1, 1) : at;
}

inline QWidget* widgetOf(const kb::ui::Control& c) { return kb::ui::QtBackend::Impl::widgetOf(c); }
inline QWidget* frameOf(const kb::ui::Window& w) { return kb::ui::QtBackend::Impl::frameOf(w); }

// --- mouse, at a point of a widget (its middle when none is given)

inline void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
    QTest::mouseClick(topLevel(w), b, m, inWindow(w, p));
}
inline void click(QWidget* w) { click(w, w->rect().center()); }
inline void doubleClick(QWidget* w, QPoint p) { QTest::mouseDClick(topLevel(w), Qt::LeftButton, {}, inWindow(w, p)); }
inline void press(QWidget* w, QPoint p) { QTest::mousePress(topLevel(w), Qt::LeftButton, {}, inWindow(w, p)); }
inline void release(QWidget* w, QPoint p) { QTest::mouseRelease(topLevel(w), Qt::LeftButton, {}, inWindow(w, p)); }
inline void moveTo(QWidget* w, QPoint p) { QTest::mouseMove(topLevel(w), inWindow(w, p)); }

inline void click(const kb::ui::Control& c) { click(widgetOf(c)); }
inline void click(const kb::ui::Control& c, QPoint p, Qt::MouseButton b = Qt::LeftButton) { click(widgetOf(c), p, b); }
// A click near the left end of a text field: the caret goes to its start.
inline void clickField(const kb::ui::Control& c) {
    QWidget* w = widgetOf(c);
    click(w, QPoint(3, w->height() / 2));
}

// --- keys, to the window holding w (they reach the focused widget from there)

inline void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(topLevel(w), k, m); }

inline void type(QWidget* w, const QString& text) {
    QWindow* win = topLevel(w);
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        Qt::Key k = u < 128 ? QTest::asciiToKey(static_cast<char>(u)) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, win, k, QString(ch), Qt::NoModifier);
    }
}
inline void type(QWidget* w, const std::string& text) { type(w, QString::fromStdString(text)); }
inline void type(QWidget* w, const char* text) { type(w, QString::fromUtf8(text)); }

inline void key(const kb::ui::Window& w, Qt::Key k, Qt::KeyboardModifiers m = {}) { key(frameOf(w), k, m); }
inline void type(const kb::ui::Window& w, const char* text) { type(frameOf(w), text); }
inline void type(const kb::ui::Window& w, const std::string& text) { type(frameOf(w), text); }

// A click into the field, then the keys, as a user types.
inline void typeInto(const kb::ui::Control& c, const char* text) {
    clickField(c);
    type(widgetOf(c), text);
}

// --- modal message boxes

// Answers the next modal message box with the button of that role once it
// shows (it runs its own event loop, so the answer waits on a timer).
inline void answerMessageBox(QMessageBox::StandardButton button, QString* text = nullptr, QString* title = nullptr) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, text, title] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (text) *text = box->text();
        if (title) *title = box->windowTitle();
        if (QAbstractButton* b = box->button(button)) b->click();
        poll->stop();
        poll->deleteLater();
    });
    poll->start(5);
}

} // namespace kbtest::input
