#pragma once
// Drives a headless application as a user would: clicks, typing key by key
// through KeyDown, Tab, popup and list choices, headings, cell edits, row
// drags, file drops, menu choices (with the enabling step), the close box,
// and the passing of time. Every call goes through UserInput, so the events
// are the ones the Qt backend raises for the same input.

#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Application.h"
#include "platform/ui/windows/Window.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kb::ui {
class TextControl;
class PopupMenu;
class ComboBox;
class ListBox;
}

namespace kb::headless {

class UiDriver {
public:
    UiDriver(ui::Application& app, HeadlessBackend& backend) : app_(app), backend_(backend) {}

    // The control of that name (and index) in window w; throws std::out_of_range
    // naming it when there is none or it is of another kind.
    template <class T = ui::Control>
    T& get(ui::Window& w, const std::string& name, int index = -1) {
        T* c = w.find<T>(name, index);
        if (!c) throw std::out_of_range("no control " + name + (index >= 0 ? "(" + std::to_string(index) + ")" : "") + " of that kind in " + w.title());
        return *c;
    }

    // --- mouse
    void click(ui::Control& c, ui::Modifiers m = {});
    void click(ui::Window& w, const std::string& name, int index = -1) { click(get(w, name, index)); }
    // A click into a text control leaving the given selection (caret when length 0).
    void clickText(ui::TextControl& c, int selStart, int selLength = 0);
    void mouseMove(ui::Control& c, int x = 1, int y = 1);
    void mouseEnter(ui::Control& c);
    void mouseExit(ui::Control& c);
    void dropFiles(ui::Control& c, const std::vector<std::string>& paths);

    // --- keyboard (to the front window)
    void type(const std::string& text);
    void key(const std::string& key, ui::Modifiers m = {});
    void tab(bool backwards = false);
    void focus(ui::Control& c);
    void paste(const std::string& text);

    // --- popups, combos, lists
    void choose(ui::PopupMenu& p, int row);
    // Chooses the row with that text; throws when there is none.
    void choose(ui::PopupMenu& p, const std::string& text);
    void choose(ui::ComboBox& c, int row);
    void clickCell(ui::ListBox& l, int row, int column = 0, ui::Modifiers m = {});
    void doubleClickCell(ui::ListBox& l, int row, int column = 0);
    void clickHeading(ui::ListBox& l, int column);
    // Opens the cell's editor as the user would (select the row, click the
    // cell), types text into it and commits with Return.
    void editCell(ui::ListBox& l, int row, int column, const std::string& text);
    void dragRow(ui::ListBox& l, int fromRow, int toRow);

    // --- windows, menus, time
    void closeBox(ui::Window& w);
    void activate(ui::Window& w);
    // Drags the window's edge until its content is width by height.
    void resize(ui::Window& w, int width, int height);
    // Chooses a menu item by name; false when it is missing, disabled or
    // no handler took it.
    bool chooseMenu(const std::string& itemName);
    // Whether the item is enabled once the enabling step ran (as the menu opens).
    bool menuEnabled(const std::string& itemName);
    bool shortcut(const std::string& key, bool shift = false);
    // Advances the virtual clock, firing timers in order.
    void advance(std::int64_t ms) { backend_.advance(ms); }

    ui::Window& front();

private:
    ui::Application& app_;
    HeadlessBackend& backend_;
};

} // namespace kb::headless
