#pragma once
// "Paper": the paper markups of offset and digital jobs, the paper waste of
// the first and of each further press pass and of parallel folding, and the
// broken-package surcharge. OK stores the six values and writes the whole
// standards file; the close box stores nothing. A markup is a share of the
// sell price, so either markup must stay below 100.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

namespace kb {
class SATextField;
namespace ui {
class Label;
class Line;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class Paper : public ui::Window {
public:
    // Controls, in creation order.
    ui::Label* StaticText1 = nullptr;
    SATextField* paperMarkup = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* wasteFirstPass = nullptr;
    ui::Label* StaticText3 = nullptr;
    SATextField* wasteAddPass = nullptr;
    ui::Label* StaticText4 = nullptr;
    SATextField* brknPak = nullptr;
    ui::Label* StaticText5 = nullptr;
    SATextField* wasteFold = nullptr;
    ui::Label* StaticText6 = nullptr;
    SATextField* dPaperMarkup = nullptr;
    ui::Line* Line1 = nullptr;
    ui::PushButton* OK = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;  // PaperLayout.cpp

    void showPaper();
    // Stores the six values in memory; false (the user told, the focus in
    // the field) when one is refused, and then nothing is stored.
    bool savePaper();
    void OK_Action();

private:
    ShownFields shown_;
};

} // namespace kb::setup
