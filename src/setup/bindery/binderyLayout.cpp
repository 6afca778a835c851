// The offline bindery window's controls, in creation order: three bands
// (folding, cutting, boxing) of labels and fields in two columns, the
// rectangles that frame and part them, OK. The keyboard order runs through
// the folding, cutting and boxing values, then OK.

#include "setup/bindery/bindery.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
constexpr std::uint32_t kBand = 0xFFFC59;
} // namespace

// Creates the controls in the order the window keeps them, which is not the order of the focus;
// that is set at the end, once every pointer it needs is filled.
void bindery::layout() {
    setupWindowAttributes(*this, "Offline Bindery", {120, 100, 607, 290});
    // Fields share one size, 80 by 22, so a call gives only the corner and the number format.
    auto field = [&](const char* name, int left, int top, const char* format) {
        auto* f = add<SATextField>(name, {left, top, 80, 22});
        f->setFormat(format);
        return f;
    };
    auto label = [&](const char* name, const char* text, int left, int top, int width) {
        return addCaption(*this, name, text, {left, top, width, 20});
    };

    // The bottom band ends at the window's height, 285 + 5 = 290, and the right one at its width,
    // 602 + 5 = 607. The figures are written out, so resizing the window means changing them too.
    Rectangle1 = addBand(*this, "Rectangle1", {0, 285, 607, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {602, 0, 5, 290}, kBand);
    StaticText1 = label("StaticText1", "Folding rate $/hour", 20, 14, 133);
    StaticText2 = label("StaticText2", "Parallel fold IPH", 20, 40, 133);
    StaticText3 = label("StaticText3", "Right angle fold IPH", 20, 66, 133);
    foldRate = field("foldRate", 158, 13, "###.00");
    foldIPH = field("foldIPH", 158, 38, "######");
    rafoldIPH = field("rafoldIPH", 158, 63, "######");
    StaticText4 = label("StaticText4", "Basic folder setup time (min)", 291, 14, 187);
    StaticText5 = label("StaticText5", "Fold plate setup time (min)", 291, 40, 187);
    StaticText6 = label("StaticText6", "Min. fold charge (sell)", 291, 66, 187);
    StaticText7 = label("StaticText7", "Cutting rate $/hour", 20, 118, 187);
    StaticText8 = label("StaticText8", "Min cut charge (sell)", 20, 144, 187);
    StaticText9 = label("StaticText9", "Sheets cut per hour (text)", 291, 118, 187);
    StaticText10 = label("StaticText10", "Sheets cut per hour (cover)", 291, 144, 187);
    StaticText11 = label("StaticText11", "Sheets boxed per hour", 291, 198, 187);
    StaticText12 = label("StaticText12", "Box material $/1000 sheets", 291, 224, 187);
    StaticText13 = label("StaticText13", "Boxing rate $/hour", 20, 198, 133);
    // The two dividers lie in the gaps between the groups: the folding fields end at 66 + 22 = 88
    // and the cutting fields start at 117, with this band at 101.
    Rectangle3 = addBand(*this, "Rectangle3", {0, 101, 607, 5}, kBand);
    Rectangle4 = addBand(*this, "Rectangle4", {0, 176, 607, 5}, kBand);
    foldSetup = field("foldSetup", 490, 12, "###.0");
    foldPlate = field("foldPlate", 490, 39, "###.0");
    // A cent is 5 of the units the charge is held in, so two decimals are stored exactly.
    minFold = field("minFold", 490, 66, "###.00");
    cutRate = field("cutRate", 158, 117, "###.00");
    minCut = field("minCut", 158, 143, "###.00");
    cutSheetsHr = field("cutSheetsHr", 490, 117, "######");
    CvrCutSheetsHr = field("CvrCutSheetsHr", 490, 143, "######");
    boxRate = field("boxRate", 158, 197, "###.00");
    boxIPH = field("boxIPH", 490, 197, "######");
    boxMat = field("boxMat", 490, 223, "###.00");
    OK = add<ui::PushButton>("OK", {490, 257, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);

    // foldSetup is created after the dividers but comes fourth here, with index 3, so the focus
    // finishes the folding values before it reaches cutting. OK is last with 13. The pointers are
    // copied into the list and used at once, so this call has to stay below the creation of every
    // control it names.
    setKeyboardOrder(*this, {foldRate, foldIPH, rafoldIPH, foldSetup, foldPlate, minFold, cutRate, minCut, cutSheetsHr,
                             CvrCutSheetsHr, boxRate, boxIPH, boxMat, OK});
    // The handler captures the window itself, so it works on the fields as they are when OK is
    // pressed.
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
