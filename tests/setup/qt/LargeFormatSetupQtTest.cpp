// The large-format setup windows of KBSetup14 on the Qt backend, offscreen:
// each opened by a click on its main-window button, driven by clicks and keys
// sent to the top-level windows, down to the standards file on disk.

#include "platform/qt/QtInput.h"
#include "platform/qt/QtTestApp.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "controls/cursorBevBtn.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "setup/SetupApp.h"
#include "setup/SetupMain.h"
#include "setup/largeformat/LFpaper.h"
#include "setup/largeformat/lfFinish.h"
#include "setup/largeformat/lfPrinters.h"

#include <QMainWindow>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace kbtest {
namespace {

// One test takes three large-format windows through a shared fixture: input goes in as clicks and
// keys, the derived fields are checked on screen, and after each OK the standards file is read
// back as raw bytes. Those bytes are checked at fixed offsets counted from this base, so a change
// in the stored layout shows up here even when the windows look right. The windows run in sequence
// on one app and one data folder.
constexpr std::size_t kExtra = 271732;

// Builds the value most significant byte first, so the result doesn't depend on the host's byte
// order; 5.0 is read from 40 14 followed by six zero bytes. An offset past the end throws through
// at().
double doubleIn(const std::string& img, std::size_t off) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<unsigned char>(img.at(off + i));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Member order matters: data_ is built from tmp_'s path, so tmp_ must be declared first.
class LargeFormatSetupQtTest : public ::testing::Test {
protected:
    LargeFormatSetupQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::setup::App>(backend.get());
    }
    ~LargeFormatSetupQtTest() override {
        // The app holds a raw pointer to the backend, so it goes first; the temporary folder
        // outlives both because members are destroyed after this body.
        app.reset();
        backend.reset();
        flushDeletes();
    }

    std::string stds() const { return kb::test::fileBytes(tmp_.path() / "KBdata" / "KB14digitalstds"); }
    template <class W>
    W& openBy(kb::cursorBevBtn& button, const char* title) {
        input::click(button);
        auto* w = dynamic_cast<W*>(app->frontWindow());
        EXPECT_NE(w, nullptr);
        QMainWindow* f = kb::ui::QtBackend::Impl::frameOf(*w);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle().toStdString(), title);
        return *w;
    }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::setup::App> app;
};

// A markup and a cost typed, the sell typed beside another cost works it
// back as it is left, Tab through a sell changes nothing; then the presets
// and the finishing window, each closed by OK.
TEST_F(LargeFormatSetupQtTest, ThreeWindowsByClicksAndKeys) {
    ASSERT_TRUE(app->Event_Open());
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);

    auto& p = openBy<kb::setup::lfPrinters>(*main->lfprinterBtn, "Large Format Printers");
    // Markup is a share of the sell, not of the cost: 5 / (1 - 0.50) = 10.00.
    input::typeInto(*p.markup, "50");
    input::typeInto(*p.costPrtSq, "5");
    EXPECT_EQ(p.sellPrtSq->text(), "10.00");
    input::key(p, Qt::Key_Tab);
    EXPECT_EQ(p.focus(), p.sellPrtSq);
    input::key(p, Qt::Key_Tab);
    EXPECT_EQ(p.costPrtSq->text(), "5") << "nothing worked back by tabbing through";
    // Worked back once Tab leaves the field: 2 * (1 - 0.50) = 1.00, and the total becomes 10 + 2 =
    // 12.
    input::typeInto(*p.sellTrim, "2");
    input::key(p, Qt::Key_Tab);
    EXPECT_EQ(p.costTrim->text(), "1.00");
    EXPECT_EQ(p.sellTotal->text(), "12.000");
    input::click(*p.OK);
    EXPECT_EQ(app->findWindow<kb::setup::lfPrinters>(), nullptr) << "OK closes the window";
    std::string img = stds();
    ASSERT_EQ(img.size(), 287598u);
    EXPECT_EQ(doubleIn(img, kExtra + 9614 + 8), 5.0);
    EXPECT_EQ(doubleIn(img, kExtra + 11094 + 8), 1.0);

    auto& s = openBy<kb::setup::LFpaper>(*main->rollPaperBtn, "Finished Size Presets");
    input::typeInto(*s.lfFinSize, "Banner");
    input::key(s, Qt::Key_Tab);  // on to the popup, then the width
    input::key(s, Qt::Key_Tab);
    ASSERT_EQ(s.focus(), s.finWidth);
    input::type(s, "24");
    input::click(*s.OK);
    EXPECT_EQ(app->findWindow<kb::setup::LFpaper>(), nullptr);
    img = stds();
    // The offsets fit 21 length bytes, then 21 texts of 30 bytes, then the widths at 21 + 21 * 30
    // = 651; each check reads index 1.
    EXPECT_EQ(img.substr(kExtra + 1, 1), "\x06");
    EXPECT_EQ(img.substr(kExtra + 21 + 30, 6), "Banner");
    EXPECT_EQ(doubleIn(img, kExtra + 651 + 8), 24.0);

    auto& f = openBy<kb::setup::lfFinish>(*main->finishBtn, "Large Format Finishing");
    input::click(*f.basedEach);
    EXPECT_EQ(f.staticMat->text(), "Material each");
    input::typeInto(*f.costHourly, "60");
    // At the same 50 percent, 30 gives a cost of 15.00, which at 60 an hour is 15 minutes.
    input::typeInto(*f.sellSetup, "30");
    input::key(f, Qt::Key_Tab);
    EXPECT_EQ(f.costSetup->text(), "15.00");
    EXPECT_EQ(f.setupMin->text(), "15.00");
    input::click(*f.OK);
    EXPECT_EQ(app->findWindow<kb::setup::lfFinish>(), nullptr);
    img = stds();
    EXPECT_EQ(doubleIn(img, kExtra + 2599 + 8), 60.0);
    EXPECT_EQ(doubleIn(img, kExtra + 2927 + 8), 15.0);
    // The explicit length keeps the leading zero bytes, which would otherwise end the string at
    // once.
    EXPECT_EQ(img.substr(kExtra + 4731 + 4, 4), std::string("\x00\x00\x00\x02", 4));
}

} // namespace
} // namespace kbtest
