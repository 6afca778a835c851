#pragma once
// "File Handling": the shop's ten file-handling types, each a name and the
// cost of handling one file, with the sell price the general markup makes of
// the cost beside it. The sells follow the costs whenever a cost is left; a
// sell the user types works back its own row's cost. Only names and costs
// are stored. The first and last rows are fixed. OK stores the rows and
// writes the whole standards file; the close box stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>
#include <optional>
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

class fileHandling : public ui::Window {
public:
    static constexpr int kRows = 10;

    // Controls, in creation order: the bands, the headings, then row by row
    // name, cost and sell, then OK.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    std::array<LimitEditField*, kRows> fileHand{};
    std::array<SATextField*, kRows> fileHandCost{};
    std::array<SATextField*, kRows> fileHandSell{};
    ui::PushButton* OK = nullptr;

    void layout() override;  // fileHandlingLayout.cpp

    void showFileHand();
    // Rewrites the ten sells from the costs (empty while the markup leaves
    // no price).
    void calcSell();
    // Works back row i's cost from the sell typed there.
    void calcCost(int i);
    // Stores the names and costs in memory; false (the user told, the focus
    // in the field) when a cost does not fit, and then nothing is stored.
    bool saveFileHand();

    void fileHandCost_LostFocus(int i);
    void fileHandSell_LostFocus(int i);
    void OK_Action();

private:
    // The markup factor 1 / (1 - markup / 100), or nothing for a markup of
    // 100 or more, which leaves no sell price at all.
    static std::optional<double> markupFactor();

    ShownFields shown_;
    std::array<std::string, kRows> shownName_;
    // What calcSell last wrote into each sell field: a sell still reading so
    // was not typed, and works nothing back.
    std::array<std::string, kRows> computedSell_;
};

} // namespace kb::setup
