#pragma once
// One menu item: its name (how handlers find it), caption, keyboard
// shortcut, enabled and checked state, and whether the enabling step turns
// it on by itself (autoEnable). A separator is an item too.

#include "platform/ui/Peer.h"

#include <memory>
#include <string>

namespace kb::ui {

class Menu;

class MenuItem {
public:
    MenuItem(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}
    static std::unique_ptr<MenuItem> separator();

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }
    void setText(const std::string& t);
    // The shortcut key ("P", "1"), pressed with Ctrl (and Shift when asked);
    // "" for none. Backends show it as Ctrl+<key>.
    const std::string& shortcutKey() const { return key_; }
    bool shortcutShift() const { return shift_; }
    void setShortcut(const std::string& key, bool withShift = false);
    bool isSeparator() const { return separator_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool v);
    // Turned on by the enabling step before the handlers decide.
    bool autoEnable = false;

    Menu* menu() const { return menu_; }
    Peer* peer() const { return peer_.get(); }
    void setPeer(std::unique_ptr<Peer> p) { peer_ = std::move(p); }

private:
    friend class Menu;
    void changed();
    std::string name_, text_, key_;
    bool shift_ = false, separator_ = false;
    bool enabled_ = true, checked_ = false;
    Menu* menu_ = nullptr;
    std::unique_ptr<Peer> peer_;
};

} // namespace kb::ui
