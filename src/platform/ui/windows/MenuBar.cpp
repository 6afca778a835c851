/*
 * Builds the bar's menus and searches them in the order they were added, so the first match wins
 * when names or shortcuts repeat.
 */
#include "platform/ui/windows/MenuBar.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"

#include <cctype>

namespace kb::ui {

Menu& MenuBar::add(const std::string& name, const std::string& text) {
    auto m = std::make_unique<Menu>(name, text);
    // Set before the menu is handed out, so that items added to it can reach the backend.
    m->bar_ = this;
    menus_.push_back(std::move(m));
    if (app_ && app_->menuBar() == this)
        if (Backend* b = app_->backend()) b->menuBarChanged(this);
    return *menus_.back();
}

Menu* MenuBar::findMenu(const std::string& name) const {
    for (const auto& m : menus_)
        if (m->name() == name) return m.get();
    return nullptr;
}

MenuItem* MenuBar::item(const std::string& name) const {
    for (const auto& m : menus_)
        if (MenuItem* i = m->find(name)) return i;
    return nullptr;
}

// Letter case is ignored but Shift must match exactly: "p" without Shift finds an item with key
// "P" and no Shift. Disabled items are returned too, so the caller has to check enabled().
MenuItem* MenuBar::itemForShortcut(const std::string& key, bool shift) const {
    auto upper = [](std::string s) {
        for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    std::string k = upper(key);
    for (const auto& m : menus_)
        for (int i = 0; i < m->count(); ++i) {
            MenuItem& it = m->item(i);
            if (!it.isSeparator() && !it.shortcutKey().empty() && upper(it.shortcutKey()) == k && it.shortcutShift() == shift)
                return &it;
        }
    return nullptr;
}

} // namespace kb::ui
