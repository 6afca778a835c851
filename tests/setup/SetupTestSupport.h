#pragma once
// A headless KBSetup14 on a temporary data folder: the backend with its
// virtual clock, the setup application object and the driver. The data
// folder is prepared as a new installation prepares it (starter standards
// file included) unless a test asks for something else before start().

#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiDriver.h"
#include "platform/ui/controls/TextControl.h"
#include "setup/SetupApp.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace kbtest {

class SetupHarness {
public:
    explicit SetupHarness(bool prepareData = true) : dataGuard_(kbdata()) {
        if (prepareData) makeKBdata(kbdata());
        std::filesystem::create_directories(tmp_.path() / "program" / "Resources");
        backend.appFolder = (tmp_.path() / "program").string();
        backend.resFolder = (tmp_.path() / "program" / "Resources").string();
        app = std::make_unique<kb::setup::App>(&backend);
        drv = std::make_unique<kb::headless::UiDriver>(*app, backend);
    }
    ~SetupHarness() {
        drv.reset();
        app.reset();
        expectNoUnexpectedDialog(backend.dialogs);
    }

    std::filesystem::path kbdata() const { return tmp_.path() / "KBdata"; }
    std::filesystem::path stdsFile() const { return kbdata() / "KB14digitalstds"; }
    std::string stdsBytes() const { return kb::test::fileBytes(stdsFile()); }

private:
    AppTempFolder tmp_;
    ScopedDataFolder dataGuard_;

public:
    kb::headless::HeadlessBackend backend;
    std::unique_ptr<kb::setup::App> app;
    std::unique_ptr<kb::headless::UiDriver> drv;
};

// One headless KBSetup14 per test, not yet started. Fails the test when a
// queued dialog was never shown.
class SetupTest : public ::testing::Test {
protected:
    SetupHarness h;
    kb::headless::HeadlessBackend& backend = h.backend;
    kb::setup::App& app = *h.app;
    kb::headless::UiDriver& drv = *h.drv;

    void startApp() { ASSERT_TRUE(app.Event_Open()) << "the start-up stopped"; }

    // Saves what memory holds as the standards file (a test's own values).
    void saveStandards() { ASSERT_TRUE(app.saveRates()); }

    void TearDown() override { expectEveryExpectedDialogShown(backend.dialogs); }

    // Clicks a main-window button and gives the window it opened.
    template <class W>
    W& openBy(kb::ui::Control& button) {
        drv.click(button);
        auto* w = dynamic_cast<W*>(&drv.front());
        EXPECT_NE(w, nullptr) << "the button opened no window of that class";
        return *w;
    }
    // Brings the field's window forward, selects the field's text and types
    // over it, as a user does.
    void enter(kb::ui::TextControl& f, const std::string& text) {
        drv.activate(f.window());
        drv.focus(f);
        f.selectAll();
        drv.type(text);
    }
};

// A big-endian Int32 or Double of an image.
inline std::int32_t int32At(const std::string& img, std::size_t off) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(img.at(off + i));
    return static_cast<std::int32_t>(v);
}
inline float floatAt(const std::string& img, std::size_t off) {
    const std::uint32_t v = static_cast<std::uint32_t>(int32At(img, off));
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}
inline double doubleAt(const std::string& img, std::size_t off) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(img.at(off + i));
    double d;
    static_assert(sizeof d == sizeof v);
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// Where a name of the names table lies in the standards file (its length
// byte; the text follows).
inline std::size_t mitemOffset(int row, int entry) { return 77574 + static_cast<std::size_t>(row * 31 + entry) * 42; }

} // namespace kbtest
