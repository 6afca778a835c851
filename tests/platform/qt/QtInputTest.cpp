// Input through the top-level window, as the window system delivers it: each
// event passes the window object (no widget) before Qt hands it to a widget,
// and every kind of it must come through whole.

#include "ParityWindow.h"
#include "QtBackendFixture.h"
#include "QtInput.h"

#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/Services.h"
#include "platform/ui/UserInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QPlainTextEdit>

#include <algorithm>
#include <stdexcept>

namespace kbtest {
namespace {

using namespace kb::ui;

bool logged(const std::vector<std::string>& log, const std::string& s) {
    return std::find(log.begin(), log.end(), s) != log.end();
}

class QtInputTest : public QtBackendTest {
protected:
    // Input travels through the window-system window, so a test gets its window only after waiting
    // for it to be exposed.
    ParityWindow& open() {
        auto& w = app->openNew<ParityWindow>();
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and cannot
        // stand in a function that returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
        return w;
    }
};

TEST_F(QtInputTest, ButtonsCheckBoxesAndRadioButtonsTakeAClick) {
    auto& w = open();
    input::click(*w.ok);
    EXPECT_TRUE(logged(w.log, "ok.Action"));
    input::click(*w.rush);
    EXPECT_TRUE(w.rush->value());
    // The model's value and the widget's state are checked separately, as either could change
    // without the other.
    EXPECT_TRUE(static_cast<QCheckBox*>(widget(*w.rush))->isChecked());
    input::click(*w.radioB);
    EXPECT_TRUE(w.radioB->value());
    // A press that leaves the button before the release pushes nothing.
    w.log.clear();
    input::press(widget(*w.ok), QPoint(5, 5));
    // The button starts at x 320, so -40 lands near 280: still inside the window, but off the
    // button.
    input::release(widget(*w.ok), QPoint(-40, 5));
    EXPECT_FALSE(logged(w.log, "ok.Action"));
}

TEST_F(QtInputTest, AFailingHandlerIsToldInAMessageBoxAndTheWindowGoesOn) {
    auto& w = open();
    // Replaces the logging handler, so this click leaves no "ok.Action" in the log.
    w.ok->Action = [] { throw std::runtime_error("the disk is full"); };
    QString text, title;
    // Has to be set up before the click. The message box runs its own event loop inside click(),
    // which returns only after something has closed the box.
    input::answerMessageBox(QMessageBox::Ok, &text, &title);
    input::click(*w.ok);
    // The closing period is added to the exception's own text, which has none.
    EXPECT_EQ(text.toStdString(), std::string(kEventFailedMessage) + "the disk is full.");
    EXPECT_EQ(title, QString("Important"));
    ASSERT_TRUE(w.isOpen());
    // A second control must still react, which shows that the modal state ended with the box.
    input::click(*w.rush);
    EXPECT_TRUE(w.rush->value());
}

TEST_F(QtInputTest, AClickIntoAFieldFocusesItAndTheKeysLandThere) {
    auto& w = open();
    input::clickField(*w.name);
    ASSERT_TRUE(w.name->hasFocus());
    input::type(w, "abc");
    EXPECT_EQ(w.name->text(), "abc");
    // The caret goes from 3 back to 2, so the x lands between b and c and "abc" becomes "abxc".
    input::key(w, Qt::Key_Left);
    input::type(w, "x");
    EXPECT_EQ(w.name->text(), "abxc");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(*w.name))->text(), QString("abxc"));
    // type() sends each character as a full click of the key, press and release, so a KeyUp
    // follows as well.
    EXPECT_TRUE(logged(w.log, "name.KeyUp x"));
    input::key(w, Qt::Key_Tab);
    EXPECT_TRUE(w.city->hasFocus());
}

TEST_F(QtInputTest, DraggingAndDoubleClickingInAFieldSelect) {
    auto& w = open();
    w.city->setText("Laval Quebec");
    QWidget* e = widget(*w.city);
    // Both points lie 3 pixels inside the field's edges, so the drag sweeps over the whole text:
    // start 0, length 12.
    QPoint start(3, e->height() / 2), end(e->width() - 3, e->height() / 2);
    input::press(e, start);
    ASSERT_TRUE(w.city->hasFocus());
    input::moveTo(e, end);
    input::release(e, end);
    EXPECT_EQ(w.city->selStart(), 0);
    EXPECT_EQ(w.city->selLength(), 12);
    // A plain click first drops the selection, so the next result can come only from the double
    // click.
    input::click(e, start);
    EXPECT_EQ(w.city->selLength(), 0);
    // Eight pixels in is within the first word, so "Laval" is selected, 5 characters from 0, and
    // not the whole text.
    input::doubleClick(e, QPoint(8, e->height() / 2));
    EXPECT_EQ(w.city->selStart(), 0);
    EXPECT_EQ(w.city->selLength(), 5);
}

TEST_F(QtInputTest, ATextAreaTakesClicksInItsViewport) {
    auto& w = open();
    // The text edit is a scroll area, and its viewport is the child widget that takes the mouse.
    input::click(static_cast<QPlainTextEdit*>(widget(*w.notes))->viewport(), QPoint(5, 5));
    ASSERT_TRUE(w.notes->hasFocus());
    input::type(w, "ab");
    input::key(w, Qt::Key_Return);
    input::type(w, "c");
    // Return is a carriage return in the model's text, not the newline that Qt uses.
    EXPECT_EQ(w.notes->text(), "ab\rc");
}

TEST_F(QtInputTest, ListRowsTakeClicksAndDrags) {
    auto& w = open();
    auto* t = static_cast<QTableView*>(widget(*w.list));
    // visualRect() answers in viewport coordinates, which is why the clicks below go to the
    // viewport. The place is worked out anew at each call.
    auto cellAt = [t](int row) { return t->visualRect(t->model()->index(row, 0)).center(); };
    input::click(t->viewport(), cellAt(2));
    EXPECT_EQ(w.list->listIndex(), 2);
    // Reordering is turned on only now, so the click above tests plain selection.
    w.list->enableDragReorder = true;
    input::press(t->viewport(), cellAt(0));
    input::release(t->viewport(), cellAt(2));
    // Zeta Press moves from row 0 to row 2, and the other two rows move up by one.
    EXPECT_EQ(w.list->cell(2, 0), "Zeta Press");
}

TEST_F(QtInputTest, ARightClickIsContextualAndAHoverReachesTheControl) {
    auto& w = open();
    std::vector<std::string> seen;
    w.caption->MouseDown = [&](int, int) {
        // The question is asked inside the handler, while the press is being handled, so each
        // press reports its own button.
        seen.push_back(IsContextualClick() ? "down contextual" : "down plain");
        return true;
    };
    w.caption->MouseUp = [&](int, int) { seen.push_back("up"); };
    w.caption->MouseMove = [&](int, int) { seen.push_back("move"); };
    // Puts the pointer where the clicks will come and then forgets what that logged. The later
    // move to 20,6 is then a real change of place and the single "move" expected.
    input::moveTo(widget(*w.caption), QPoint(5, 5));
    seen.clear();
    input::click(*w.caption, QPoint(5, 5), Qt::RightButton);
    input::click(*w.caption, QPoint(5, 5));
    input::moveTo(widget(*w.caption), QPoint(20, 6));
    EXPECT_EQ(seen, (std::vector<std::string>{"down contextual", "up", "down plain", "up", "move"}));
}

// A popup with the keyboard focus steps through its rows by the arrow keys,
// as a native one does, and its handlers see it as a choice from its list:
// MouseDown first (which may keep the row), then Change; no step past the
// ends.
TEST_F(QtInputTest, ArrowKeysStepAFocusedPopupThroughItsRows) {
    auto& w = open();
    // Keys reach only the control with the focus, so the popup is made a tab stop before it is
    // given the focus, and the test stops if it did not take it.
    w.popup->setTabStop(true);
    w.popup->setListIndex(0);
    w.setFocus(w.popup);
    ASSERT_TRUE(w.popup->hasFocus());
    w.log.clear();
    auto* combo = qobject_cast<QComboBox*>(widget(*w.popup));
    ASSERT_TRUE(combo);

    input::key(widget(*w.popup), Qt::Key_Down);
    EXPECT_EQ(w.popup->listIndex(), 1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(logged(w.log, "popup.Change Uncoated"));
    auto down = std::find(w.log.begin(), w.log.end(), "popup.MouseDown");
    // find() returns the end when an entry is missing. Without a MouseDown, down would be the end
    // and the comparison would fail, so this checks both presence and order.
    EXPECT_LT(down, std::find(w.log.begin(), w.log.end(), "popup.Change Uncoated"));

    w.log.clear();
    // The popup has two rows, so index 1 is the last. Down must leave it there and raise no
    // Change.
    input::key(widget(*w.popup), Qt::Key_Down);
    EXPECT_EQ(w.popup->listIndex(), 1);
    EXPECT_FALSE(logged(w.log, "popup.Change Uncoated"));

    input::key(widget(*w.popup), Qt::Key_Up);
    EXPECT_EQ(w.popup->listIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_TRUE(logged(w.log, "popup.Change Coated"));

    // A MouseDown that keeps the popup shut keeps its row too.
    w.popup->MouseDown = [](int, int) { return true; };
    input::key(widget(*w.popup), Qt::Key_Down);
    EXPECT_EQ(w.popup->listIndex(), 0);
    EXPECT_TRUE(w.popup->hasFocus());
}

TEST_F(QtInputTest, KeysWithoutAFocusedControlAndTheCloseBoxGoToTheWindow) {
    // It has no controls, so no focused control can take the keys and they arrive at
    // Event_KeyDown.
    struct KeyWindow : Window {
        std::vector<std::string> seen;
        bool refuse = true;
        void layout() override { setBounds({10, 10, 200, 100}); }
        bool Event_KeyDown(const std::string& k) override {
            seen.push_back(k);
            return true;
        }
        // True refuses the close.
        bool Event_CancelClose() override { return refuse; }
    };
    auto& w = app->openNew<KeyWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
    input::type(w, "q1");
    input::key(w, Qt::Key_Escape);
    EXPECT_EQ(w.seen, (std::vector<std::string>{"q", "1", keys::Escape}));
    // Asks the window-system window to close, as its close box does, so the request passes through
    // Event_CancelClose and the window stays open.
    frame(w)->windowHandle()->close();
    EXPECT_TRUE(w.isOpen());
    w.refuse = false;
    frame(w)->windowHandle()->close();
    EXPECT_FALSE(w.isOpen());
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

using namespace kb::ui;

// Ctrl+Z in a field takes the user's typing back, in the model and on the
// screen, whether the program's Edit menu has Undo or not.
TEST_F(QtBackendTest, CtrlZInAFieldUndoesTheTyping) {
    // The same application serves both passes, with the menu first.
    for (bool withMenu : {true, false}) {
        SCOPED_TRACE(withMenu ? "with an Edit menu" : "without a menu");
        if (withMenu) {
            auto bar = std::make_unique<MenuBar>();
            bar->add("EditMenu", "Edit").add("EditUndo", "Undo", "Z").autoEnable = true;
            app->setMenuBar(std::move(bar));
        } else {
            // Takes away the bar that the first pass set.
            app->setMenuBar(nullptr);
        }
        auto& w = app->openNew<ParityWindow>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
        w.city->setText("Laval");
        // A click near the right edge puts the caret behind "Laval", so the typing is appended.
        input::click(widget(*w.city), QPoint(widget(*w.city)->width() - 3, 5));
        ASSERT_TRUE(w.city->hasFocus());
        input::type(w, " Nord");
        ASSERT_EQ(w.city->text(), "Laval Nord");
        input::key(w, Qt::Key_Z, Qt::ControlModifier);
        // One undo takes back all five typed characters, " Nord", and leaves the text that code
        // had set.
        EXPECT_EQ(w.city->text(), "Laval");
        EXPECT_EQ(static_cast<QLineEdit*>(widget(*w.city))->text(), QString("Laval"));
        w.close();
    }
}

} // namespace
} // namespace kbtest
