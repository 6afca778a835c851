// The texts of the calculation summary, built without the window from the
// shop's worked examples: prices, paper, press sheet, pre-press, press and
// bindery, header, due block, job-cost line and the author's alterations.

#include "quoting/summary/SummaryBlocks.h"

#include "platform/runtime/Date.h"
#include "platform/runtime/LocaleInfo.h"
#include "support/EngineRecords.h"

#include <gtest/gtest.h>

namespace kbtest {
namespace {

using kb::Currency;

// Turns "|" into the carriage returns the labels take, for readable cases.
std::string cr(std::string s) {
    for (char& c : s)
        if (c == '|') c = '\r';
    return s;
}

// The records and context shared by the tests. The context is built once from r, and the tests
// then change r and expect the next call to see it, so r must be declared before ctx and live as
// long. Each test gets a fresh fixture, but cases looped inside one test share it and keep
// whatever an earlier case set.
struct Summary : ::testing::Test {
    kb::LocaleInfo us;
    kb::ScopedLocale locale{us};
    kb::test::EngineRecords r;
    kb::PricingContext ctx = r.context();

    void setType(const char* t) { r.job.set_jobType(t); }
    // The first value goes to element 1, and element 0 is left alone. A shorter list leaves the
    // later elements as they were.
    void prices(std::initializer_list<double> p) {  // price elements 1..6
        int b = 1;
        for (double v : p) r.module->price[b++] = v;
    }
};

// ---- Price block ----

TEST_F(Summary, PriceBlockOffsetJobWholeUnits) {
    setType("O");
    r.job.set_quantity(1, 1000);
    // Parts are held in tenths, so 10 means one part and the quantities carry no "x" suffix.
    r.job.set_parts(10);
    // Quantities 2 to 5 pair with prices 1 to 4, one index lower: quantity 2 is 500 and price 1 is
    // 310, giving "500: $310".
    r.module->qty[2] = 500;
    r.module->qty[3] = 2500;
    r.module->qty[4] = 5000;
    r.module->qty[5] = 10000;
    // Element 6 is the price of the job's own quantity and element 5 that of twice the quantity,
    // hence 1000 at $420 and 2000 at $560.
    prices({310, 655, 1020, 1780, 560, 420});
    ctx.customerDiscount = 5;
    // A stale price, set so that the last check proves the call writes to the job and does not
    // just build text.
    r.job.set_price(1, Currency::fromDouble(99));
    kb::SummaryPrices p = kb::priceBlock(ctx);
    EXPECT_EQ(p.secondary, cr("500: $310   2500: $655|5000: $1020    10000: $1780|"));
    EXPECT_EQ(p.primary, cr("1000: $420   2000: $560|discount=5%  "));
    // Building the block stores element 6 as the job's first price. The raw value counts
    // ten-thousandths, so 420 becomes 4200000.
    EXPECT_EQ(r.job.price(1).raw(), 420 * 10000);
}

// Digital prices keep their cents, and 20 tenths show as "x 2" on both quantities. The rerun mark
// replaces the usual discount wording with a shorter one, and the price 85.40 is still stored in
// the job, as 854000 raw.
TEST_F(Summary, PriceBlockDigitalRerunRushWithCents) {
    setType("D");
    r.job.set_quantity(1, 250);
    r.job.set_parts(20);
    r.job.set_rerun(1);
    r.job.set_rush(10);
    prices({1, 2, 3, 4, 121.15, 85.4});
    kb::SummaryPrices p = kb::priceBlock(ctx);
    EXPECT_EQ(p.primary, cr("250 x 2: $85.40   500 x 2: $121.15|****RERUN**** disc.=0%     rush=10%"));
    EXPECT_EQ(r.job.price(1).raw(), 854000);
}

// The parts suffix is left out for 0 and 10 tenths and shown for 11 as 1.1 and for 25 as 2.5. Type
// X shows 1234.56 with cents, while the other types here round it to 1235. A rush of zero adds
// nothing, and a negative one keeps its sign.
TEST_F(Summary, PriceBlockPartsSuffixAndPatterns) {
    struct Case {
        const char* type;
        std::int32_t parts;
        std::int16_t rush;
        const char* primary;
    } cases[] = {
        {"O", 0, 0, "100: $1235   200: $0|discount=0%  "},
        {"L", 11, 0, "100 x 1.1: $1235   200 x 1.1: $0|discount=0%  "},
        {"X", 25, -5, "100 x 2.5: $1234.56   200 x 2.5: $0.00|discount=0%       rush=-5%"},
        {"C", 10, 0, "100: $1235   200: $0|discount=0%  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        setType(c.type);
        r.job.set_quantity(1, 100);
        r.job.set_parts(c.parts);
        r.job.set_rush(c.rush);
        // Elements 1 to 5 are zero, so the doubled quantity shows a zero price in the pattern of
        // the job type.
        prices({0, 0, 0, 0, 0, 1234.56});
        EXPECT_EQ(kb::priceBlock(ctx).primary, cr(c.primary));
    }
}

// ---- Paper texts ----

TEST_F(Summary, PaperTextSheetFed) {
    setType("O");
    r.job.set_paperDesc(1, "70lb Offset");
    r.job.set_paperSell(1, Currency::fromDouble(84));
    // The markup is taken as a share of the selling price: 84 less 25 percent gives the cost of
    // 63.00. Adding 25 percent to a cost of 63 would give 78.75 instead.
    r.prod.set_paperMarkup(25);
    r.job.set_pressSheets(1, 2000);
    // The required parent sheets are press sheets divided by the number cut from each parent: 2000
    // / 4 = 500.
    r.job.set_numberOut(1, 4);
    r.job.set_metalPlates(1, 2);
    r.job.set_passes(1, 1);
    r.job.set_nonBlackInks(1, 1);
    r.job.set_inkSides(1, "2/0");
    r.job.set_parentWidth(1, 23);
    r.job.set_parentLength(1, 35);
    r.job.set_press(1, 3);
    // The press name comes from list 2, at the row equal to the press number set just above.
    r.module->mitem(2, 3) = "Heidelberg";
    kb::SummaryPaper p = kb::summaryPaperTexts(ctx);
    EXPECT_EQ(p.info, cr("Description|70lb Offset.  Sell $84.00 (Cost $63.00).|Use 2000 pressheets|"
                         "Direct Plates: 0   Metal Plates: 2   Passes: 1|#Color inks: 1   Colors: 2/0.|"));
    EXPECT_EQ(p.size, cr("Size|23 x 35"));
    EXPECT_EQ(p.required, cr("Required|500"));
    EXPECT_EQ(p.pressName, "Heidelberg");
}

// The same paper price reads differently by the price method of the job's printer. The method is
// set at index 2 because the job uses printer 2; method 1 calls the 12.00 an extra charge and
// method 2 calls it the paper sell.
TEST_F(Summary, PaperTextDigitalByPriceMethod) {
    setType("D");
    r.job.set_paperDesc(1, "100lb Gloss");
    r.job.set_paperSell(1, Currency::fromDouble(12));
    r.job.set_inkSides(1, "4/4");
    r.job.set_printer(2);
    r.dig.set_priceMethod(2, 1);
    EXPECT_EQ(kb::summaryPaperTexts(ctx).info,
              cr("Description|100lb Gloss.  |Extra charge for special paper $12.00|4/4.|"));
    r.dig.set_priceMethod(2, 2);
    EXPECT_EQ(kb::summaryPaperTexts(ctx).info, cr("Description|100lb Gloss.  Paper sell $12.00|4/4.|"));
}

TEST_F(Summary, PaperTextLargeFormatRoll) {
    setType("L");
    r.module->lengthUnits = "feet";
    r.module->sizeUnits = "inches";
    r.job.set_rollMedia(1);
    // For a roll this field is a length in tenths, not a sheet count, so 125 reads as 12.5 feet.
    // The gripper field carries the roll width of 54.
    r.job.set_pressSheets(1, 125);
    r.job.set_pressGripper(1, 54);
    r.job.set_paperAmount(1, 60);
    r.job.set_paperDesc(1, "Vinyl");
    r.job.set_inkSides(1, "4 colour");
    r.job.set_printer(1);
    // Stored under printer 1, the printer set on the job. Method 2 puts the paper inside the print
    // price, so no sell or cost is shown.
    r.module->extraStds.set_lfPricingMethod(1, 2);
    r.module->extraStds.set_lfPrinterName(1, "Roland");
    kb::SummaryPaper p = kb::summaryPaperTexts(ctx);
    EXPECT_EQ(p.info, cr("You need 12.5 feet of 54 inches wide Vinyl.|Print and deliver a total of 60.0 Sq. feet."
                         " Paper included in print price.|4 colour|"));
    // A roll has no parent sheet, so the size and required labels are left wholly empty, without
    // even their headings.
    EXPECT_EQ(p.size, "");
    EXPECT_EQ(p.required, "");
    EXPECT_EQ(p.pressName, "Roland");

    // Cost-based pricing shows sell and cost; two-sided work two ink lines.
    r.module->extraStds.set_lfPricingMethod(1, 1);
    r.prod.set_lfNewCost(1);
    // Here sell and cost are both read from the paper prices, in slots 6 and 5, and not worked out
    // from the markup.
    r.job.set_paperSell(6, Currency::fromDouble(40));
    r.job.set_paperSell(5, Currency::fromDouble(30));
    // Ink mode 2 is what adds the second ink line, taken from ink sides 2.
    r.job.set_inkMode(2);
    r.job.set_inkSides(2, "black");
    EXPECT_EQ(kb::summaryPaperTexts(ctx).info,
              cr("You need 12.5 feet of 54 inches wide Vinyl.|Print and deliver a total of 60.0 Sq. feet.|"
                 "  Sell (incl. offcut) $40.00 (Cost $30.00).|4 colour|black|"));
}

// A part sheet counts as a whole one: 1001 / 4 = 250.25 gives 251 and 1000 / 3 gives 334, while
// exact divisions such as 1000 / 8 stay at 125. With nothing cut from a parent the figure is left
// blank, so there is no division by zero.
TEST_F(Summary, SheetsRequiredByJobType) {
    struct Case {
        const char* type;
        std::int32_t sheets;
        float out;
        const char* required;
    } cases[] = {
        {"O", 1001, 4, "Required|251"}, {"O", 1000, 4, "Required|250"}, {"K", 1001, 4, "Required|251"},
        {"D", 1001, 4, "Required|251"}, {"D", 1000, 3, "Required|334"}, {"D", 1000, 8, "Required|125"},
        {"O", 1000, 0, "Required|"},    {"D", 1000, 0, "Required|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.sheets));
        setType(c.type);
        r.job.set_pressSheets(1, c.sheets);
        r.job.set_numberOut(1, c.out);
        EXPECT_EQ(kb::summaryPaperTexts(ctx).required, cr(c.required));
    }
}

// Each paper gets its own size and required line, rounded up separately: 1001 / 4 gives 251 and
// 400 / 2 gives 200. The press sheets are added together, 1001 + 400 = 1401. Two papers keep the
// normal text size and five ask for the small one.
TEST_F(Summary, PaperTextCopyJobListsEachPaper) {
    setType("X");
    r.job.set_numPapers(2);
    r.job.set_pressSheets(1, 1001);
    r.job.set_numberOut(1, 4);
    r.job.set_pressSheets(2, 400);
    r.job.set_numberOut(2, 2);
    r.job.set_parentWidth(1, 12);
    r.job.set_parentLength(1, 18);
    r.job.set_parentWidth(2, 8.5);
    r.job.set_parentLength(2, 11);
    r.job.set_paperDesc(1, "Cover");
    r.job.set_paperDesc(2, "Text");
    r.out.copyJobCopies = 110;
    r.out.copyJobBlankInserts = 2;
    r.dig.set_priceMethod(0, 1);  // on the grid, but no paper amount: plain "Paper sell"
    kb::SummaryPaper p = kb::summaryPaperTexts(ctx);
    EXPECT_EQ(p.size, cr("Size|12 x 18|8.5 x 11|"));
    EXPECT_EQ(p.required, cr("Required|251|200|"));
    EXPECT_EQ(p.info, cr("Description|Cover.|Text.|Use 1401 pressheets for 110 copies (incl. spoilage, proofs) "
                         "and 2 blank inserts.|Paper sell $0.00. "));
    EXPECT_FALSE(p.smallText);
    r.job.set_numPapers(5);
    EXPECT_TRUE(kb::summaryPaperTexts(ctx).smallText);
}

// The full stop and return after the thirtieth character prove the text was cut there; the
// large-format line must hold all forty characters between two returns.
TEST_F(Summary, InkTextCutAfterThirtyOutsideLargeFormat) {
    std::string inks(40, 'k');
    setType("O");
    r.job.set_inkSides(1, inks);
    EXPECT_NE(kb::summaryPaperTexts(ctx).info.find("Colors: " + inks.substr(0, 30) + ".\r"), std::string::npos);
    setType("L");
    EXPECT_NE(kb::summaryPaperTexts(ctx).info.find("\r" + inks + "\r"), std::string::npos);
}

// Press 99, status -3 and printer 40 lie outside their tables, and the texts must then have a
// blank where the name would be instead of failing.
TEST_F(Summary, IndexesOutsideTheirTablesShowNothing) {
    setType("O");
    r.job.set_press(1, 99);
    r.job.set_status(-3);
    EXPECT_EQ(kb::summaryPaperTexts(ctx).pressName, "");
    // The comparison starts at "Status" because the job has no due date set and the date line
    // before it is not under test.
    EXPECT_EQ(kb::dueBlock(ctx, "").substr(kb::dueBlock(ctx, "").find("Status")), cr("Status: |Press: "));
    setType("D");
    r.job.set_printer(40);
    r.job.set_paperSell(1, Currency::fromDouble(5));
    EXPECT_EQ(kb::summaryPaperTexts(ctx).pressName, "");
    setType("L");
    EXPECT_EQ(kb::summaryPaperTexts(ctx).pressName, "");
    // With printer 40 the ink line of a large-format job still falls to the "incl in print"
    // wording, not to an amount.
    EXPECT_NE(kb::pressBinderyBlock(ctx).sell.find("incl in print"), std::string::npos);
}

// ---- Press sheet ----

TEST_F(Summary, PressSheetText) {
    // Type X leaves out the sentence on how many come from each parent. A large-format roll names
    // the finished edge that lies across the roll: the length when the straight value is 1, the
    // width for 0 and also for 0.5. Large-format sheets take their count from the number up, so
    // that case reads 6 and not the 4 in the number out.
    struct Case {
        const char* what;
        const char* type;
        double grip, len;
        float out, fw, fl, straight;
        int roll;
        std::int16_t up;
        const char* text;
    } cases[] = {
        {"sheet-fed", "O", 12.5, 19, 4, 0, 0, 0, 0, 0, "Pressheet 12.5 x 19. Get 4 out of each parent."},
        {"digital", "D", 12, 18, 2, 0, 0, 0, 0, 0, "Pressheet 12 x 18. Get 2 out of each parent."},
        {"booklet", "X", 12, 18, 2, 0, 0, 0, 0, 0, "Pressheet 12 x 18. "},
        {"lf roll", "L", 0, 0, 0, 24, 36, 0, 1, 2,
         "Finished size  24 x 36. Get the 24 edge out of the roll width 2 times."},
        {"lf roll turned", "L", 0, 0, 0, 24, 36, 1, 1, 2,
         "Finished size  24 x 36. Get the 36 edge out of the roll width 2 times."},
        {"lf roll half", "L", 0, 0, 0, 24, 36, 0.5f, 1, 2,
         "Finished size  24 x 36. Get the 24 edge out of the roll width 2 times."},
        {"lf sheets", "L", 0, 0, 4, 8.5f, 11, 0, 0, 6, "Finished size  8.5 x 11. Get 6 out of each parent."},
        {"nothing set", "M", 0, 0, 0, 0, 0, 0, 0, 0, "Pressheet 0 x 0. Get 0 out of each parent."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, so that nothing set for one case carries over to the next.
        kb::njobRec job;
        job.set_jobType(c.type);
        job.set_pressGripper(1, c.grip);
        job.set_pressLength(1, c.len);
        job.set_numberOut(1, c.out);
        job.set_finishedWidth(c.fw);
        job.set_finishedLength(c.fl);
        job.set_outStraight(0, c.straight);
        job.set_rollMedia(c.roll);
        job.set_numberUp(1, c.up);
        EXPECT_EQ(kb::pressSheetText(job), c.text);
    }
}

// ---- Pre-press ----

TEST_F(Summary, PrepressZeroAndDesignHours) {
    setType("O");
    kb::SummaryColumns b = kb::prepressBlock(ctx);
    EXPECT_EQ(b.desc, cr("File handle|Design:|Proofs:|Plate:|Prep Time: "));
    // A time of nothing shows as a space and ":00", without an hour digit.
    EXPECT_EQ(b.sell, cr("$0.00|$0.00|$0.00|$0.00| :00"));

    // The design hours are worked back from the charge: 150 less the 25 percent markup is 112.50,
    // and at a rate of 40 that is 2.8125 hours, shown as 2:49.
    r.job.set_designCharge(Currency::fromDouble(150));
    r.prod.set_markup(25);
    r.prod.set_dtpRate(40);
    EXPECT_EQ(kb::prepressBlock(ctx).sell, cr("$0.00|$150.00|$0.00|$0.00|2:49"));
    // No DTP rate: no design hours, never a crash or a nonsense time.
    r.prod.set_dtpRate(0);
    EXPECT_EQ(kb::prepressBlock(ctx).sell, cr("$0.00|$150.00|$0.00|$0.00| :00"));
}

TEST_F(Summary, PrepressLinesByJobType) {
    // The single plate amount adds plates, strip and negatives: 30 + 4 + 1.5 = 35.50. The dtp cost
    // of 7 appears just in type X, on the Program line. The negative design charge puts its sign
    // before the currency symbol.
    r.cost.set_fileHandle(10);
    r.cost.set_proofs(20);
    r.cost.set_plates(30);
    r.cost.set_strip(4);
    r.cost.set_negs(1.5);
    r.cost.set_dtp(7);
    r.job.set_designCharge(Currency::fromDouble(-5));
    // Every pre-press hour counts, whatever lines show: 4:34 in all.
    r.time.set_fileHandle(1);
    r.time.set_negs(0.5);
    r.time.set_prep8(0.25);
    r.time.set_strip(0.25);
    r.time.set_proofs(1);
    r.time.set_plates(1);
    r.time.set_dtp(34.0 / 60.0);
    struct Case {
        const char* type;
        const char* desc;
        const char* sell;
    } cases[] = {
        {"X", "File handle|Design:|Program:|Proofs:|Prep Time: ", "$10.00|-$5.00|$7.00|$20.00|4:34"},
        {"D", "File handle|Design:|Proofs:|Prep Time: ", "$10.00|-$5.00|$20.00|4:34"},
        {"L", "File handle|Design:| |Prep Time: ", "$10.00|-$5.00| |4:34"},
        {"O", "File handle|Design:|Proofs:|Plate:|Prep Time: ", "$10.00|-$5.00|$20.00|$35.50|4:34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        setType(c.type);
        kb::SummaryColumns b = kb::prepressBlock(ctx);
        EXPECT_EQ(b.desc, cr(c.desc));
        EXPECT_EQ(b.sell, cr(c.sell));
    }
}

// ---- Press and bindery ----

TEST_F(Summary, PressBinderyLinesByJobType) {
    r.cost.set_press(80);
    r.out.inkCost = 12.5;
    r.cost.set_fold(5);
    r.cost.set_cut(3);
    r.cost.set_trim(2);
    r.cost.set_stitch(9);
    r.cost.set_box(1);
    // Press time is 4.5 hours and 4 minutes, or 4:34. Bindery time is fold 2, cut 1.5, trim 0.5
    // and box 34 minutes, which also makes 4:34; the box time counts even for types D and X, which
    // have no Box line.
    r.time.set_press(4.5 + 4.0 / 60.0);
    r.time.set_fold(2);
    r.time.set_cut(1.5);
    r.time.set_trim(0.5);
    r.time.set_box(34.0 / 60.0);
    r.time.set_stitch(7);  // never part of the bindery time
    // Must equal the index given to set_lfPricingMethod in the loop, or the method under test
    // would belong to another printer.
    r.job.set_printer(3);
    struct Case {
        const char* type;
        int method;
        const char* desc;
        const char* sell;
    } cases[] = {
        {"O", 0, "Press:|Ink:|Fold:|Cut:|Box:|Press Time: |Bindery Time: ",
         "$80.00|$12.50|$5.00|$5.00|$1.00|4:34|4:34"},
        {"D", 0, "Press:|Fold:|Stpl/pnch/trm|Cut:|Press Time: |Bindery Time: ",
         "$80.00|$5.00|$9.00|$5.00|4:34|4:34"},
        {"X", 0, "Press:|Fold:|Stpl/pnch/trm|Cut:|Press Time: |Bindery Time: ",
         "$80.00|$5.00|$9.00|$5.00|4:34|4:34"},
        {"L", 1, "Printing:|Ink:|Trim:| |Print Time: ", "$67.50|$12.50|$5.00||4:34"},
        {"L", 2, "Printing:|Ink:|Trim:| |Print Time: ", "$67.50|incl in print|$5.00||4:34"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + std::to_string(c.method));
        setType(c.type);
        r.module->extraStds.set_lfPricingMethod(3, c.method);
        kb::SummaryColumns b = kb::pressBinderyBlock(ctx);
        EXPECT_EQ(b.desc, cr(c.desc));
        EXPECT_EQ(b.sell, cr(c.sell));
    }
}

TEST_F(Summary, PressBinderyZero) {
    setType("O");
    EXPECT_EQ(kb::pressBinderyBlock(ctx).sell, cr("$0.00|$0.00|$0.00|$0.00|$0.00| :00| :00"));
}

// ---- Header, due block, job-cost line ----

TEST_F(Summary, Header) {
    r.job.set_jobNumber(1234);
    r.job.set_description("Business cards");
    r.job.set_poNumber("778");
    r.job.set_customerNumber(1021);
    r.job.set_companyName("Acme Printing");
    EXPECT_EQ(kb::summaryHeader(r.job), cr("job1234 Business cards  PO: 778|1021  Acme Printing"));
    // An empty order number takes its "PO:" label away with it, while the space after the job
    // number stays when the description is empty.
    r.job.set_poNumber("");
    r.job.set_description("");
    EXPECT_EQ(kb::summaryHeader(r.job), cr("job1234 |1021  Acme Printing"));
}

TEST_F(Summary, DueBlock) {
    r.job.set_dueDate(*kb::Date::fromParts(2026, 12, 18).toStored());
    // Must run before the block is built, since the status name is read from list 25, which is
    // blank until this fills it.
    r.module->setDefaultLists();
    r.job.set_status(1);
    EXPECT_EQ(kb::dueBlock(ctx, "Heidelberg"),
              cr("Due: 12/18/2026|Status: " + r.module->mitem(25, 1) + "|Press: Heidelberg"));
}

TEST_F(Summary, JobCostLine) {
    // With job costs switched off and no previous job, the text is one space and not an empty
    // string.
    EXPECT_EQ(kb::jobCostText(ctx, 1), " ");
    r.prod.set_showJobCost(1);
    r.job.set_quantity(2, 1000);
    r.job.set_parts(10);
    // This field is held in hundredths: 123456 stands for 1234.56 and shows as $1235.
    r.job.set_jobCost(Currency::fromDouble(123456));
    // The second argument picks which of the job's quantities is named. Unlike the price block,
    // this line shows the parts even when they come to 1.
    EXPECT_EQ(kb::jobCostText(ctx, 2), cr(" |Job cost for 1000 x 1 is $1235"));
    r.job.set_parts(25);
    EXPECT_EQ(kb::jobCostText(ctx, 2), cr(" |Job cost for 1000 x 2.5 is $1235"));

    r.prod.set_showJobCost(0);
    // With job costs off, a previous job number brings up that job's price instead. Its parts are
    // whole numbers, not tenths, and a single part is left out.
    r.module->prevJobNum = 4711;
    r.module->prevJobPrice = 250;
    r.module->prevJobQty = 5000;
    r.module->prevJobParts = 3;
    EXPECT_EQ(kb::jobCostText(ctx, 1), "Prev Job 4711 was $250 for 5000 x 3");
    r.module->prevJobParts = 1;
    EXPECT_EQ(kb::jobCostText(ctx, 1), "Prev Job 4711 was $250 for 5000");
}

// ---- Misc lines, price adjustment, author's alterations ----

TEST_F(Summary, MiscDescriptionsAndAmountsStayAligned) {
    setType("O");
    // Thirty letters, of which the block keeps the first 26.
    r.job.set_miscLineDesc(0, std::string(30, 'a'));
    r.job.set_miscLineDesc(3, "Shrink wrap");
    r.job.set_qtyChargeDesc("Setup");
    r.out.miscPrice0 = 45.6;
    r.out.qtyChargeNow = 10;
    r.job.set_deliveryCharge(Currency::fromDouble(25));
    kb::SummaryColumns m = kb::miscBlock(ctx);
    // Both columns have seven lines. An empty description still takes its line, so each amount
    // stays beside its own text; the 45.6 on the first line rounds to $46.
    EXPECT_EQ(m.desc, cr(std::string(26, 'a') + "|||Shrink wrap||Setup|Delivery:"));
    EXPECT_EQ(m.sell, cr("$46|$0|$0|$0|$0|$10|$25"));
    setType("L");
    std::string t = kb::miscTimes(ctx);
    // Exactly two returns, and the next check finds both at the end, so the large-format times
    // must finish with two blank lines.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), 2);
    EXPECT_EQ(t.substr(t.size() - 2), "\r\r");
}

TEST_F(Summary, PriceAdjustment) {
    EXPECT_EQ(kb::priceAdjustText(r.job), "0.00");
    r.job.set_miscLineFirstPrice(8, Currency::fromDouble(-25));
    r.job.set_miscLineDesc(8, "Loyal customer");
    EXPECT_EQ(kb::priceAdjustText(r.job), "-25.00");
    EXPECT_EQ(kb::priceAdjustDesc(r.job), "Loyal customer");
}

TEST_F(Summary, AuthorsAlterationRows) {
    std::uint32_t day = *kb::Date::fromParts(2026, 12, 1).toStored();
    // Fills line k through a callback that edits the record in place. The same day and time are
    // used for each line, so the quantity and amount alone tell them apart.
    auto line = [&](int k, std::int32_t qty, std::int32_t amount, const char* desc) {
        r.job.editAaCharge(k, [&](kb::aaMiscrec& l) {
            l.set_qty100(qty);
            l.set_amount16x500(amount);
            l.set_desc(desc);
            l.set_date(day);
            l.set_timeText("0:30");
        });
    };
    line(0, 100, 500, "never shown");
    line(3, 100, 12500, "Text change");
    line(5, 0, 500, "no quantity");
    line(7, 50, -250, "Credit");
    auto rows = kb::aaListRows(r.job);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::array<std::string, 5>{std::to_string(day), "12/01/2026", "0:30", "Text change", "25.00"}));
    EXPECT_EQ(rows[1][3], "Credit");
    EXPECT_EQ(rows[1][4], "-0.50");
}

} // namespace
} // namespace kbtest
