#pragma once
// The application's menu bar: menus of items, found by item name. Changes
// after the bar is installed reach the backend (Backend::menuBarChanged for
// the structure, menuItemChanged for one item's caption, state or shortcut).

#include "platform/ui/windows/Menu.h"

namespace kb::ui {

class Application;

class MenuBar {
public:
    Menu& add(const std::string& name, const std::string& text);
    int count() const { return static_cast<int>(menus_.size()); }
    Menu& menu(int i) const { return *menus_.at(i); }
    Menu* findMenu(const std::string& name) const;
    // The item of that name in any menu, or null.
    MenuItem* item(const std::string& name) const;
    // The item whose shortcut is Ctrl(+Shift)+key, or null.
    MenuItem* itemForShortcut(const std::string& key, bool shift) const;

    Application* app() const { return app_; }

private:
    friend class Application;
    friend class Menu;
    friend class MenuItem;
    std::vector<std::unique_ptr<Menu>> menus_;
    Application* app_ = nullptr;
};

} // namespace kb::ui
