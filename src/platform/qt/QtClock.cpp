#include "platform/qt/QtClock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kb::ui {

namespace {

bool isUserInput(QEvent::Type t) {
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease: return true;
    default: return false;
    }
}

// While a wait takes input, lets clicks and keys reach the one window's
// content and drops all others (other windows, menu bars, shortcuts), so no
// handler of the program runs in the middle of the operation that waits.
class WaitInputGate : public QObject {
public:
    explicit WaitInputGate(QWidget* only) : only_(only) { qApp->installEventFilter(this); }
    ~WaitInputGate() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::Shortcut || t == QEvent::ShortcutOverride) return true;
        if (!isUserInput(t)) return false;
        if (o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            return !(w == only_ || only_->isAncestorOf(w));
        }
        if (o->isWindowType()) return static_cast<QWindow*>(o) != only_->window()->windowHandle();
        return false;
    }

private:
    QWidget* only_;
};

} // namespace

void QtClock::sleepTicks(std::int64_t n) {
    if (n <= 0) return;
    if (!QCoreApplication::instance()) {
        system_.sleepTicks(n);
        return;
    }
    const int ms = static_cast<int>(std::min<std::int64_t>(n * 1000 / 60, 24LL * 3600 * 1000));
    if (waiting) waiting(true);
    {
        // Timers and painting go on; keys and clicks wait until the loop is back.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        QWidget* only = inputWindow ? inputWindow() : nullptr;
        if (only && only->isVisible()) {
            WaitInputGate gate(only);
            loop.exec(QEventLoop::AllEvents);
        } else {
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    if (waiting) waiting(false);
}

} // namespace kb::ui
