// Windows (opening order, one per class, closing inside a handler), menus
// (routing and enabling), timers on the virtual clock, dialogs and the
// recorded desktop services.

#include "UiFixture.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/Services.h"
#include "platform/ui/UserInput.h"

#include <gtest/gtest-spi.h>

using namespace kbtest;
namespace ui = kb::ui;

namespace {

// Kept outside the window because the first events happen while the window is being opened, before
// the test holds a reference to it.
Log gLog;

// Writes its steps from layout to closing into gLog, so tests can compare their order. Its button
// closes the window from inside the button's own handler.
class OrderWindow : public ui::Window {
public:
    ui::PushButton* closeBtn = nullptr;
    ui::Label* label = nullptr;
    // Returned by Event_CancelClose, where true means that the window stays open.
    bool refuseClose = false;
    void layout() override {
        gLog.push_back("layout");
        setTitle("Order");
        label = add<ui::Label>("label", {0, 0, 10, 10});
        closeBtn = add<ui::PushButton>("closeBtn", {0, 20, 10, 10});
        label->Open = [] { gLog.push_back("label.Open"); };
        closeBtn->Open = [] { gLog.push_back("closeBtn.Open"); };
        // The lambda goes on using the window after close(), reading its title and state. That
        // works only while the object is kept alive until the handler has returned.
        closeBtn->Action = [this] {
            close();
            // Still valid after closing itself, until the handler returns.
            gLog.push_back("after close " + title() + (isClosed() ? " closed" : " open"));
        };
    }
    // The visible flag is written as 0 or 1, which shows whether opening runs before the window
    // appears.
    void Event_Open() override { gLog.push_back("Open shown=" + std::to_string(visible())); }
    bool Event_CancelClose() override { return refuseClose; }
    void Event_Close() override { gLog.push_back("Close"); }
};

class OtherWindow : public ui::Window {
public:
    void layout() override { setTitle("Other"); }
};

class WindowTest : public UiTest {
protected:
    // gLog is global and would otherwise carry lines over from the test before. The dialog check
    // in UiTest::TearDown still runs, as it is not overridden here.
    void SetUp() override { gLog.clear(); }
};

TEST_F(WindowTest, OpeningRunsLayoutControlsOpenWindowOpenThenShows) {
    auto& w = app.instance<OrderWindow>();
    // Controls get their Open in the order they were added, then the window gets its own while
    // still hidden. A window can therefore fill itself in before the user sees it.
    EXPECT_EQ(gLog, (Log{"layout", "label.Open", "closeBtn.Open", "Open shown=0"}));
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(app.frontWindow(), &w);
    EXPECT_EQ(backend.shownWindows().front(), &w);
}

TEST_F(WindowTest, OneWindowPerClassThroughItsAccessor) {
    auto& a = app.instance<OrderWindow>();
    auto& other = app.instance<OtherWindow>();
    EXPECT_EQ(app.frontWindow(), &other);
    gLog.clear();
    // Asking for the instance again returns the same object, without another layout and without
    // bringing it to the front. Use showInstance, as below, when it should come forward.
    EXPECT_EQ(&app.instance<OrderWindow>(), &a);
    EXPECT_EQ(gLog, Log{});   // not opened again
    EXPECT_EQ(app.frontWindow(), &other);
    app.showInstance<OrderWindow>();
    EXPECT_EQ(app.frontWindow(), &a);
    // Several windows of one class when the program asks for new objects.
    app.openNew<OtherWindow>();
    // One OrderWindow and two OtherWindows: openNew makes another object even when the class
    // already has a window open.
    EXPECT_EQ(app.windows().size(), 3u);
}

TEST_F(WindowTest, CloseIfOpenNeverCreates) {
    // With no such window open this does nothing. Going through instance() instead would create a
    // window just to close it.
    app.closeIfOpen<OrderWindow>();
    EXPECT_EQ(app.findWindow<OrderWindow>(), nullptr);
    EXPECT_EQ(gLog, Log{});
    app.instance<OrderWindow>();
    app.closeIfOpen<OrderWindow>();
    EXPECT_EQ(app.findWindow<OrderWindow>(), nullptr);
    EXPECT_EQ(gLog.back(), "Close");
}

TEST_F(WindowTest, ClosedInsideItsOwnHandlerStaysValidUntilItReturns) {
    auto& w = app.instance<OrderWindow>();
    gLog.clear();
    drv.click(*w.closeBtn);
    // "Close" comes first, so Event_Close runs inside the close() call and not after the handler.
    // The second line could still read the title and sees the window as closed.
    EXPECT_EQ(gLog, (Log{"Close", "after close Order closed"}));
    EXPECT_EQ(app.findWindow<OrderWindow>(), nullptr);
    // The accessor now makes a fresh window.
    auto& again = app.instance<OrderWindow>();
    EXPECT_TRUE(again.isOpen());
}

TEST_F(WindowTest, CloseBoxHonoursCancelCloseAndTheFlag) {
    auto& w = app.instance<OrderWindow>();
    w.refuseClose = true;
    // The close box asks Event_CancelClose first, and a true answer keeps the window open.
    drv.closeBox(w);
    EXPECT_TRUE(w.isOpen());
    w.refuseClose = false;
    // Now the window would agree to close, so it is the missing close box alone that keeps it
    // open.
    w.setCloseBox(false);   // a window without a close box
    drv.closeBox(w);
    EXPECT_TRUE(w.isOpen());
    w.setCloseBox(true);
    drv.closeBox(w);
    EXPECT_FALSE(app.findWindow<OrderWindow>());
}

TEST_F(WindowTest, ClosingSendsNoLostFocus) {
    auto& w = app.openNew<TestWindow>();
    // A field must hold the focus before the window closes, or there would be no LostFocus to
    // leave out. The log is cleared afterwards to drop the events of focusing.
    drv.focus(*w.qtyField);
    w.log.clear();
    w.close();
    EXPECT_EQ(w.log, Log{});
}

// ---------------------------------------------------------------- focus on opening

// Three fields made in one order and tabbed in another, a check box that a
// window may put in the keyboard order, and a choice of who takes the focus.
class FocusWindow : public ui::Window {
public:
    // Who asks for the focus: nobody, the layout, or the Open event that follows it. The last two
    // both choose b, which is last in the keyboard order and so cannot be mistaken for the
    // default.
    enum class Choice { None, InLayout, InOpen };
    Choice choice = Choice::None;
    bool checkInOrder = false;
    bool firstDisabled = false;
    Log log;
    ui::CheckBox* check = nullptr;
    ui::TextField* a = nullptr;
    ui::TextField* b = nullptr;
    ui::TextField* c = nullptr;
    void layout() override {
        check = add<ui::CheckBox>("check", {0, 0, 50, 20});
        a = add<ui::TextField>("a", {0, 30, 50, 20});
        b = add<ui::TextField>("b", {0, 60, 50, 20});
        c = add<ui::TextField>("c", {0, 90, 50, 20});
        // By index the order is check, c, a, b, while the controls are made as check, a, b, c. A
        // window that went by creation would focus a instead of c.
        check->setTabIndex(0);
        c->setTabIndex(1);
        a->setTabIndex(2);
        b->setTabIndex(3);
        // The check box holds the lowest index, yet it counts for the keyboard only when it is
        // made a tab stop.
        check->setTabStop(checkInOrder);
        c->setEnabled(!firstDisabled);
        // Bound before any setFocus, so a focus event sent too early or twice would be logged.
        for (ui::Control* x : controls()) logEvents(*x, log);
        if (choice == Choice::InLayout) b->setFocus();
    }
    void Event_Open() override {
        if (choice == Choice::InOpen) b->setFocus();
    }
};

struct OpenFocusCase {
    const char* name;
    FocusWindow::Choice choice;
    bool checkInOrder, firstDisabled;
    const char* focused;
};

// GoogleTest finds this function by its name and prints the case through it; without it a failure
// would show the struct as raw bytes.
void PrintTo(const OpenFocusCase& c, std::ostream* os) { *os << c.name; }

class OpenFocusTest : public UiTest, public ::testing::WithParamInterface<OpenFocusCase> {};

TEST_P(OpenFocusTest, TheWindowsChoiceElseTheFirstOfTheKeyboardOrder) {
    // Made by hand instead of through openNew, because opening runs the layout, which reads these
    // options. They would come too late on a window that is already open.
    auto w = std::make_unique<FocusWindow>();
    w->choice = GetParam().choice;
    w->checkInOrder = GetParam().checkInOrder;
    w->firstDisabled = GetParam().firstDisabled;
    auto& win = static_cast<FocusWindow&>(app.open(std::move(w)));
    ASSERT_NE(win.focus(), nullptr);
    std::string name = GetParam().focused;
    EXPECT_EQ(win.focus()->name(), name);
    // Told once, and typing at once lands there.
    EXPECT_EQ(win.log, Log{name + ".GotFocus"});
    drv.type("x");
    EXPECT_EQ(static_cast<ui::TextControl*>(win.control(name))->text(), "x");
}

// With c disabled, the next index is a's 2, ahead of b's 3, so a gets the focus. In the other case
// without a choice c is enabled and wins with index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenFocusTest,
    ::testing::Values(OpenFocusCase{"FirstByTabIndexNotByCreation", FocusWindow::Choice::None, false, false, "c"},
                      OpenFocusCase{"SkipsADisabledField", FocusWindow::Choice::None, false, true, "a"},
                      OpenFocusCase{"ChosenInLayout", FocusWindow::Choice::InLayout, false, false, "b"},
                      OpenFocusCase{"ChosenInOpen", FocusWindow::Choice::InOpen, false, false, "b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ACheckBoxFirstInTheKeyboardOrderTakesTheFocusOnOpening) {
    auto w = std::make_unique<FocusWindow>();
    // As a tab stop with index 0, the check box now comes before c. The space typed afterwards
    // toggles it, which proves that the keys really go there.
    w->checkInOrder = true;
    auto& win = static_cast<FocusWindow&>(app.open(std::move(w)));
    EXPECT_EQ(win.focus(), win.check);
    drv.type(" ");
    EXPECT_TRUE(win.check->value());
}

TEST_F(UiTest, AWindowWithNothingToFocusKeepsItsKeys) {
    class Keys : public ui::Window {
    public:
        Log seen;
        // A bevel button does not take the focus on opening, so the window is left with no focused
        // control and its own Event_KeyDown receives the key.
        void layout() override { add<ui::BevelButton>("bevel", {0, 0, 50, 20}); }
        bool Event_KeyDown(const std::string& k) override {
            seen.push_back(k);
            return true;
        }
    };
    auto& w = app.openNew<Keys>();
    EXPECT_EQ(w.focus(), nullptr);
    drv.type("o");
    EXPECT_EQ(w.seen, Log{"o"});
}

// ---------------------------------------------------------------- frames

struct ResizeCase {
    const char* name;
    int width, height;          // where the user drags the edge to
    int shownWidth, shownHeight;
};

// Each case drags the edge to one size and names the size the window should end up with.
class MinimumSizeTest : public UiTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(MinimumSizeTest, AUsersResizeStopsAtTheWindowsMinimum) {
    struct Sizable : ui::Window {
        ui::TextArea* text = nullptr;
        void layout() override {
            setBounds({0, 0, 300, 200});
            setResizable(true);
            setMinimumSize({64, 64});
            text = add<ui::TextArea>("text", {10, 10, 280, 180});
            // Locked to the right and bottom edges, the text area keeps its margins as the window
            // changes. It starts at 280 by 180 in a window of 300 by 200, so it stays 20 smaller
            // each way: 44 by 44 at the minimum of 64.
            text->lockRight = text->lockBottom = true;
        }
    };
    auto& w = app.openNew<Sizable>();
    // frameOf gives null for a window without a frame, so this is asserted before the pointer is
    // used.
    ASSERT_NE(backend.frameOf(w), nullptr);
    EXPECT_EQ(backend.frameOf(w)->minimumSize, (ui::Size{64, 64}));
    drv.resize(w, GetParam().width, GetParam().height);
    EXPECT_EQ(w.width(), GetParam().shownWidth);
    EXPECT_EQ(w.height(), GetParam().shownHeight);
    // The controls tied to the edges follow the size the window took.
    EXPECT_EQ(w.text->width(), GetParam().shownWidth - 20);
    EXPECT_EQ(w.text->height(), GetParam().shownHeight - 20);
}

// Width and height are held to the minimum separately: 20 by 300 becomes 64 by 300, with the
// height left as the user dragged it.
INSTANTIATE_TEST_SUITE_P(Cases, MinimumSizeTest,
                         ::testing::Values(ResizeCase{"BelowBoth", 10, 10, 64, 64},
                                           ResizeCase{"BelowInWidthOnly", 20, 300, 64, 300},
                                           ResizeCase{"AtTheMinimum", 64, 64, 64, 64},
                                           ResizeCase{"Larger", 500, 400, 500, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, AMinimumChangedWhileOpenReachesTheWindowSystem) {
    auto& w = app.openNew<OtherWindow>();
    ASSERT_NE(backend.frameOf(w), nullptr);
    EXPECT_EQ(backend.frameOf(w)->minimumSize, (ui::Size{0, 0}));
    // A negative side is taken as 0, which means no minimum in that direction. The change must
    // reach the frame at once, since the window is already open.
    w.setMinimumSize({120, -5});
    EXPECT_EQ(w.minimumSize(), (ui::Size{120, 0}));
    EXPECT_EQ(backend.frameOf(w)->minimumSize, (ui::Size{120, 0}));
    w.close();
    // Closing removes the frame, so a pointer got from frameOf must not be kept past close().
    EXPECT_EQ(backend.frameOf(w), nullptr);
}

// ---------------------------------------------------------------- menus

class MenuWindow : public ui::Window {
public:
    // Set by the test after opening. The menu handlers use it without a check, so it must be set
    // before the first menu command or shortcut.
    Log* log = nullptr;
    bool takePrint = true;
    bool enablePrint = true;
    ui::TextField* field = nullptr;
    void layout() override {
        setTitle("Menu window");
        field = add<ui::TextField>("field", {0, 0, 100, 20});
        // The result tells whether the window took the command. False passes it on to the
        // application's handler of the same name.
        bindMenu("FilePrint", [this] {
            log->push_back("window FilePrint");
            return takePrint;
        });
    }
    void Event_EnableMenuItems() override {
        log->push_back("window enable");
        // The item is enabled here on every enabling step. When the window leaves it alone,
        // FilePrint stays disabled and its handlers do not run.
        if (enablePrint) app().menuBar()->item("FilePrint")->setEnabled(true);
    }
};

class MenuTest : public UiTest {
protected:
    Log log;
    void SetUp() override {
        auto bar = std::make_unique<ui::MenuBar>();
        ui::Menu& file = bar->add("FileMenu", "File");
        file.add("FilePrint", "Print...", "P");
        file.addSeparator();
        // An item marked this way is enabled without anyone's help in the enabling step, so Quit
        // works whichever window is in front.
        file.add("FileQuit", "Quit", "Q").autoEnable = true;
        ui::Menu& edit = bar->add("EditMenu", "Edit");
        edit.add("EditUndo", "Undo", "Z");
        edit.add("EditCut", "Cut", "X");
        edit.add("EditClear", "Delete", "");
        edit.add("EditCopy", "Copy", "C");
        edit.add("EditPaste", "Paste", "V");
        edit.add("EditSelectAll", "Select All", "A");
        // The application owns the bar from here on, and the local pointer is empty. Later code
        // reaches the items through app.menuBar().
        app.setMenuBar(std::move(bar));
        app.bindMenu("FilePrint", [this] {
            log.push_back("app FilePrint");
            return true;
        });
        app.bindMenu("FileQuit", [this] {
            app.quit();
            return true;
        });
        // Logs but enables nothing, so FilePrint depends on the front window alone.
        app.EnableMenuItems = [this] { log.push_back("app enable"); };
    }
};

// The three inputs are whether a window is open, whether it takes the command and whether it
// enables the item. The result is what chooseMenu returns, and the log gives the order of the
// calls.
struct RouteCase {
    const char* name;
    bool windowOpen, windowTakes, windowEnables;
    bool result;
    Log expected;
};

class RouteTest : public MenuTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteTest, EnableStepThenFrontWindowThenApplication) {
    if (GetParam().windowOpen) {
        auto& w = app.openNew<MenuWindow>();
        w.log = &log;
        w.takePrint = GetParam().windowTakes;
        w.enablePrint = GetParam().windowEnables;
    }
    EXPECT_EQ(drv.chooseMenu("FilePrint"), GetParam().result);
    EXPECT_EQ(log, GetParam().expected);
}

// When the window declines, both handlers are logged, the window's before the application's. When
// the item stays disabled the enabling steps still run, but neither handler does. Without a window
// nobody enables FilePrint, so the application's handler is not reached even though it is bound.
INSTANTIATE_TEST_SUITE_P(
    Cases, RouteTest,
    ::testing::Values(
        RouteCase{"WindowTakesIt", true, true, true, true, {"window enable", "app enable", "window FilePrint"}},
        RouteCase{"WindowDeclines", true, false, true, true,
                  {"window enable", "app enable", "window FilePrint", "app FilePrint"}},
        RouteCase{"DisabledRunsNothing", true, true, false, false, {"window enable", "app enable"}},
        RouteCase{"NoWindowNotEnabled", false, true, true, false, {"app enable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ShortcutRunsTheEnableStepFirst) {
    auto& w = app.openNew<MenuWindow>();
    w.log = &log;
    // The menu has a capital "P", so shortcuts match without regard to case. "K" belongs to no
    // item and is refused.
    EXPECT_TRUE(drv.shortcut("p"));
    EXPECT_EQ(log, (Log{"window enable", "app enable", "window FilePrint"}));
    EXPECT_FALSE(drv.shortcut("K"));
    // Typed with Ctrl in a field, the key is the shortcut and never text.
    drv.focus(*w.field);
    // Cleared so that the next comparison holds just the events of the typed key.
    log.clear();
    ui::Modifiers ctrl;
    ctrl.control = true;
    drv.key("p", ctrl);
    EXPECT_EQ(w.field->text(), "");
    EXPECT_EQ(log, (Log{"window enable", "app enable", "window FilePrint"}));
    EXPECT_TRUE(drv.shortcut("Q"));   // auto-enabled
    EXPECT_TRUE(app.quitRequested());
    EXPECT_TRUE(backend.quitRequested);
}

TEST_F(MenuTest, AWindowThatHidesTheMenuBarTakesNoMenuCommands) {
    struct Bare : ui::Window {
        ui::TextField* field = nullptr;
        void layout() override {
            setTitle("Bare");
            setMenuBarVisible(false);
            field = add<ui::TextField>("field", {0, 0, 100, 20});
        }
    };
    auto& plain = app.openNew<MenuWindow>();
    plain.log = &log;
    auto& bare = app.openNew<Bare>();
    ASSERT_EQ(app.frontWindow(), &bare);
    EXPECT_FALSE(backend.frameOf(bare)->menuBar);
    EXPECT_TRUE(backend.frameOf(plain)->menuBar);
    EXPECT_EQ(bare.menuBar(), nullptr);
    EXPECT_EQ(app.activeMenuBar(), nullptr);
    EXPECT_FALSE(drv.shortcut("p"));
    // Quit is enabled without help, so its refusal comes from the hidden menu bar and not from a
    // disabled item.
    EXPECT_FALSE(drv.shortcut("Q"));
    EXPECT_FALSE(drv.chooseMenu("FilePrint"));
    ui::Modifiers ctrl;
    ctrl.control = true;
    // Sent as a key press this time, to show that the typing route reaches no menu command either.
    drv.key("q", ctrl);
    EXPECT_EQ(log, Log{}) << "not even the enabling step ran";
    EXPECT_FALSE(app.quitRequested());

    // The other window in front has its menus again.
    drv.activate(plain);
    EXPECT_EQ(app.activeMenuBar(), app.menuBar());
    EXPECT_TRUE(drv.shortcut("p"));
    EXPECT_EQ(log, (Log{"window enable", "app enable", "window FilePrint"}));

    // Shown again while open, the bar comes back for that window too.
    bare.setMenuBarVisible(true);
    // The flag reaches the frame while the window is open; there is no need to open it again.
    EXPECT_TRUE(backend.frameOf(bare)->menuBar);
    drv.activate(bare);
    EXPECT_EQ(app.activeMenuBar(), app.menuBar());
}

TEST_F(MenuTest, EditItemsActOnTheFocusedTextControl) {
    auto& w = app.openNew<MenuWindow>();
    w.log = &log;
    w.field->setText("hello");
    EXPECT_FALSE(drv.menuEnabled("EditCopy"));   // nothing focused
    drv.focus(*w.field);
    // The arguments are a start and a length, so (0, 4) covers "hell". Further down, (5, 0)
    // selects nothing and puts the insertion point after the "o", where the paste lands.
    w.field->setSelection(0, 4);
    EXPECT_TRUE(drv.menuEnabled("EditCopy"));
    EXPECT_FALSE(drv.menuEnabled("EditPaste"));   // empty clipboard
    EXPECT_TRUE(drv.chooseMenu("EditCopy"));
    EXPECT_EQ(backend.clipboard, "hell");
    w.field->setSelection(5, 0);
    EXPECT_TRUE(drv.chooseMenu("EditPaste"));
    EXPECT_EQ(w.field->text(), "hellohell");
    EXPECT_TRUE(drv.chooseMenu("EditSelectAll"));
    EXPECT_EQ(w.field->selLength(), 9);
}

// The field goes through "Acme", "Acme Press", "Zeta", "ta" and the empty text, and four undo
// steps walk back the same way. A step restores the selection as well as the text: undoing the cut
// selects "Ze" again, at 0 with length 2.
TEST_F(MenuTest, UndoTakesBackTheUsersEditsStepByStep) {
    auto& w = app.openNew<MenuWindow>();
    w.log = &log;
    w.field->setText("Acme");
    drv.focus(*w.field);
    w.field->setSelection(4, 0);
    EXPECT_FALSE(drv.menuEnabled("EditUndo"));   // text from code is no edit of the user's
    EXPECT_FALSE(drv.chooseMenu("EditUndo"));

    // A run of typing, Backspace included, is one step.
    drv.type(" Presss");
    // Backspace removes the third "s" and belongs to the same run of typing, so one undo later
    // goes straight from "Acme Press" to "Acme".
    drv.key(ui::keys::Backspace);
    EXPECT_EQ(w.field->text(), "Acme Press");
    EXPECT_TRUE(drv.menuEnabled("EditUndo"));
    // Paste, Cut and Delete are a step each.
    backend.clipboard = "Zeta";
    drv.chooseMenu("EditSelectAll");
    drv.chooseMenu("EditPaste");
    EXPECT_EQ(w.field->text(), "Zeta");
    w.field->setSelection(0, 2);
    drv.chooseMenu("EditCut");
    EXPECT_EQ(backend.clipboard, "Ze");
    drv.chooseMenu("EditSelectAll");
    drv.chooseMenu("EditClear");
    EXPECT_EQ(w.field->text(), "");

    // Back, one step at a time, by the menu and by its key.
    drv.chooseMenu("EditUndo");
    EXPECT_EQ(w.field->text(), "ta");
    ui::Modifiers ctrl;
    ctrl.control = true;
    drv.key("z", ctrl);
    EXPECT_EQ(w.field->text(), "Zeta");
    EXPECT_EQ(w.field->selStart(), 0);
    EXPECT_EQ(w.field->selLength(), 2);
    drv.chooseMenu("EditUndo");
    EXPECT_EQ(w.field->text(), "Acme Press");
    EXPECT_EQ(w.field->selLength(), 10);   // what was selected before the paste
    drv.chooseMenu("EditUndo");
    EXPECT_EQ(w.field->text(), "Acme");
    EXPECT_EQ(w.field->selStart(), 4);
    // The history is used up, and the menu shows it by disabling the item.
    EXPECT_FALSE(drv.menuEnabled("EditUndo"));

    // Text set from code starts the history afresh.
    drv.type("!");
    w.field->setText("Beta");
    EXPECT_FALSE(drv.menuEnabled("EditUndo"));
    // Choosing the disabled item must leave "Beta" alone. Were the old history kept, this could
    // bring back a text from before the setText.
    drv.chooseMenu("EditUndo");
    EXPECT_EQ(w.field->text(), "Beta");
}

TEST_F(UiTest, UndoInATextAreaRaisesTheChangeEventsAndLeavesOtherFieldsAlone) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    drv.type("12");
    drv.focus(*w.notes);
    drv.type("ab");
    drv.key(ui::keys::Return);
    drv.type("c");
    // Return is stored as a carriage return, the line end used inside a text area.
    ASSERT_EQ(w.notes->text(), "ab\rc");
    w.log.clear();
    // One call takes back "ab", the Return and the "c" together, so Return does not end a run of
    // typing. The events come once for the step, not once for each character.
    ui::UserInput::undo(*w.notes);
    EXPECT_EQ(w.notes->text(), "");
    EXPECT_EQ(w.log, (Log{"notes.TextChange", "notes.SelChange"}));
    EXPECT_EQ(w.qtyField->text(), "12");
    // Each field has a history of its own, and this one is still complete after the undo in the
    // other field and after the focus has moved away.
    ui::UserInput::undo(*w.qtyField);
    EXPECT_EQ(w.qtyField->text(), "");
}

// ---------------------------------------------------------------- timers

class TimerWindow : public ui::Window {
public:
    Log log;
    ui::Timer* fast = nullptr;
    ui::Timer* slow = nullptr;
    ui::Timer* once = nullptr;
    void layout() override {
        fast = add<ui::Timer>("fast", {});
        slow = add<ui::Timer>("slow", {});
        once = add<ui::Timer>("once", {});
        fast->setPeriod(100);
        fast->setMode(ui::Timer::ModeMultiple);
        slow->setPeriod(250);
        slow->setMode(ui::Timer::ModeMultiple);
        once->setPeriod(150);
        once->setMode(ui::Timer::ModeSingle);
        fast->Action = [this] { log.push_back("fast"); };
        slow->Action = [this] { log.push_back("slow"); };
        once->Action = [this] { log.push_back("once"); };
    }
};

TEST_F(UiTest, TimersFireInOrderOnTheVirtualClock) {
    auto& w = app.openNew<TimerWindow>();
    // One millisecond short of the first period, so nothing may fire yet.
    drv.advance(99);
    EXPECT_EQ(w.log, Log{});
    drv.advance(401);
    // The 500 ms in full: fast at 100, once at 150, fast at 200, slow at 250, fast at 300 and 400,
    // then slow and fast both at 500. A long advance runs the timers at their own times, not in
    // one lump at the end.
    EXPECT_EQ(w.log, (Log{"fast", "once", "fast", "slow", "fast", "fast", "slow", "fast"}));
    // A single timer switches itself off after firing. Set its mode again to have it fire once
    // more.
    EXPECT_EQ(w.once->mode(), ui::Timer::ModeOff);
    EXPECT_EQ(backend.virtualClock().milliseconds(), 500);
}

TEST_F(UiTest, LettingTimePassRunsTimersButNoInput) {
    auto& w = app.openNew<TimerWindow>();
    // The busy-file retry waits through the process clock.
    kb::currentClock().sleepTicks(6);   // 100 ms
    EXPECT_EQ(w.log, Log{"fast"});
    app.doEvents(50);
    EXPECT_EQ(w.log, (Log{"fast", "once"}));   // 150 ms: the single timer's turn
}

TEST_F(UiTest, ChangingTheModeRestartsAndClosingStopsTimers) {
    auto& w = app.openNew<TimerWindow>();
    w.once->setMode(ui::Timer::ModeOff);
    w.slow->setMode(ui::Timer::ModeOff);
    drv.advance(50);
    // At this point 50 ms have passed. Without the reset the timer would fire at 100 ms, inside
    // the next advance, which ends at 110; with it, the timer is due at 150.
    w.fast->reset();   // counts 100 ms from now
    drv.advance(60);
    EXPECT_EQ(w.log, Log{});
    drv.advance(40);
    EXPECT_EQ(w.log, Log{"fast"});
    w.close();
    drv.advance(1000);
    EXPECT_EQ(w.log, Log{"fast"});
    // Closing takes the timers out of the schedule, so the backend has nothing left that could
    // call into a closed window.
    EXPECT_EQ(backend.scheduledTimers(), 0u);
}

TEST_F(UiTest, TimerClosingItsWindowStopsAtOnce) {
    auto& w = app.openNew<TimerWindow>();
    // The handler closes the window that owns the timer it runs from. In 1000 ms the fast timer
    // would fire ten times, and the other two are due as well, yet the log must end with the first
    // line.
    w.fast->Action = [&w] {
        w.log.push_back("fast");
        w.close();
    };
    drv.advance(1000);
    EXPECT_EQ(w.log, Log{"fast"});
}

// ---------------------------------------------------------------- dialogs

TEST_F(UiTest, DialogsAnswerFromTheQueueAndRecordEverything) {
    // Answers are taken in the order they are queued, so these lines must match the order of the
    // calls below. An empty optional for the save dialog stands for the user cancelling it.
    backend.dialogs.expectMsgBox("Delete", ui::mb::AnswerNo);
    backend.dialogs.expectOpenFile(std::string("/tmp/a.txt"));
    backend.dialogs.expectSaveFile(std::nullopt);
    EXPECT_EQ(ui::MsgBox("Delete this customer?", ui::mb::YesNo + ui::mb::Question, "Important"), ui::mb::AnswerNo);
    ui::FileType text{"Text Files", {"txt", "tab", "tsv", "csv", "asc"}};
    EXPECT_EQ(ui::GetOpenFile({text}).value_or(""), "/tmp/a.txt");
    EXPECT_FALSE(ui::GetSaveFile("Quote 12.txt", text).has_value());
    ASSERT_EQ(backend.dialogs.shown().size(), 3u);
    EXPECT_EQ(backend.dialogs.shown()[0].title, "Important");
    // The style is the sum of the flags passed in, recorded as a plain number.
    EXPECT_EQ(backend.dialogs.shown()[0].style, 36);
    EXPECT_EQ(backend.dialogs.shown()[2].suggestedName, "Quote 12.txt");
    EXPECT_EQ(backend.dialogs.pending(), 0u);
    // The extension is compared without regard to case, and just the last one counts:
    // "list.csv.bak" is a bak file.
    EXPECT_TRUE(text.matches("/x/LIST.CSV"));
    EXPECT_FALSE(text.matches("/x/list.csv.bak"));
}

TEST_F(UiTest, UnexpectedDialogFailsWithItsText) {
    try {
        ui::MsgBox("Unable to open file");
        // Reached only when the call returns normally; without this line a missing exception would
        // pass unnoticed.
        FAIL() << "no exception";
    } catch (const kb::headless::UnexpectedDialog& e) {
        EXPECT_NE(std::string(e.what()).find("Unable to open file"), std::string::npos);
    }
    // A message other than the one expected next is unexpected too.
    backend.dialogs.expectMsgBox("Quote has been saved.");
    EXPECT_THROW(ui::MsgBox("Unable to open file"), kb::headless::UnexpectedDialog);
    // A box that does not match leaves the expected one in the queue.
    EXPECT_EQ(backend.dialogs.pending(), 1u);
    // The first one is kept for the fixture.
    const auto first = backend.dialogs.takeUnexpected();
    // Taking the record also removes it, so the fixture's check at the end does not fail this test
    // for a box it provoked on purpose.
    ASSERT_TRUE(first);
    EXPECT_NE(first->find("\"Unable to open file\" (no dialog expected)"), std::string::npos) << *first;
    backend.dialogs.clear();  // the box expected was there to be passed over, never to come
}

// A box the test expected that never came fails the test as one it did not
// expect does: the fixture checks both when the test ends.
TEST_F(UiTest, AnExpectedDialogNeverShownFailsTheTest) {
    backend.dialogs.expectMsgBox("Quote has been saved.");
    // Calls the fixture's own check early. The macro catches the failure and passes only if there
    // is exactly one and it contains this text. The check runs again when the test really ends,
    // and must then find nothing wrong.
    EXPECT_NONFATAL_FAILURE(TearDown(), "an expected dialog was never shown");
    // Once it is shown, the test ends as scripted.
    ui::MsgBox("Quote has been saved.");
    EXPECT_EQ(backend.dialogs.pending(), 0u);
}

// A box nobody expected, inside a handler, ends the test: it is not told as
// a further box (whose text, naming the box expected, would pass for it),
// and a handler that catches it and goes on still leaves the fixture failing,
// naming the box shown and the one expected.
TEST_F(UiTest, AnUnexpectedBoxInAHandlerFailsTheTestWhateverTheHandlerDoes) {
    auto& w = app.openNew<TestWindow>();
    // Shows whether a handler got past its message box. It stays empty when the exception leaves
    // the handler.
    std::vector<std::string> after;
    w.OKbtn->Action = [&] {
        ui::MsgBox("Unable to open file quotes");
        after.push_back("went on");
    };
    w.cancelBtn->Action = [&] {
        try {
            ui::MsgBox("Unable to open file quotes");
        } catch (const std::exception&) {
            // an opener that gives up quietly
        }
        after.push_back("went on");
    };
    const std::string named = "unexpected message box: \"Unable to open file quotes\" (expected message box "
                              "containing \"Quote has been saved.\")";
    // Both rounds must leave the same records behind; what differs is whether the click throws and
    // whether the handler goes on.
    for (bool caught : {false, true}) {
        SCOPED_TRACE(caught ? "caught by the handler" : "escaping the handler");
        // Drops the expectation and records left by the round before, so the counts below start
        // from nothing.
        backend.dialogs.clear();
        after.clear();
        backend.dialogs.expectMsgBox("Quote has been saved.");
        if (caught) {
            drv.click(*w.cancelBtn);
            EXPECT_EQ(after, std::vector<std::string>{"went on"});
        } else {
            EXPECT_THROW(drv.click(*w.OKbtn), kb::headless::UnexpectedDialog);
            EXPECT_TRUE(after.empty());
        }
        EXPECT_EQ(backend.dialogs.messages(), std::vector<std::string>{"Unable to open file quotes"})
            << "nothing told the refusal as a box of its own";
        EXPECT_EQ(backend.dialogs.pending(), 1u) << "the box expected is still to come";
        // The check reports the box but leaves the record in place, since takeUnexpected on the
        // next line still finds it. That call then removes it.
        EXPECT_NONFATAL_FAILURE(expectNoUnexpectedDialog(backend.dialogs), named);
        EXPECT_EQ(backend.dialogs.takeUnexpected(), named);
    }
    backend.dialogs.clear();  // the box expected was there to be passed over, never to come
}

// ---------------------------------------------------------------- failing handlers

TEST_F(UiTest, AnExceptionThatEscapesAHandlerIsReportedAndTheProgramGoesOn) {
    auto& t = app.openNew<TimerWindow>();
    auto& w = app.openNew<TestWindow>();
    // The other timers are switched off so that advancing the clock runs the fast one alone.
    t.once->setMode(ui::Timer::ModeOff);
    t.slow->setMode(ui::Timer::ModeOff);
    w.OKbtn->Action = [] { throw std::runtime_error("the disk is full"); };
    // Replaces the logging handler of this field and throws for "x" only, so that a following "y"
    // can show that typing still works.
    w.nameField->KeyDown = [](const std::string& key) {
        if (key == "x") throw std::domain_error("a calculation produced a value that is not a number");
        return false;
    };
    t.fast->Action = [&t] {
        t.log.push_back("fast");
        // The line is added before the test of the size, so the first firing throws and the second
        // does not.
        if (t.log.size() == 1) throw std::out_of_range("index 7 outside price(0..6)");
    };
    // Builds the message exactly as the program words it, with the exception's text between the
    // fixed opening and a full stop.
    const auto report = [](const std::string& what) { return std::string(ui::kEventFailedMessage) + what + "."; };

    // A button, a key and a timer: each failure is told once, and the next
    // event of the same kind works.
    backend.dialogs.expectMsgBox(report("the disk is full"));
    drv.click(*w.OKbtn);
    ASSERT_TRUE(w.isOpen());
    w.log.clear();
    drv.click(*w.cancelBtn);
    // Action runs before MouseUp, and the failure of the other button has left nothing behind that
    // disturbs this click.
    EXPECT_EQ(w.log, (Log{"cancelBtn.MouseDown", "cancelBtn.Action", "cancelBtn.MouseUp"}));

    drv.focus(*w.nameField);
    w.nameField->setText("");
    backend.dialogs.expectMsgBox(report("a calculation produced a value that is not a number"));
    drv.type("x");
    drv.type("y");
    // The "x" is missing because its handler failed before the character was put in. The "y" went
    // in as usual.
    EXPECT_EQ(w.nameField->text(), "y");

    backend.dialogs.expectMsgBox(report("index 7 outside price(0..6)"));
    // Time for two firings. The first fails and is reported, and the timer stays in the schedule
    // for the second.
    drv.advance(200);
    EXPECT_EQ(t.log, (Log{"fast", "fast"}));

    EXPECT_EQ(backend.dialogs.pending(), 0u);
    ASSERT_EQ(backend.dialogs.shown().size(), 3u);
    EXPECT_EQ(backend.dialogs.shown()[0].style, ui::mb::Stop);
    EXPECT_EQ(backend.dialogs.shown()[0].title, "Important");

    // A test that did not expect the message sees the handler's own exception,
    // and the box it did not expect.
    EXPECT_THROW(drv.click(*w.OKbtn), std::runtime_error);
    // Takes the record of the refused message box, which would otherwise fail the test in
    // TearDown.
    EXPECT_TRUE(backend.dialogs.takeUnexpected());
}

TEST_F(UiTest, WrongDialogKindIsUnexpected) {
    // The queue is strict about the kind of dialog too: a message box does not skip ahead past an
    // expected file dialog.
    backend.dialogs.expectOpenFile(std::string("/tmp/x"));
    EXPECT_THROW(ui::MsgBox("Hello"), kb::headless::UnexpectedDialog);
    EXPECT_EQ(backend.dialogs.takeUnexpected(), "unexpected message box: \"Hello\" (expected open-file dialog)");
    EXPECT_EQ(backend.dialogs.pending(), 1u) << "the open-file dialog is still expected";
    backend.dialogs.clear();
}

// ---------------------------------------------------------------- services

TEST_F(UiTest, ServicesAreRecorded) {
    auto& w = app.openNew<TestWindow>();
    ui::Beep();
    app.setCursor(ui::Cursor::Wait);
    app.setCursor(ui::Cursor::Standard);
    EXPECT_TRUE(ui::ShowURL("mailto:a@b.com?subject=Quote 12&body=x y"));
    EXPECT_TRUE(ui::LaunchDocument("/tmp/q.pdf"));
    EXPECT_TRUE(ui::MoveToTrash("/tmp/old"));
    // Spaces and a semicolon are put inside single arguments on purpose. They must arrive as part
    // of those arguments, with nothing split or interpreted.
    std::vector<std::string> args{"--subject", "Quote; rm -rf ~", "--attach", "/tmp/q 1.pdf", "a@b.com"};
    EXPECT_TRUE(ui::MailHandOff(args));
    ui::Picture p = ui::WindowPicture(w);
    EXPECT_EQ(backend.beeps, 1);
    EXPECT_EQ(backend.cursors, (std::vector<ui::Cursor>{ui::Cursor::Wait, ui::Cursor::Standard}));
    // The address is recorded as it was passed in, spaces included; no escaping is done on the
    // way.
    EXPECT_EQ(backend.urls.at(0), "mailto:a@b.com?subject=Quote 12&body=x y");
    EXPECT_EQ(backend.launches.at(0), "/tmp/q.pdf");
    EXPECT_EQ(backend.trashMoves.at(0), "/tmp/old");
    EXPECT_EQ(backend.mails.at(0), args);   // the arguments as given, never a command line
    EXPECT_EQ(p.width(), w.width());
    EXPECT_EQ(ui::ShortVersion(), "14.0.0");
    // Makes the backend report failure, to show that the result reaches the caller instead of
    // being taken for granted.
    backend.trashSucceeds = false;
    EXPECT_FALSE(ui::MoveToTrash("/tmp/busy"));
}

TEST_F(UiTest, HandlersShareOneLambdaPerControlArrayIndex) {
    struct ArrayWindow : ui::Window {
        std::vector<int> changed;
        void layout() override {
            for (int i = 0; i < 72; ++i) {
                // The last argument is the index within the control array. All 72 fields share one
                // name and are told apart by it.
                auto* f = add<ui::TextField>("tmprice", {0, i * 20, 50, 18}, i);
                // The index is captured by value, so each field keeps its own number; a reference
                // to the loop variable would be dangling once the layout has returned.
                f->TextChange = [this, i] { tmprice_TextChange(i); };
            }
        }
        void tmprice_TextChange(int index) { changed.push_back(index); }
    };
    auto& w = app.openNew<ArrayWindow>();
    drv.click(w, "tmprice", 71);
    drv.type("5");
    w.find<ui::TextField>("tmprice", 3)->setText("1");
    // Typing and setText on an open window both raise TextChange, and each reports the index of
    // its own field.
    EXPECT_EQ(w.changed, (std::vector<int>{71, 3}));
    EXPECT_EQ(w.controlArray("tmprice").size(), 72u);
}

} // namespace

namespace {

// Logs what the application is asked during quitting, and can refuse. The windows of the test
// write to the same log, which makes the order between them visible.
class QuitApp : public ui::Application {
public:
    using ui::Application::Application;
    Log log;
    bool refuse = false;
    bool Event_CancelClose() override {
        log.push_back("App.CancelClose");
        return refuse;
    }
    void Event_Close() override { log.push_back("App.Close"); }
};

class SavingWindow : public ui::Window {
public:
    // Points at the application's log and has to be set before the window closes, because
    // Event_Close uses it without a check.
    Log* log = nullptr;
    bool refuse = false;
    void layout() override { setTitle("Saving"); }
    bool Event_CancelClose() override { return refuse; }
    void Event_Close() override { log->push_back("Saving.Close"); }
};

struct QuitCase {
    const char* name;
    bool appRefuses, windowRefuses;
    bool quits;
    Log expected;
};

// Builds its own backend and application, as the fixture's application is not a QuitApp.
class QuitTest : public ::testing::TestWithParam<QuitCase> {};

TEST_P(QuitTest, QuitClosesEveryWindowUnlessSomeoneRefuses) {
    kb::headless::HeadlessBackend backend;
    QuitApp app(&backend);
    app.refuse = GetParam().appRefuses;
    auto& w = app.openNew<SavingWindow>();
    w.log = &app.log;
    w.refuse = GetParam().windowRefuses;
    // The result, the application's flag and the backend's flag must agree, so a refusal leaves no
    // half-finished request to quit behind.
    EXPECT_EQ(app.quit(), GetParam().quits);
    EXPECT_EQ(app.quitRequested(), GetParam().quits);
    EXPECT_EQ(backend.quitRequested, GetParam().quits);
    EXPECT_EQ(app.log, GetParam().expected);
    // UiTest is not the base here, so its check at the end does not run and the test has to look
    // for unexpected dialogs itself.
    expectNoUnexpectedDialog(backend.dialogs);
}

// The application is asked first: when it refuses, nothing closes. A window's refusal is not
// logged, so that case shows the same single line, and App.Close is missing because quitting
// stopped. When nobody refuses, the window closes before the application does.
INSTANTIATE_TEST_SUITE_P(Cases, QuitTest,
                         ::testing::Values(QuitCase{"Quits", false, false, true, {"App.CancelClose", "Saving.Close", "App.Close"}},
                                           QuitCase{"AppRefuses", true, false, false, {"App.CancelClose"}},
                                           QuitCase{"WindowRefuses", false, true, false, {"App.CancelClose"}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
