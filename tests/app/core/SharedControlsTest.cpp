// The shared control classes as a user meets them: the hand cursor over the
// buttons, typing into a full length-limited field, and the select-all field
// entered by Tab and by clicks.

#include "support/AppTestFixture.h"

#include "controls/SharedControls.h"
#include "platform/ui/Types.h"

namespace kbtest {
namespace {

namespace keys = kb::ui::keys;

class ControlsWindow : public kb::ui::Window {
public:
    kb::LimitEditField* limited = nullptr;
    kb::SATextField* qty = nullptr;
    kb::SATextField* price = nullptr;
    kb::cursorBevBtn* bevel = nullptr;
    kb::CursorPushbutton* push = nullptr;
    int bevelActions = 0;

    void layout() override {
        setTitle("Controls");
        limited = add<kb::LimitEditField>("limited", {10, 10, 200, 22});
        qty = add<kb::SATextField>("qty", {10, 40, 80, 22});
        price = add<kb::SATextField>("price", {10, 70, 80, 22});
        bevel = add<kb::cursorBevBtn>("bevel", {300, 10, 80, 22});
        push = add<kb::CursorPushbutton>("push", {300, 40, 80, 22});
        limited->setTabIndex(0);
        qty->setTabIndex(1);
        price->setTabIndex(2);
        limited->Open = [this] { limited->maxLength = 15; };
        bevel->Action = [this] { ++bevelActions; };
    }
};

class SharedControlsTest : public AppTest {
protected:
    ControlsWindow& w = app.openNew<ControlsWindow>();
};

TEST_F(SharedControlsTest, ButtonsShowTheHandWhileThePointerIsOverThem) {
    EXPECT_EQ(w.bevel->mouseCursor(), kb::ui::Cursor::Standard);
    drv.mouseEnter(*w.bevel);
    drv.mouseEnter(*w.push);
    EXPECT_EQ(w.bevel->mouseCursor(), kb::ui::Cursor::PointingHand);
    EXPECT_EQ(w.push->mouseCursor(), kb::ui::Cursor::PointingHand);
    drv.click(*w.bevel);
    EXPECT_EQ(w.bevelActions, 1);
}

TEST_F(SharedControlsTest, LimitEditFieldRefusesTypingBeyondItsLimit) {
    EXPECT_EQ(w.limited->maxLength, 15);
    drv.focus(*w.limited);
    drv.type("12345678901234");   // 14 characters
    drv.type("5");                // the 15th is accepted
    EXPECT_EQ(w.limited->text(), "123456789012345");
    EXPECT_EQ(backend.beeps, 0);
    drv.type("6");
    EXPECT_EQ(w.limited->text(), "123456789012345");
    EXPECT_EQ(backend.beeps, 1);
    // A character above 127 is printable too.
    drv.type("\u00e9");
    EXPECT_EQ(w.limited->text(), "123456789012345");
    EXPECT_EQ(backend.beeps, 2);
    // Backspace and Delete still work.
    drv.key(keys::Backspace);
    EXPECT_EQ(w.limited->text(), "12345678901234");
    drv.type("x");
    EXPECT_EQ(w.limited->text(), "12345678901234x");
    drv.key(keys::Left);
    drv.key(keys::Delete);
    EXPECT_EQ(w.limited->text(), "12345678901234");
}

TEST_F(SharedControlsTest, LimitEditFieldSelectionRules) {
    w.limited->setText("ABCDEFGHIJKLMNO");   // 15, set by the program
    drv.focus(*w.limited);
    // Five selected: the key would only replace them, but the field is full.
    w.limited->setSelection(2, 5);
    drv.type("z");
    EXPECT_EQ(w.limited->text(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(backend.beeps, 1);
    // Everything selected: the key replaces it all.
    w.limited->selectAll();
    drv.type("z");
    EXPECT_EQ(w.limited->text(), "z");
}

TEST_F(SharedControlsTest, LimitEditFieldKeepsLongerTextSetByTheProgram) {
    w.limited->setText(std::string(20, 'a'));
    drv.focus(*w.limited);
    w.limited->setSelStart(20);
    drv.type("b");
    EXPECT_EQ(w.limited->text(), std::string(20, 'a'));
    // An empty field takes a key whatever the limit.
    w.limited->setText("");
    w.limited->maxLength = 0;
    drv.type("q");
    EXPECT_EQ(w.limited->text(), "q");
}

TEST(LimitEditFieldRule, TextLengthDecisions) {
    kb::headless::HeadlessBackend backend;
    kb::ui::Application a(&backend);
    struct Case {
        const char* text;
        int selStart, selLength, maxLength;
        std::string key;
        bool refused;
    };
    for (const Case& c : {Case{"", 0, 0, 0, "a", false},
                          Case{"12345678901234", 14, 0, 15, "a", false},
                          Case{"123456789012345", 15, 0, 15, "a", true},
                          Case{"123456789012345", 15, 0, 15, keys::Backspace, false},
                          Case{"123456789012345", 15, 0, 15, keys::Delete, false},
                          Case{"123456789012345", 15, 0, 15, keys::Tab, false},
                          Case{"123456789012345", 2, 5, 15, "a", true},
                          Case{"123456789012345", 0, 15, 15, "a", false}}) {
        kb::LimitEditField f;
        f.maxLength = c.maxLength;
        f.setText(c.text);
        f.setSelection(c.selStart, c.selLength);
        EXPECT_EQ(f.textLength(c.key), c.refused) << c.text << " key " << static_cast<int>(c.key[0]);
    }
}

TEST_F(SharedControlsTest, SATextFieldSelectsAllWhenTabbedIntoAndFirstKeyReplaces) {
    w.qty->setText("1500");
    drv.focus(*w.limited);
    drv.tab();
    ASSERT_EQ(w.focus(), w.qty);
    EXPECT_EQ(w.qty->selStart(), 0);
    EXPECT_EQ(w.qty->selLength(), 4);
    drv.type("2");
    EXPECT_EQ(w.qty->text(), "2");
    drv.type("5");
    EXPECT_EQ(w.qty->text(), "25");
    drv.key(keys::Left);
    EXPECT_EQ(w.qty->selLength(), 0);
    EXPECT_EQ(w.qty->selStart(), 1);
    drv.key(keys::Backspace);
    EXPECT_EQ(w.qty->text(), "5");
}

TEST_F(SharedControlsTest, SATextFieldFirstClickSelectsAllSecondClickPlacesTheCaret) {
    w.price->setText("12.50");
    drv.focus(*w.qty);
    // Entering by a click: the click's caret turns into the whole selection.
    drv.mouseMove(*w.price);
    drv.clickText(*w.price, 2);
    EXPECT_EQ(w.price->selLength(), 5);
    // The whole text is selected when the pointer moves over it: the next
    // click places the caret.
    drv.mouseMove(*w.price);
    drv.clickText(*w.price, 3);
    EXPECT_EQ(w.price->selStart(), 3);
    EXPECT_EQ(w.price->selLength(), 0);
    // Only a caret: the next click selects everything again.
    drv.mouseMove(*w.price);
    drv.clickText(*w.price, 1);
    EXPECT_EQ(w.price->selLength(), 5);
}

} // namespace
} // namespace kbtest
