#pragma once
// "Proofs": the shop's eight proofs. Four DTP proofs (name, preview time per
// proof, material and time per page) and four pre-press proofs (name,
// whether a flat exposure is needed, time excluding the flat exposure and
// material per proof). OK stores all eight and writes the whole standards
// file; the close box stores nothing. A value the user did not change keeps
// its stored value exactly.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class CheckBox;
class GroupBox;
class Label;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class proofs : public ui::Window {
public:
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::GroupBox* GroupBox2 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::PushButton* OK = nullptr;
    // The row numbers 1 to 8.
    std::array<ui::Label*, 8> rowNumber{};
    // Descriptions of proofs 1 to 8; the other arrays have one member per
    // proof of their group.
    std::array<LimitEditField*, 8> proofName{};
    std::array<SATextField*, 4> prevTimepf{};
    std::array<SATextField*, 4> pMat{};
    std::array<SATextField*, 4> pMin{};
    std::array<ui::CheckBox*, 4> pFlat{};
    std::array<SATextField*, 4> ps1Tim{};
    std::array<SATextField*, 4> ps1Mat{};

    void layout() override;  // proofsLayout.cpp

    void showProofs();
    // Stores every control in memory; false (the user told, the focus in the
    // field) when a value does not fit, and then nothing is stored.
    bool saveProofs();
    void OK_Action();

private:
    ShownFields shown_;
};

} // namespace kb::setup
