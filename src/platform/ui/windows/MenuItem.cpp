/*
 * Changes an item's state and passes each real change on to the backend; the setters store first
 * and then call changed(), so the backend reads the new values.
 */
#include "platform/ui/windows/MenuItem.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/windows/MenuBar.h"

namespace kb::ui {

std::unique_ptr<MenuItem> MenuItem::separator() {
    auto item = std::make_unique<MenuItem>("", "-");
    item->separator_ = true;
    item->enabled_ = false;
    return item;
}

// Does nothing until the item is in a menu of the installed bar, so items can be prepared
// beforehand.
void MenuItem::changed() {
    if (!menu_ || !menu_->menuBar() || !menu_->menuBar()->app()) return;
    Application* app = menu_->menuBar()->app();
    if (app->menuBar() != menu_->menuBar()) return;
    if (Backend* b = app->backend()) b->menuItemChanged(*this);
}

void MenuItem::setText(const std::string& t) {
    if (t == text_) return;
    text_ = t;
    changed();
}

// Key and Shift change together and cause one notification.
void MenuItem::setShortcut(const std::string& key, bool withShift) {
    if (key == key_ && withShift == shift_) return;
    key_ = key;
    shift_ = withShift;
    changed();
}

void MenuItem::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed();
}

void MenuItem::setChecked(bool v) {
    if (v == checked_) return;
    checked_ = v;
    changed();
}

} // namespace kb::ui
