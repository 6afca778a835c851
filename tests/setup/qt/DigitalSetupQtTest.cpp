// The digital printer setup window of KBSetup14 on Qt, offscreen: opened by a
// click on the main window's "Setup" button and filled by clicks and keys sent
// to the top-level windows, down to the standards file on disk.

#include "platform/qt/QtInput.h"
#include "platform/qt/QtTestApp.h"
#include "support/AppTestFixture.h"
#include "support/FileBytes.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/cursorBevBtn.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupApp.h"
#include "setup/SetupMain.h"
#include "setup/digital/digitalSetup.h"

#include <QMainWindow>

#include <gtest/gtest.h>

#include <memory>

namespace kbtest {
namespace {

TEST(DigitalSetupQtTest, PrintersEnteredByClicksAndKeysReachTheFile) {
    qtApp();
    AppTempFolder tmp;
    ScopedDataFolder data(tmp.path() / "KBdata");
    makeKBdata(tmp.path() / "KBdata");
    auto backend = std::make_unique<kb::ui::QtBackend>();
    auto app = std::make_unique<kb::setup::App>(backend.get());
    ASSERT_TRUE(app->Event_Open());
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);

    input::click(*main->Setup);
    auto* w = dynamic_cast<kb::setup::digitalSetup*>(app->frontWindow());
    ASSERT_NE(w, nullptr);
    QMainWindow* frame = kb::ui::QtBackend::Impl::frameOf(*w);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Digital Printer/Copier Setup");

    // A printer's name, then by Tab down the names.
    input::typeInto(*w->digPrinterName[0], "Xerox 700");
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->digPrinterName[1]);
    // Row 3 prints colour; its sheet size is typed after a click into the
    // width, the length reached by Tab.
    input::click(*w->iscolor[2]);
    EXPECT_TRUE(w->iscolor[2]->value());
    input::typeInto(*w->pwidth[2], "13");
    input::key(*w, Qt::Key_Tab);
    EXPECT_EQ(w->focus(), w->plength[2]);
    input::type(*w, "19");
    EXPECT_EQ(w->pwidth[2]->text(), "13") << "what is typed stays as typed";
    EXPECT_EQ(w->pwidth[1]->text(), ".00") << "a stored size is shown through the pattern at once";
    input::typeInto(*w->digPaperDesc[2], "13 x 19");
    input::click(*w->OK);
    EXPECT_EQ(app->findWindow<kb::setup::digitalSetup>(), nullptr) << "OK closes the window";

    const std::string img = kb::test::fileBytes(tmp.path() / "KBdata" / "KB14digitalstds");
    ASSERT_EQ(img.size(), 287598u);
    EXPECT_EQ(img.substr(77574 + (5 * 31 + 1) * 42, 10), "\x09Xerox 700");
    EXPECT_EQ(img.substr(77574 + (11 * 31 + 3) * 42, 8), "\x07" "13 x 19");
    auto int32At = [&](std::size_t off) {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(img[off + i]);
        return static_cast<std::int32_t>(v);
    };
    EXPECT_EQ(int32At(5168 + 1050 + 4 * 3), 6500);
    EXPECT_EQ(int32At(5168 + 1078 + 4 * 3), 9500);
    EXPECT_EQ(img[5168 + 1036 + 2 * 3 + 1], 2) << "colour capable";

    app.reset();
    backend.reset();
    flushDeletes();
}

} // namespace
} // namespace kbtest
