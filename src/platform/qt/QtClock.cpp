#include "platform/qt/QtClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace kb::ui {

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
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (waiting) waiting(false);
}

} // namespace kb::ui
