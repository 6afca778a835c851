/*
 * Forwards simulated user actions to UserInput, adding the target lookup and the checks a test
 * needs. Typing, keys, Tab and paste go to the front window, while pointer, list and window
 * actions work on the object passed in. A missing front window, popup row or menu item throws, so
 * a test stops at the step that went wrong instead of carrying on.
 */
#include "platform/headless/UiDriver.h"

#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextControl.h"
#include "platform/ui/UserInput.h"

namespace kb::headless {

using ui::UserInput;

// Looked up again on each call, so keys follow whichever window the previous action brought to the
// front.
ui::Window& UiDriver::front() {
    ui::Window* w = app_.frontWindow();
    if (!w) throw std::logic_error("no window is open");
    return *w;
}

void UiDriver::click(ui::Control& c, ui::Modifiers m) { UserInput::click(c, 1, 1, m); }
void UiDriver::clickText(ui::TextControl& c, int selStart, int selLength) { UserInput::clickText(c, selStart, selLength); }
void UiDriver::mouseMove(ui::Control& c, int x, int y) { UserInput::mouseMove(c, x, y); }
void UiDriver::mouseEnter(ui::Control& c) { UserInput::mouseEnter(c); }
void UiDriver::mouseExit(ui::Control& c) { UserInput::mouseExit(c); }
void UiDriver::dropFiles(ui::Control& c, const std::vector<std::string>& paths) { UserInput::dropFiles(c, paths); }

void UiDriver::type(const std::string& text) { UserInput::typeText(front(), text); }
void UiDriver::key(const std::string& k, ui::Modifiers m) { UserInput::typeKey(front(), k, m); }

void UiDriver::tab(bool backwards) {
    ui::Modifiers m;
    m.shift = backwards;
    UserInput::typeKey(front(), ui::keys::Tab, m);
}

void UiDriver::focus(ui::Control& c) { UserInput::focus(c.window(), &c); }

void UiDriver::paste(const std::string& text) {
    // The cast gives null both when nothing has the focus and when the focused control is of
    // another kind, so one check covers both.
    auto* t = dynamic_cast<ui::TextControl*>(front().focus());
    if (!t) throw std::logic_error("paste: no text control has the focus");
    UserInput::paste(*t, text);
}

void UiDriver::choose(ui::PopupMenu& p, int row) { UserInput::choosePopupRow(p, row); }

void UiDriver::choose(ui::PopupMenu& p, const std::string& text) {
    // Matches the whole text exactly. With duplicate rows the first one is chosen.
    for (int i = 0; i < p.listCount(); ++i)
        if (p.list(i) == text) return choose(p, i);
    throw std::out_of_range("popup " + p.name() + " has no row \"" + text + "\"");
}

void UiDriver::choose(ui::ComboBox& c, int row) { UserInput::chooseComboRow(c, row); }
void UiDriver::clickCell(ui::ListBox& l, int row, int column, ui::Modifiers m) { UserInput::clickListCell(l, row, column, m); }
void UiDriver::doubleClickCell(ui::ListBox& l, int row, int column) { UserInput::doubleClickListCell(l, row, column); }
void UiDriver::clickHeading(ui::ListBox& l, int column) { UserInput::clickHeading(l, column); }

void UiDriver::editCell(ui::ListBox& l, int row, int column, const std::string& text) {
    if (l.editRow() != row || l.editColumn() != column) {
        // The first click is skipped when this row is already the only one selected. The second is
        // sent only if the editor is still closed, as after a click that merely selected the row.
        // An editor already open on this cell gets neither.
        if (!(l.selected(row) && l.selCount() == 1)) UserInput::clickListCell(l, row, column);
        if (l.editRow() != row || l.editColumn() != column) UserInput::clickListCell(l, row, column);
    }
    if (l.editRow() != row || l.editColumn() != column)
        throw std::logic_error("list " + l.name() + ": cell " + std::to_string(row) + "," + std::to_string(column) + " is not editable");
    // The editor opens with its text selected: the keys type over it.
    for (char ch : text) UserInput::typeKey(l.window(), std::string(1, ch));
    UserInput::typeKey(l.window(), ui::keys::Return);
}

void UiDriver::dragRow(ui::ListBox& l, int fromRow, int toRow) { UserInput::dragRow(l, fromRow, toRow); }

void UiDriver::closeBox(ui::Window& w) { UserInput::closeBox(w); }
void UiDriver::activate(ui::Window& w) { UserInput::activated(w); }
void UiDriver::resize(ui::Window& w, int width, int height) { UserInput::resized(w, width, height); }

bool UiDriver::chooseMenu(const std::string& itemName) {
    if (!app_.menuBar()) return false;
    ui::MenuItem* item = app_.menuBar()->item(itemName);
    // An unknown name throws, while a missing menu bar or a refused choice returns false.
    if (!item) throw std::out_of_range("no menu item " + itemName);
    // A front window that hides the menu bar leaves no menu to choose from.
    if (app_.activeMenuBar() != app_.menuBar()) return false;
    return UserInput::menuChoice(*item);
}

bool UiDriver::menuEnabled(const std::string& itemName) {
    if (!app_.menuBar()) return false;
    ui::MenuItem* item = app_.menuBar()->item(itemName);
    if (!item) throw std::out_of_range("no menu item " + itemName);
    // Must come before enabled() is read, because opening the menu is when the program gets to
    // update its items.
    UserInput::menuWillShow(*item->menu());
    return item->enabled();
}

bool UiDriver::shortcut(const std::string& k, bool shift) { return UserInput::shortcut(k, shift); }

} // namespace kb::headless
