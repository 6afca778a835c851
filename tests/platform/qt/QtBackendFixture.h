/*
 * Sets up Qt first, then the backend, then the Application that works through it, and offers
 * helpers that find the Qt widget behind a control or window, so a test can check both sides.
 */
#pragma once
// A Qt backend with an application on it, fresh for each test.

#include "QtTestApp.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace kbtest {

class QtBackendTest : public ::testing::Test {
protected:
    QtBackendTest() {
        qtApp();
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::ui::Application>(backend.get());
    }
    ~QtBackendTest() override {
        // The Application holds a plain pointer to the backend, so it has to go first. Deletions
        // still pending are flushed once both are gone.
        app.reset();
        backend.reset();
        flushDeletes();
    }

    static QWidget* widget(const kb::ui::Control& c) { return kb::ui::QtBackend::Impl::widgetOf(c); }
    static QWidget* content(const kb::ui::Window& w) { return kb::ui::QtBackend::Impl::contentOf(w); }
    static QMainWindow* frame(const kb::ui::Window& w) { return kb::ui::QtBackend::Impl::frameOf(w); }

    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::ui::Application> app;
};

} // namespace kbtest
