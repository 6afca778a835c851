#include "engine/FileHandling.h"

#include "EngineFixture.h"

namespace kb::test {
namespace {

class FileHandling : public EngineTest {
protected:
    void SetUp() override {
        r.prod.set_markup(40.0f);
        r.prod.set_dtpRate(60);
        r.dig.set_fileHandCost(4, 2500);
        r.dig.set_fileHandCost(1, 2500);
        r.dig.set_fileHandCost(10, 2500);
        r.dig.set_progRate(30000);      // 60 per hour
        r.dig.set_dMarkup(12500);       // 25 %
        r.dig.set_varDataPrg(15000);    // 30 minutes
        r.dig.set_numPaperPrg(2500);    // 5 minutes
        r.dig.set_clrModePrg(5000);     // 10 minutes
        r.dig.set_staplePrg(2500);      // 5 minutes
    }
};

TEST_F(FileHandling, ChargedPerFileOfAFileType) {
    setJobType("O");
    r.job.set_fileType(4);
    r.job.set_numFiles(3);
    calcFileHandling(ctx);
    EXPECT_NEAR(r.cost.fileHandle(), 25.0, 1e-9);
    EXPECT_NEAR(r.time.fileHandle(), 0.25, 1e-12);
    EXPECT_EQ(r.cost.dtp(), 0.0);  // sheet-fed: no programming
    for (int type : {1, 10, 0, 11}) {
        r.job.set_fileType(static_cast<std::int8_t>(type));
        r.cost.set_fileHandle(9);
        calcFileHandling(ctx);
        EXPECT_EQ(r.cost.fileHandle(), 0.0);
        EXPECT_EQ(r.time.fileHandle(), 0.0);
    }
}

TEST_F(FileHandling, NoLabourRateChargesWithoutHours) {
    setJobType("L");
    r.job.set_fileType(4);
    r.job.set_numFiles(3);
    r.prod.set_dtpRate(0);
    calcFileHandling(ctx);
    EXPECT_NEAR(r.cost.fileHandle(), 25.0, 1e-9);
    EXPECT_EQ(r.time.fileHandle(), 0.0);
    EXPECT_EQ(r.out.digRunCost, 0.0);
}

TEST_F(FileHandling, VariableDataOfADigitalJob) {
    setJobType("D");
    r.job.set_variableData(1);
    r.out.digRunCost = 10;
    calcFileHandling(ctx);
    EXPECT_DOUBLE_EQ(r.time.dtp(), 0.5);
    EXPECT_DOUBLE_EQ(r.cost.dtp(), 40.0);
    EXPECT_DOUBLE_EQ(r.out.digRunCost, 40.0);
    r.job.set_variableData(0);
    r.time.set_dtp(3);
    r.cost.set_dtp(3);
    calcFileHandling(ctx);
    EXPECT_EQ(r.time.dtp(), 0.0);
    EXPECT_EQ(r.cost.dtp(), 0.0);
    EXPECT_DOUBLE_EQ(r.out.digRunCost, 40.0);
}

TEST_F(FileHandling, AutomaticBookletProgramming) {
    setJobType("X");
    r.job.set_programming(1);
    r.job.set_numPapers(2);
    r.job.set_bw1sOriginals(1, 10);
    r.job.set_color1sOriginals(2, 1);  // a single colour original is no colour mode
    r.job.set_staple(2);
    calcFileHandling(ctx);
    EXPECT_NEAR(r.time.dtp(), 25.0 / 60.0, 1e-12);
    EXPECT_NEAR(r.cost.dtp(), 25.0 / 60.0 * 60 / 0.75, 1e-9);
    EXPECT_NEAR(r.out.digRunCost, 25.0, 1e-9);

    r.job.set_holePunch(1);
    r.job.set_onlineFold(1);
    calcFileHandling(ctx);  // inline folding needs a fold to count
    EXPECT_NEAR(r.time.dtp(), 30.0 / 60.0, 1e-12);
    r.job.set_parallelFolds(1, 1);
    calcFileHandling(ctx);
    EXPECT_NEAR(r.time.dtp(), 35.0 / 60.0, 1e-12);
    r.job.set_onlineFold(0);
    calcFileHandling(ctx);  // offline folding never counts
    EXPECT_NEAR(r.time.dtp(), 30.0 / 60.0, 1e-12);
}

TEST_F(FileHandling, PresetBookletProgramming) {
    setJobType("X");
    r.job.set_programming(3);
    r.job.set_programMinutes(150);
    calcFileHandling(ctx);
    EXPECT_DOUBLE_EQ(r.time.dtp(), 0.25);
    r.job.set_variableData(1);
    calcFileHandling(ctx);
    EXPECT_DOUBLE_EQ(r.time.dtp(), 0.75);
}

// The charges are worked in the order the shop's figures are stored: the
// count times the stored amount or time, then the scale, then the markup
// factor taken straight from the stored markup. Grouped otherwise the last
// digit can differ, and a digital price rounded to the cent can turn on it.
TEST_F(FileHandling, CountsTimesStoredFiguresBeforeTheScale) {
    setJobType("X");
    r.prod.set_markup(0.0f);
    r.job.set_fileType(4);
    r.job.set_numFiles(3);
    r.dig.set_fileHandCost(4, 3);  // 0.006 per file
    r.job.set_programming(1);
    r.job.set_numPapers(3);
    r.dig.set_numPaperPrg(3);  // 0.006 minutes per paper
    calcFileHandling(ctx);
    EXPECT_EQ(r.cost.fileHandle(), 0.018);
    EXPECT_EQ(r.time.dtp(), 0.0003);

    setJobType("D");
    r.job.set_variableData(1);
    r.dig.set_varDataPrg(30000);  // one hour
    r.dig.set_progRate(500);      // 1.00 per hour
    r.dig.set_dMarkup(680);       // 1.36 %
    calcFileHandling(ctx);
    EXPECT_EQ(r.cost.dtp(), 1.0 / (1.0 - 0.0136));
}

TEST_F(FileHandling, MarkupsOfAHundredPercentAreRefused) {
    setJobType("D");
    r.job.set_variableData(1);
    r.dig.set_dMarkup(50000);
    EXPECT_THROW(calcFileHandling(ctx), PricingError);
    r.job.set_variableData(0);
    EXPECT_NO_THROW(calcFileHandling(ctx));  // no programming, nothing to mark up
    r.job.set_fileType(4);
    r.job.set_numFiles(1);
    r.prod.set_markup(100.0f);
    EXPECT_THROW(calcFileHandling(ctx), PricingError);
}

} // namespace
} // namespace kb::test
