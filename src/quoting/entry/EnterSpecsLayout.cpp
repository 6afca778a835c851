// The job specs window's controls: names, kinds, bounds, captions,
// formats, fonts and keyboard order, created in the order the window has
// always made them. Each box's contents sit in their box and take their
// place in the keyboard order at the box's own place.

#include "quoting/entry/EnterSpecs.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryForm.h"

namespace kb {

namespace {

using entryform::check;
using entryform::field;
using entryform::frame;
using entryform::kTextSize;
using entryform::label;
using entryform::popup;

// Shared by the thin strips along the window's bottom and right edges, Rectangle1 and Rectangle2.
constexpr ui::Color kEdgeBar = ui::Color::rgb(0x5C9FD6);

// Keyboard places of the window's own controls; a box's contents count
// from 0 inside the box.
enum Tab {
    // Values count up from 0, so the order of the names is the order in which Tab moves:
    // tQuantityPop is 0, tFinishedBox 5, tPressBox 20. A name inserted here moves the ones after
    // it along by one, up to tLabels.
    tQuantityPop, tQuantity, tMultiplier, tVers, tDescription, tFinishedBox, tCategory, tPOnumber, tDueDate,
    tRush, tSalesmaker, tFileType, tNumFiles, tPressPop, tNonBlackInks, tInkSides, tCoverage, tCloseReg,
    tParfolds, tRafolds, tPressBox, tItems, tBookletBtn, tPasses, tMetalPlates, tDirectPlates, tDifficultyPop,
    tDf, tProofPop1, tProofSize1, tProof1Qty, tProofPop2, tProofSize2, tProof2Qty, tOKbtn, tRerunBtn,
    // tLabels (36) is one place shared by the fixed captions and the two customer labels. tContact
    // restarts the count at 80, so names added earlier don't move it, as long as the count before
    // it stays below 80.
    tLabels, tContact = 80, tChangeCust, tBars
};

} // namespace

// The order matters: the control pointers are null until CreateControls has run, and both the
// handlers and the focus call work on those controls.
void EnterSpecs::layout() {
    entryform::window(*this, "Enter Specs", {60, 50, 649, 512});
    CreateControls();
    bindHandlers();
    // The estimator starts with the quantity, its text selected so that
    // typing replaces it.
    setFocus(quantity);
}

// Creation order and keyboard order are separate. The three parts run in creation order, while the
// Tab values passed along set the keyboard order; vers, for instance, is made last but sits at
// place 3.
void EnterSpecs::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
}

// Makes the upper part of the window, down to the folds. Bounds are in window coordinates even
// inside a box: gripperLR runs from y 149 to 169, which fits Rectangle3's span of 72 to 172.
void EnterSpecs::_CreateControls0() {
    using A = ui::Alignment;
    quantityPop = popup(*this, "quantityPop", {44, 41, 20, 20}, tQuantityPop);
    entryform::quantityPresets(*quantityPop, {"500", "1000", "1500", "2000", "2500", "3000", "4000", "5000", "7500",
                                              "10000", "15000", "20000", "25000", "30000", "40000", "50000", "75000",
                                              "100000"});
    quantity = field<SATextField>(*this, "quantity", {66, 41, 87, 22}, tQuantity);
    // The mask has no decimal place, so stored tenths of versions don't show here;
    // shownMultiplier_ remembers the shown text so that they survive until someone types over it.
    multiplier = field<ui::TextField>(*this, "multiplier", {172, 41, 40, 22}, tMultiplier, "####");
    description = field<LimitEditField>(*this, "description", {300, 41, 329, 22}, tDescription);
    description->maxLength = 0;

    // The frame has to exist before its contents, which take it as their parent. Inside it the
    // entry controls hold places 0 to 6 and the captions 7 to 12.
    Rectangle3 = frame(*this, "Rectangle3", {14, 72, 343, 100}, 2, tFinishedBox);
    ui::Control* box = Rectangle3;
    label(*this, "StaticText8", "Width", {154, 79, 50, 14}, A::Center, 10, 7, box);
    label(*this, "StaticText9", "Length", {280, 79, 50, 14}, A::Center, 10, 8, box);
    label(*this, "StaticText7", "Finished size:", {28, 97, 85, 20}, A::Right, kTextSize, 9, box);
    label(*this, "StaticText42", "(flat sheet)", {37, 118, 71, 11}, A::Center, 10, 10, box);
    finishedSize = popup(*this, "finishedSize", {120, 96, 20, 20}, 0, box);
    finishedWidth = field<SATextField>(*this, "finishedWidth", {143, 96, 80, 22}, 1, "######.00", kTextSize, box);
    finishedLength = field<SATextField>(*this, "finishedLength", {267, 96, 80, 22}, 2, "######.00", kTextSize, box);
    label(*this, "StaticText10", "Bleeds L-R", {141, 127, 57, 20}, A::Right, 10, 11, box);
    // Counts the bleeding edges on one axis, so 0 to 2 is the useful range: edgeCode clamps to it,
    // and refuseBleeds puts "0" back when its check fails.
    bleedsLR = field<ui::TextField>(*this, "bleedsLR", {203, 124, 20, 22}, 3, "0", kTextSize, box);
    label(*this, "StaticText11", "Bleeds T-B", {265, 127, 57, 20}, A::Right, 10, 12, box);
    bleedsTB = field<ui::TextField>(*this, "bleedsTB", {327, 124, 20, 22}, 5, "0", kTextSize, box);
    // The gripper boxes are made after both bleeds fields but take places 4 and 6, so Tab goes
    // from each bleeds field to the gripper box of the same axis. In the cutting calculation a
    // piece's own margin adds 4 to the bleeds: two bleeds with a margin give code 6.
    gripperLR = check(*this, "gripperLR", "Has gripper margin", {110, 149, 116, 20}, 10, 4, box);
    gripperTB = check(*this, "gripperTB", "Has gripper margin", {233, 149, 116, 20}, 10, 6, box);

    category = popup(*this, "category", {469, 87, 160, 22}, tCategory);
    POnumber = field<LimitEditField>(*this, "POnumber", {469, 134, 160, 22}, tPOnumber);
    POnumber->maxLength = 0;
    dueDate = field<ui::TextField>(*this, "dueDate", {80, 178, 88, 22}, tDueDate);
    rush = field<SATextField>(*this, "rush", {312, 178, 40, 22}, tRush, "-###");
    salesmaker = field<SATextField>(*this, "salesmaker", {589, 178, 40, 22}, tSalesmaker, "###");
    fileType = popup(*this, "fileType", {80, 209, 141, 22}, tFileType);
    numFiles = field<SATextField>(*this, "numFiles", {312, 208, 40, 22}, tNumFiles, "###");
    pressPop = popup(*this, "pressPop", {469, 208, 160, 22}, tPressPop);
    // Goes by "# Washups" on screen, so look for that caption rather than the member's name.
    nonBlackInks = field<SATextField>(*this, "nonBlackInks", {97, 241, 40, 22}, tNonBlackInks, "###");
    // Free text in the form front/back, such as 4/1. inkSidesColours splits it at the first slash
    // and reads at most two characters after it; without a slash, platesAndPasses gives no result.
    inkSides = field<LimitEditField>(*this, "inkSides", {312, 241, 317, 22}, tInkSides);
    inkSides->maxLength = 0;
    coverage = popup(*this, "coverage", {80, 271, 141, 22}, tCoverage);
    closeReg = field<SATextField>(*this, "closeReg", {413, 271, 40, 22}, tCloseReg, "###");
    parfolds = field<SATextField>(*this, "parfolds", {99, 317, 40, 22}, tParfolds, "###");
    rafolds = field<SATextField>(*this, "rafolds", {268, 317, 40, 22}, tRafolds, "###");
}

// Makes the press sheet box, the plates, passes and proofs, the edge strips and the customer
// labels. In this box the captions come first, at places 0 to 3, and the entry controls follow at
// 4 to 6.
void EnterSpecs::_CreateControls1() {
    using A = ui::Alignment;
    Rectangle4 = frame(*this, "Rectangle4", {321, 300, 308, 56}, 2, tPressBox);
    ui::Control* box = Rectangle4;
    label(*this, "StaticText28", "Length", {445, 307, 50, 15}, A::Center, 10, 0, box);
    label(*this, "StaticText29", "Edge to grip", {550, 307, 63, 15}, A::Center, 10, 1, box);
    label(*this, "StaticText27", "Pressheet:", {336, 327, 66, 20}, A::Right, kTextSize, 2, box);
    pressheetPop = popup(*this, "pressheetPop", {406, 326, 20, 20}, 4, box);
    pressLength = field<SATextField>(*this, "pressLength", {430, 326, 80, 22}, 5, "######.00", kTextSize, box);
    label(*this, "StaticText39", "X", {518, 327, 15, 20}, A::Center, 0, 3, box);
    pressGripper = field<ui::TextField>(*this, "pressGripper", {541, 326, 80, 22}, 6, "######.00", kTextSize, box);

    // The number up feeds the plate count. With inks 4/1, a count of 3 and 2 up, platesAndPasses
    // rounds 1.5 sets up to 2 and gets 2 x 5 = 10 plates. At zero up it skips the plates but still
    // works out the passes.
    items = field<SATextField>(*this, "items", {185, 362, 40, 22}, tItems, "###");
    // This is the work and turn choice, whatever the member's name suggests. One plate set then
    // serves both sides: 4/1 with a count of 3 and 2 up gives 3 sets of 4, so 12 plates.
    bookletBtn = check(*this, "bookletBtn", "Work and T (Even #up)", {272, 363, 165, 20}, kTextSize, tBookletBtn);
    // Each side is rounded up separately unless the press is a perfector: 4/1 on two colour units
    // takes 2 + 1 = 3 passes. Work and turn raises a single pass to 2.
    passes = field<SATextField>(*this, "passes", {589, 362, 40, 22}, tPasses, "###");
    // platesAndPasses returns one plate count plus a flag, set when the press's plateType is above
    // 0, that tells direct plates from metal ones.
    metalPlates = field<SATextField>(*this, "metalPlates", {69, 395, 40, 22}, tMetalPlates, "###");
    directPlates = field<SATextField>(*this, "directPlates", {185, 395, 40, 22}, tDirectPlates, "###");
    difficultyPop = popup(*this, "difficultyPop", {394, 397, 181, 22}, tDifficultyPop);
    df = field<ui::TextField>(*this, "df", {582, 395, 47, 22}, tDf, "0.00");
    proofPop1 = popup(*this, "proofPop1", {69, 430, 183, 22}, tProofPop1);
    proofSize1 = popup(*this, "proofSize1", {317, 430, 120, 22}, tProofSize1);
    proof1Qty = field<SATextField>(*this, "proof1Qty", {491, 428, 40, 22}, tProof1Qty, "###");
    proofPop2 = popup(*this, "proofPop2", {69, 472, 183, 22}, tProofPop2);
    proofSize2 = popup(*this, "proofSize2", {317, 472, 120, 22}, tProofSize2);
    proof2Qty = field<SATextField>(*this, "proof2Qty", {491, 468, 40, 22}, tProof2Qty, "###");
    rerunBtn = check(*this, "rerunBtn", "Rerun", {559, 436, 68, 20}, kTextSize, tRerunBtn);
    // The strips end exactly at the window's size, 507 + 5 = 512 and 644 + 5 = 649, so they must
    // change together with the size given in layout.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 507, 649, 5}, kEdgeBar, tBars);
    Rectangle2 = form::bar(*this, "Rectangle2", {644, 0, 5, 512}, kEdgeBar, tBars);
    // Both customer labels start empty; showEspecs fills them from the current customer.
    customerNum = label(*this, "customerNum", "", {97, 10, 68, 20}, A::Left, kTextSize, tLabels);
    customerName = label(*this, "customerName", "", {177, 10, 236, 20}, A::Left, kTextSize, tLabels);
}

void EnterSpecs::_CreateControls2() {
    using A = ui::Alignment;
    struct L {
        const char* name;
        const char* text;
        ui::Rect r;
        A align;
        double size;
    };
    // Captions that no member points to. StaticText7 to 11, 27 to 29, 39 and 42 are missing here
    // because they belong to the two boxes and are made with them. The \r splits a caption over
    // two lines, hence the height of 34 in those rows.
    const L labels[] = {
        {"StaticText3", "Qty:", {14, 42, 30, 20}, A::Left, 12},
        {"StaticText4", "X", {157, 42, 11, 20}, A::Center, kTextSize},
        {"StaticText6", "Desc.", {260, 42, 37, 20}, A::Right, 12},
        {"StaticText12", "Category:", {402, 88, 60, 20}, A::Right, kTextSize},
        {"StaticText13", "PO #", {431, 136, 33, 20}, A::Right, kTextSize},
        {"StaticText14", "Date Due", {14, 180, 61, 20}, A::Left, kTextSize},
        {"StaticText15", "Rush", {274, 180, 32, 20}, A::Right, kTextSize},
        {"StaticText16", "%", {357, 180, 17, 20}, A::Center, kTextSize},
        {"StaticText17", "Salesmaker", {509, 180, 75, 20}, A::Right, kTextSize},
        {"StaticText18", "File type:", {14, 210, 61, 20}, A::Left, kTextSize},
        {"StaticText19", "# Files", {265, 210, 42, 20}, A::Right, kTextSize},
        {"StaticText20", "Press:", {419, 210, 42, 20}, A::Right, kTextSize},
        {"StaticText21", "# Washups", {14, 242, 67, 20}, A::Left, kTextSize},
        {"StaticText22", "Ink-sides (#/#)", {205, 241, 102, 20}, A::Right, kTextSize},
        {"StaticText23", "Coverage:", {14, 272, 67, 20}, A::Left, kTextSize},
        {"StaticText24", "Close registers", {312, 272, 96, 20}, A::Right, kTextSize},
        {"StaticText25", "Parallel folds", {14, 319, 81, 20}, A::Left, kTextSize},
        {"StaticText26", "R angle folds", {179, 320, 84, 20}, A::Right, kTextSize},
        {"StaticText30", "Items per pressheet (#up)", {14, 363, 170, 20}, A::Left, kTextSize},
        {"StaticText31", "Passes thru press", {468, 363, 116, 20}, A::Right, kTextSize},
        {"StaticText32", "Metal\rPlates", {14, 391, 43, 34}, A::Left, kTextSize},
        {"StaticText33", "Direct\rPlates", {131, 391, 43, 34}, A::Right, kTextSize},
        {"StaticText34", "Difficulty:", {319, 398, 66, 20}, A::Right, kTextSize},
        {"StaticText35", "Proof 1:", {14, 431, 54, 20}, A::Left, kTextSize},
        {"StaticText37", "size:", {281, 431, 30, 20}, A::Right, kTextSize},
        {"StaticText40", "qty:", {452, 429, 33, 20}, A::Right, kTextSize},
        {"StaticText36", "Proof 2:", {14, 473, 54, 20}, A::Left, kTextSize},
        {"StaticText38", "size:", {281, 473, 30, 20}, A::Right, kTextSize},
        {"StaticText41", "qty:", {452, 469, 33, 20}, A::Right, kTextSize},
    };
    for (const L& l : labels) label(*this, l.name, l.text, l.r, l.align, l.size, tLabels);

    contact = popup(*this, "contact", {435, 8, 194, 22}, tContact);
    changeCust = entryform::customerRoad(*this, {14, 10, 75, 20}, tChangeCust);

    // Made through add rather than a form helper, so caption, text size and place are set by hand.
    // Its place, 34, comes just before the Rerun box at 35.
    OKbtn = add<cursorBevBtn>("OKbtn", {549, 469, 80, 22});
    OKbtn->setCaption("OK");
    OKbtn->setTextSize(12);
    OKbtn->setTabIndex(tOKbtn);
    // A toggle stays down once pressed, so the button holds an on or off state. Its place puts it
    // between the multiplier and the description, matching where it stands on screen.
    vers = add<ui::BevelButton>("vers", {215, 41, 38, 22});
    vers->setCaption("vers.");
    vers->setButtonType(ui::BevelButton::Type::Toggle);
    vers->setTextSize(10);
    vers->setTabIndex(tVers);
}

} // namespace kb
