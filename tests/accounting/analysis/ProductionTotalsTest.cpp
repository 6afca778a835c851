// Adding one job to the production totals: which kinds count, the stored
// sales beside today's work content, folds, proofs, plates, the
// large-format media amount, booklet programming hours counted once, and a
// machine number outside its table.

#include "accounting/analysis/ProductionTotals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "support/JobRecords.h"

namespace kbtest {
namespace {

using kb::Currency;
using kb::ProductionTotals;
using kb::test::JobRecords;

// Gives sample jobs to gatherData one at a time and checks what each adds to the production
// totals. A JobRecords holds the job, the standards and the context that gatherData works through;
// the call prices the job anew, so hours, clicks and ink are compared with what it leaves in the
// time and output records, which must be read after the call. Sales are compared with the amounts
// stored in the job. The result is false when a money amount does not fit.
Currency money(double v) { return Currency::fromDouble(v); }

// Comparing the bytes with a fresh object covers every field, including any added to the totals
// later.
bool allZero(const ProductionTotals& t) {
    const ProductionTotals zero;
    return std::memcmp(&t, &zero, sizeof t) == 0;
}

TEST(ProductionTotals, MiscCombinedAndMiscStageJobsAddNothing) {
    struct Case {
        // The type letter works in either case, and stage 9 keeps a job out whatever its type,
        // even an unknown one.
        const char* type;
        int stage;
    } cases[] = {{"M", 1}, {"m", 1}, {"C", 1}, {"c", 3}, {"O", 9}, {"D", 9}, {"L", 9}, {"X", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " stage " + std::to_string(c.stage));
        JobRecords r;
        r.loadSampleOffsetJob();
        r.job.set_jobType(c.type);
        r.job.set_status(static_cast<std::int8_t>(c.stage));
        // A real price, so that a job counted by mistake cannot pass as zero.
        r.job.set_price(1, money(500));
        ProductionTotals t;
        kb::gatherData(t, r.ctx, 1000);
        EXPECT_TRUE(allZero(t));
    }
}

TEST(ProductionTotals, OffsetSalesAreAsSoldWhileWorkComesFromTodaysStandards) {
    JobRecords r;
    r.loadSampleOffsetJob();
    r.job.set_status(6);
    r.job.set_price(1, money(1000));     // what the customer paid last year
    r.job.set_paperSell(1, money(123.45));
    r.job.set_directPlates(1, 3);
    ProductionTotals t;
    kb::gatherData(t, r.ctx, 1000);

    EXPECT_EQ(t.jobtotal[1], money(1000));
    EXPECT_EQ(t.numberjobs[1], 1);
    // The stored paper amount, taken before the new pricing rewrote it.
    EXPECT_EQ(t.pprsell[1], money(123.45));
    // The sample offset job makes two impressions from each press sheet.
    EXPECT_EQ(t.impressions[1], 2.0 * r.job.pressSheets(1));
    EXPECT_EQ(t.cameraplates[1], 3) << "file type 1 is camera copy";
    EXPECT_EQ(t.metalplates[1], 4);
    EXPECT_EQ(t.washups[1], 2);
    EXPECT_EQ(t.cregisters[1], 1);
    // The expected ink comes from the same pricing run. The check after it rules out that both
    // sides agree only because nothing was priced.
    EXPECT_EQ(t.offsetInk[1], money(r.out.inkCost));
    EXPECT_GT(t.offsetInk[1], Currency());
    EXPECT_DOUBLE_EQ(t.TotalPlateTime, r.time.slot(10));
    // Cutting is the sum of two time slots; leaving one out would understate the hours.
    EXPECT_DOUBLE_EQ(t.cutime, r.time.slot(0) + r.time.slot(1));
    EXPECT_EQ(t.foldshts, 1000);
    EXPECT_DOUBLE_EQ(t.foldtime, r.time.slot(2));
    EXPECT_EQ(t.typecost, money(20));
    EXPECT_EQ(t.myDelivery, money(30));
    EXPECT_EQ(t.miscprepCharges, money(15)) << "AA lines 12.50 and 2.50";

    // Dearer standards today: more hours, the same sales.
    const double hoursBefore = t.TotalPlateTime;
    // Only the plate standards are raised, so any change in sales would have to come from pricing
    // and not from the job.
    r.prod.set_ctpTim(0, 6.0);
    r.prod.set_plateTime(0, 12.0);
    // The first call priced this same record, so the sold price is set again before the second.
    r.job.set_price(1, money(1000));
    ProductionTotals again;
    kb::gatherData(again, r.ctx, 1000);
    EXPECT_EQ(again.jobtotal[1], money(1000));
    EXPECT_GT(again.TotalPlateTime, hoursBefore);
}

TEST(ProductionTotals, ProofHoursGoByTheFirstProofAndPlatesByFileType) {
    // A first proof of size 1 puts all proof hours under desktop publishing, and size 2 puts them
    // all under offset; they are never split.
    for (int proofSize : {1, 2}) {
        JobRecords r;
        r.loadSampleOffsetJob();
        r.job.set_proofSize(0, static_cast<std::int8_t>(proofSize));
        ProductionTotals t;
        kb::gatherData(t, r.ctx, 1000);
        const double proofs = r.time.slot(11);
        // With no proof hours both totals would be zero and the checks below would pass without
        // showing anything.
        ASSERT_GT(proofs, 0.0);
        EXPECT_DOUBLE_EQ(t.dtpProofTime, proofSize == 1 ? proofs : 0.0);
        EXPECT_DOUBLE_EQ(t.offsetProofTime, proofSize == 1 ? 0.0 : proofs);
    }
    struct Case {
        int fileType;
        bool fromFile;
    } cases[] = {{0, false}, {1, false}, {2, true}, {9, true}, {10, false}};
    // The types sit on both sides of each edge: 2 to 9 count as plates from file, while 1 just
    // below and 10 just above count as camera plates. All 5 plates go to one side.
    for (const Case& c : cases) {
        SCOPED_TRACE("file type " + std::to_string(c.fileType));
        JobRecords r;
        r.loadSampleOffsetJob();
        r.job.set_fileType(static_cast<std::int8_t>(c.fileType));
        r.job.set_directPlates(1, 5);
        ProductionTotals t;
        kb::gatherData(t, r.ctx, 1000);
        EXPECT_EQ(t.fileplates[1], c.fromFile ? 5 : 0);
        EXPECT_EQ(t.cameraplates[1], c.fromFile ? 0 : 5);
    }
}

TEST(ProductionTotals, DigitalJobFoldingOnlineAddsNoFoldFigures) {
    for (bool online : {false, true}) {
        JobRecords r;
        r.loadSampleDigitalJob();
        // One parallel fold gives the job folding to count, so the zero for online folding comes
        // from the online flag.
        r.job.set_parallelFolds(1, 1);
        r.job.set_onlineFold(online);
        r.job.set_price(1, money(88));
        ProductionTotals t;
        kb::gatherData(t, r.ctx, 500);
        EXPECT_EQ(t.numcopyjobs[1], 1);
        EXPECT_EQ(t.copyjobtot[1], money(88));
        EXPECT_EQ(t.numclicks[1], r.out.totalClicks);
        EXPECT_GT(t.numclicks[1], 0);
        // Paper sold on a digital job has two parts, the press paper from this pricing and the
        // job's own paper amount.
        EXPECT_EQ(t.copyPaperSell[1], money(r.out.pressPaperSell + r.job.paperSell(1).toDouble()));
        EXPECT_EQ(t.foldshts, online ? 0 : 500);
        if (online) {
            EXPECT_EQ(t.foldtime, 0.0);
        }
    }
}

TEST(ProductionTotals, BookletProgrammingHoursCountOnce) {
    JobRecords r;
    r.loadSampleBookletJob();
    r.job.set_status(2);
    ProductionTotals t;
    kb::gatherData(t, r.ctx, 100);
    // Adding the hours once for each part of the booklet would give a multiple of this slot.
    EXPECT_DOUBLE_EQ(t.ProgramTime, r.time.slot(5));
    EXPECT_EQ(t.numcopyjobs[2], 1);
    // The booklet's digital part lands on digital machine 2 and brings its own clicks and paper,
    // not the total clicks that a plain digital job is compared with.
    EXPECT_EQ(t.numclicks[2], static_cast<double>(r.out.digClicks));
    EXPECT_EQ(t.copyPaperSell[2], money(r.out.digPaperSell));
}

TEST(ProductionTotals, LargeFormatAddsItsStoredMediaAmount) {
    JobRecords r;
    r.loadSampleRollJob();
    r.job.set_price(1, money(250));
    // A decoy: the media amount is held in slot 6, so 42.5 must come out, and neither 11 nor 53.5.
    r.job.set_paperSell(1, money(11));
    r.job.set_paperSell(6, money(42.5));
    ProductionTotals t;
    kb::gatherData(t, r.ctx, 10);
    EXPECT_EQ(t.LFtotal[1], money(250));
    EXPECT_EQ(t.LFpaperSell[1], money(42.5));
    EXPECT_EQ(t.numberLFjobs[1], 1);
    EXPECT_EQ(t.LFinkSell[1], money(r.out.inkCost));
}

TEST(ProductionTotals, MachineOutsideItsTableAddsToNoMachineAndTheRunGoesOn) {
    struct Case {
        void (JobRecords::*load)();
        const char* type;
        // Presses go up to 12, digital machines to 6 and large-format machines to 10, so each
        // number here is one past the end, and -1 lies below the start.
        int machine;
    } cases[] = {{&JobRecords::loadSampleOffsetJob, "O", 13},
                 {&JobRecords::loadSampleDigitalJob, "D", 7},
                 {&JobRecords::loadSampleRollJob, "L", 11},
                 {&JobRecords::loadSampleOffsetJob, "O", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " machine " + std::to_string(c.machine));
        JobRecords r;
        (r.*c.load)();
        // An offset job keeps its press per quantity, while the other two types share one printer
        // field.
        if (std::string(c.type) == "O") r.job.set_press(1, static_cast<std::int8_t>(c.machine));
        else r.job.set_printer(static_cast<std::int16_t>(c.machine));
        r.job.set_price(1, money(100));
        ProductionTotals t;
        EXPECT_NO_THROW(kb::gatherData(t, r.ctx, r.job.quantity(1)));
        // All three tables are checked for each type, so the sale cannot have slipped into another
        // kind of machine either.
        for (const Currency& v : t.jobtotal) EXPECT_EQ(v, Currency());
        for (const Currency& v : t.copyjobtot) EXPECT_EQ(v, Currency());
        for (const Currency& v : t.LFtotal) EXPECT_EQ(v, Currency());
        // The job's own charges still count.
        EXPECT_EQ(t.typecost, r.job.designCharge());
    }
}

// A damaged amount that would take a money total beyond what money can hold
// is said (false), never wrapped nor raised: that total keeps what it had.
TEST(ProductionTotals, AnAmountTooLargeToAddIsSaidAndItsTotalKeepsWhatItHad) {
    // Money ends near 9.2e14, so 6e14 fits alone but 6e14 + 6e14 = 1.2e15 does not.
    const Currency large = money(6e14);  // two of them do not fit
    struct Case {
        const char* what;
        void (JobRecords::*load)();
        // Each case pairs the job field that gets the large amount with the total that it is added
        // to. The two must belong together, or the sum would never overflow.
        void (*damage)(kb::njobRec&, Currency);
        Currency& (*total)(ProductionTotals&);
    };
    const Case cases[] = {
        {"offset price", &JobRecords::loadSampleOffsetJob, [](kb::njobRec& j, Currency v) { j.set_price(1, v); },
         [](ProductionTotals& t) -> Currency& { return t.jobtotal[1]; }},
        {"offset paper", &JobRecords::loadSampleOffsetJob, [](kb::njobRec& j, Currency v) { j.set_paperSell(1, v); },
         [](ProductionTotals& t) -> Currency& { return t.pprsell[1]; }},
        {"layout and design", &JobRecords::loadSampleOffsetJob,
         [](kb::njobRec& j, Currency v) { j.set_designCharge(v); },
         [](ProductionTotals& t) -> Currency& { return t.typecost; }},
        {"delivery", &JobRecords::loadSampleDigitalJob, [](kb::njobRec& j, Currency v) { j.set_deliveryCharge(v); },
         [](ProductionTotals& t) -> Currency& { return t.myDelivery; }},
        {"digital price", &JobRecords::loadSampleDigitalJob, [](kb::njobRec& j, Currency v) { j.set_price(1, v); },
         [](ProductionTotals& t) -> Currency& { return t.copyjobtot[1]; }},
        {"large-format price", &JobRecords::loadSampleRollJob, [](kb::njobRec& j, Currency v) { j.set_price(1, v); },
         [](ProductionTotals& t) -> Currency& { return t.LFtotal[1]; }},
        {"large-format media", &JobRecords::loadSampleRollJob,
         [](kb::njobRec& j, Currency v) { j.set_paperSell(6, v); },
         [](ProductionTotals& t) -> Currency& { return t.LFpaperSell[1]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JobRecords r;
        (r.*c.load)();
        ProductionTotals t;
        c.total(t) = large;  // what the jobs before it added
        c.damage(r.job, large);
        // Starts as true, so the false checked below can only come from the call itself.
        bool fits = true;
        EXPECT_NO_THROW(fits = kb::gatherData(t, r.ctx, r.job.quantity(1)));
        EXPECT_FALSE(fits);
        // Neither the overflowing sum nor a capped value may be stored; the total stays at exactly
        // 6e14.
        EXPECT_EQ(c.total(t), large);

        // The same amount on its own adds up.
        JobRecords fresh;
        (fresh.*c.load)();
        // Fresh records and zero totals are used because the first job has already been priced.
        // That the call now succeeds shows it is the sum that is refused, not the size of the
        // amount.
        c.damage(fresh.job, large);
        ProductionTotals first;
        EXPECT_TRUE(kb::gatherData(first, fresh.ctx, fresh.job.quantity(1)));
        EXPECT_EQ(c.total(first), large);
    }
}

} // namespace
} // namespace kbtest
