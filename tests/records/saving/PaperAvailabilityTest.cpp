// The paper availability check: the need per job kind, the shortage and
// availability texts, the stock matching rules, and booking a job once.

#include "SavingFixture.h"

#include <limits>

#include "platform/runtime/NumConvert.h"
#include "records/store/stock/PaperAvailability.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/stock/StockPapers.h"

namespace kb::test {
namespace {

// The message and the availability text end each line with a bare carriage return, the last line
// included, so the expected strings need it at the end as well.
const std::string CR = "\r";

// The job is checked straight from app.grec and is not stored first. stockPaper() puts papers in
// the stock file, check() runs the availability check, and slot() and bookedLines() then read the
// files afresh, so the tests see what was written and not what is left in memory.
class PaperCheck : public SavingTest {
protected:
    void SetUp() override {
        SavingTest::SetUp();
        // This word is printed in the shortage message of a large-format roll; the messages for
        // sheets say "sheets" instead.
        app.lengthUnits = "feet";
        app.grec.set_jobNumber(700);
        jobPaper(1, "ST-100", "80lb Gloss Text", 23.0, 35.0);
        app.grec.set_pressSheets(1, 4800);
        app.grec.set_numberOut(1, 4.0f);  // needs 1200 parent sheets
    }
    // The supplier is the same "PM" that stockPaper() writes, so a match turns on stock number,
    // description and size. Press sheets and number out are not set here: a test that adds a
    // second paper has to give it both.
    void jobPaper(int p, const char* stock, const char* desc, double w, double l) {
        app.grec.set_supplierStockNum(p, stock);
        app.grec.set_paperSupplier(p, "PM");
        app.grec.set_paperDesc(p, desc);
        app.grec.set_parentWidth(p, w);
        app.grec.set_parentLength(p, l);
    }
    // A stock paper in slot `slot` of stdstock (or of LFstock).
    void stockPaper(int slot, const char* stock, const char* desc, double w, double l, std::int32_t avail,
                    bool largeFormat = false) {
        materialRec m;
        m.set_stockNum(stock);
        m.set_supplier("PM");
        m.set_desc(desc);
        m.set_parentWidth(toCurrency(w));
        m.set_parentLength(toCurrency(l));
        m.set_sheetsAvail(avail);
        auto s = largeFormat ? openLFMediaFile(true) : openStdPaperFile(true);
        // A failed ASSERT_TRUE leaves only this helper, not the test that called it. Writing to a
        // slot in use replaces its paper, which the tests with several cases rely on.
        ASSERT_TRUE(writeMaterialRec(*s, m, slot));
    }
    materialRec slot(int n, bool largeFormat = false) {
        auto s = largeFormat ? openLFMediaFile(false) : openStdPaperFile(false);
        materialRec m;
        readMaterialRec(*s, m, n);
        return m;
    }
    // Collects the booked sheets of all jobs in file order, without telling the jobs apart. Lines
    // count from 1, and a line with job number 0 is unused and skipped.
    std::vector<std::int32_t> bookedLines() {
        std::vector<std::int32_t> out;
        auto s = openDataStream(false, PaperOrders::requirementsFile());
        for (std::int64_t i = 0; i < PaperOrders::count(*s); ++i) {
            nragRec r;
            readPaperMgmtRec(*s, r, static_cast<std::int32_t>(i));
            for (int k = 1; k <= PaperOrders::kLines; ++k) {
                if (r.lineJobNum(k) != 0) out.push_back(r.lineValue(k));
            }
        }
        return out;
    }
    // Gives the sheets available from the record the check fills in. A result of 0 can mean that
    // no stock paper matched or that the matching paper has run out. Nothing is booked unless
    // recordMode is true.
    std::int32_t check(bool recordMode = false) {
        materialRec rec;
        checkPaperAvailability(app, rec, recordMode);
        return rec.sheetsAvail();
    }
};

struct NeedCase {
    const char* name;
    const char* type;
    bool roll;
    std::int32_t pressSheets;
    double outOrUp;
    std::int32_t need;
};

// Sheet-fed needs round up: 1000 / 3 = 333.3 gives 334. Digital needs add 0.4 and round to the
// nearest, and the case names give the sum: 1000 / 10 + 0.4 = 100.4 gives 100, while 1001 / 10 +
// 0.4 = 100.5 gives 101. A roll counts tenths, so 245 gives 24.5 and then 25. A divisor of 0
// counts as one press sheet a parent sheet.
TEST_F(PaperCheck, NeedByJobKind) {
    const NeedCase cases[] = {
        {"sheet-fed 4 out", "O", false, 1000, 4, 250},
        {"sheet-fed 3 out rounds up", "O", false, 1000, 3, 334},
        {"sheet-fed whole", "C", false, 1200, 4, 300},
        {"digital 100.4 rounds down", "D", false, 1000, 10, 100},
        {"digital 100.5 rounds up", "D", false, 1001, 10, 101},
        {"large-format roll in tenths", "L", true, 245, 1, 25},
        {"large-format sheets 333.7", "L", false, 1000, 3, 334},
        {"large-format sheets 333.6 + 0.4", "L", false, 1001, 3, 334},
        {"not cut yet: one a parent sheet", "O", false, 1000, 0, 1000},
    };
    for (const NeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.grec.set_jobType(c.type);
        app.grec.set_rollMedia(c.roll);
        app.grec.set_pressSheets(1, c.pressSheets);
        app.grec.set_numberOut(1, static_cast<float>(c.outOrUp));
        // Both divisors get the same value, so a case need not say whether its job kind divides by
        // number out or number up.
        app.grec.set_numberUp(1, static_cast<std::int16_t>(c.outOrUp));
        materialRec none;
        EXPECT_EQ(checkSheetsOnHand(app, none, 1), c.need);
    }
}

TEST_F(PaperCheck, EnoughInStock) {
    // Slot 3 makes the search go past the places before it.
    stockPaper(3, "ST-100", "80lb Gloss Text", 23, 35, 5000);
    EXPECT_EQ(check(), 5000);
    EXPECT_EQ(app.paperMessage, "");
    EXPECT_EQ(app.paperAvailText, "Available" + CR + "5000" + CR);
    EXPECT_EQ(slot(3).sheetsAvail(), 5000) << "no stock changes without booking";
    EXPECT_FALSE(std::filesystem::exists(PaperOrders::requirementsFile()));
}

// With 300 on hand and 1200 needed, the stock drops to 0 and the missing 900 go to sheetsRequired.
// The requirement line holds the full 1200, not the shortfall, because later bookings are compared
// with it. Both texts show the 300 that were there before the booking.
TEST_F(PaperCheck, ShortInStockBooksTheShortfall) {
    stockPaper(0, "ST-100", "80lb Gloss Text", 23, 35, 300);
    check(true);
    EXPECT_EQ(app.paperMessage,
              "Job requires 1200 sheets of 80lb Gloss Text and only 300 are available." + CR);
    EXPECT_EQ(app.paperAvailText, "Available" + CR + "300" + CR);
    EXPECT_EQ(slot(0).sheetsAvail(), 0);
    EXPECT_EQ(slot(0).sheetsRequired(), 900);
    EXPECT_EQ(bookedLines(), (std::vector<std::int32_t>{1200}));
}

// Press sheets of a roll are tenths of a length unit, so 2450 is 245 feet. The parent size is 0
// here and the shortage is still reported: the rule that a paper without a parent width shows no
// shortage line does not hold for a roll.
TEST_F(PaperCheck, LargeFormatRollShortIsInLengthUnits) {
    app.grec.set_jobType("L");
    app.grec.set_rollMedia(true);
    jobPaper(1, "", "Vinyl", 0, 0);  // a medium is matched by the roll's width and length
    app.grec.set_pressSheets(1, 2450);
    // The roll's width is looked up from pressGripper and its length from pressLength, which is
    // why they equal the 54 and 150 of the stock record.
    app.grec.set_pressGripper(1, 54.0);
    app.grec.set_pressLength(1, 150.0);
    stockPaper(0, "", "Vinyl", 54, 150, 100, true);
    check();
    EXPECT_EQ(app.paperMessage, "Job requires 245 feet of Vinyl and only 100 are available." + CR);
    EXPECT_EQ(app.paperAvailText, "Available" + CR + "100" + CR);
    stockPaper(0, "", "Vinyl", 54, 150, 1000, true);
    check();
    EXPECT_EQ(app.paperAvailText, "Available" + CR) << "a medium in stock adds no line";
}

TEST_F(PaperCheck, NotStockedGetsAPlaceholderAndChangesNoFile) {
    stockPaper(0, "OTHER", "Bond", 17, 22, 9000);
    const std::string before = fileBytes(data / "stdstock");
    materialRec rec;
    checkPaperAvailability(app, rec, true);
    EXPECT_EQ(rec.desc(), "80lb Gloss Text (not stocked)");
    EXPECT_EQ(rec.descLen(), 15 + 14);
    EXPECT_EQ(rec.sheetsAvail(), 0);
    EXPECT_EQ(rec.parentWidth(), Currency());
    EXPECT_EQ(app.paperMessage,
              "Job requires 1200 sheets of 80lb Gloss Text (not stocked) and only 0 are available." + CR);
    EXPECT_EQ(fileBytes(data / "stdstock"), before);
    EXPECT_EQ(bookedLines(), (std::vector<std::int32_t>{1200})) << "the requirement is recorded all the same";
    // A job paper without a parent-sheet width shows no shortage line.
    app.grec.set_parentWidth(1, 0);
    check();
    EXPECT_EQ(app.paperMessage, "");
}

TEST_F(PaperCheck, MatchingRules) {
    struct Case {
        const char* name;
        const char* stock;
        const char* desc;
        double w, l;
        bool matches;
    } cases[] = {
        {"stock number", "st-100", "Another name", 1, 1, true},
        {"description and size", "", "80LB GLOSS TEXT", 23.005, 35, true},
        {"size off by 0.02", "", "80lb Gloss Text", 23.02, 35, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stockPaper(0, c.stock, c.desc, c.w, c.l, 4321);
        EXPECT_EQ(check(), c.matches ? 4321 : 0);
    }
    // A two-character stock number is matched only by description and size.
    jobPaper(1, "AB", "80lb Gloss Text", 23, 35);
    // The pair shows that the short number plays no part either way: equal numbers do not match
    // when the descriptions differ, and different numbers do not prevent a match on description
    // and size.
    stockPaper(0, "AB", "Something else", 23, 35, 4321);
    EXPECT_EQ(check(), 0);
    stockPaper(0, "XY", "80lb Gloss Text", 23, 35, 4321);
    EXPECT_EQ(check(), 4321);
}

// A stock record whose sheet size is damaged (any 64-bit value may be read
// from the file), or a job size too large to store or no number at all,
// matches no paper by description and size; the check goes on and finds none
// in stock.
TEST_F(PaperCheck, ADamagedSizeMatchesNothing) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        double jobWidth;
        std::int64_t storedWidth;
        bool matches;
    } cases[] = {
        {"lowest stored width", 23, lowest, false},
        {"lowest stored width, job width negative", -23, lowest, false},
        {"stored width one above the lowest", 23, lowest + 1, false},
        {"highest stored width", 23, highest, false},
        {"job width beyond the range against the highest", 1e300, highest, false},
        {"job width beyond the range against the lowest", -1e300, lowest, false},
        {"job width beyond the range against a sound width", 1e300, 230000, false},
        {"job width no number", std::numeric_limits<double>::quiet_NaN(), 230000, false},
        {"job width infinite", std::numeric_limits<double>::infinity(), 230000, false},
        {"job width infinite below", -std::numeric_limits<double>::infinity(), lowest, false},
        {"sound widths", 23, 230000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jobPaper(1, "ST-100", "80lb Gloss Text", c.jobWidth, 35);
        materialRec m;
        // A different stock number leaves the decision to description and size.
        m.set_stockNum("other");
        m.set_supplier("PM");
        m.set_desc("80lb Gloss Text");
        m.set_parentWidth(Currency::fromRaw(c.storedWidth));
        m.set_parentLength(toCurrency(35));
        m.set_sheetsAvail(4321);
        auto stock = openStdPaperFile(true);
        ASSERT_TRUE(writeMaterialRec(*stock, m, 0));
        // The stream is closed first because check() opens the same stock file.
        stock.reset();
        EXPECT_EQ(check(), c.matches ? 4321 : 0);
    }
}

// The job's requirement line is the measure for a later booking: only the need minus that line is
// moved, and the line is then overwritten. Going from 1200 to 1500 takes 300, and from 1500 to
// 1000 returns 500, so the stock reads 3500 and then 4000 while the job still has a single line.
TEST_F(PaperCheck, AJobIsBookedOnceAndOnlyTheDifferenceLater) {
    stockPaper(5, "ST-100", "80lb Gloss Text", 23, 35, 5000);
    check(true);  // the ticket printed
    EXPECT_EQ(slot(5).sheetsAvail(), 3800);
    check(true);  // the ticket printed again, or the job resaved unchanged
    EXPECT_EQ(slot(5).sheetsAvail(), 3800);
    EXPECT_EQ(bookedLines(), (std::vector<std::int32_t>{1200}));

    app.grec.set_pressSheets(1, 6000);  // 1500 now: 300 more
    check(true);
    EXPECT_EQ(slot(5).sheetsAvail(), 3500);
    app.grec.set_pressSheets(1, 4000);  // 1000 now: 500 come back
    check(true);
    EXPECT_EQ(slot(5).sheetsAvail(), 4000);
    EXPECT_EQ(bookedLines(), (std::vector<std::int32_t>{1000}));

    // Another job books its own.
    app.grec.set_jobNumber(701);
    check(true);
    EXPECT_EQ(slot(5).sheetsAvail(), 3000);
    EXPECT_EQ(bookedLines(), (std::vector<std::int32_t>{1000, 1000}));
}

TEST_F(PaperCheck, ADamagedJobBooksNothing) {
    // The job ticket's booking of a large-format job whose press sheet holds
    // no number: the stock keeps its sheets and no requirement is recorded.
    app.grec.set_jobType("L");
    // For large format this field is the width a medium is matched by, so the booking depends on
    // it. The check must come before the first write, or the stock could change without a
    // requirement to go with it.
    app.grec.set_pressGripper(1, std::numeric_limits<double>::quiet_NaN());
    app.grec.set_numberUp(1, 1);
    stockPaper(0, "ST-100", "80lb Gloss Text", 23, 35, 5000, true);
    materialRec rec;
    EXPECT_FALSE(checkPaperAvailability(app, rec, true));
    EXPECT_EQ(notes.messages.back().text,
              "Job 700 holds no number in pressGripper(1) (the record is damaged). Nothing was written.");
    EXPECT_EQ(slot(0, true).sheetsAvail(), 5000);
    EXPECT_FALSE(std::filesystem::exists(PaperOrders::requirementsFile()));
    // Showing the availability (no booking) still works on it.
    EXPECT_TRUE(checkPaperAvailability(app, rec, false));
}

// The first booking empties the stock and leaves 200 required. Dropping from 1200 to 800 returns
// 400 sheets: 200 clear the shortfall and the other 200 become available. Adding all 400 to the
// available sheets would count paper that was never there.
TEST_F(PaperCheck, SheetsGivenBackFirstCancelAShortfall) {
    stockPaper(0, "ST-100", "80lb Gloss Text", 23, 35, 1000);
    check(true);  // 1200 needed: 200 short
    EXPECT_EQ(slot(0).sheetsRequired(), 200);
    app.grec.set_pressSheets(1, 3200);  // 800 now
    check(true);
    EXPECT_EQ(slot(0).sheetsRequired(), 0);
    EXPECT_EQ(slot(0).sheetsAvail(), 200);
}

// Papers 2 and 3 need 400 / 2 = 200 sheets each. The availability text lists the papers in job
// order with their counts before booking, while the message names only the cover, which has 100 of
// its 200. Each paper is booked against its own stock record and gets its own requirement line.
TEST_F(PaperCheck, BookletChecksEachOfItsPapers) {
    app.grec.set_jobType("X");
    app.grec.set_numPapers(3);
    jobPaper(2, "ST-200", "Cover", 20, 26);
    jobPaper(3, "ST-300", "Bond", 17, 22);
    for (int p = 2; p <= 3; ++p) {
        app.grec.set_pressSheets(p, 400);
        app.grec.set_numberOut(p, 2.0f);
    }
    stockPaper(0, "ST-100", "80lb Gloss Text", 23, 35, 5000);
    stockPaper(1, "ST-200", "Cover", 20, 26, 100);
    stockPaper(2, "ST-300", "Bond", 17, 22, 700);
    check(true);
    EXPECT_EQ(app.paperAvailText, "Available" + CR + "5000" + CR + "100" + CR + "700" + CR);
    EXPECT_EQ(app.paperMessage, "Job requires 200 sheets of Cover and only 100 are available." + CR);
    EXPECT_EQ(slot(0).sheetsAvail(), 3800);
    EXPECT_EQ(slot(1).sheetsRequired(), 100);
    EXPECT_EQ(slot(2).sheetsAvail(), 500);
    EXPECT_EQ(bookedLines().size(), 3u);
}

} // namespace
} // namespace kb::test
