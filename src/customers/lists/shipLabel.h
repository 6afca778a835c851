#pragma once
// "Shipping labels": up to five lines typed once and printed as many times
// as asked, three labels across on the shop's label sheets. Nothing is read
// from or written to the data files; the texts stay for another print.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class Rectangle;
class TextField;
}

class shipLabel : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::TextField* labelLine[5] = {};
    ui::TextField* numLabels = nullptr;
    ui::Label* StaticText2 = nullptr;
    cursorBevBtn* OK = nullptr;

    void layout() override;   // shipLabelLayout.cpp
    void OK_Action();
};

shipLabel& shipLabelInstance();

} // namespace kb
