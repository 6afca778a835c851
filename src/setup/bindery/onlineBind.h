#pragma once
// "Online Bindery": the charges of inline finishing. Trimming, 3-hole
// punching and folding, each a setup charge and a charge per set or sheet,
// and eleven stapling options, each a description, a setup charge and a
// charge per set. The charges live in the digital standards, the stapling
// descriptions in row 24 of the names table (entries 1 to 11; the first is
// shown and not edited here). OK stores what was edited and writes the whole
// standards file; the close box stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>
#include <string>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class GroupBox;
class Label;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class onlineBind : public ui::Window {
public:
    static constexpr int kStaples = 11;

    // Controls, in creation order.
    ui::GroupBox* GroupBox1 = nullptr;
    std::array<LimitEditField*, kStaples> stapleDesc{};
    std::array<SATextField*, kStaples> stapleSetup{};
    std::array<SATextField*, kStaples> staplePerSet{};
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    SATextField* trimSetup = nullptr;
    SATextField* trimPerSet = nullptr;
    SATextField* punchSetup = nullptr;
    SATextField* punchPerSet = nullptr;
    SATextField* foldSetup = nullptr;
    SATextField* foldPerSht = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::PushButton* OK = nullptr;

    void layout() override;  // onlineBindLayout.cpp

    void showOnline();
    // Stores the window into memory; false (the user told, the focus in the
    // field) when a charge does not fit, and then nothing is stored.
    bool saveOnline();
    void OK_Action();

private:
    ShownFields shown_;
    std::array<std::string, kStaples> shownDesc_;
};

} // namespace kb::setup
