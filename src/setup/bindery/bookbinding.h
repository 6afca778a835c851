#pragma once
// "Book Binding": the shop's five book bindings, each a description (names
// table row 15, entries 2 to 6) and five rates of the production standards:
// setup minutes, books bound per hour, material per book, signatures
// collated per hour and the hourly rate. The combined quotes price a binding
// from them. OK stores what was edited and writes the whole standards file;
// the close box stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>
#include <string>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class Label;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class bookbinding : public ui::Window {
public:
    static constexpr int kBindings = 5;

    // Controls, in creation order.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    std::array<ui::Label*, kBindings> rowNumber{};  // StaticText1 to StaticText5
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    std::array<LimitEditField*, kBindings> bookBindDesc{};
    std::array<SATextField*, kBindings> bkSetupTim{};
    std::array<SATextField*, kBindings> bkRate{};
    std::array<SATextField*, kBindings> perbkMat{};
    std::array<SATextField*, kBindings> colSPH{};
    std::array<SATextField*, kBindings> bkHrRate{};
    ui::PushButton* OK = nullptr;

    void layout() override;  // bookbindingLayout.cpp

    void showBook();
    // Stores the five bindings into memory; false (the user told, the focus
    // in the field) when a rate does not fit, and then nothing is stored.
    bool saveBook();
    void OK_Action();

private:
    ShownFields shown_;
    std::array<std::string, kBindings> shownDesc_;
};

} // namespace kb::setup
