// The Other Quantities window's controls: four rows of a label, a preset
// list and a quantity field, the OK button and the two edge bands.

#include "jobs/history/otherQty.h"

#include "controls/FormParts.h"

namespace kb {

void otherQty::layout() {
    form::fixedWindow(*this, "Other Quantities", {0, 0, 244, 265}, ui::Color::rgb(0xD1CBCD));
    CreateControls();
}

void otherQty::CreateControls() { _CreateControls0(); }

void otherQty::_CreateControls0() {
    constexpr ui::Color kBand = ui::Color::rgb(0xA3B5E5);
    constexpr int kRowTop[kRows] = {31, 72, 113, 154};
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 260, 244, 5}, kBand, 0);
    Rectangle2 = form::bar(*this, "Rectangle2", {239, 0, 5, 265}, kBand, 1);
    int tab = 2;
    for (int r = 0; r < kRows; ++r) {
        StaticText[r] = form::label(*this, "StaticText" + std::to_string(r + 1), "Qty:", {33, kRowTop[r] + 1, 30, 20},
                                    ui::Alignment::Left, 13, tab++);
        sQtyPop[r] = add<ui::PopupMenu>("sQtyPop", {63, kRowTop[r], 20, 20}, r);
        sQtyPop[r]->setArrowOnly(true);
        sQtyPop[r]->setTabIndex(tab++);
        fillPresets(*sQtyPop[r], true);
        sQtyPop[r]->setListIndex(0);
        sQty[r] = add<ui::TextField>("sQty", {85, kRowTop[r], 95, 22}, r);
        sQty[r]->setTextFont("smallSystem");
        sQty[r]->setTextSize(13);
        sQty[r]->setTabIndex(tab++);
    }
    OK = form::bevel(*this, "OK", "OK", {85, 204, 80, 22}, 13, true, tab);
    // Handlers are bound once the lists hold their first choice, so building
    // the window writes no field.
    OK->Action = [this] { OK_Action(); };
    for (int r = 0; r < kRows; ++r) sQtyPop[r]->Change = [this, r] { sQtyPop_Change(r); };
}

} // namespace kb
