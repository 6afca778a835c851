/*
 * Runs user-interface tests without a screen and checks at the end of each that its dialogs came
 * as scripted. A test opens windows through the application and sends input through the driver,
 * and the headless backend records the outcome. Logging handlers add a line for each event they
 * receive, so the order of events can be compared as a list of strings. The log belongs to the
 * window or test and is held by reference, so it has to outlive the handlers bound to it.
 */
#pragma once
// A headless application, its driver, and a window whose handlers write what
// they see into one log, so a test can compare the order of events.

#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Timer.h"
#include "support/DialogChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kbtest {

using Log = std::vector<std::string>;

// Binds the common events of a control to the log as "<name>.<Event>".
inline void logEvents(kb::ui::Control& c, Log& log) {
    // A member of a control array gets its index in the name, such as "price(3)"; a negative index
    // means a single control. The lambdas copy the name, because they run long after this function
    // has returned.
    std::string n = c.index() >= 0 ? c.name() + "(" + std::to_string(c.index()) + ")" : c.name();
    // Returning false leaves the event untaken, so logging does not alter how the control behaves.
    // KeyDown below does the same. A test that assigns its own handler later replaces the logging
    // one.
    c.MouseDown = [&log, n](int, int) { log.push_back(n + ".MouseDown"); return false; };
    c.MouseUp = [&log, n](int, int) { log.push_back(n + ".MouseUp"); };
    c.GotFocus = [&log, n] { log.push_back(n + ".GotFocus"); };
    c.LostFocus = [&log, n] { log.push_back(n + ".LostFocus"); };
    c.KeyDown = [&log, n](const std::string& k) { log.push_back(n + ".KeyDown " + k); return false; };
    // The casts pick out the events that a kind of control has beyond the common ones; a control
    // of another kind gives null and is passed over.
    if (auto* t = dynamic_cast<kb::ui::TextControl*>(&c)) {
        t->TextChange = [&log, n] { log.push_back(n + ".TextChange"); };
        t->SelChange = [&log, n] { log.push_back(n + ".SelChange"); };
    }
    if (auto* b = dynamic_cast<kb::ui::PushButton*>(&c)) b->Action = [&log, n] { log.push_back(n + ".Action"); };
    if (auto* b = dynamic_cast<kb::ui::BevelButton*>(&c)) b->Action = [&log, n] { log.push_back(n + ".Action"); };
    if (auto* b = dynamic_cast<kb::ui::CheckBox*>(&c)) b->Action = [&log, n] { log.push_back(n + ".Action"); };
    if (auto* b = dynamic_cast<kb::ui::RadioButton*>(&c)) b->Action = [&log, n] { log.push_back(n + ".Action"); };
    if (auto* p = dynamic_cast<kb::ui::PopupMenu*>(&c)) p->Change = [&log, n] { log.push_back(n + ".Change"); };
    if (auto* p = dynamic_cast<kb::ui::ComboBox*>(&c)) {
        p->Change = [&log, n] { log.push_back(n + ".Change"); };
        p->TextChange = [&log, n] { log.push_back(n + ".TextChange"); };
    }
    if (auto* l = dynamic_cast<kb::ui::ListBox*>(&c)) l->Change = [&log, n] { log.push_back(n + ".Change"); };
}

// A window with one control of most kinds; every event goes to log.
class TestWindow : public kb::ui::Window {
public:
    Log log;
    kb::ui::TextField* nameField = nullptr;
    kb::ui::TextField* qtyField = nullptr;
    kb::ui::TextArea* notes = nullptr;
    kb::ui::PushButton* OKbtn = nullptr;
    kb::ui::PushButton* cancelBtn = nullptr;
    kb::ui::BevelButton* bevel = nullptr;
    kb::ui::CheckBox* check = nullptr;
    kb::ui::PopupMenu* popup = nullptr;
    kb::ui::ComboBox* combo = nullptr;
    kb::ui::ListBox* list = nullptr;
    // What Event_KeyDown returns: set to true, the window reports each key that reaches it as
    // handled.
    bool keyDownSwallows = false;

    void layout() override {
        setTitle("Test");
        nameField = add<kb::ui::TextField>("nameField", {10, 10, 200, 22});
        qtyField = add<kb::ui::TextField>("qtyField", {10, 40, 80, 22});
        notes = add<kb::ui::TextArea>("notes", {10, 70, 200, 60});
        OKbtn = add<kb::ui::PushButton>("OKbtn", {300, 300, 80, 20});
        cancelBtn = add<kb::ui::PushButton>("cancelBtn", {200, 300, 80, 20});
        bevel = add<kb::ui::BevelButton>("bevel", {300, 10, 80, 20});
        check = add<kb::ui::CheckBox>("check", {300, 40, 80, 20});
        popup = add<kb::ui::PopupMenu>("popup", {300, 70, 80, 20});
        combo = add<kb::ui::ComboBox>("combo", {300, 100, 80, 20});
        list = add<kb::ui::ListBox>("list", {10, 140, 300, 150});
        // The keyboard order is set by hand and differs from the order of creation: combo comes
        // before list, and the buttons and the check box are given no index.
        nameField->setTabIndex(0);
        qtyField->setTabIndex(1);
        notes->setTabIndex(2);
        combo->setTabIndex(3);
        list->setTabIndex(4);
        OKbtn->setCaption("OK");
        OKbtn->setDefault(true);
        cancelBtn->setCancel(true);
        // This loop has to follow the last add, or later controls would go unlogged. It also comes
        // before the values below, so an event raised by setting them would show up in the log.
        for (kb::ui::Control* c : controls()) logEvents(*c, log);
        // Values given in the layout are the initial state: no events.
        nameField->setText("initial");
        check->setValue(true);
    }
    bool Event_KeyDown(const std::string& key) override {
        log.push_back("Window.KeyDown " + key);
        return keyDownSwallows;
    }
};

class UiTest : public ::testing::Test {
protected:
    // The order of these members matters: the application takes the backend's address and the
    // driver refers to both. Members are destroyed in reverse, so the backend outlives its users.
    kb::headless::HeadlessBackend backend;
    kb::ui::Application app{&backend};
    kb::headless::UiDriver drv{app, backend};

    // Fails a test that showed a dialog it did not script, or scripted one that did not come. A
    // derived fixture with its own TearDown must call this one to keep the check.
    void TearDown() override { expectDialogsAsScripted(backend.dialogs); }
};

} // namespace kbtest
