/*
 * Owns its items and keeps a plain pointer back to its bar, through which additions and item
 * changes find the application and its backend.
 */
#pragma once
// A menu of the menu bar (File, Edit, Window, Help).

#include "platform/ui/windows/MenuItem.h"

#include <vector>

namespace kb::ui {

class MenuBar;

class Menu {
public:
    Menu(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

    // Appends an item; returns it.
    MenuItem& add(const std::string& name, const std::string& text, const std::string& shortcutKey = "");
    void addSeparator();
    int count() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range for a bad index, unlike find, which returns null.
    MenuItem& item(int i) const { return *items_.at(i); }
    MenuItem* find(const std::string& name) const;

    MenuBar* menuBar() const { return bar_; }
    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    friend class MenuBar;
    std::string name_, text_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    // Set by MenuBar::add. While it is null, items can be added but no backend hears of it.
    MenuBar* bar_ = nullptr;
    std::unique_ptr<Peer> peer_;
};

} // namespace kb::ui
