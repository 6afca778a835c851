#pragma once
// One check for every window's control inventory: a window test lists the
// controls as the window is meant to have them (name, class, caption, bounds
// where they are given) and its keyboard order, and this compares the table
// with the window as it was laid out. A control the table does not name, or a
// named one that is missing, fails the test too, so nothing slips in or out.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/windows/Window.h"

namespace kbtest {

struct ControlSpec {
    std::string name;                    // the control's name; "name[3]" for a member of a control array
    kb::ui::ControlKind kind;
    std::optional<std::string> caption;  // caption or label text, where given
    int left = -1, top = -1, width = -1, height = -1;  // -1: not given
};

inline std::string controlKey(const kb::ui::Control& c) {
    if (c.index() < 0) return c.name();
    return c.name() + "[" + std::to_string(c.index()) + "]";
}

inline std::optional<std::string> controlCaption(const kb::ui::Control& c) {
    switch (c.kind()) {
    case kb::ui::ControlKind::Label: return static_cast<const kb::ui::Label&>(c).text();
    case kb::ui::ControlKind::PushButton: return static_cast<const kb::ui::PushButton&>(c).caption();
    case kb::ui::ControlKind::BevelButton: return static_cast<const kb::ui::BevelButton&>(c).caption();
    case kb::ui::ControlKind::CheckBox: return static_cast<const kb::ui::CheckBox&>(c).caption();
    case kb::ui::ControlKind::RadioButton: return static_cast<const kb::ui::RadioButton&>(c).caption();
    case kb::ui::ControlKind::GroupBox: return static_cast<const kb::ui::GroupBox&>(c).caption();
    default: return std::nullopt;
    }
}

// Compares every control of the window with the table, both ways.
inline void expectInventory(const kb::ui::Window& w, const std::vector<ControlSpec>& table) {
    std::set<std::string> named;
    for (const ControlSpec& s : table) {
        SCOPED_TRACE(w.title() + ": " + s.name);
        named.insert(s.name);
        const kb::ui::Control* found = nullptr;
        for (const kb::ui::Control* c : w.controls())
            if (controlKey(*c) == s.name) found = c;
        if (!found) {
            ADD_FAILURE() << "missing control " << s.name;
            continue;
        }
        EXPECT_EQ(static_cast<int>(found->kind()), static_cast<int>(s.kind)) << "class of " << s.name;
        if (s.caption) {
            EXPECT_EQ(controlCaption(*found).value_or("<no caption>"), *s.caption);
        }
        if (s.left >= 0) {
            EXPECT_EQ(found->left(), s.left) << "left of " << s.name;
        }
        if (s.top >= 0) {
            EXPECT_EQ(found->top(), s.top) << "top of " << s.name;
        }
        if (s.width >= 0) {
            EXPECT_EQ(found->width(), s.width) << "width of " << s.name;
        }
        if (s.height >= 0) {
            EXPECT_EQ(found->height(), s.height) << "height of " << s.name;
        }
    }
    for (const kb::ui::Control* c : w.controls())
        EXPECT_TRUE(named.count(controlKey(*c))) << w.title() << ": control not in the table: " << controlKey(*c);
}

// The keyboard order: the controls Tab may visit, in order, by name (whether
// they are enabled and visible at the moment does not matter here).
inline void expectTabOrder(const kb::ui::Window& w, const std::vector<std::string>& names) {
    std::vector<std::string> actual;
    for (const kb::ui::Control* c : w.tabOrder())
        if (c->tabStop() && c->focusable()) actual.push_back(controlKey(*c));
    std::ostringstream want, got;
    for (const auto& n : names) want << n << ' ';
    for (const auto& n : actual) got << n << ' ';
    EXPECT_EQ(got.str(), want.str()) << w.title() << ": keyboard order";
}

} // namespace kbtest
