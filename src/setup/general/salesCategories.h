#pragma once
// "Sales Categories": the shop's twenty sales-category names, which
// Kestrelbid lists in the Category popup of its job windows and in its sales
// report. Names 19 and 20 are shown but cannot be changed. OK stores all
// twenty (an empty name as one blank, as the popups expect a row for each)
// and writes the whole standards file; the close box stores nothing.

#include "platform/ui/windows/Window.h"

#include <array>

namespace kb {
class LimitEditField;
namespace ui {
class Label;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class salesCategories : public ui::Window {
public:
    static constexpr int kNames = 20;

    // Controls: the number labels StaticText1..20 and the name fields
    // catName(0..19), then OK and the two bands.
    std::array<ui::Label*, kNames> StaticText{};
    std::array<LimitEditField*, kNames> catName{};
    ui::PushButton* OK = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;  // salesCategoriesLayout.cpp

    void showCategories();
    void saveCategories();
    void OK_Action();
};

} // namespace kb::setup
