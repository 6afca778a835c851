/*
 * Checks the pricing of film and stripping for offset plates, and the size class of the press
 * sheet. calcPrepress multiplies press length by gripper, maps the area to a class, and for offset
 * jobs fills hours and charges from the plate count, the file type and the rates of the job's
 * press; it returns the class. The results stay in the time and cost records, so several tests
 * seed old figures there to see them cleared.
 */
#include "engine/offset/Imagesetting.h"
#include "engine/Prepress.h"

#include <cmath>

#include "EngineFixture.h"

namespace kb::test {
namespace {

class Prepress : public EngineTest {
protected:
    // Four plates at 15 minutes make one film hour before the size factor. The markup is a share
    // of the selling price, so 20 means dividing by 0.8, which is times 1.25.
    void SetUp() override {
        setJobType("O");
        r.job.set_press(1, 2);
        r.job.set_metalPlates(1, 4);
        r.prod.set_markup(20.0f);
        r.prod.set_negMinutes(15);
        r.prod.set_negMaterial(2.50);
        r.prod.set_prePressRate(60);
        r.prod.set_stripTime(1, 20);
        r.prod.set_stripMat(1, 3.00);
    }
    void sheet(double length, double grip) {
        r.job.set_pressLength(1, length);
        r.job.set_pressGripper(1, grip);
    }
};

// 19 x 25 is 475 square inches, class 4. Film takes 1 hour x 2 = 2 hours: (2 x 60 + 4 plates x 4
// pages x 2.50) x 1.25 = 200. Stripping takes 4 x 20 = 80 minutes: (80 + 4 x 3.00) x 1.25 = 115.
TEST_F(Prepress, HardCopyFilmAndStrippingWorkedExample) {
    r.job.set_fileType(1);
    sheet(19, 25);
    r.time.set_prep8(5);
    r.cost.set_prep8(5);
    EXPECT_EQ(calcPrepress(ctx), 4);
    EXPECT_DOUBLE_EQ(r.time.negs(), 2.0);
    EXPECT_DOUBLE_EQ(r.cost.negs(), 200.0);
    EXPECT_NEAR(r.time.strip(), 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(r.cost.strip(), 115.0, 1e-9);
    EXPECT_EQ(r.time.prep8(), 0.0);
    EXPECT_EQ(r.cost.prep8(), 0.0);
}

struct ClassCase {
    const char* name;
    std::int32_t unitMode;
    double length, grip;
    int sizeClass;
    double filmHours;  // hard copy, 4 plates at 15 minutes: 1 hour times the time factor
    double filmPages;  // pages of film material per negative
};

// An area equal to a bound belongs to the class that starts there, but at the lowest bound the
// film row has not moved yet: 187 square inches is class 2 with 4 hours and 1 page, 187.17 is
// class 2 with 1 hour and 2 pages.
const ClassCase kClasses[] = {
    {"11x17 on the lowest bound", 0, 17, 11, 2, 4.0, 1},
    {"just above the lowest bound", 0, 17, 11.01, 2, 1.0, 2},
    {"3 pages", 0, 280.5, 1, 3, 2.0, 3},
    {"6 pages", 0, 561, 1, 6, 3.0, 6},
    {"748 square inches", 0, 748, 1, 8, 4.0, 8},
    {"no sheet", 0, 0, 0, 1, 4.0, 1},
    {"metric 4 pages", 2, 249480, 1, 4, 2.0, 4},
    {"unit mode 15 metric", 15, 249480, 1, 4, 2.0, 4},
    {"unit mode 108 metric", 108, 124740, 1, 2, 4.0, 1},
};

TEST(PrepressClasses, SizeClassAndFilmRows) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.name);
        EngineRecords r;
        PricingContext ctx = r.context();
        r.job.set_jobType("O");
        r.job.set_press(1, 1);
        r.job.set_fileType(1);
        r.job.set_metalPlates(1, 4);
        r.prod.set_negMinutes(15);
        r.prod.set_negMaterial(1.0);
        r.module->unitMode = c.unitMode;
        r.job.set_pressLength(1, c.length);
        r.job.set_pressGripper(1, c.grip);
        EXPECT_EQ(calcPrepress(ctx), c.sizeClass);
        EXPECT_DOUBLE_EQ(r.time.negs(), c.filmHours);
        EXPECT_DOUBLE_EQ(r.cost.negs(), c.filmPages * 4);  // no labour rate, markup 0
    }
}

TEST_F(Prepress, DigitalJobsOnlyGetTheSizeClass) {
    for (const char* type : {"D", "X"}) {
        SCOPED_TRACE(type);
        setJobType(type);
        r.job.set_fileType(1);
        r.job.set_press(1, 0);  // digital jobs carry no offset press
        sheet(12, 24);  // 288 sq in
        for (int s = 7; s <= 9; ++s) {
            r.time.set_slot(s, 3.0);
            r.cost.set_slot(s, 3.0);
        }
        EXPECT_EQ(calcPrepress(ctx), 3);
        for (int s = 7; s <= 9; ++s) {
            EXPECT_EQ(r.time.slot(s), 3.0);
            EXPECT_EQ(r.cost.slot(s), 3.0);
        }
    }
}

TEST_F(Prepress, FurnishedFilmStillStripped) {
    r.job.set_fileType(10);
    sheet(19, 25);
    r.time.set_negs(9);
    r.cost.set_negs(9);
    calcPrepress(ctx);
    EXPECT_EQ(r.time.negs(), 0.0);
    EXPECT_EQ(r.cost.negs(), 0.0);
    EXPECT_NEAR(r.cost.strip(), 115.0, 1e-9);
}

TEST_F(Prepress, UnknownFileTypeChargesNoFilm) {
    r.job.set_fileType(0);
    sheet(19, 25);
    r.time.set_negs(9);
    r.cost.set_negs(9);
    calcPrepress(ctx);
    EXPECT_EQ(r.time.negs(), 0.0);
    EXPECT_EQ(r.cost.negs(), 0.0);
}

TEST_F(Prepress, NoPlatesNoFilmNoStripping) {
    r.job.set_fileType(1);
    r.job.set_metalPlates(1, 0);
    sheet(19, 25);
    calcPrepress(ctx);
    EXPECT_EQ(r.time.negs(), 0.0);
    EXPECT_EQ(r.cost.negs(), 0.0);
    EXPECT_EQ(r.time.strip(), 0.0);
    EXPECT_EQ(r.cost.strip(), 0.0);
}

// Class 3 needs 3 imagesets x 4 plates = 12. In house that is 5 + 12 x 2 = 29 minutes, and 29.00 +
// 12 x 1.50 = 47.00 before markup. Setting 1 charges 12 x 12.00 = 144.00 as it is and books no
// time.
TEST_F(Prepress, ImagesetFilesMarkedUpOnlyInHouse) {
    r.job.set_fileType(4);
    sheet(15, 20);  // 300 sq in: 3 imagesets per negative
    r.prod.set_fileMin(5);
    r.prod.set_dtpPageMin(2);
    r.prod.set_dtpPageMat(1.5f);
    r.prod.set_dtpRate(60);
    r.prod.set_imagesetPrice(12);
    r.prod.set_whichImageset(2);
    calcPrepress(ctx);
    EXPECT_NEAR(r.time.negs(), 29.0 / 60.0, 1e-12);
    EXPECT_NEAR(r.cost.negs(), 47.0 * 1.25, 1e-9);
    r.prod.set_whichImageset(0);
    calcPrepress(ctx);
    EXPECT_NEAR(r.cost.negs(), 47.0 * 1.25, 1e-9);
    r.prod.set_whichImageset(1);
    calcPrepress(ctx);
    EXPECT_EQ(r.time.negs(), 0.0);
    EXPECT_NEAR(r.cost.negs(), 144.0, 1e-9);
}

TEST_F(Prepress, StrippingRatesOfTheJobsPress) {
    r.job.set_fileType(10);
    r.job.set_press(1, 3);
    r.prod.set_markup(0);
    // Strip rates sit one slot below the press number, so press 3 uses slot 2 and not the 20
    // minutes that SetUp put in slot 1 for press 2.
    r.prod.set_stripTime(2, 30);
    r.prod.set_stripMat(2, 1.0);
    calcPrepress(ctx);
    EXPECT_DOUBLE_EQ(r.time.strip(), 2.0);
    EXPECT_DOUBLE_EQ(r.cost.strip(), 2.0 * 60 + 4.0);
}

TEST_F(Prepress, RefusesWhatWouldPriceNonsense) {
    r.job.set_fileType(1);
    r.job.set_press(1, 13);
    EXPECT_THROW(calcPrepress(ctx), PricingError);
    r.job.set_press(1, 0);
    EXPECT_THROW(calcPrepress(ctx), PricingError);
    // A valid press again, so that the markup alone causes the refusal: at 100 percent the divisor
    // 1 - 1.00 is zero.
    r.job.set_press(1, 1);
    r.prod.set_markup(100.0f);
    EXPECT_THROW(calcPrepress(ctx), PricingError);
}

TEST(ImagesettingTest, FactorsAndPlates) {
    EngineRecords r;
    PricingContext ctx = r.context();
    const SizeClassBounds inch = {0, 187, 280.5, 374, 561, 748};
    EXPECT_EQ(sizeClassOf(187, inch), 2);
    EXPECT_EQ(sizeClassOf(748, inch), 8);
    EXPECT_EQ(sizeClassOf(0, inch), 1);
    // NaN compares false with every bound and lands in the largest class.
    EXPECT_EQ(sizeClassOf(std::nan(""), inch), 8);

    r.prod.set_fileMin(6);
    r.prod.set_dtpRate(50);
    r.job.set_metalPlates(1, 3);
    calcImagesetting(ctx, 100, inch);
    EXPECT_DOUBLE_EQ(r.time.negs(), 0.1);  // pages cost nothing: just opening the file
    EXPECT_DOUBLE_EQ(r.cost.negs(), 5.0);
    // No plates and a negative count must both clear the 0.1 hours and 5.00 left by the call
    // above.
    for (int plates : {0, -2}) {
        r.job.set_metalPlates(1, static_cast<std::int16_t>(plates));
        calcImagesetting(ctx, 100, inch);
        EXPECT_EQ(r.time.negs(), 0.0);
        EXPECT_EQ(r.cost.negs(), 0.0);
    }
}

} // namespace
} // namespace kb::test
