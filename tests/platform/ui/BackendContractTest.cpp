// What a backend is told, and when: the order of notifications that the Qt
// backend builds its widgets from, and the mirroring of code-set values.

#include "UiFixture.h"

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/UserInput.h"

#include <algorithm>

using namespace kbtest;
namespace ui = kb::ui;

namespace {

// Asks in layout for things that can only take effect later: a focus, and a label that changes its
// own text when it opens. The notification log then shows where in the opening each of them lands.
class SmallWindow : public ui::Window {
public:
    ui::Label* label = nullptr;
    ui::TextField* field = nullptr;
    void layout() override {
        setTitle("Small");
        label = add<ui::Label>("label", {0, 0, 50, 20});
        field = add<ui::TextField>("field", {0, 30, 50, 20});
        field->setText("x");   // set before the backend knows the control: no notification
        field->setFocus();
        // Runs after the controls are created and before the window is shown, so the new text
        // reaches the backend as a change.
        label->Open = [this] { label->setText("opened"); };
    }
};

TEST_F(UiTest, OpeningNotifiesInCreationOrderThenShows) {
    backend.recordNotifications = true;
    app.openNew<SmallWindow>();
    // Layout has finished before the first entry: the window is announced with the title set
    // there. Comparing the whole log also proves that setText in layout sent nothing.
    EXPECT_EQ(backend.notifications, (Log{"created window Small", "created label", "created field", "focus Small field",
                                          "changed label Text", "shown Small", "front Small"}));
}

TEST_F(UiTest, FocusGivenInLayoutArrivesWithGotFocusOnceOpen) {
    auto& w = app.openNew<SmallWindow>();
    EXPECT_EQ(w.focus(), w.field);
}

TEST_F(UiTest, UnchangedValuesAreNotSentAgain) {
    auto& w = app.openNew<SmallWindow>();
    // Recording starts only now, which keeps the notifications of the opening out of the log.
    backend.recordNotifications = true;
    // The label's Open handler has already set this text, so the call changes nothing.
    w.label->setText("opened");
    w.field->setText("x");
    w.field->setEnabled(true);
    EXPECT_EQ(backend.notifications, Log{});
    w.field->setText("yy");   // the caret follows to the new end
    EXPECT_EQ(backend.notifications, (Log{"changed field Text", "changed field Selection"}));
}

TEST_F(UiTest, ClosingAndFreeingAreToldSeparately) {
    auto& w = app.openNew<SmallWindow>();
    backend.recordNotifications = true;
    w.close();
    // Closing takes the focus from the field first, written as "-", and reports no control as
    // destroyed yet.
    EXPECT_EQ(backend.notifications, (Log{"focus Small -", "closed Small"}));
    backend.notifications.clear();
    app.openNew<ui::Window>();   // the next event frees the closed window
    // Controls go in creation order and the window after them, all before anything is reported for
    // the new window.
    EXPECT_EQ(backend.notifications.at(0), "destroyed label");
    EXPECT_EQ(backend.notifications.at(1), "destroyed field");
    EXPECT_EQ(backend.notifications.at(2), "destroyed Small");
}

TEST_F(UiTest, ControlsAddedAtRunTimeAppearAndOpen) {
    auto& w = app.openNew<SmallWindow>();
    backend.recordNotifications = true;
    bool opened = false;
    // A new member of a control array made while the window is open.
    auto* extra = w.add<ui::TextField>("extra", {0, 60, 50, 20}, 0);
    (void)extra;
    // The index 0 makes the control an array member, which the log writes as extra(0). The open
    // window announces it at once.
    EXPECT_EQ(backend.notifications, Log{"created extra(0)"});
    auto* more = w.add<ui::Label>("extra2", {0, 90, 50, 20});
    more->Open = [&] { opened = true; };   // bound after add: too late for Open
    EXPECT_FALSE(opened);
    // Outside any event handler a removal reaches the backend immediately, and the lookup by name
    // and index then returns null.
    w.remove(extra);
    EXPECT_EQ(backend.notifications.back(), "destroyed extra(0)");
    EXPECT_EQ(w.control("extra", 0), nullptr);
}

// ---------------------------------------------------------------- shared button class, drops

class HandButton : public ui::BevelButton {
public:
    // Overriding the class method gives every button of this class the cursor without the window
    // binding a handler.
    void onMouseEnter() override { setMouseCursor(ui::Cursor::PointingHand); }
};

TEST_F(UiTest, PointingHandClassAndFileDrops) {
    struct W : ui::Window {
        HandButton* btn = nullptr;
        std::vector<std::string> dropped;
        void layout() override {
            btn = add<HandButton>("btn", {0, 0, 50, 20});
            // Assigns instead of appending, so the two paths expected below prove that one drop
            // arrives as one call with all its files.
            btn->DropObject = [this](const std::vector<std::string>& p) { dropped = p; };
        }
    };
    auto& w = app.openNew<W>();
    drv.mouseEnter(*w.btn);
    EXPECT_EQ(w.btn->mouseCursor(), ui::Cursor::PointingHand);
    drv.dropFiles(*w.btn, {"/tmp/art.pdf"});
    EXPECT_TRUE(w.dropped.empty());   // the button does not accept drops yet
    w.btn->acceptFileDrop = true;
    drv.dropFiles(*w.btn, {"/tmp/art.pdf", "/tmp/b c.tif"});
    EXPECT_EQ(w.dropped, (std::vector<std::string>{"/tmp/art.pdf", "/tmp/b c.tif"}));
}

TEST_F(UiTest, ContextualClickIsKnownInsideMouseDown) {
    auto& w = app.openNew<TestWindow>();
    w.list->addRow("a");
    bool sawContextual = false;
    // Taking the contextual click by returning true stops the list from selecting the row, so the
    // index stays -1. The plain click later returns false and selects row 0.
    w.list->MouseDown = [&](int, int) {
        sawContextual = ui::IsContextualClick();
        return sawContextual;
    };
    ui::Modifiers right;
    right.contextual = true;
    drv.clickCell(*w.list, 0, 0, right);
    EXPECT_TRUE(sawContextual);
    EXPECT_EQ(w.list->listIndex(), -1);
    // The state lasts only while the event is handled; code that runs later must keep its own
    // copy.
    EXPECT_FALSE(ui::IsContextualClick());
    drv.clickCell(*w.list, 0, 0);
    EXPECT_FALSE(sawContextual);
    EXPECT_EQ(w.list->listIndex(), 0);
}

TEST_F(UiTest, ResizingMovesAnchoredControls) {
    struct W : ui::Window {
        ui::PushButton* btn = nullptr;
        ui::ListBox* list = nullptr;
        void layout() override {
            setResizable(true);
            setBounds({0, 0, 400, 300});
            btn = add<ui::PushButton>("btn", {300, 260, 80, 20});
            // Releasing left and top while locking right and bottom makes the button move with the
            // corner at its own size. The list below keeps its left and top locked as well, so it
            // stretches.
            btn->lockLeft = false;
            btn->lockTop = false;
            btn->lockRight = true;
            btn->lockBottom = true;
            list = add<ui::ListBox>("list", {10, 10, 380, 240});
            list->lockRight = true;
            list->lockBottom = true;
        }
    };
    auto& w = app.openNew<W>();
    // The window grows by 100 each way: the button goes from 300, 260 to 400, 360, and the list
    // from 380 by 240 to 480 by 340.
    ui::UserInput::resized(w, 500, 400);
    EXPECT_EQ(w.btn->bounds(), (ui::Rect{400, 360, 80, 20}));
    EXPECT_EQ(w.list->bounds(), (ui::Rect{10, 10, 480, 340}));
}

} // namespace

namespace {

TEST_F(UiTest, WindowFailingToOpenDoesNotStayHalfOpen) {
    struct Failing : ui::Window {
        void layout() override { setTitle("Failing"); }
        // Throws after layout has run. The exception must reach the caller, and the window may
        // neither be found afterwards nor have been shown.
        void Event_Open() override { throw std::runtime_error("no data"); }
    };
    EXPECT_THROW(app.instance<Failing>(), std::runtime_error);
    EXPECT_EQ(app.findWindow<Failing>(), nullptr);
    EXPECT_TRUE(backend.shownWindows().empty());
    // A dialog that fails the test inside a close handler leaves the window closable.
    struct Asking : ui::Window {
        bool ask = true;
        void Event_Close() override {
            // No answer is prepared for this dialog, so the headless backend throws out of the
            // close handler.
            if (ask) ui::MsgBox("Save changes?");
        }
    };
    auto& w = app.openNew<Asking>();
    EXPECT_THROW(w.close(), kb::headless::UnexpectedDialog);
    EXPECT_TRUE(backend.dialogs.takeUnexpected());
    w.ask = false;
    // Succeeds only if the exception left no mark on the window that it is already closing.
    EXPECT_TRUE(w.close());
}

} // namespace

namespace {

TEST_F(UiTest, ControlRemovedInsideItsOwnHandlerStaysValidUntilItReturns) {
    struct W : ui::Window {
        ui::PushButton* btn = nullptr;
        std::string seen;
        void layout() override {
            btn = add<ui::PushButton>("btn", {0, 0, 50, 20});
            btn->setCaption("gone");
            btn->Action = [this] {
                // Removes the button while its own Action is running. Were it freed on the spot,
                // the next line would read freed memory.
                remove(btn);
                seen = btn->caption();   // still readable here
            };
        }
    };
    auto& w = app.openNew<W>();
    drv.click(*w.btn);
    EXPECT_EQ(w.seen, "gone");
    // Looked up by name because w.btn still holds the old address.
    EXPECT_EQ(w.control("btn"), nullptr);
}

} // namespace
