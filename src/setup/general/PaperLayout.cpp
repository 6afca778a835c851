// The paper settings window's controls, in creation order, and its keyboard
// order.

#include "setup/general/Paper.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

// Creates the controls that showPaper and savePaper dereference, so it has to run before either.
// No stored value is read here.
void Paper::layout() {
    setupWindowAttributes(*this, "Paper", {140, 120, 369, 301});
    // The fields share one column and size, and only the top varies. Rows are 34 pixels apart (12,
    // 46, 80, 114, 148), with each caption one pixel below its field's top.
    auto field = [this](const char* name, int top) { return add<SATextField>(name, {253, top, 80, 22}); };
    // savePaper passes the text of these captions along with each value it reads, so a caption
    // must stay matched to its field.
    StaticText1 = addCaption(*this, "StaticText1", "Paper markup for offset (%)", {20, 13, 216, 20});
    paperMarkup = field("paperMarkup", 12);
    StaticText2 = addCaption(*this, "StaticText2", "Paper waste first press pass (%)", {20, 47, 216, 20});
    wasteFirstPass = field("wasteFirstPass", 46);
    StaticText3 = addCaption(*this, "StaticText3", "Paper waste addl. press passes (%)", {20, 81, 223, 20});
    wasteAddPass = field("wasteAddPass", 80);
    StaticText4 = addCaption(*this, "StaticText4", "Broken pkg surcharge (pressheets)", {20, 115, 223, 20});
    brknPak = field("brknPak", 114);
    StaticText5 = addCaption(*this, "StaticText5", "Paper waster for par. folding (%)", {20, 149, 216, 20});
    wasteFold = field("wasteFold", 148);
    StaticText6 = addCaption(*this, "StaticText6", "Paper markup for digital (%)", {20, 220, 216, 20});
    dPaperMarkup = field("dPaperMarkup", 219);
    // The frame covers x 20 to 349, 330 pixels, and y 211 to 212 for the 2-pixel stroke.
    Line1 = add<ui::Line>("Line1", {20, 211, 330, 2});
    Line1->setPoints(20, 212, 349, 212);
    Line1->setBorderWidth(2);
    OK = add<ui::PushButton>("OK", {253, 261, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    // Starts one pixel above the window and ends at its bottom edge: -1 + 302 = 301.
    Rectangle1 = addBand(*this, "Rectangle1", {364, -1, 5, 302}, 0xAF72AA);
    Rectangle2 = addBand(*this, "Rectangle2", {0, 296, 368, 5}, 0xAF72AA);

    setKeyboardOrder(*this, {paperMarkup, wasteFirstPass, wasteAddPass, brknPak, wasteFold, dPaperMarkup, OK});
    setFocus(paperMarkup);
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
