#pragma once
// The one QApplication of the Qt tests, made on first use; offscreen unless
// the environment names another platform.

#include <QApplication>
#include <QTest>

namespace kbtest {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    // Deliberately never destroyed: tearing Qt down after the tests ran
    // gains nothing and may trip over static destruction order.
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// Widgets of closed windows go with deleteLater: let them go between tests.
inline void flushDeletes() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace kbtest
