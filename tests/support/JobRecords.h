#pragma once
// The records of one calculation wired into a PricingContext, the job
// starting as a new job starts; and two complete jobs whose every figure the
// engine tests work by hand. Plain C++ so that the benchmarks time the very
// jobs the tests price.

#include <cstdint>

#include "EngineRecords.h"
#include "platform/runtime/NumConvert.h"
#include "records/extraStdsRec.h"

namespace kb::test {

struct JobRecords : EngineRecords {
    PricingContext ctx = context();

    JobRecords() {
        // What a new job starts with.
        job.set_parts(10);
        job.set_numberUp(1, 1);
        job.set_proofKind(0, 1);
        job.set_proofKind(1, 1);
        job.set_proofSize(0, 1);
        job.set_proofSize(1, 1);
        job.set_digDifficulty(1, 1);
        job.set_passes(1, 1);
        job.set_difficultyFactor(1, 1.0f);
    }
    // ctx refers to the records: a copy would price the original's.
    JobRecords(const JobRecords&) = delete;
    JobRecords& operator=(const JobRecords&) = delete;

    // A two-pass sheet-fed job on press 1 from 23 x 35 parent sheets, with
    // folding, proofs, misc lines, AA charges, design, delivery and rush, for a
    // customer with a 5 % discount.
    void loadSampleOffsetJob() {
        prod.set_markup(20.0f);        // f = 1.25
        prod.set_paperMarkup(25.0f);
        prod.set_wasteFirstPass(5.0f);
        prod.set_wasteAddPass(3.0f);
        prod.set_wasteFold(2.0f);
        prod.set_plateMR(0, 10.4);     // 10 make-ready sheets per plate
        prod.set_plateTime(0, 6.0);
        prod.set_plateMat(0, 4.0);
        prod.set_ctpTim(0, 3.0);
        prod.set_ctpMat(0, 7.0);
        prod.set_pplateTime(0, 5.0);
        prod.set_pplateMat(0, 2.0);
        prod.set_prePressRate(60.0);
        prod.set_pressSetup(0, 30.0);
        prod.set_pressWash(0, 15.0);
        prod.set_pressClose(0, 6.0);
        prod.set_pressMat(0, 5.0);
        prod.set_IPH(0, 5000);
        prod.set_pressRate(0, 80.0);
        prod.set_slidePercent(10.0);
        prod.set_slideHr(8.0);
        prod.set_boxRate(20.0);
        prod.set_boxIPH(10000);
        prod.set_boxMat(15.0);
        prod.set_cutRate(40.0);
        prod.set_cutSheetsHr(2000);
        prod.set_inkCost(0, 5.0);
        module->extraStds.set_inkCovPercent(0, 10.0);
        prod.set_brknPak(50.0);
        prod.set_foldSetup(12.0);
        prod.set_foldPlate(6.0);
        prod.set_foldIPH(4000);
        prod.set_foldRate(30.0);
        prod.set_prevTimepf(0, 10.0);
        prod.set_pMin(0, 2.0f);
        prod.set_pMat(0, 0.5);
        dig.set_mountPlate(1, 2500);   // 5 minutes per plate

        job.set_jobType("O");
        job.set_press(1, 1);
        job.set_parts(10);
        job.set_passes(1, 2);
        job.set_parallelFolds(1, 1);
        job.set_numberUp(1, 4);
        job.set_metalPlates(1, 4);
        job.set_closeRegisters(1, 1);
        job.set_nonBlackInks(1, 2);
        job.set_fileType(1);           // hard copy
        job.set_parentWidth(1, 23.0);
        job.set_parentLength(1, 35.0);
        job.set_pressGripper(1, 11.5);
        job.set_pressLength(1, 17.5);  // 4 out of 23 x 35
        job.set_qtyForBracket2(1, 100);
        job.set_bracket1Price(1, money(80.0));
        job.set_bracket2Price(1, money(60.0));
        job.set_finishedWidth(5.5f);
        job.set_finishedLength(8.5f);
        job.set_inkSides(1, "4/4");
        job.set_proofKind(0, 2);
        job.set_proofQty(0, 1);
        // Misc lines: 1 below its minimum, 2 none, 0 by quantity, 3 free text.
        job.set_miscLinePreset(1, 42);
        job.set_miscLineBasis(1, 1);
        job.set_miscLineFirstPrice(1, money(25.0));
        job.set_miscLineAddlPrice(1, money(10.0));
        job.set_miscLineMinimum(1, 3000);
        job.set_miscLinePreset(2, 1);
        job.set_miscLineBasis(2, 1);
        job.set_miscLinePreset(0, 42);
        job.set_miscLineBasis(0, 2);
        job.set_miscLineFirstPrice(0, money(12.0));
        job.set_miscLineAddlPrice(0, money(4.0));
        job.set_miscLineFirstPrice(3, money(50.0));
        job.set_miscLineAddlPrice(3, money(20.0));
        job.set_quantity(1, 1000);
        job.set_quantity(3, 1000);
        job.set_qtyCharge(0, money(7.0));
        job.set_qtyCharge(2, money(9.0));  // the last matching quantity wins
        job.editAaCharge(1, [](aaMiscrec& a) { a.set_amount16x500(6250); });
        job.editAaCharge(2, [](aaMiscrec& a) { a.set_amount16x500(1250); });
        job.set_designCharge(money(20.0));
        job.set_deliveryCharge(money(30.0));
        job.set_rush(10);
        job.set_miscLineFirstPrice(8, money(10.0));
        ctx.customerDiscount = 5;
    }

    // A 1/1 digital job on printer 1, 500 copies from 17 x 22 parent sheets,
    // for a customer with a 10 % discount; the standards hold what every
    // pricing method of printer 1 needs.
    void loadSampleDigitalJob() {
        prod.set_markup(20.0f);  // f = 1.25
        prod.set_cutRate(40.0);
        prod.set_cutSheetsHr(2000);

        dig.set_stdWidth(1, 6000);  // 12 x 18
        dig.set_stdLength(1, 9000);
        dig.set_stdWidth(2, 4250);  // 8.5 x 11
        dig.set_stdLength(2, 5500);
        dig.set_stdPaperPrice(2, 12500);  // 25.00 per 1000, black and white, printer 1, size 2
        dig.set_stdPaperDesc(2, "Laser 80#");
        dig.set_dMarkup(15000);       // 30 %
        dig.set_dPaperMarkup(10000);  // 20 %
        dig.set_cpmBwLetter(1, 50);
        dig.set_cpcDif(1, 50);        // 0.01 per click for difficulty 1
        dig.set_ddf(1, 10000);        // and 20 % slower
        dig.set_priceMethod(1, 1);

        // Copy price grid, black and white: 2 originals in range 2, 250 copies in range 5.
        const std::int16_t originals[5] = {1, 5, 10, 25, 50};
        const std::int16_t copies[11] = {10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000};
        for (int c = 1; c <= 2; ++c) {
            for (int i = 1; i <= 5; ++i) module->cbreak(c, 1, i) = originals[i - 1];
            for (int i = 1; i <= 11; ++i) module->cbreak(c, 2, i) = copies[i - 1];
        }
        module->cpriceB(1, 2, 2, 5, 2, 1) = 2500;  // 0.05 per copy

        // Cost per click and hourly rate of printer 1.
        dig.set_cpcBW(1, 250);
        dig.set_toner(1, 1000);
        dig.set_ripPerPageFile(1, 500);
        dig.set_ripPerJob(1, 2500);
        dig.set_basicSetup(1, 2500);
        dig.set_prodDisc(1, 500);
        dig.set_clickSlide(1, 10000);
        dig.set_bhrHourly(1, 30000);
        dig.set_bhrCpc(1, 50);
        dig.set_slideHr(1, 100);

        job.set_jobType("D");
        job.set_printer(1);
        job.set_inkMode(2);  // 1/1
        job.set_numberUp(1, 2);
        job.set_fileType(2);
        job.set_coverage(1, 1);
        job.set_pressGripper(1, 8.5);
        job.set_pressLength(1, 11.0);
        job.set_parentWidth(1, 17.0);
        job.set_parentLength(1, 22.0);  // 4 out
        job.set_qtyForBracket2(1, 100);
        job.set_bracket1Price(1, money(120.0));  // 30.00 per 1000 press sheets
        job.set_bracket2Price(1, money(90.0));
        job.set_paperDesc(1, "Gloss 100#");
        job.set_quantity(1, 500);
        job.set_deliveryCharge(money(10.0));
        ctx.customerDiscount = 10;
    }

    // A copy job on printer 1 priced by the copy price grid: 500 sets of 10
    // black-and-white one-sided letter originals from 17 x 22 parent sheets
    // (4 out), for a customer with a 10 % discount.
    void loadSampleCopyJob() {
        prod.set_markup(20.0f);  // f = 1.25
        prod.set_cutRate(30.0);
        prod.set_cutSheetsHr(10000);
        dig.set_dMarkup(20000);       // 40 %
        dig.set_dPaperMarkup(10000);  // 20 %
        dig.set_priceMethod(1, 1);
        dig.set_stdWidth(1, 4250);  // 8.5 x 11
        dig.set_stdLength(1, 5500);
        dig.set_stdPaperPrice(myDigRec::paperSlot(1, 1, 1), 4000);  // 8.00 per 1000
        dig.set_stdPaperDesc(myDigRec::paperSlot(1, 1, 1), "Laser 20#");
        const std::int16_t originals[5] = {1, 5, 10, 50, 100};
        const std::int16_t copies[11] = {10, 25, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000};
        for (int c = 1; c <= 2; ++c) {
            for (int i = 1; i <= 5; ++i) module->cbreak(c, 1, i) = originals[i - 1];
            for (int i = 1; i <= 11; ++i) module->cbreak(c, 2, i) = copies[i - 1];
        }
        module->cpriceB(1, 1, 3, 6, 2, 1) = 2500;  // 10 originals, 500 copies, from file: 0.05

        job.set_jobType("X");
        job.set_printer(1);
        job.set_fileType(2);
        job.set_pressGripper(1, 8.5);
        job.set_pressLength(1, 11.0);
        job.set_finishedWidth(8.5f);
        job.set_finishedLength(11.0f);
        job.set_numPapers(1);
        job.set_bw1sOriginals(1, 10);
        job.set_coverage(1, 1);
        job.set_parentWidth(1, 17.0);
        job.set_parentLength(1, 22.0);
        job.set_qtyForBracket2(1, 5000);
        job.set_bracket1Price(1, money(40.0));
        job.set_bracket2Price(1, money(30.0));
        job.set_paperDesc(1, "Offset 60#");
        job.set_quantity(1, 500);
        ctx.customerDiscount = 10;
    }

    // A tabloid booklet on printer 2 priced by cost per click in the old
    // mode: a colour paper and a black-and-white paper, both two-sided,
    // folded, stapled and trimmed online, with a 10 % rush.
    void loadSampleBookletJob() {
        prod.set_markup(20.0f);  // f = 1.25
        prod.set_wasteFold(3.0f);
        dig.set_dMarkup(20000);       // 40 %
        dig.set_dPaperMarkup(15000);  // 30 %
        dig.set_priceMethod(2, 2);
        dig.set_stdWidth(2, 5500);  // 11 x 17
        dig.set_stdLength(2, 8500);
        dig.set_tabloid2Clicks(2, 1);
        dig.set_cpcColor(2, 400);  // 0.08
        dig.set_cpcBW(2, 100);     // 0.02
        dig.set_toner(2 + 6, 500);  // colour 0.01
        dig.set_toner(2, 200);      // black 0.004
        dig.set_basicSetup(2, 5000);     // 10.00
        dig.set_ripPerPageFile(2, 250);  // 0.05
        dig.set_ripPerJob(2, 2500);      // 5.00
        dig.set_prodDisc(2, 500);        // 10 %
        dig.set_clickSlide(2, 10000);
        dig.set_stapleSetup(1, 2500);  // option 1: 5.00 + 0.05 a set
        dig.set_staplePerSet(1, 25);
        dig.set_foldSetup(1500);  // 3.00 + 0.01 a sheet
        dig.set_foldPerSht(50);
        dig.set_trimSetup(1000);  // 2.00 + 0.02 a set
        dig.set_trimPerSet(10);

        job.set_jobType("X");
        job.set_printer(2);
        job.set_fileType(2);
        job.set_pressGripper(1, 11.0);
        job.set_pressLength(1, 17.0);
        job.set_finishedWidth(8.5f);
        job.set_finishedLength(11.0f);
        job.set_parallelFolds(1, 1);
        job.set_numPapers(2);
        job.set_color2sOriginals(1, 2);
        job.set_coverage(1, 3);
        job.set_bw2sOriginals(2, 6);
        job.set_coverage(2, 1);
        job.set_digDifficulty(2, 1);
        for (int i = 1; i <= 2; ++i) {
            job.set_parentWidth(i, 11.0);
            job.set_parentLength(i, 17.0);
            job.set_qtyForBracket2(i, 5000);
        }
        job.set_bracket1Price(1, money(120.0));
        job.set_bracket1Price(2, money(20.0));
        job.set_staple(2);
        job.set_onlineFold(true);
        job.set_onlineTrim(1);
        job.set_rush(10);
        job.set_quantity(1, 100);
    }

    // A large-format job on printer 1, cost based: ten 24 x 36 in posters on
    // a 54 in x 150 ft roll, grommets and delivery.
    void loadSampleRollJob() {
        extraStdsRec& lf = module->extraStds;
        prod.set_lfNewCost(1);
        lf.set_lfPricingMethod(1, 1);
        lf.set_lfMarkup(50);  // F = 2
        lf.set_lfSpeedRate(1, 100.0);
        lf.set_lfPrintCost(1, 0.50);
        lf.set_lfInkCost(extraStdsRec::lfInkIndex(1, 0), 0.20);
        lf.set_lfTrimCost(1, 0.10);
        lf.set_lfSlideDisc(1, 10.0);
        lf.set_lfSlideMaxHours(1, 10.0);
        lf.set_lfFinishBasis(1, 2);  // grommets, per unit
        lf.set_lfFinishSetup(1, 5.0);
        lf.set_lfFinishLabor(1, 0.25);
        lf.set_lfFinishMaterial(1, 0.10);

        job.set_jobType("L");
        job.set_printer(1);
        job.set_rollMedia(true);
        job.set_pressGripper(1, 54.0);
        job.set_pressLength(1, 150.0);
        job.set_bracket1Price(1, money(180.0));
        job.set_finishedWidth(24.0f);
        job.set_finishedLength(36.0f);
        job.set_inkMode(0);
        job.set_lfColor(1, 1);
        job.set_coverage(1, 2);
        job.set_difficultyFactor(1, 1.2f);
        job.set_difficultyFactor(2, 1.0f);
        job.set_miscLinePreset(1, 2);  // finishing preset 1
        job.set_miscLineSetSize(1, 4);  // 4 grommets a piece
        job.set_deliveryCharge(money(25.0));
        job.set_quantity(1, 10);
    }

    static Currency money(double v) { return toCurrency(v); }
    // Standard sizes and money are stored x500, clicks and rates x5000 ...
    static std::int32_t x(double v, std::int64_t scale) { return scaleTo<std::int32_t>(v, scale); }
};

} // namespace kb::test
