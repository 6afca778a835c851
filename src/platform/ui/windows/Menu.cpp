/*
 * Fills a menu with items and separators and tells the backend of each addition, provided the
 * menu's bar is the one installed in the application.
 */
#include "platform/ui/windows/Menu.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/windows/MenuBar.h"

namespace kb::ui {

namespace {
void structureChanged(MenuBar* bar) {
    if (!bar || !bar->app() || bar->app()->menuBar() != bar) return;
    if (Backend* b = bar->app()->backend()) b->menuBarChanged(bar);
}
} // namespace

MenuItem& Menu::add(const std::string& name, const std::string& text, const std::string& shortcutKey) {
    auto item = std::make_unique<MenuItem>(name, text);
    item->key_ = shortcutKey;
    item->menu_ = this;
    items_.push_back(std::move(item));
    structureChanged(bar_);
    // The vector holds pointers, so this reference stays valid when later additions make it grow.
    return *items_.back();
}

void Menu::addSeparator() {
    auto item = MenuItem::separator();
    item->menu_ = this;
    items_.push_back(std::move(item));
    structureChanged(bar_);
}

// Separators are skipped; among equal names the first added wins.
MenuItem* Menu::find(const std::string& name) const {
    for (const auto& i : items_)
        if (!i->isSeparator() && i->name() == name) return i.get();
    return nullptr;
}

} // namespace kb::ui
