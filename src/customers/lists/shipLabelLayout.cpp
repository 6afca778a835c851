// The shipping label window's controls: two pale yellow edge bars, the five
// label lines, the number of labels and OK.

#include "customers/lists/shipLabel.h"

#include "controls/FormParts.h"

namespace kb {

void shipLabel::layout() {
    form::fixedWindow(*this, "Shipping labels", {0, 0, 353, 283}, ui::Color::rgb(0xD1CBCD));
    const ui::Color yellow = ui::Color::rgb(0xFFF2B5);
    // Both bars end at the window's edge: 278 + 5 = 283 and 348 + 5 = 353.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 278, 353, 5}, yellow, 0);
    Rectangle2 = form::bar(*this, "Rectangle2", {348, 0, 5, 283}, yellow, 1);
    StaticText1 = form::label(*this, "StaticText1", "Enter up to 5 lines for shipping labels", {37, 14, 256, 20},
                              ui::Alignment::Center, 13, 2);
    for (int k = 0; k < 5; ++k) {
        // The five fields share one name and differ by index. Their tops run 45, 79, 113, 147,
        // 181, so the last ends at 203, above the count field at 229. OK_Action reads all five
        // pointers, so none may be left null.
        labelLine[k] = add<ui::TextField>("labelLine", {32, 45 + 34 * k, 287, 22}, k);
        labelLine[k]->setTextFont("smallSystem");
        labelLine[k]->setTextSize(13);
        labelLine[k]->setAlignment(ui::Alignment::Left);
        // Gives tab places 3 to 7; the count field follows with 8.
        labelLine[k]->setTabIndex(3 + k);
    }
    numLabels = form::field<ui::TextField>(*this, "numLabels", {92, 229, 80, 22}, 13, 8);
    StaticText2 = form::label(*this, "StaticText2", "# labels", {32, 230, 52, 22}, ui::Alignment::Left, 13, 9);
    OK = form::bevel(*this, "OK", "OK", {239, 231, 80, 22}, 12, true, 10);
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb
