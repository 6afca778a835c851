/*
 * Builds a window whose controls write each event they raise to one log, as a line holding the
 * control's name, a dot, the event and sometimes its arguments. layout() makes and fills the
 * controls first, then passes each of them to logEvents(), and last puts its own key filter on one
 * field. Tests open the window, act on it through the public control pointers or through Qt, and
 * compare the log or the model's state. The rows, widths and captions set here are therefore fixed
 * data that the tests count on.
 */
#pragma once
// One window, written once, that runs on both backends: every event its
// controls raise goes into one log, so a test compares the order of events.

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"

#include <string>
#include <vector>

namespace kbtest {

class ParityWindow : public kb::ui::Window {
public:
    // Entries stand in the order the events were raised. Tests often clear it just before the step
    // they look at, so that opening and focusing leave nothing in the comparison.
    std::vector<std::string> log;
    // These pointers are null until layout() has run. The class never deletes what they point to.
    kb::ui::Label* caption = nullptr;
    kb::ui::TextField* name = nullptr;
    kb::ui::TextField* city = nullptr;
    kb::ui::TextArea* notes = nullptr;
    kb::ui::PushButton* ok = nullptr;
    kb::ui::CheckBox* rush = nullptr;
    kb::ui::ListBox* list = nullptr;
    kb::ui::GroupBox* group = nullptr;
    kb::ui::RadioButton* radioA = nullptr;
    kb::ui::RadioButton* radioB = nullptr;
    kb::ui::PopupMenu* popup = nullptr;

    void layout() override {
        using namespace kb::ui;
        setTitle("Parity");
        setBounds({60, 80, 420, 330});
        caption = add<Label>("caption", {10, 10, 100, 18});
        caption->setText("Customer");
        name = add<TextField>("name", {110, 10, 150, 22});
        city = add<TextField>("city", {110, 40, 150, 22});
        notes = add<TextArea>("notes", {110, 70, 150, 50});
        ok = add<PushButton>("ok", {320, 290, 80, 24});
        ok->setCaption("OK");
        ok->setDefault(true);
        rush = add<CheckBox>("rush", {10, 130, 120, 20});
        rush->setCaption("Rush job");
        list = add<ListBox>("list", {10, 160, 260, 120});
        list->setColumnCount(3);
        // The middle column gets no width here. The check box test sets it to 20 and then expects
        // the column not to be hidden.
        list->setColumnWidths("120,0,*");
        list->setHasHeading(true);
        list->setHeading(-1, "Company\tKey\tCity");
        // The rows are in no alphabetical order on purpose of the data alone: row 0 is Zeta Press,
        // row 1 alpha Print, row 2 Beta Graphics. List tests name rows by these indexes and add to
        // this count of three.
        list->addRow(std::vector<std::string>{"Zeta Press", "3", "Quebec"});
        list->addRow(std::vector<std::string>{"alpha Print", "1", "Montreal"});
        list->addRow(std::vector<std::string>{"Beta Graphics", "2", "Laval"});
        group = add<GroupBox>("group", {280, 10, 130, 90});
        group->setCaption("Stock");
        radioA = add<RadioButton>("radioA", {290, 35, 100, 20});
        radioA->setCaption("House");
        radioA->setParent(group);
        radioB = add<RadioButton>("radioB", {290, 60, 100, 20});
        radioB->setCaption("Customer");
        radioB->setParent(group);
        popup = add<PopupMenu>("popup", {280, 110, 120, 22});
        popup->addRow("Coated");
        popup->addRow("Uncoated");

        // The handlers go on after the controls are filled, so nothing the setup calls above may
        // raise can reach the log.
        for (Control* c : controls()) logEvents(*c);
        // The window keeps "z" out of the name, as a KeyDown filter does.
        name->KeyDown = [this](const std::string& k) {
            // Assigning KeyDown replaces the logger that logEvents() put there, so the filter has
            // to write the same kind of entry itself.
            log.push_back("name.KeyDown " + k);
            return k == "z";
        };
    }

private:
    // Each handler holds its own copy of the name, because it runs long after this call has
    // returned. It also holds the window's address, and some hold the control's, so both must
    // still exist when an event arrives.
    void logEvents(kb::ui::Control& c) {
        using namespace kb::ui;
        std::string n = c.name();
        // False lets the press go on to its usual effect; a handler returning true can stop it, as
        // the popup test shows.
        c.MouseDown = [this, n](int, int) { log.push_back(n + ".MouseDown"); return false; };
        c.MouseUp = [this, n](int, int) { log.push_back(n + ".MouseUp"); };
        c.GotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
        c.LostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
        c.KeyDown = [this, n](const std::string& k) { log.push_back(n + ".KeyDown " + k); return false; };
        c.KeyUp = [this, n](const std::string& k) { log.push_back(n + ".KeyUp " + k); };
        // The casts add the events that only some kinds of control have. They are separate tests,
        // not a chain, so a control gets the extra handlers of every type it matches.
        if (auto* t = dynamic_cast<TextControl*>(&c)) {
            t->TextChange = [this, n, t] { log.push_back(n + ".TextChange " + t->text()); };
            t->SelChange = [this, n, t] {
                // Start and length are read when the event arrives. Selecting all of a 12
                // character text in city would give "city.SelChange 0,12".
                log.push_back(n + ".SelChange " + std::to_string(t->selStart()) + "," + std::to_string(t->selLength()));
            };
        }
        if (auto* b = dynamic_cast<PushButton*>(&c)) b->Action = [this, n] { log.push_back(n + ".Action"); };
        if (auto* b = dynamic_cast<CheckBox*>(&c)) b->Action = [this, n, b] { log.push_back(n + ".Action " + std::to_string(b->value())); };
        if (auto* b = dynamic_cast<RadioButton*>(&c)) b->Action = [this, n] { log.push_back(n + ".Action"); };
        if (auto* p = dynamic_cast<PopupMenu*>(&c)) p->Change = [this, n, p] { log.push_back(n + ".Change " + p->text()); };
        if (auto* l = dynamic_cast<ListBox*>(&c)) {
            // With no row chosen the index is -1, so emptying a list that had a selection logs
            // "list.Change -1".
            l->Change = [this, n, l] { log.push_back(n + ".Change " + std::to_string(l->listIndex())); };
            l->SortColumn = [this, n](int col) {
                log.push_back(n + ".SortColumn " + std::to_string(col));
                return false;
            };
        }
    }
};

} // namespace kbtest
