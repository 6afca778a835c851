#pragma once
// A Kestrelbid on the Qt backend, offscreen, over a fresh temporary data
// folder, for the quoting windows' Qt tests; message boxes are answered by
// answerNextMessage.

#include "customers/CustomerTestSupport.h"
#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"

#include "app/App.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>

namespace kbtest {

class QuotingQtTest : public ::testing::Test {
protected:
    QuotingQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        ::setenv("XDG_DATA_HOME", (tmp_.path() / "share").c_str(), 1);
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::App>(backend.get());
    }
    ~QuotingQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
        ::unsetenv("XDG_DATA_HOME");
    }

    // Presses Return in the next message box once it is up, keeping its text.
    void answerNextMessage(QString* text) {
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            *text = box->text();
            input::key(box, Qt::Key_Return);
            poll->stop();
            poll->deleteLater();
        });
        poll->start(5);
    }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::App> app;
};

} // namespace kbtest
