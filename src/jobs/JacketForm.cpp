/*
 * Draws a job's jacket over the form picture as rows of text, instructions on the left first and
 * the charges column last. The entry points build one JacketPage and one FormGrid; start then
 * draws the header and returns sizes, labels and amounts as finished strings. The department
 * blocks read those strings and share the grid, whose row counter carries the position from one
 * block to the next. chargesBlock moves that grid to the right-hand column and changes face and
 * row height, so it has to run last.
 */
#include "jobs/JacketForm.h"

#include "app/App.h"
#include "engine/EngineOutputs.h"
#include "engine/ParentSheetCut.h"
#include "jobs/JacketPage.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/Picture.h"
#include "records/TextFormat.h"

namespace kb::jacket {

namespace {

constexpr double kGridBaseY = 347;
constexpr double kLeft = 6;

// The instruction grid over the form: row n at 347 + n x 11.
struct FormGrid {
    explicit FormGrid(JacketPage& page) : p(page) {}
    JacketPage& p;
    double base = kGridBaseY;
    double lineHeight = 11;
    double lineX = kLeft;
    int lineNo = 1;

    double y() const { return base + lineNo * lineHeight; }
    void line(const std::string& s) {
        p.text(s, lineX, y());
        ++lineNo;
    }
    // The face must go back to regular here, since body lines print in whatever face is set. The
    // width of 468 and the condense flag apply to the banner; line passes neither.
    void heading(const std::string& s) {
        p.boldFace();
        p.text(s, lineX, y(), 468, true);
        ++lineNo;
        p.regularFace();
    }
};

// Strings formed once by start and read by the later blocks. outOfEach, parentWidth and
// parentLength are filled for the sheet variant and stay empty in the large-format one, whose
// blocks do not read them.
struct Texts {
    std::string proof1Size, proof2Size;
    std::string pressGripper, pressLength, finishedWidth, finishedLength, workTurn;
    std::string outOfEach, parentWidth, parentLength;
    std::string miscPrice[5], qtyChargePrice, priceAdjust, designCharge, deliveryCharge;
    std::string miscLabel[5], qtyChargeLabel, priceAdjustLabel;
};

// Frame, header and the values the blocks take over.
Texts start(FormGrid& grid, bool sheetVariant) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    const Date today = Date::now();
    Texts t;
    t.proof1Size = proofSizeName(j.proofSize(0));
    t.proof2Size = proofSizeName(j.proofSize(1));
    const ui::Picture& form = jjformPicture();
    // The picture goes down first so that the text lies on top of it. When it could not be loaded
    // the jacket still prints, without the form behind it.
    if (!form.isNull()) p.g.drawPicture(form, 0, 0);
    p.g.setTextFont(p.app.propFontReg);
    p.boldFace();
    p.size(20);
    p.text(Str(j.jobNumber()), 660, 15);
    p.size(10);
    p.text(today.shortDate(), 685, 110);
    p.size(9);
    p.regularFace();
    p.app.curQty = j.quantity(1);
    const double misc[5] = {p.out.miscPrice0, p.out.miscPrice1, p.out.miscPrice2, p.out.miscPrice3, p.out.miscPrice4};
    for (int i = 0; i < 5; ++i) t.miscPrice[i] = p.sellText(misc[i]);
    t.qtyChargePrice = p.sellText(p.out.qtyChargeNow);
    t.priceAdjust = p.sellText(j.miscLineFirstPrice(8));
    t.designCharge = p.sellText(j.designCharge());
    t.deliveryCharge = p.sellText(j.deliveryCharge());
    if (sheetVariant) {
        t.outOfEach = Format(j.numberOut(1), "###");
        t.parentWidth = p.sizeText(j.parentWidth(1));
        t.parentLength = p.sizeText(j.parentLength(1));
    }
    t.pressGripper = p.sizeText(j.pressGripper(1));
    t.pressLength = p.sizeText(j.pressLength(1));
    t.finishedWidth = p.sizeText(j.finishedWidth());
    t.finishedLength = p.sizeText(j.finishedLength());
    t.workTurn = workAndTurnText(j);
    // leader45 gives an empty string for an empty description, and chargesBlock later tests the
    // label to decide whether an optional charge takes a row.
    for (int i = 0; i < 5; ++i) t.miscLabel[i] = leader45(j.miscLineDesc(i), j.miscLineDesc_len(i));
    t.qtyChargeLabel = leader45(j.qtyChargeDesc(), j.qtyChargeDesc_len());
    t.priceAdjustLabel = leader45(j.miscLineDesc(8), j.miscLineDesc_len(8));
    return t;
}

void sheetPaperBlock(FormGrid& grid, const Texts& t) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    if (j.isJobType('L')) return;
    p.text(" Pressheet size: " + t.pressGripper + " x " + t.pressLength, kLeft, kGridBaseY);
    p.text(" Get " + t.outOfEach + " press sheet(s) out of each " + t.parentWidth + " x " + t.parentLength, 200,
           kGridBaseY);
    // The cut is recognised by comparing the stored count with the two layouts. Straight is tested
    // first, so with 4 out either way the line takes the gripper side out of the parent width. A
    // count that matches neither, say 3 where the layouts give 4 and 2, is reported as forced.
    const float out = j.numberOut(1);
    if (out == j.outStraight(1))
        grid.line(" Take the " + plain(j.pressGripper(1)) + " out of the " + t.parentWidth);
    else if (out == j.outTurned(1))
        grid.line(" Take the " + plain(j.pressLength(1)) + " out of the " + t.parentWidth);
    else
        grid.line(" Special paper cut has been forced; check special instructions");
    // Rounded up to whole parent sheets: 1001 press sheets at 4 out need 251. With a number out of
    // 0 the count is left blank instead of dividing by zero.
    grid.line(" You need " + sheetsNeeded(j.pressSheets(1), j.numberOut(1)) + " sheets of " + t.parentWidth + "  x " +
              t.parentLength + " " + j.paperDesc(1) + " " + j.paperSupplier(1));
}

// The cut of a large-format sheet job, forced by hand or laid out with no
// gripper margin; the paper and the bindery block print the same cut.
void lfSheetCut(JacketPage& p) {
    // The result is handed over in p.out, not returned, so callers read cutInstruction right after
    // this call. These outputs are shared, and a later calculation can overwrite them.
    njobRec& j = p.job;
    if (j.specialCut(1)) {
        p.out.cutInstruction = "Special paper cut has been forced to get " + Str(static_cast<std::int64_t>(j.numberUp(1))) +
                               " out.";
        // Without this the stagger text of an earlier cut would still be there for lfPaperBlock to
        // print.
        p.out.staggerInstruction.clear();
        return;
    }
    // Each edge argument packs two values into one integer, the bleeds of one direction plus 4
    // times the gripper value of the other: 2 left-right bleeds with a top-bottom gripper of 1
    // give 2 + 4 x 1 = 6. The return value is not needed here.
    calcParentSheetCut(j.pressLength(1), j.pressGripper(1), j.finishedLength(), j.finishedWidth(), 0,
                       j.bleedsLR(1) + 4 * j.gripperTB(1), j.bleedsTB(1) + 4 * j.gripperLR(1), 0);
}

void lfPaperBlock(FormGrid& grid) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    if (!j.isJobType('L')) return;
    if (!j.onRollMedia()) {
        lfSheetCut(p);
        grid.line(" " + p.out.cutInstruction);
        if (p.out.staggerInstruction.size() > 4) grid.line(" " + p.out.staggerInstruction);
    } else {
        grid.line(rollNeedLine(p));
    }
}

// The layout lines need the variant and the job type to agree. A large-format job in the sheet
// variant, or another job in the large-format one, gets the banner, the proof line and the plates
// row alone.
void prepressBlock(FormGrid& grid, const Texts& t, bool sheetVariant) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.heading(" -------------------------------------------------------------------- PRE-PRESS "
                 "--------------------------------------------------------------");
    const std::string up = Str(static_cast<std::int64_t>(j.numberUp(1)));
    const int bleeds = j.bleedsLR(1) + j.bleedsTB(1);
    const int ft = j.fileType();
    if (sheetVariant && !j.isJobType('L')) {
        grid.line(" Layout " + up + " of the " + j.description() + t.workTurn + " on the " + t.pressGripper + " x " +
                  t.pressLength + " press sheet.");
        if (bleeds > 0)
            grid.line(std::string(" Layout for ") + (p.metric() ? "3 mm " : "1/8 inch ") + "bleed trim on " +
                      Str(static_cast<std::int64_t>(bleeds)) + " edges of each finished piece.");
        const std::string grip = " Grip the " + t.pressGripper + " edge of the pressheet.";
        // The grip text has no row of its own; it leads the file line. A file type outside 1 to 10
        // therefore prints neither.
        if (ft >= 2 && ft <= 9)
            grid.line(grip + " Imageset/rip " + p.fileHandName(ft) + " file");
        else if (ft == 10)
            grid.line(grip + " Customer is supplying negs ");
        else if (ft == 1)
            grid.line(grip + " Scan hardcopy and image/rip");
    } else if (!sheetVariant && j.isJobType('L')) {
        const bool roll = j.onRollMedia();
        if (!roll)
            grid.line(" Layout " + up + " " + j.description() + t.workTurn + " on the " + t.pressGripper + " x " +
                      t.pressLength + " press sheet.");
        else
            grid.line(" Layout " + up + " of the " + j.description() + t.workTurn + " across the " + t.pressGripper +
                      " inch " + " width of the paper roll.");
        if (bleeds > 0)
            grid.line(" Layout for " + plain(p.lfBleed(j.printer())) + " " + p.app.sizeUnits + " bleed trim on " +
                      Str(static_cast<std::int64_t>(bleeds)) + " edges of each finished piece.");
        // Index 0 of outStraight selects the side taken out of the roll width: 1 names the
        // finished length, any other value the finished width. For an 8 x 10 piece that is the
        // choice between 10 and 8.
        if (roll)
            grid.line(" Finished size: " + t.finishedWidth + " x " + t.finishedLength + " Take the " +
                      (j.outStraight(0) == 1.0f ? t.finishedLength : t.finishedWidth) + " out of the " +
                      t.pressGripper + " " + up + " times.");
        if (ft >= 2 && ft <= 9)
            grid.line(" Imageset/rip " + p.fileHandName(ft) + " file");
        else if (ft == 1)
            grid.line(" Scan hardcopy and image/rip");
    }
    const std::string proofs = proofLine(p);
    if (!proofs.empty()) grid.line(proofs);
    // platesRow draws at the current row but cannot move the grid, so the row is stepped over here
    // when it reports having used it.
    if (platesRow(p, grid.lineX, grid.y(), 180)) ++grid.lineNo;
    grid.lineX = kLeft;
}

void binderyBlock(FormGrid& grid, const Texts& t, bool sheetVariant) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.heading(" ---------------------------------------------------------------------- BINDERY "
                 "----------------------------------------------------------------");
    const std::string up = Str(static_cast<std::int64_t>(j.numberUp(1)));
    const rateRec& hours = p.app.time;
    if (sheetVariant && !j.isJobType('L')) {
        grid.line(" Get " + up + " " + j.description() + " out of each pressheet");
        grid.line(" Press sheet: " + t.pressGripper + " x " + t.pressLength + "  Finished: " + t.finishedWidth + " x " +
                  t.finishedLength + "  Total Cut> " + formatHours(hours.cut() + hours.trim()) + "  Box> " +
                  formatHours(hours.box()));
    } else if (!sheetVariant && j.isJobType('L')) {
        if (j.onRollMedia()) {
            grid.line(" Finished size: " + t.finishedWidth + " x " + t.finishedLength + " Take the " +
                      (j.outStraight(0) == 1.0f ? t.finishedLength : t.finishedWidth) + " out of the " +
                      t.pressGripper + " paper width " + up + " times.");
            grid.line(rollNeedLine(p));
        } else {
            // The cut is worked out again, so this block does not depend on what was left in the
            // shared outputs. Its stagger text is not printed here.
            lfSheetCut(p);
            grid.line(" " + p.out.cutInstruction);
        }
    }
    const int par = j.parallelFolds(1), ra = j.rightAngleFolds(1);
    if (par > 0 || ra > 0)
        grid.line(std::string(" Fold ") + (j.onlineFold() ? "online" : "offline") + " with " +
                  Str(static_cast<std::int64_t>(par)) + " par. folds, " + Str(static_cast<std::int64_t>(ra)) +
                  " R.angle folds, " + " Fold time> " + formatHours(hours.fold()));
    if (p.asksStartingNumber()) grid.line(" Number starting with " + Str(j.startingNumber()));
}

void digitalBlock(FormGrid& grid) {
    grid.heading(" --------------------------------------------------------------  DIGITAL PRINTING  "
                 "---------------------------------------------------------");
    grid.line(digitalOrderLine(grid.p.job));
    grid.line(digitalRunLine(grid.p));
}

void pressworkBlock(FormGrid& grid, const Texts& t) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.heading(" ------------------------------------------------------------------- PRESSWORK "
                 "-------------------------------------------------------------");
    grid.line(pressLine(p));
    grid.line(" Run " + Str(j.pressSheets(1)) + " " + t.pressGripper + " x " + t.pressLength +
              " sheets through the press " + Str(static_cast<std::int64_t>(j.passes(1))) + " times" + t.workTurn +
              ". Order qty " + Str(j.quantity(1)) + " x " + Format(j.parts() / 10.0, "###.#"));
    grid.line(" Use " + metalPlatesText(j) + directPlatesText(j) + "   Press time> " + formatHours(p.app.time.press()));
}

void lfPrintingBlock(FormGrid& grid, const Texts& t) {
    grid.heading(" --------------------------------------------------------  LARGE FORMAT PRINTING  "
                 "---------------------------------------------------");
    for (const std::string& line : lfPrintingLines(grid.p, t.pressGripper, t.pressLength, t.finishedWidth, t.finishedLength))
        grid.line(line);
}

void chargesBlock(FormGrid& grid, const Texts& t, const ncompanyRec& cust) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.line(" " + cust.instructions1());
    grid.line(" " + cust.instructions2());
    p.text(" " + j.instructions(), grid.lineX, grid.y());
    p.fixedFace();
    p.size(7);
    // From here the grid serves the charges column, with rows 9 apart and the first one at 342 + 1
    // x 9 = 351. Whatever is drawn through the grid after this lands in these rows, so the left
    // column must be finished.
    grid.lineHeight = 9;
    grid.lineNo = 1;
    grid.base = 342;
    auto charge = [&](const std::string& label, const std::string& amount) {
        p.text(label, 470, grid.y());
        p.text(amount, 670, grid.y());
        ++grid.lineNo;
    };
    // Walks the slots from 12 down to 1, so the highest one stands at the top. A description of 3
    // characters or fewer is passed over without taking a row.
    for (int i = 12; i >= 1; --i) {
        const aaMiscrec aa = j.aaCharges(i);
        if (aa.desc_len() <= 3) continue;
        // Stored values are scaled: a qty100 of 150 is 1.5, and an amount16x500 of 6250 is 6250 /
        // 500 = 12.5.
        p.text(Format(aa.qty100() / 100.0, "##.##") + " " + dotLeader(aa.desc(), aa.desc_len(), 42), 470, grid.y());
        if (p.showSell()) p.text(p.moneyText(aa.amount16x500() / 500.0, 3), 670, grid.y());
        ++grid.lineNo;
    }
    charge("Design/Layout ...............................", t.designCharge);
    for (int i = 0; i <= 2; ++i) charge(t.miscLabel[i], t.miscPrice[i]);
    for (int i = 3; i <= 4; ++i)
        if (t.miscLabel[i].size() > 2) charge(t.miscLabel[i], t.miscPrice[i]);
    if (t.qtyChargeLabel.size() > 2) charge(t.qtyChargeLabel, t.qtyChargePrice);
    if (!t.priceAdjustLabel.empty()) charge(t.priceAdjustLabel, t.priceAdjust);
    charge("Delivery.....................................", t.deliveryCharge);
    p.size(8);
    if (p.showSell()) {
        p.text("------------", 665, grid.y());
        ++grid.lineNo;
        p.text("Grand Total ..................", 470, grid.y());
        p.text(p.moneyText(j.price(1), 8), 670, grid.y());
    }
    // The total's row is not stepped over above, so the customer line stands two rows below the
    // total. With prices hidden no total is drawn, and it stands two rows below the first free
    // row.
    grid.lineNo += 2;
    p.text("Customer #" + Str(j.customerNumber()) + "  Ph: " + cust.phone(0) + "  Salesmaker # " + Str(j.salesmaker()),
           470, grid.y());
    ++grid.lineNo;
    p.text("               Fax: " + cust.fax(0), 470, grid.y());
}

} // namespace

void printjacket(App& app, ui::Graphics& g, const ncompanyRec& customer) {
    JacketPage p(app, g);
    FormGrid grid(p);
    const Texts t = start(grid, true);
    sheetPaperBlock(grid, t);
    prepressBlock(grid, t, true);
    binderyBlock(grid, t, true);
    const njobRec& j = p.job;
    // Types L and X get neither printing block, so their jacket goes from bindery straight to the
    // charges.
    if (j.isJobType('D'))
        digitalBlock(grid);
    else if (!j.isJobType('L') && !j.isJobType('X'))
        pressworkBlock(grid, t);
    chargesBlock(grid, t, customer);
}

void printLFjacket(App& app, ui::Graphics& g, const ncompanyRec& customer) {
    JacketPage p(app, g);
    FormGrid grid(p);
    const Texts t = start(grid, false);
    lfPaperBlock(grid);
    prepressBlock(grid, t, false);
    binderyBlock(grid, t, false);
    if (p.job.isJobType('L')) lfPrintingBlock(grid, t);
    chargesBlock(grid, t, customer);
}

} // namespace kb::jacket
