#include <gtest/gtest.h>

#include <memory>

#include "engine/JobPriceRefresh.h"
#include "engine/ParentSheetCut.h"
#include "records/AppState.h"

namespace kb::test {
namespace {

// The routines called by name work on the installed application object and
// report through the installed engine notifier.
class AppWrappers : public ::testing::Test {
protected:
    std::unique_ptr<AppState> app = std::make_unique<AppState>();
    ScopedAppState installed{*app};
    RecordingEngineNotifier failures;
    ScopedEngineNotifier reporting{failures};
};

TEST_F(AppWrappers, CuttingLayoutWritesTheApplicationsRecords) {
    engineOutputs().reset();
    EXPECT_EQ(calcParentSheetCut(12, 19, 3.5, 5, 0, 0, 0, 0), 11);
    EXPECT_EQ(engineOutputs().staggerInstruction, " Use stagger cut to cut 2 additional from offcut.");
    EXPECT_EQ(app->grec.outStraight(0), 0.0f);
}

TEST_F(AppWrappers, RefusedRefreshIsReportedOnceAndStoresZero) {
    app->grec.set_jobType("L");
    app->grec.set_price(1, Currency::fromCents(4200));
    refreshJobPrices();
    ASSERT_EQ(failures.failures.size(), 1u);
    EXPECT_EQ(failures.failures[0].title, "Important");
    EXPECT_EQ(app->grec.price(1), Currency::fromCents(0));
}

TEST_F(AppWrappers, SingleQuantityOfASheetJob) {
    app->grec.set_jobType("O");  // no press: the offset calculation prices nothing
    EXPECT_EQ(calcSheetJobPrice(300), 0.0);
    EXPECT_EQ(app->curQty, 300);
    EXPECT_TRUE(failures.failures.empty());
}

} // namespace
} // namespace kb::test
