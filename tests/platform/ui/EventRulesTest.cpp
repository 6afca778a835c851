// The event rules of the UI model, one table per rule, run on the headless
// backend. The Qt backend feeds the same UserInput calls, so these orders
// hold there too.

#include "UiFixture.h"

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/UserInput.h"

#include <functional>

using namespace kbtest;
namespace ui = kb::ui;

namespace {

// ---------------------------------------------------------------- code-set values

struct CodeSetCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // Runs on an open window with filled lists and an empty log. A case that needs a starting
    // value sets it first and clears the log again before the step under test.
    std::function<void(TestWindow&)> act;
    Log expected;
};

// The test framework builds a new fixture for each row, so no case sees what another has changed.
class CodeSetTest : public UiTest, public ::testing::WithParamInterface<CodeSetCase> {};

TEST_P(CodeSetTest, RaisesTheUserEventOnlyOnChange) {
    auto& w = app.openNew<TestWindow>();
    // Two rows in each list make both index 0 and index 1 valid choices.
    w.popup->addRow("a");
    w.popup->addRow("b");
    w.combo->addRow("x");
    w.combo->addRow("y");
    w.list->addRow("r0");
    w.list->addRow("r1");
    // Drops the GotFocus raised by opening, leaving only what the case itself causes.
    w.log.clear();
    GetParam().act(w);
    EXPECT_EQ(w.log, GetParam().expected);
}

// Most rows pair a change with the same value set again, which must be silent. The lists differ
// when emptied: a popup loses its choice without an event, while a combo box or list box raises
// Change if a row was chosen. A combo box raises TextChange before Change when a row is chosen by
// code.
INSTANTIATE_TEST_SUITE_P(
    Values, CodeSetTest,
    ::testing::Values(
        CodeSetCase{"TextChanged", [](TestWindow& w) { w.nameField->setText("other"); }, {"nameField.TextChange"}},
        CodeSetCase{"TextSame", [](TestWindow& w) { w.nameField->setText("initial"); }, {}},
        CodeSetCase{"CheckChanged", [](TestWindow& w) { w.check->setValue(false); }, {"check.Action"}},
        CodeSetCase{"CheckSame", [](TestWindow& w) { w.check->setValue(true); }, {}},
        CodeSetCase{"PopupChanged", [](TestWindow& w) { w.popup->setListIndex(1); }, {"popup.Change"}},
        CodeSetCase{"PopupSame",
                    [](TestWindow& w) {
                        w.popup->setListIndex(1);
                        w.log.clear();
                        w.popup->setListIndex(1);
                    },
                    {}},
        CodeSetCase{"PopupDeleteAllRowsRaisesNothing",
                    [](TestWindow& w) {
                        w.popup->setListIndex(0);
                        w.log.clear();
                        w.popup->deleteAllRows();
                        EXPECT_EQ(w.popup->listIndex(), -1);
                    },
                    {}},
        CodeSetCase{"ComboChosenPutsTextThenChange", [](TestWindow& w) { w.combo->setListIndex(1); },
                    {"combo.TextChange", "combo.Change"}},
        CodeSetCase{"ComboSelectionClearedRaisesChange",
                    [](TestWindow& w) {
                        // Choosing row 0 raises both TextChange and Change, hence the clearing.
                        // Giving up the choice then raises Change alone.
                        w.combo->setListIndex(0);
                        w.log.clear();
                        w.combo->setListIndex(-1);
                    },
                    {"combo.Change"}},
        CodeSetCase{"ComboDeleteAllWithSelectionRaisesChange",
                    [](TestWindow& w) {
                        w.combo->setListIndex(0);
                        w.log.clear();
                        w.combo->deleteAllRows();
                        EXPECT_EQ(w.combo->listIndex(), -1);
                    },
                    {"combo.Change"}},
        CodeSetCase{"ComboDeleteAllWithoutSelectionRaisesNothing",
                    [](TestWindow& w) { w.combo->deleteAllRows(); },
                    {}},
        CodeSetCase{"ComboTextKeepsSelection",
                    [](TestWindow& w) {
                        // Text set by code does not look for a matching row, so the index stays at
                        // -1.
                        w.combo->setText("typed");
                        EXPECT_EQ(w.combo->listIndex(), -1);
                    },
                    {"combo.TextChange"}},
        CodeSetCase{"ListIndexChanged", [](TestWindow& w) { w.list->setListIndex(1); }, {"list.Change"}},
        CodeSetCase{"ListIndexSame",
                    [](TestWindow& w) {
                        w.list->setListIndex(1);
                        w.log.clear();
                        w.list->setListIndex(1);
                    },
                    {}},
        CodeSetCase{"ListDeleteAllWithSelectionRaisesChange",
                    [](TestWindow& w) {
                        w.list->setListIndex(0);
                        w.log.clear();
                        w.list->deleteAllRows();
                    },
                    {"list.Change"}},
        CodeSetCase{"SelectionSameRaisesNothing",
                    [](TestWindow& w) {
                        w.nameField->setSelection(0, 3);
                        // Without this the SelChange of the first call would hide whether the
                        // second one is silent.
                        w.log.clear();
                        w.nameField->setSelection(0, 3);
                    },
                    {}},
        CodeSetCase{"SelectionChanged", [](TestWindow& w) { w.nameField->setSelection(0, 3); }, {"nameField.SelChange"}},
        CodeSetCase{"BevelValueRaisesNothing", [](TestWindow& w) { w.bevel->setValue(true); }, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ValuesSetInLayoutRaiseNoEvents) {
    // The window's handlers log what they hear, so the values can be checked while the log shows
    // that setting them raised nothing.
    auto& w = app.openNew<TestWindow>();
    EXPECT_EQ(w.nameField->text(), "initial");
    EXPECT_TRUE(w.check->value());
    // Only the focus that the first field takes as the window opens.
    EXPECT_EQ(w.log, Log{"nameField.GotFocus"});
}

// ---------------------------------------------------------------- clicks

struct ClickCase {
    const char* name;
    // A function and not a pointer, because the control exists only once the test has opened its
    // window.
    std::function<ui::Control&(TestWindow&)> target;
    Log expected;
};

class ClickTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickTest, FollowsTheFrameworkOrder) {
    auto& w = app.openNew<TestWindow>();
    // Starts from a field that no case clicks, so any movement of the focus shows up as a
    // LostFocus of qtyField.
    drv.focus(*w.qtyField);
    w.log.clear();
    drv.click(GetParam().target(w));
    EXPECT_EQ(w.log, GetParam().expected);
}

// On buttons and check boxes Action comes between MouseDown and MouseUp, so a MouseUp handler runs
// after the action has been carried out.
INSTANTIATE_TEST_SUITE_P(
    Controls, ClickTest,
    ::testing::Values(
        // Buttons never take the focus: the field keeps it and hears nothing.
        ClickCase{"PushButton", [](TestWindow& w) -> ui::Control& { return *w.OKbtn; },
                  {"OKbtn.MouseDown", "OKbtn.Action", "OKbtn.MouseUp"}},
        ClickCase{"BevelButton", [](TestWindow& w) -> ui::Control& { return *w.bevel; },
                  {"bevel.MouseDown", "bevel.Action", "bevel.MouseUp"}},
        ClickCase{"CheckBox", [](TestWindow& w) -> ui::Control& { return *w.check; },
                  {"check.MouseDown", "check.Action", "check.MouseUp"}},
        // A field takes the focus before the caret lands (already at the end
        // here, so no SelChange); no MouseUp unless MouseDown took the click.
        ClickCase{"TextField", [](TestWindow& w) -> ui::Control& { return *w.nameField; },
                  {"nameField.MouseDown", "qtyField.LostFocus", "nameField.GotFocus"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ClickIntoFieldGivesFocusBeforeTheCaret) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    w.log.clear();
    // The caret stands at the end of "initial" and moves to 2, hence the SelChange. It comes after
    // GotFocus, so whatever a GotFocus handler selects is replaced by the caret unless SelChange
    // selects it again.
    drv.clickText(*w.nameField, 2);
    EXPECT_EQ(w.log, (Log{"nameField.MouseDown", "qtyField.LostFocus", "nameField.GotFocus", "nameField.SelChange"}));
    EXPECT_EQ(w.nameField->selStart(), 2);
}

TEST_F(UiTest, BevelClickLeavesFocusAndLostFocusAlone) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    // As a toggle the button keeps its new value after the click, which proves that the click
    // arrived although the focus did not move.
    w.bevel->setButtonType(ui::BevelButton::Type::Toggle);
    w.log.clear();
    drv.click(*w.bevel);
    EXPECT_EQ(w.focus(), w.qtyField);
    EXPECT_TRUE(w.bevel->value());
    // Searches each entry for the field's name, so the test does not depend on which events the
    // button itself raises.
    for (const auto& e : w.log) EXPECT_EQ(e.find("qtyField"), std::string::npos) << e;
}

TEST_F(UiTest, MouseDownReturningTrueStopsTheClickButMouseUpFollows) {
    auto& w = app.openNew<TestWindow>();
    w.list->addRow("a");
    w.list->addRow("b");
    w.list->setListIndex(0);
    // Replaces the fixture's handler, so it writes the log entry itself.
    w.list->MouseDown = [&](int, int) {
        w.log.push_back("list.MouseDown");
        return true;   // a contextual click the window handles itself
    };
    w.log.clear();
    drv.clickCell(*w.list, 1);
    EXPECT_EQ(w.log, (Log{"list.MouseDown", "list.MouseUp"}));
    // The click was on row 1, yet row 0 stays chosen and the focus stays where opening the window
    // put it.
    EXPECT_EQ(w.list->listIndex(), 0);
    EXPECT_EQ(w.focus(), w.nameField);
}

TEST_F(UiTest, DisabledControlTakesNoClick) {
    auto& w = app.openNew<TestWindow>();
    w.OKbtn->setEnabled(false);
    w.log.clear();
    drv.click(*w.OKbtn);
    // Not even MouseDown is raised, so a handler need not check whether its control is enabled.
    EXPECT_EQ(w.log, Log{});
}

// ---------------------------------------------------------------- radio groups

class RadioWindow : public ui::Window {
public:
    Log log;
    ui::GroupBox* groupA = nullptr;
    // Three buttons inside a group box and two directly in the window form two independent groups.
    ui::RadioButton* a[3]{};
    ui::RadioButton* b[2]{};
    void layout() override {
        groupA = add<ui::GroupBox>("groupA", {0, 0, 100, 100});
        for (int i = 0; i < 3; ++i) {
            a[i] = add<ui::RadioButton>("a", {5, 5 + 20 * i, 80, 18}, i);
            // The parent decides which buttons switch each other off; without it all five would
            // belong to the window.
            a[i]->setParent(groupA);
            // Copies i, since the loop variable is gone by the time the handler runs.
            a[i]->Action = [this, i] { log.push_back("a" + std::to_string(i)); };
        }
        for (int i = 0; i < 2; ++i) {
            b[i] = add<ui::RadioButton>("b", {120, 5 + 20 * i, 80, 18}, i);
            b[i]->Action = [this, i] { log.push_back("b" + std::to_string(i)); };
        }
        a[0]->setValue(true);
        b[0]->setValue(true);
    }
};

TEST_F(UiTest, RadioButtonsGroupByParentContainer) {
    auto& w = app.openNew<RadioWindow>();
    struct Step {
        ui::RadioButton* click;
        // The state of all five buttons after the click, so a click that reached into the other
        // group would show.
        bool a0, a1, a2, b0, b1;
        // Only the clicked button raises Action. The one that goes off with it is silent: the
        // first step logs "a1" and nothing for a0.
        Log log;
    };
    // The steps build on one another in the same window. After the first, a1 is on and b0 is still
    // on from layout; the third moves the choice in b and leaves a1 alone.
    std::vector<Step> steps = {
        {w.a[1], false, true, false, true, false, {"a1"}},
        {w.a[1], false, true, false, true, false, {}},   // clicking the chosen one changes nothing
        {w.b[1], false, true, false, false, true, {"b1"}},
        {w.a[2], false, false, true, false, true, {"a2"}},
    };
    for (const auto& s : steps) {
        w.log.clear();
        drv.click(*s.click);
        EXPECT_EQ(w.a[0]->value(), s.a0);
        EXPECT_EQ(w.a[1]->value(), s.a1);
        EXPECT_EQ(w.a[2]->value(), s.a2);
        EXPECT_EQ(w.b[0]->value(), s.b0);
        EXPECT_EQ(w.b[1]->value(), s.b1);
        EXPECT_EQ(w.log, s.log);
    }
    EXPECT_EQ(w.controlArray("a").size(), 3u);
    // An array member is found by type, name and index together.
    EXPECT_EQ(w.find<ui::RadioButton>("b", 1), w.b[1]);
}

// ---------------------------------------------------------------- keys and Tab

TEST_F(UiTest, TypingSendsEachKeyThroughKeyDownFirst) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    w.log.clear();
    drv.type("12");
    EXPECT_EQ(w.qtyField->text(), "12");
    // Each key runs its full round of KeyDown, TextChange and SelChange before the next key
    // starts, so a KeyDown handler sees the text with all earlier keys in it.
    EXPECT_EQ(w.log, (Log{"qtyField.KeyDown 1", "qtyField.TextChange", "qtyField.SelChange", "qtyField.KeyDown 2",
                          "qtyField.TextChange", "qtyField.SelChange"}));
}

TEST_F(UiTest, SwallowedKeyNeverLands) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    // True swallows the key. The comparison is between strings and relies on keys arriving one at
    // a time: "a" sorts after "9" and is dropped, "1" and "2" pass.
    w.qtyField->KeyDown = [](const std::string& k) { return !(k >= "0" && k <= "9"); };   // digits only
    drv.type("1a2");
    EXPECT_EQ(w.qtyField->text(), "12");
}

struct TabCase {
    const char* name;
    // Replaces the field's KeyDown with one that returns true, which must keep the focus from
    // moving.
    bool swallow;
    bool backwards;
    // The control's name, since the table is built before any window exists.
    std::string focusAfter;
    Log expected;
};

class TabTest : public UiTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabTest, GoesToKeyDownThenMovesFocus) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    // The fields hold text, so arriving by Tab changes the selection and raises the SelChange that
    // ends the two moving rows.
    w.qtyField->setText("15");
    w.nameField->setText("ab");
    w.notes->setText("n");
    // The replacement logs in the fixture's own wording, so the expected entry reads the same in
    // all rows.
    if (GetParam().swallow)
        w.qtyField->KeyDown = [&](const std::string& k) {
            w.log.push_back("qtyField.KeyDown " + k);
            return true;
        };
    w.log.clear();
    drv.tab(GetParam().backwards);
    EXPECT_EQ(w.focus()->name(), GetParam().focusAfter);
    EXPECT_EQ(w.log, GetParam().expected);
}

// KeyDown receives the same tab character in both directions; the direction shows only in where
// the focus goes. LostFocus of the old field comes before GotFocus of the new one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabTest,
    ::testing::Values(
        TabCase{"Forward", false, false, "notes",
                {"qtyField.KeyDown \t", "qtyField.LostFocus", "notes.GotFocus", "notes.SelChange"}},
        TabCase{"Backward", false, true, "nameField",
                {"qtyField.KeyDown \t", "qtyField.LostFocus", "nameField.GotFocus", "nameField.SelChange"}},
        TabCase{"Swallowed", true, false, "qtyField", {"qtyField.KeyDown \t"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, TabSkipsButtonsDisabledAndHiddenControlsAndWraps) {
    auto& w = app.openNew<TestWindow>();
    w.notes->setEnabled(false);
    w.combo->setVisible(false);
    drv.focus(*w.qtyField);
    drv.tab();
    // The next stops after qtyField are disabled or hidden, so the list is reached at once. The
    // second Tab passes the buttons and starts over at the first field.
    EXPECT_EQ(w.focus(), w.list);
    drv.tab();
    EXPECT_EQ(w.focus(), w.nameField);
}

TEST_F(UiTest, KeysGoToTheWindowWhenNothingHasTheFocus) {
    auto& w = app.openNew<TestWindow>();
    w.setFocus(nullptr);
    // Makes the window's own KeyDown return true, which ends the key there. With false the key
    // goes on to the default button, as Return shows below.
    w.keyDownSwallows = true;
    w.log.clear();
    drv.key("x");
    EXPECT_EQ(w.log, Log{"Window.KeyDown x"});
    w.keyDownSwallows = false;
    w.log.clear();
    drv.key(ui::keys::Return);   // not taken by the window: the default button
    EXPECT_EQ(w.log, (Log{"Window.KeyDown \r", "OKbtn.Action"}));
}

struct ReturnCase {
    const char* name;
    // May return null to leave the focus as the window opened with it; the test then skips the
    // focus step.
    std::function<ui::Control*(TestWindow&)> focus;
    std::string key;
    Log expected;
};

class ReturnTest : public UiTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnTest, DefaultAndCancelButtons) {
    auto& w = app.openNew<TestWindow>();
    if (ui::Control* c = GetParam().focus(w)) drv.focus(*c);
    w.log.clear();
    drv.key(GetParam().key);
    EXPECT_EQ(w.log, GetParam().expected);
}

// The focused control hears the key before any button does. In a field, Return and Enter push the
// default button and Escape the cancel button; in a text area, Return types a line break and no
// button is pushed.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReturnTest,
    ::testing::Values(
        ReturnCase{"ReturnInField", [](TestWindow& w) -> ui::Control* { return w.qtyField; }, ui::keys::Return,
                   {"qtyField.KeyDown \r", "OKbtn.Action"}},
        ReturnCase{"EnterInField", [](TestWindow& w) -> ui::Control* { return w.qtyField; }, ui::keys::Enter,
                   {"qtyField.KeyDown \x03", "OKbtn.Action"}},
        ReturnCase{"ReturnInTextAreaTypesALineBreak", [](TestWindow& w) -> ui::Control* { return w.notes; },
                   ui::keys::Return, {"notes.KeyDown \r", "notes.TextChange", "notes.SelChange"}},
        ReturnCase{"EscapePushesCancel", [](TestWindow& w) -> ui::Control* { return w.qtyField; }, ui::keys::Escape,
                   {"qtyField.KeyDown \x1b", "cancelBtn.Action"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, PasteSkipsKeyDownAndTakesOneLineInAField) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    w.log.clear();
    // Only the part before the line break lands. The paste is one change with one TextChange and
    // one SelChange, and as no KeyDown is raised, a key filter does not see pasted text; checks on
    // it belong in TextChange.
    drv.paste("42\rrest");
    EXPECT_EQ(w.qtyField->text(), "42");
    EXPECT_EQ(w.log, (Log{"qtyField.TextChange", "qtyField.SelChange"}));
}

TEST_F(UiTest, FrameworkLimitRefusesTypingWithABeep) {
    auto& w = app.openNew<TestWindow>();
    w.qtyField->setLimitText(3);
    drv.focus(*w.qtyField);
    // Three characters fit, and the two that are refused give one beep each.
    drv.type("12345");
    EXPECT_EQ(w.qtyField->text(), "123");
    EXPECT_EQ(backend.beeps, 2);
}

// ---------------------------------------------------------------- class-level handlers

// A select-all field as the application's shared control class writes it:
// the class handles GotFocus, SelChange, KeyDown and MouseMove itself.
class SelectAllField : public ui::TextField {
public:
    // Runs for each arrival of the focus. The flag must be on before a click places its caret,
    // because onSelChange uses it to undo that caret.
    void onGotFocus() override {
        setSelStart(0);
        initValue_ = true;
        selectAll();
    }
    // Selecting from inside the selection event does not loop: once everything is selected,
    // selecting it again changes nothing and raises no event.
    void onSelChange() override {
        if (initValue_) selectAll();
    }
    // KeyDown precedes SelChange, so the flag is off before the typed character moves the caret.
    // Otherwise each character would be selected at once and the next one would replace it. False
    // lets the key go on.
    bool onKeyDown(const std::string&) override {
        initValue_ = false;
        return false;
    }
    // Turns the flag on unless the whole text is selected: with two of four characters selected, 4
    // differs from 2 and the next selection change selects all.
    void onMouseMove(int, int) override { initValue_ = length() != static_cast<int>(selText().size()); }

private:
    // Starts on, so selection changes before the first key are widened to the whole text too.
    bool initValue_ = true;
};

class SelectAllWindow : public ui::Window {
public:
    SelectAllField* qty = nullptr;
    ui::TextField* other = nullptr;
    // Counts runs of the handler bound to the instance and has to stay 0.
    int windowGotFocus = 0;
    void layout() override {
        // Created first, so that Tab from here leads to qty.
        other = add<ui::TextField>("other", {0, 0, 50, 20});
        qty = add<SelectAllField>("qty", {0, 30, 50, 20});
        // The window binds nothing for the class's events; its own handler still runs for others.
        qty->GotFocus = [this] { ++windowGotFocus; };
    }
};

TEST_F(UiTest, SharedClassHandlesItsEventsWithoutTheWindow) {
    auto& w = app.openNew<SelectAllWindow>();
    w.qty->setText("1500");
    drv.focus(*w.other);
    drv.tab();
    EXPECT_EQ(w.qty->selText(), "1500");
    // Replaces the selected "1500". Backspace then finds "2" unselected with the caret after it
    // and empties the field.
    drv.type("2");
    EXPECT_EQ(w.qty->text(), "2");
    drv.key(ui::keys::Backspace);
    EXPECT_EQ(w.qty->text(), "");
    // The class overrides GotFocus, so the instance's member handler is not run.
    EXPECT_EQ(w.windowGotFocus, 0);

    // A click that places a caret is turned back into the whole selection.
    w.qty->setText("1500");
    // The focus has to be elsewhere for the click to raise GotFocus again and switch the flag back
    // on, since typing turned it off.
    drv.focus(*w.other);
    drv.clickText(*w.qty, 2);
    // The caret at 2 raised SelChange, and the class answered by selecting all four characters.
    EXPECT_EQ(w.qty->selLength(), 4);
}

// ---------------------------------------------------------------- display pattern

struct PatternCase {
    // Typed by the user in one test and set by the program in the other, so each row checks both
    // paths.
    const char* text;
    const char* pattern;
    const char* shown;     // when the program sets the text
    double number;         // what the field holds either way
};

// Both tests below run over the same table.
class PatternTest : public UiTest, public ::testing::WithParamInterface<PatternCase> {};

// A display pattern formats what the program shows; what the user typed stays
// as typed through the focus leaving, and its number is the number typed.
TEST_P(PatternTest, TypedTextStaysAsTypedWhenTheFocusLeaves) {
    auto& w = app.openNew<TestWindow>();
    w.qtyField->setFormat(GetParam().pattern);
    std::string seenInLostFocus;
    // Reads the text while the focus is leaving. The check after the Tab covers the time after the
    // handler, so formatting at either moment would be noticed.
    w.qtyField->LostFocus = [&] { seenInLostFocus = w.qtyField->text(); };
    drv.focus(*w.qtyField);
    drv.type(GetParam().text);
    drv.tab();
    EXPECT_EQ(w.qtyField->text(), GetParam().text);
    EXPECT_EQ(seenInLostFocus, GetParam().text);
    EXPECT_DOUBLE_EQ(w.qtyField->number(), GetParam().number);
}

// The pattern changes only what is shown: 1.5 under "####" reads 2 while number() still returns
// 1.5.
TEST_P(PatternTest, TextTheProgramSetsIsShownThroughThePattern) {
    auto& w = app.openNew<TestWindow>();
    w.qtyField->setFormat(GetParam().pattern);
    w.qtyField->setText(GetParam().text);
    EXPECT_EQ(w.qtyField->text(), GetParam().shown);
    EXPECT_DOUBLE_EQ(w.qtyField->number(), GetParam().number) << "the number set, unrounded";
}

// Halves round away from zero, so 8.125 shows as 8.13. Text that is no plain number is shown
// untouched, but its number is still read: "1,234" gives 1234, "12a" gives 12 from its leading
// digits, and "abc" or an empty text gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, PatternTest,
                         ::testing::Values(PatternCase{"12.5", "####.00", "12.50", 12.5},
                                           PatternCase{"1.5", "####", "2", 1.5},
                                           PatternCase{"8.125", "#####.00", "8.13", 8.125},
                                           PatternCase{" 7 ", "###0", "7", 7},
                                           PatternCase{"0", "###", "0", 0},  // never blanked
                                           PatternCase{"-5", "###", "-5", -5},  // never unsigned
                                           PatternCase{"-3.456", "-##0.00", "-3.46", -3.456},
                                           // Written with a pattern of the program's own: stands.
                                           PatternCase{"60.00", "###.##", "60.00", 60},
                                           PatternCase{".00", "###.##", ".00", 0},
                                           // Not a plain number: shown as it stands.
                                           PatternCase{"1,234", "####.00", "1,234", 1234},
                                           PatternCase{"12a", "####.00", "12a", 12},
                                           PatternCase{"abc", "####.00", "abc", 0},
                                           PatternCase{"", "####.00", "", 0}));

TEST_F(UiTest, AFieldHoldsTheProgramsNumberUntilTheUserEditsIt) {
    auto& w = app.openNew<TestWindow>();
    w.qtyField->setFormat("0.00");
    // Shows the rounded 0.03 but keeps 0.025, so a value can be displayed and read back without
    // losing digits.
    w.qtyField->showNumber(0.025);
    EXPECT_EQ(w.qtyField->text(), "0.03");
    EXPECT_DOUBLE_EQ(w.qtyField->number(), 0.025);
    drv.focus(*w.qtyField);
    drv.tab();
    EXPECT_EQ(w.qtyField->text(), "0.03") << "passing through changes nothing";
    EXPECT_DOUBLE_EQ(w.qtyField->number(), 0.025);
    drv.focus(*w.qtyField);
    // Puts the caret behind the four characters of "0.03" with nothing selected, so Backspace
    // removes only the 3.
    w.qtyField->setSelection(4, 0);
    drv.key(kb::ui::keys::Backspace);
    // The text reads 0.03 exactly as before, yet the edit has dropped the stored 0.025 and the
    // number now comes from the text.
    drv.type("3");
    EXPECT_DOUBLE_EQ(w.qtyField->number(), 0.03) << "edited: the text is read";
    // Text set by the program replaces the number too, and passes through the pattern again.
    w.qtyField->setText("1.5");
    EXPECT_EQ(w.qtyField->text(), "1.50");
    EXPECT_DOUBLE_EQ(w.qtyField->number(), 1.5);
}

TEST_F(UiTest, LostFocusHandlerMayKeepTheFocus) {
    auto& w = app.openNew<TestWindow>();
    drv.focus(*w.qtyField);
    w.qtyField->LostFocus = [&] { w.qtyField->setFocus(); };   // refuses to let go
    w.log.clear();
    // The Tab would normally lead to notes; the handler takes the focus back while it is being
    // lost.
    drv.tab();
    EXPECT_EQ(w.focus(), w.qtyField);
    // The next field must not hear of a focus it never kept, or its GotFocus handler would run for
    // nothing.
    for (const auto& e : w.log) EXPECT_NE(e, "notes.GotFocus");
}

// ---------------------------------------------------------------- popups

TEST_F(UiTest, PopupChoiceByUser) {
    auto& w = app.openNew<TestWindow>();
    w.popup->addRow("a");
    w.popup->addRow("b");
    struct Step {
        int row;
        // What the popup's MouseDown returns: true takes the click, so no row can be chosen and
        // MouseUp follows.
        bool mouseDownTakes;
        int indexAfter;
        Log log;
    };
    // The steps share one popup. The third picks row 0, but the index stays 1 from the first step
    // because the list never opened.
    std::vector<Step> steps = {
        {1, false, 1, {"popup.MouseDown", "popup.Change"}},
        {1, false, 1, {"popup.MouseDown"}},   // the same row again: no Change
        {0, true, 1, {"popup.MouseDown", "popup.MouseUp"}},   // MouseDown True: the list stays closed
    };
    for (const auto& s : steps) {
        // Bound anew for each step, with the step's answer copied into the handler.
        w.popup->MouseDown = [&w, take = s.mouseDownTakes](int, int) {
            w.log.push_back("popup.MouseDown");
            return take;
        };
        w.log.clear();
        drv.choose(*w.popup, s.row);
        EXPECT_EQ(w.popup->listIndex(), s.indexAfter);
        EXPECT_EQ(w.log, s.log);
    }
}

TEST_F(UiTest, PopupRowsRemovedAroundTheChoice) {
    auto& w = app.openNew<TestWindow>();
    for (const char* r : {"a", "b", "c"}) w.popup->addRow(r);
    w.popup->setListIndex(2);
    w.log.clear();
    // The index drops from 2 to 1, but the chosen row is still "c", so no Change is raised.
    w.popup->removeRow(0);   // the chosen row only moves up
    EXPECT_EQ(w.popup->listIndex(), 1);
    EXPECT_EQ(w.popup->text(), "c");
    EXPECT_EQ(w.log, Log{});
    w.popup->removeRow(1);   // the chosen row itself goes: the choice changes
    EXPECT_EQ(w.popup->listIndex(), -1);
    EXPECT_EQ(w.log, Log{"popup.Change"});
    // Only "b" is left by now. An index past the rows throws and is not read as no choice, which
    // is -1.
    EXPECT_THROW(w.popup->setListIndex(5), std::out_of_range);
}

TEST_F(UiTest, ComboTypingChangesNoSelection) {
    auto& w = app.openNew<TestWindow>();
    w.combo->addRow("x");
    drv.focus(*w.combo);
    w.log.clear();
    drv.type("ab");
    EXPECT_EQ(w.combo->text(), "ab");
    EXPECT_EQ(w.combo->listIndex(), -1);
    // Typing in a combo box raises KeyDown and TextChange for each key and, unlike in a field, no
    // SelChange.
    EXPECT_EQ(w.log, (Log{"combo.KeyDown a", "combo.TextChange", "combo.KeyDown b", "combo.TextChange"}));
}

} // namespace

namespace {

// Two group boxes with fields, an OK button, a check box in the Tab order.
class GroupedWindow : public ui::Window {
public:
    // Tab order is kept per parent: the groups, the button and the text area are numbered among
    // themselves, and the controls in each group separately. Tab goes through all of a group
    // before moving on to the group's next sibling.
    ui::GroupBox* group1 = nullptr;
    ui::GroupBox* group2 = nullptr;
    ui::PushButton* OK = nullptr;
    ui::CheckBox* flat = nullptr;
    ui::TextArea* ef = nullptr;
    void layout() override {
        // Created out of Tab order on purpose.
        group2 = add<ui::GroupBox>("group2", {0, 200, 300, 100});
        group1 = add<ui::GroupBox>("group1", {0, 0, 300, 100});
        OK = add<ui::PushButton>("OK", {0, 350, 80, 20});
        group1->setTabIndex(0);
        group2->setTabIndex(1);
        OK->setTabIndex(2);
        // Buttons are left out of the Tab order unless this is set, and the same goes for the
        // check box below.
        OK->setTabStop(true);
        for (int i = 0; i < 2; ++i) {
            auto* f = add<ui::TextField>("a", {5, 5 + 25 * i, 80, 20}, i);
            f->setParent(group1);
            f->setTabIndex(1 - i);   // a(1) first inside group1
            auto* g = add<ui::TextField>("b", {5, 205 + 25 * i, 80, 20}, i);
            g->setParent(group2);
            g->setTabIndex(i);
        }
        flat = add<ui::CheckBox>("flat", {100, 205, 80, 20});
        flat->setParent(group2);
        // Only the order of the numbers counts, so the gap after 0 and 1 does no harm.
        flat->setTabIndex(5);
        flat->setTabStop(true);
        ef = add<ui::TextArea>("ef", {0, 400, 300, 100});
        ef->setTabIndex(3);
    }
    // Gives "-" when nothing has the focus. Array members get their index appended, so a with
    // index 1 becomes "a1"; a negative index marks a control outside any array.
    std::string focusName() const {
        const ui::Control* c = focus();
        if (!c) return "-";
        return c->index() >= 0 ? c->name() + std::to_string(c->index()) : c->name();
    }
};

TEST_F(UiTest, TabFollowsTabIndexWithinEachParent) {
    auto& w = app.openNew<GroupedWindow>();
    std::vector<std::string> seen;
    drv.focus(*w.find<ui::TextField>("a", 1));
    seen.push_back(w.focusName());
    // Six Tabs from a1 visit the remaining stops once: a0 in group1, then b0, b1 and flat in
    // group2, then OK and ef.
    for (int i = 0; i < 6; ++i) {
        drv.tab();
        seen.push_back(w.focusName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a0", "b0", "b1", "flat", "OK", "ef"}));
}

TEST_F(UiTest, ButtonsInTheTabOrderAnswerSpaceButNotClicksForFocus) {
    auto& w = app.openNew<GroupedWindow>();
    drv.focus(*w.find<ui::TextField>("b", 1));
    drv.tab();
    ASSERT_EQ(w.focus(), w.flat);
    // Space toggles the check box that has the focus, and the later click toggles it back, so the
    // value ends at false.
    drv.type(" ");
    EXPECT_TRUE(w.flat->value());
    // A click on the check box toggles it without taking the focus from a field.
    drv.focus(*w.find<ui::TextField>("a", 0));
    drv.click(*w.flat);
    EXPECT_FALSE(w.flat->value());
    EXPECT_EQ(w.focusName(), "a0");
}

TEST_F(UiTest, TextAreaThatAcceptsTabsTypesThem) {
    auto& w = app.openNew<GroupedWindow>();
    drv.focus(*w.ef);
    // With acceptTabs off the Tab moves the focus, so only "a" lands here and the "b" goes to the
    // field that received it.
    drv.type("a\tb");
    EXPECT_EQ(w.ef->text(), "a");   // Tab left the area
    EXPECT_EQ(w.focusName(), "a1");  // and wrapped to the first stop
    w.ef->acceptTabs = true;
    drv.focus(*w.ef);
    // The earlier "a" is still in the area with the caret behind it, so the tab and the letter are
    // appended.
    drv.type("\tb");
    EXPECT_EQ(w.ef->text(), "a\tb");
    EXPECT_EQ(w.focus(), w.ef);
}

} // namespace
