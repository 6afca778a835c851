/*
 * Checks how the paper needs of jobs are gathered in the requirements file. writePaperRequirements
 * takes the job held in app.grec, looks for a stored record of the same paper, and either fills a
 * line in it or appends another record. sheetJob loads a standard job into grec, tests alter it
 * before writing, and records() reads the whole file back. Since grec is shared and sheetJob sets
 * just the fields it names, a change to another field lasts into the next write.
 */
#include "StoreFixture.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/PaperOrders.h"

namespace kb::test {
namespace {

class PaperOrdersTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // Job 501 is ready in slot 1, so a test may write without loading a job first.
        sheetJob(501, 1);
    }
    void sheetJob(std::int32_t number, int slot) {
        njobRec& j = app.grec;
        j.set_jobNumber(number);
        j.set_jobType("O");
        j.set_supplierStockNum(slot, "ST-100");
        j.set_paperSupplier(slot, "PM");
        j.set_paperDesc(slot, "80lb Gloss Text");
        j.set_parentWidth(slot, 23.0);
        j.set_parentLength(slot, 35.0);
        j.set_bracket1Price(slot, Currency::fromCents(4500));
        j.set_bracket2Price(slot, Currency::fromCents(4000));
        j.set_qtyForBracket2(slot, 5000);
        j.set_paperKind(slot, 1);
        j.set_pressSheets(slot, 1200);
        // These two go to index 1 whatever the slot. They come back as the line's finished sizes,
        // or as the parent size for a job of type L.
        j.set_pressLength(1, 17.5);
        j.set_pressGripper(1, 11.5);
    }
    std::vector<nragRec> records() {
        std::vector<nragRec> out;
        // The stream closes on return, so its lock does not hold up a write that follows.
        auto s = openDataStream(false, PaperOrders::requirementsFile());
        for (std::int64_t i = 0; i < PaperOrders::count(*s); ++i) {
            nragRec r;
            readPaperMgmtRec(*s, r, static_cast<std::int32_t>(i));
            out.push_back(r);
        }
        return out;
    }
};

TEST_F(PaperOrdersTest, FirstRequirementCreatesTheFolderAndOneRecord) {
    ASSERT_TRUE(writePaperRequirements(app, 600, 1));
    EXPECT_EQ(modeOf(data / "paperOrders"), 0770u);
    ASSERT_EQ(sizeOf(PaperOrders::requirementsFile()), 1960u);
    auto r = records().at(0);
    EXPECT_EQ(r.lineJobNum(1), 501);
    // The value is the amount passed to the call, while the sheets come from the job's press
    // sheets.
    EXPECT_EQ(r.lineValue(1), 600);
    EXPECT_EQ(r.lineSheets(1), 1200);
    EXPECT_EQ(r.lineJobType(1), "O");
    // Raw values count ten-thousandths: 17.5 is stored as 175000.
    EXPECT_EQ(r.lineFinSize1(1), Currency::fromRaw(175000));
    EXPECT_EQ(r.lineFinSize2(1), Currency::fromRaw(115000));
    EXPECT_EQ(r.lineJobNum(0), 0);
    EXPECT_EQ(r.orderQty(), 0);
    EXPECT_EQ(r.stockNum(), "ST-100");
    EXPECT_EQ(r.supplier(), "PM");
    EXPECT_EQ(r.desc(), "80lb Gloss Text");
    EXPECT_EQ(r.parentWidth(), Currency::fromRaw(230000));
    EXPECT_EQ(r.price(1), Currency::fromCents(4000));
    EXPECT_EQ(r.qty(0), 5000);
}

TEST_F(PaperOrdersTest, SameJobKeepsOneLineWithTheLastValues) {
    ASSERT_TRUE(writePaperRequirements(app, 600, 1));
    app.grec.set_pressSheets(1, 1500);
    ASSERT_TRUE(writePaperRequirements(app, 750, 1));
    sheetJob(502, 1);
    ASSERT_TRUE(writePaperRequirements(app, 100, 1));
    auto all = records();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].lineJobNum(1), 501);
    EXPECT_EQ(all[0].lineValue(1), 750);
    EXPECT_EQ(all[0].lineSheets(1), 1500);
    EXPECT_EQ(all[0].lineJobNum(2), 502);
    EXPECT_EQ(all[0].lineJobNum(3), 0);
}

TEST_F(PaperOrdersTest, MatchingByStockNumberOrByDescriptionAndSize) {
    ASSERT_TRUE(writePaperRequirements(app, 600, 1));
    // Another description, same stock number and supplier (letter case aside).
    sheetJob(502, 1);
    app.grec.set_paperDesc(1, "renamed");
    app.grec.set_paperSupplier(1, "pm");
    ASSERT_TRUE(writePaperRequirements(app, 1, 1));
    // A two-character stock number matches by description, supplier and size only.
    sheetJob(503, 1);
    app.grec.set_supplierStockNum(1, "ST");
    // This finds the first record only because the write for job 502 replaced its description; it
    // was created as "80lb Gloss Text".
    app.grec.set_paperDesc(1, "renamed");
    app.grec.set_paperSupplier(1, "PM");
    ASSERT_TRUE(writePaperRequirements(app, 2, 1));
    // Sizes 0.01 apart are another paper.
    sheetJob(504, 1);
    app.grec.set_supplierStockNum(1, "ST");
    app.grec.set_paperDesc(1, "renamed");
    app.grec.set_parentWidth(1, 23.01);
    ASSERT_TRUE(writePaperRequirements(app, 3, 1));
    // Stock numbers count characters, not bytes: "Bé" is two characters, so
    // another size is another paper; accented letters compare without case.
    sheetJob(505, 1);
    app.grec.set_supplierStockNum(1, "Bé");
    app.grec.set_paperDesc(1, "Ivory É");
    ASSERT_TRUE(writePaperRequirements(app, 4, 1));
    sheetJob(506, 1);
    app.grec.set_supplierStockNum(1, "Bé");
    app.grec.set_paperDesc(1, "Ivory é");
    // Taken as three bytes, the stock number would match job 505's record whatever the size, and
    // no fourth record would appear.
    app.grec.set_parentWidth(1, 24.0);
    ASSERT_TRUE(writePaperRequirements(app, 5, 1));
    sheetJob(507, 1);
    app.grec.set_supplierStockNum(1, "XY");
    // sheetJob has put the width back to 23, so this joins job 505's record and not the 24 wide
    // one of job 506.
    app.grec.set_paperDesc(1, "IVORY é");
    ASSERT_TRUE(writePaperRequirements(app, 6, 1));
    auto all = records();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].lineJobNum(2), 502);
    EXPECT_EQ(all[0].lineJobNum(3), 503);
    EXPECT_EQ(all[1].lineJobNum(1), 504);
    EXPECT_EQ(all[2].lineJobNum(1), 505);
    EXPECT_EQ(all[2].lineJobNum(2), 507);
    EXPECT_EQ(all[3].lineJobNum(1), 506);
}

TEST_F(PaperOrdersTest, LargeFormatJobStoresItsRoll) {
    app.grec.set_jobType("L");
    app.grec.set_rollMedia(1);
    ASSERT_TRUE(writePaperRequirements(app, 40, 1));
    auto r = records().at(0);
    // No quantity bracket is kept for a roll: the quantity is 0 and the first price stands in both
    // places.
    EXPECT_EQ(r.qty(0), 0);
    EXPECT_EQ(r.price(0), Currency::fromCents(4500));
    EXPECT_EQ(r.price(1), Currency::fromCents(4500));
    // The parent size comes from the press fields, 11.5 by 17.5, and not from the sheet of 23 by
    // 35.
    EXPECT_EQ(r.parentWidth(), Currency::fromRaw(115000));
    EXPECT_EQ(r.parentLength(), Currency::fromRaw(175000));
    EXPECT_EQ(r.jobFlag(), 1);
}

TEST_F(PaperOrdersTest, FullRecordGetsAFurtherRecord) {
    for (int k = 1; k <= 60; ++k) {
        sheetJob(1000 + k, 1);
        ASSERT_TRUE(writePaperRequirements(app, k, 1));
    }
    ASSERT_EQ(records().size(), 1u);
    // A record holds 60 jobs: number 1000 + k sits on line k, so 1060 has taken the last one.
    EXPECT_EQ(records()[0].lineJobNum(60), 1060);
    std::string full = bytesOf(PaperOrders::requirementsFile());
    sheetJob(2000, 1);
    ASSERT_TRUE(writePaperRequirements(app, 9, 1));
    auto all = records();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].lineJobNum(1), 2000);
    // The first 1960 bytes must be unchanged, so the job that overflowed touched nothing in the
    // full record.
    EXPECT_EQ(bytesOf(PaperOrders::requirementsFile()).substr(0, 1960), full);
}

TEST_F(PaperOrdersTest, OnlyWholeRecordsCount) {
    std::filesystem::create_directory(data / "paperOrders");
    // One byte over one record, and one byte short of two: both round down to a count of 1.
    for (std::size_t length : {1961u, 3919u}) {
        put(PaperOrders::requirementsFile(), std::string(length, '\0'));
        auto s = openDataStream(false, PaperOrders::requirementsFile());
        EXPECT_EQ(PaperOrders::count(*s), 1) << length;
    }
    // A blank record matches no paper, so the job's record is appended over
    // the partial tail rather than behind it.
    ASSERT_TRUE(writePaperRequirements(app, 5, 1));
    // The loop leaves 3919 bytes. Written at 1960, the new record ends at 3920; put behind the
    // tail, it would end at 5879.
    EXPECT_EQ(sizeOf(PaperOrders::requirementsFile()), 2u * 1960);
}

} // namespace
} // namespace kb::test
