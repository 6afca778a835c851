/*
 * Prints a whole jacket without a form picture, running over to further pages when it gets long.
 * Each entry point draws the heading and customer block with frame, has prepare turn the job and
 * the last calculation into strings, then prints pre-press, bindery, the printing section for the
 * job type and the charges. The sections share one StandGrid: they draw at its current row and
 * raise lineNo, and asking it for a position may start a new page. Faces and sizes set in one
 * section carry over into the next, so the order of the calls shows in the print.
 */
#include "jobs/JacketStandalone.h"

#include <algorithm>

#include "app/App.h"
#include "engine/EngineOutputs.h"
#include "engine/ParentSheetCut.h"
#include "jobs/JacketPage.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/drawing/Graphics.h"
#include "records/TextFormat.h"

namespace kb::jacket {

namespace {

constexpr double kMargin = 14;

// The line grid of the standalone jacket: baseline top + lineNo x 12. A line
// whose baseline passes the page foot starts a further page under the same
// heading, so nothing of a long jacket is drawn off the paper.
class StandGrid {
public:
    explicit StandGrid(JacketPage& page) : p(page) {}

    JacketPage& p;
    double top = 60;
    double lineHeight = 12;
    int lineNo = 1;
    double lineX = kMargin;

    // More than a getter, since it can turn the page. The position is worked out again after a
    // turn because newPage moves top. Asking once more for the same row gives the same place on
    // the new page, which lets several puts share one row.
    double y() {
        double base = top + lineNo * lineHeight;
        if (base > p.g.height()) {
            newPage();
            base = top + lineNo * lineHeight;
        }
        return base;
    }
    // Draws without stepping, so several columns can go on one row; line is for a row with a
    // single text.
    void put(const std::string& s, double x) { p.text(s, x, y()); }
    void line(const std::string& s) {
        put(s, lineX);
        ++lineNo;
    }
    // The section banner: 14 points in the bold face, 4 points of room above
    // it, then the body size of the section.
    void banner(const std::string& s, double bodySize) {
        p.size(14);
        lineX = kMargin;
        // Raising top shifts the later rows as well, not just the banner. The face is left as the
        // caller set it.
        top += 4;
        put(s, lineX);
        ++lineNo;
        p.size(bodySize);
    }
    void heading() {
        p.size(20);
        p.text(p.job.companyName(), kMargin, 25);
        p.text(Str(p.job.jobNumber()), 450, 25);
    }

private:
    void newPage() {
        ui::Graphics& g = p.g;
        // Drawing the heading changes font, size and bold, and a page turn can come in the middle
        // of a section. The three are saved and put back so that the row that caused the turn
        // prints as its caller intended.
        const std::string font = g.textFont();
        const double size = g.textSize();
        const bool bold = g.bold();
        g.nextPage();
        p.boldFace();
        heading();
        g.setTextFont(font);
        g.setTextSize(size);
        g.setBold(bold);
        // The next line stands where the quantity line stands on the first page.
        top = 72 - lineNo * lineHeight;
    }
};

// What the sections print, formed once before the first of them.
struct Prepared {
    std::string workTurn, pressWidth, pressLength, finishedWidth, finishedLength;
    std::string proofSize1, proofSize2, stapleName;
    std::string miscSell[5], priceAdjustSell, qtyChargeSell, designSell, deliverySell;
    std::string miscLeader[5], priceAdjustLeader, qtyChargeLeader;
    double bodySize = 10;
};

Prepared prepare(JacketPage& p) {
    const njobRec& j = p.job;
    Prepared v;
    v.proofSize1 = proofSizeName(j.proofSize(0));
    v.proofSize2 = proofSizeName(j.proofSize(1));
    // Staple choices count from 1 and the name entries from 0, so staple 3 reads entry 2 of row
    // 24. For job types other than X the name stays empty.
    if (j.isJobType('X')) v.stapleName = j.staple() >= 1 ? p.mitemName(24, j.staple() - 1) : std::string();
    v.workTurn = workAndTurnText(j);
    const double miscPrices[5] = {p.out.miscPrice0, p.out.miscPrice1, p.out.miscPrice2, p.out.miscPrice3,
                                  p.out.miscPrice4};
    for (int i = 0; i < 5; ++i) {
        v.miscSell[i] = p.sellText(miscPrices[i]);
        v.miscLeader[i] = leader45(j.miscLineDesc(i), j.miscLineDesc_len(i));
    }
    v.priceAdjustSell = p.sellText(j.miscLineFirstPrice(8));
    v.qtyChargeSell = p.sellText(p.out.qtyChargeNow);
    v.designSell = p.sellText(j.designCharge());
    v.deliverySell = p.sellText(j.deliveryCharge());
    v.pressWidth = p.sizeText(j.pressGripper(1));
    v.pressLength = p.sizeText(j.pressLength(1));
    v.finishedWidth = p.sizeText(j.finishedWidth());
    v.finishedLength = p.sizeText(j.finishedLength());
    v.priceAdjustLeader = leader45(j.miscLineDesc(8), j.miscLineDesc_len(8));
    v.qtyChargeLeader = leader45(j.qtyChargeDesc(), j.qtyChargeDesc_len());
    // A type X job with four or more papers drops to 9 points; banner applies this size to the
    // lines that follow it.
    v.bodySize = j.isJobType('X') && j.numPapers() > 3 ? 9 : 10;
    return v;
}

// Heading, quantity line and customer block, both routines alike.
void frame(StandGrid& grid, const ncompanyRec& cust) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    p.boldFace();
    grid.heading();
    p.size(14);
    std::string qty = Str(j.quantity(1));
    // Parts are stored times 10 and 10 stands for one, which is not printed; 25 turns a quantity
    // of 500 into "500 x 2.5".
    if (j.parts() != 10) qty += " x " + partsPlain(j.parts());
    grid.line(qty + "  " + j.description());
    p.size(10);
    // Leaves a blank row. Below it the puts fill the columns at 14, 254 and 440 of one row, and a
    // single step ends that row.
    ++grid.lineNo;
    grid.put(cust.contact(0), kMargin);
    grid.put("Salesmaker # " + Str(j.salesmaker()), kMargin + 240);
    grid.put("Due Date: " + Date::fromStored(j.dueDate()).shortDate(), kMargin + 426);
    ++grid.lineNo;
    grid.put(cust.addressLine1(0), kMargin);
    grid.put("Phone: " + cust.phone(0), kMargin + 240);
    ++grid.lineNo;
    // Skipped whole when the stored text is 3 characters or shorter, so no blank row is left in
    // the address.
    if (cust.addressLine2_len(0) > 3) grid.line(cust.addressLine2(0));
    grid.put(cust.city(0) + " " + cust.st(0) + " " + cust.zip(0), kMargin);
    grid.put("Fax: " + cust.fax(0), kMargin + 240);
    ++grid.lineNo;
    grid.put("Customer # " + Str(j.customerNumber()), kMargin);
    grid.put("Email: " + cust.email(0), kMargin + 240);
    ++grid.lineNo;
    p.app.curQty = j.quantity(1);
}

const char* const kPrepressBanner =
    " ------------------------------------------ PRE-PRESS ---------------------------------------------";
const char* const kBinderyBanner =
    " -------------------------------------------- BINDERY -----------------------------------------------";

void platesAndTimes(StandGrid& grid) {
    // The position is read once, before anything is drawn, so a page turn comes first and the
    // pieces of the row stay together.
    if (platesRow(grid.p, grid.lineX, grid.y(), 190)) ++grid.lineNo;
}

void prepress(StandGrid& grid, const Prepared& v) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.banner(kPrepressBanner, v.bodySize);
    if (!j.isJobType('L')) {
        const std::string up = Str(static_cast<std::int64_t>(j.numberUp(1)));
        if (j.isJobType('X'))
            grid.line(" Layout " + up + "  " + v.finishedWidth + " x " + v.finishedLength +
                      " booklet signature(s) on the " + v.pressWidth + " x " + v.pressLength + " press sheet.");
        else
            grid.line(" Layout " + up + "  " + j.description() + v.workTurn + " on the " + v.pressWidth + " x " +
                      v.pressLength + " press sheet.");
        const int bleeds = j.bleedsLR(1) + j.bleedsTB(1);
        if (bleeds > 0)
            grid.line(std::string(" Layout for ") + (p.metric() ? "3 mm " : "1/8 inch ") + "bleed trim on " +
                      Str(static_cast<std::int64_t>(bleeds)) + " edges of each finished piece.");
        const int ft = j.fileType();
        const std::string grip = " Grip the " + v.pressWidth + " edge of the pressheet.";
        if (ft >= 2 && ft <= 9)
            grid.line(grip + " Imageset/rip " + p.fileHandName(ft) + " file");
        else if (ft == 10)
            grid.line(grip + " Customer is supplying negs ");
        else if (ft == 1)
            grid.line(grip + " Scan hardcopy and image/rip");
    }
    const std::string proofs = proofLine(p);
    if (!proofs.empty()) grid.line(proofs);
    platesAndTimes(grid);
}

void bindery(StandGrid& grid, Prepared& v) {
    JacketPage& p = grid.p;
    njobRec& j = p.job;
    grid.banner(kBinderyBanner, v.bodySize);
    // At most six papers are listed: a stored count of 8 stops at 6, and a count of 0 prints none.
    // Each paper has its own press sheets, parent size and number out.
    for (int i = 1; i <= std::min<int>(j.numPapers(), 6); ++i) {
        const std::string pw = p.sizeText(j.parentWidth(i));
        const std::string pl = p.sizeText(j.parentLength(i));
        grid.line(" You need " + sheetsNeeded(j.pressSheets(i), j.numberOut(i)) + " sheets of " + pw + "  x " + pl +
                  " " + j.paperDesc(i) + " " + j.paperSupplier(i));
        const float out = j.numberOut(i);
        // A number out that matches neither layout is taken as a forced cut, and the row sends the
        // reader to the special instructions. When both layouts match, straight wins and the
        // gripper side is named.
        if (out == j.outStraight(i) || out == j.outTurned(i)) {
            const std::string& side = out == j.outStraight(i) ? v.pressWidth : v.pressLength;
            grid.put(" Take the " + side + " out of the " + pw, grid.lineX);
            grid.put("Get " + Str(out) + " press sheet(s) out of each " + pw + " x " + pl, grid.lineX + 270);
        } else {
            grid.put(" Special paper cut has been forced; check special instructions", grid.lineX);
        }
        ++grid.lineNo;
    }
    grid.line(" Press sheet: " + v.pressWidth + " x " + v.pressLength + "    Finished: " + v.finishedWidth + " x " +
              v.finishedLength);
    double grip = 0;
    if (j.isJobType('D'))
        grip = p.metric() ? 9.0 : 0.375;
    else
        grip = p.pressGripMargin(j.press(1));
    // The returned count serves as a test: above 1 the line below is printed, but with the job's
    // own number up. Bleeds and gripper values travel packed as bleeds + 4 x gripper, so 2 and 1
    // arrive as 6, and the last argument is 1 for work-and-turn.
    const std::int32_t pieces =
        calcParentSheetCut(j.pressLength(1), j.pressGripper(1), j.finishedLength(), j.finishedWidth(), grip,
                           j.bleedsLR(1) + 4 * j.gripperTB(1), j.bleedsTB(1) + 4 * j.gripperLR(1), j.workAndTurn() ? 1 : 0);
    if (!j.isJobType('X') && pieces > 1)
        grid.line(" Get " + Str(static_cast<std::int64_t>(j.numberUp(1))) + " " + j.description() +
                  " out of each pressheet");
    const int par = j.parallelFolds(1), ra = j.rightAngleFolds(1);
    if (par > 0 || ra > 0)
        grid.line(std::string(" Fold ") + (j.onlineFold() ? "online" : "offline") + " with " +
                  Str(static_cast<std::int64_t>(par)) + " par. folds, " + Str(static_cast<std::int64_t>(ra)) +
                  " R.angle folds. ");
    if (j.staple() > 1) {
        const bool trim = j.onlineTrim() == 1;
        if (j.staple() >= 3)
            grid.line(" Staple " + v.stapleName + " of booklet online" + (trim ? " with online trim" : ""));
        else
            grid.line(" " + v.stapleName + " booklet online" + (trim ? " with online trim" : ""));
    }
    const rateRec& t = p.app.time;
    // The fold time is added for offline folding with at least one fold; online folds show their
    // counts above but no time.
    const std::string foldTime =
        !j.onlineFold() && par + ra > 0 ? "   Fold time> " + formatHours(t.fold()) : std::string();
    std::string cutting = " Total Cutting time> " + formatHours(t.cut() + t.trim());
    if (!j.isJobType('X')) cutting += "   Check & box> " + formatHours(t.box());
    grid.line(cutting + foldTime);
    if (p.asksStartingNumber()) grid.line(" Number starting with " + Str(j.startingNumber()));
}

void digitalPrinting(StandGrid& grid) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    p.boldFace();
    grid.banner(" -------------------------------------  DIGITAL PRINTING  ---------------------------------------", 10);
    grid.line(digitalOrderLine(j));
    grid.line(digitalRunLine(p));
}

void digitalBooklet(StandGrid& grid, const Prepared& v) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    p.boldFace();
    grid.banner(" -------------------------------------- DIGITAL BOOKLET ---------------------------------------",
                v.bodySize);
    grid.line(" Print " + Str(j.quantity(1)) + " sets on " + p.mitemName(5, j.printer()));
    for (int i = 1; i <= std::min<int>(j.numPapers(), 6); ++i) {
        grid.line(" Use " + Str(j.pressSheets(i)) + " " + v.pressWidth + " x " + v.pressLength + " " + j.paperDesc(i) +
                  " sheets.");
        // counts and texts must keep the same order. It also decides which items share a row: the
        // colour pair comes first, then the black-and-white pair, then the blank inserts.
        const std::int32_t counts[5] = {j.color1sOriginals(i), j.color2sOriginals(i), j.bw1sOriginals(i),
                                        j.bw2sOriginals(i), j.blankPages(i)};
        const std::string texts[5] = {
            "  Color 1 sided originals: " + Str(counts[0]), "  Color 2 sided originals: " + Str(counts[1]),
            "  B/W one sided originals: " + Str(counts[2]), "  B/W two sided originals: " + Str(counts[3]),
            "  Blank Inserts: " + Str(j.quantity(1)) + " each of " + Str(counts[4]) + " orig. "};
        // Packs the items above 0 two to a row. Counts of 5, 0, 3, 0, 2 put item 0 at 14 and item
        // 2 at 254, then wrap, and item 4 starts the next row at 14. With 5, 0, 0, 0, 2 item 4
        // goes beside item 0.
        int onLine = 0;
        for (int item = 0; item < 5; ++item) {
            if (counts[item] > 0) {
                if (onLine == 1) grid.lineX += 240;
                grid.put(texts[item], grid.lineX);
                ++onLine;
            }
            if (item >= 1 && item <= 3 && onLine > 1) {
                onLine = 0;
                ++grid.lineNo;
                grid.lineX = kMargin;
            }
        }
        // Ends the row of the last item; if the row had just wrapped, this leaves one blank row
        // before the next paper.
        ++grid.lineNo;
        grid.lineX = kMargin;
    }
}

void presswork(StandGrid& grid, const Prepared& v) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    p.boldFace();
    grid.banner(" ----------------------------------------- PRESSWORK --------------------------------------------", 10);
    grid.line(pressLine(p));
    grid.line(" Run " + Str(j.pressSheets(1)) + " sheets size " + v.pressWidth + " x " + v.pressLength +
              " through the press " + Str(static_cast<std::int64_t>(j.passes(1))) + " time(s)" + v.workTurn +
              ". Order qty " + Str(j.quantity(1)) + " x " + Format(j.parts() / 10.0, "###.#"));
    // The two plate texts belong together in this order: the first ends in "and" when direct
    // plates follow.
    grid.line(" Use " + metalPlatesText(j) + directPlatesText(j) + "   Press time> " + formatHours(p.app.time.press()));
}

void charges(StandGrid& grid, const Prepared& v, const ncompanyRec& cust) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.lineX = kMargin;
    ++grid.lineNo;
    p.fixedFace();
    auto priced = [&](const std::string& label, const std::string& amount, double x = 175) {
        // Read once and used for both texts: y() may turn the page, and label and amount have to
        // stay on one baseline. At the default x the label has 270 points from 175, ending at 445,
        // just short of the amounts at 450.
        const double y = grid.y();
        p.text(label, x, y, 270, true);
        p.text(amount, 450, y);
        ++grid.lineNo;
    };
    // The highest slot prints first, and a description of 3 characters or fewer takes no row. A
    // qty100 of 250 stands for 2.5 and an amount16x500 of 5000 for 10.
    for (int i = 12; i >= 1; --i) {
        const aaMiscrec aa = j.aaCharges(i);
        if (aa.desc_len() <= 3) continue;
        const double y = grid.y();
        p.text(Format(aa.qty100() / 100.0, "##.##") + " " + dotLeader(aa.desc(), aa.desc_len(), 42), 175, y, 270, true);
        if (p.showSell()) p.text(p.moneyText(aa.amount16x500() / 500.0, 3), 450, y);
        ++grid.lineNo;
    }
    priced("Design/Layout ...............................", v.designSell);
    for (int i = 0; i <= 2; ++i) priced(v.miscLeader[i], v.miscSell[i]);
    for (int i = 3; i <= 4; ++i)
        if (!v.miscLeader[i].empty()) priced(v.miscLeader[i], v.miscSell[i]);
    if (!v.qtyChargeLeader.empty()) priced(v.qtyChargeLeader, v.qtyChargeSell);
    if (!v.priceAdjustLeader.empty()) priced(v.priceAdjustLeader, v.priceAdjustSell);
    priced("Delivery.....................................", v.deliverySell);
    if (p.showSell()) {
        p.text("------------", 445, grid.y());
        ++grid.lineNo;
        const double y = grid.y();
        p.text("Grand Total ..................", 215, y, 270, true);
        p.text(p.moneyText(j.price(1), 8), 450, y);
    }
    ++grid.lineNo;
    // Just the font goes back to the proportional one; size and bold style stay as they were for
    // the charges.
    p.g.setTextFont(p.app.propFontReg);
    grid.line(" " + cust.instructions1());
    grid.line(" " + cust.instructions2());
    grid.put(" " + j.instructions(), grid.lineX);
}

void lfPrepress(StandGrid& grid, const Prepared& v) {
    JacketPage& p = grid.p;
    const njobRec& j = p.job;
    grid.banner(kPrepressBanner, 10);
    const std::string up = Str(static_cast<std::int64_t>(j.numberUp(1)));
    const bool roll = j.onRollMedia();
    const std::string& units = p.app.sizeUnits;
    if (!roll)
        grid.line(" Layout " + up + " " + j.description() + v.workTurn + " on the " + v.pressWidth + " x " +
                  v.pressLength + " press sheet.");
    else
        grid.line(" Layout " + up + " of the " + j.description() + v.workTurn + " across the " + v.pressWidth + " " +
                  units + " " + " width of the paper roll.");
    const int bleeds = j.bleedsLR(1) + j.bleedsTB(1);
    if (bleeds > 0)
        grid.line(" Layout for " + plain(p.lfBleed(j.printer())) + " " + units + " bleed trim on " +
                  Str(static_cast<std::int64_t>(bleeds)) + " edges of each finished piece.");
    if (roll) {
        // A stored 1 means the finished length is taken out of the roll width, any other value the
        // finished width. For a 24 x 36 piece that decides between 36 and 24.
        const std::string& across = j.outStraight(0) == 1.0f ? v.finishedLength : v.finishedWidth;
        grid.line(" Finished size: " + v.finishedWidth + " x " + v.finishedLength + " Take the " + across +
                  " out of the " + v.pressWidth + " " + up + " times.");
    }
    const int ft = j.fileType();
    if (ft >= 2 && ft <= 9)
        grid.line(" Imageset/rip " + p.fileHandName(ft) + " file");
    else if (ft == 1)
        grid.line(" Scan hardcopy and image/rip");
    const std::string proofs = proofLine(p);
    if (!proofs.empty()) grid.line(proofs);
    platesAndTimes(grid);
}

void lfBindery(StandGrid& grid, const Prepared& v) {
    JacketPage& p = grid.p;
    njobRec& j = p.job;
    grid.banner(kBinderyBanner, 10);
    const std::string up = Str(static_cast<std::int64_t>(j.numberUp(1)));
    if (!j.onRollMedia()) {
        // Either way the rows below read the result from p.out. A forced cut writes its own text
        // and clears the stagger text, which could otherwise still describe an earlier cut.
        if (!j.specialCut(1)) {
            calcParentSheetCut(j.pressLength(1), j.pressGripper(1), j.finishedLength(), j.finishedWidth(), 0,
                               j.bleedsLR(1), j.bleedsTB(1), 0);
        } else {
            p.out.cutInstruction = "Special paper cut has been forced to get " + up + " out.";
            p.out.staggerInstruction.clear();
        }
        grid.line(" " + p.out.cutInstruction);
        if (p.out.staggerInstruction.size() > 4) grid.line(" " + p.out.staggerInstruction);
    } else {
        const std::string& across = j.outStraight(0) == 1.0f ? v.finishedLength : v.finishedWidth;
        grid.line(" Finished size: " + v.finishedWidth + " x " + v.finishedLength + " Take the " + across +
                  " out of the " + v.pressWidth + " paper width " + up + " times.");
        grid.line(rollNeedLine(p));
    }
    if (p.asksStartingNumber()) grid.line(" Number starting with " + Str(j.startingNumber()));
}

void lfPrinting(StandGrid& grid, const Prepared& v) {
    JacketPage& p = grid.p;
    p.boldFace();
    grid.banner(" --------------------------------- LARGE FORMAT PRINTING  --------------------------------", 10);
    for (const std::string& line : lfPrintingLines(p, v.pressWidth, v.pressLength, v.finishedWidth, v.finishedLength))
        grid.line(line);
}

} // namespace

void standjacket(App& app, ui::Graphics& g) {
    JacketPage p(app, g);
    StandGrid grid(p);
    // frame has to come before the sections: the bold face it sets is the one prepress and bindery
    // print in, since neither chooses a face.
    frame(grid, app.custdata);
    Prepared v = prepare(p);
    prepress(grid, v);
    bindery(grid, v);
    const njobRec& j = p.job;
    // The three printing sections exclude one another, and a type L job gets none of them.
    if (j.isJobType('D'))
        digitalPrinting(grid);
    else if (j.isJobType('X'))
        digitalBooklet(grid, v);
    else if (!j.isJobType('L'))
        presswork(grid, v);
    charges(grid, v, app.custdata);
}

void standLFjacket(App& app, ui::Graphics& g) {
    JacketPage p(app, g);
    StandGrid grid(p);
    frame(grid, app.custdata);
    Prepared v = prepare(p);
    lfPrepress(grid, v);
    lfBindery(grid, v);
    if (p.job.isJobType('L')) lfPrinting(grid, v);
    charges(grid, v, app.custdata);
}

} // namespace kb::jacket
