// The press-preparation window's controls, in creation order, and its
// keyboard order.

#include "setup/offset/pressprep.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

namespace {
// Row tops come to 72, 102, 132 and 162, so the last 22-high field ends at 184, clear of the plate
// type line at 200. A fifth row would start at 192 and run into it.
constexpr int kRowTop = 72, kRowStep = 30;
// The material column spans 220 to 310 and the time column 320 to 410. The two headings use the
// same lefts and width, which keeps them centred over their fields.
constexpr int kMatLeft = 220, kTimeLeft = 320, kFieldWidth = 90;
} // namespace

// The control pointers are null until this has run, so showPressPrep and savePressPrep, which
// dereference them, must come after it. No stored value is read here.
void pressprep::layout() {
    setupWindowAttributes(*this, "Prep for Offset Presses", {160, 100, 430, 300});
    Rectangle1 = addBottomBar(*this);
    Rectangle2 = addRightBar(*this);
    pressPop = add<ui::PopupMenu>("pressPop", {20, 14, 190, 22});

    auto label = [this](const char* name, const char* text, ui::Rect r) {
        auto* l = add<ui::Label>(name, r);
        l->setText(text);
        return l;
    };
    // Both headings hold plain words only until showPressPrep adds the currency symbol and the
    // minutes.
    StaticText1 = label("StaticText1", "Material", {kMatLeft, 46, kFieldWidth, 20});
    StaticText1->setAlignment(ui::Alignment::Center);
    StaticText2 = label("StaticText2", "Time", {kTimeLeft, 46, kFieldWidth, 20});
    StaticText2->setAlignment(ui::Alignment::Center);
    const char* rows[] = {"Strip flat", "Conventional metal plate", "Direct plate (hardcopy)", "Direct plate (from file)"};
    ui::Label** headings[] = {&StaticText3, &StaticText4, &StaticText5, &StaticText6};
    for (int i = 0; i < 4; ++i)
        *headings[i] = label(("StaticText" + std::to_string(i + 3)).c_str(), rows[i], {20, kRowTop + i * kRowStep + 1, 195, 20});

    // Material and time alternate, so k / 2 is the row and an odd k is a time: k = 5 is
    // pplateTime, row 2, at left 320 and top 132. Both arrays must keep the same order, or a field
    // gets another's name.
    SATextField** fields[] = {&stripMat, &stripTime, &plateMat, &plateTime, &pplateMat, &pplateTime, &ctpMat, &ctpTim};
    const char* names[] = {"stripMat", "stripTime", "plateMat", "plateTime", "pplateMat", "pplateTime", "ctpMat", "ctpTim"};
    for (int k = 0; k < 8; ++k) {
        const int row = k / 2;
        const bool time = k % 2 == 1;
        *fields[k] = add<SATextField>(names[k], {time ? kTimeLeft : kMatLeft, kRowTop + row * kRowStep, kFieldWidth, 22});
        (*fields[k])->setFormat(time ? "##.0#" : "###.00");
    }

    OK = add<ui::PushButton>("OK", {330, 250, 80, 26});
    OK->setCaption("OK");
    previousPrep = add<ui::PushButton>("previousPrep", {20, 250, 230, 26});
    previousPrep->setCaption("Copy rates of previous press");
    StaticText7 = label("StaticText7", "Preferrred plate type", {20, 200, 150, 20});
    // Neither button is set here; showPressPrep sets one of them from the stored plate type.
    // savePressPrep reads directPlate alone, so it relies on the two excluding each other.
    directPlate = add<ui::RadioButton>("directPlate", {175, 200, 70, 20});
    directPlate->setCaption("Direct");
    metalPlate = add<ui::RadioButton>("metalPlate", {250, 200, 160, 20});
    metalPlate->setCaption("Conventional metal");

    setKeyboardOrder(*this, {pressPop, stripMat, stripTime, plateMat, plateTime, pplateMat, pplateTime, ctpMat, ctpTim,
                             OK, previousPrep, directPlate, metalPlate});

    // Must follow the creation of pressPop, previousPrep and OK, whose pointers it dereferences.
    bindHandlers();
}

void pressprep::bindHandlers() {
    pressPop->Open = [this] { pressPop_Open(); };
    // The result has to be passed back: it is true when savePressPrep refused a value of the press
    // shown.
    pressPop->MouseDown = [this](int x, int y) { return pressPop_MouseDown(x, y); };
    pressPop->Change = [this] { pressPop_Change(); };
    previousPrep->Action = [this] { previousPrep_Action(); };
    OK->Action = [this] { OK_Action(); };
}

} // namespace kb::setup
