#pragma once
// "Offset Difficulty Factors": the shop's six offset difficulty presets, each
// a description (names table row 12, entries 1..6) and a factor (a plain
// multiplier). OK stores the six pairs and writes the whole standards file;
// the close box stores nothing. Each opening is a window of its own.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

namespace kb {
class LimitEditField;
namespace ui {
class Label;
class PushButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

class difficulty : public ui::Window {
public:
    static constexpr int kRows = 6;
    static constexpr int kNameRow = 12;  // mitem row of the descriptions

    // Controls, in creation order (the rows' members by index).
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText[kRows] = {};   // StaticText1..StaticText6, the row numbers
    LimitEditField* difDesc[kRows] = {};
    ui::TextField* presetdf[kRows] = {};
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::PushButton* OK = nullptr;

    void layout() override;  // difficultyLayout.cpp

    void presetdf_GotFocus(int index);
    void OK_Action();

    // Fills the twelve fields from memory.
    void showDifficulty();
    // Stores the twelve fields into memory; false (with a message) when a
    // factor does not fit, and then nothing is stored.
    bool saveDifficulty();

private:
    void bindHandlers();
    ShownFields shown_;
};

} // namespace kb::setup
