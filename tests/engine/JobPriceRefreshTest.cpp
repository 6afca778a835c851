#include "engine/JobPriceRefresh.h"

#include <functional>
#include <utility>
#include <limits>
#include <vector>

#include "EngineFixture.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/NumConvert.h"

namespace kb::test {
namespace {

class Refresh : public EngineTest {
protected:
    // The half second shows that the stamp drops fractions: 3786912000 + 3600.5 is stored as
    // 3786915600.
    VirtualClock clock{3786912000.0 + 3600.5};
    // Declared after the clock it refers to, so it is built later and destroyed first.
    ScopedClock scopedClock{clock};
    std::vector<std::int32_t> priced;
    JobEntries entries;

    void SetUp() override {
        setJobType("O");
        // Index 0 is unused. The 12345 is a stale sixth quantity that the refresh must replace
        // with twice quantity 1.
        const std::int32_t q[] = {0, 1000, 500, 1000, 2000, 5000, 12345};
        for (int i = 0; i <= 6; ++i) r.job.set_quantity(i, q[i]);
        for (int k = 1; k <= 6; ++k) r.job.set_price(k, Currency::fromCents(100 * k));
        r.job.set_pricedDate(17);
        // Each entry prices at a tenth of a unit per piece and leaves its
        // quantity where the contract says it must.
        auto pricer = [this](PricingContext& c, std::int32_t qty) {
            priced.push_back(qty);
            c.module.curQty = qty;
            c.time.set_press(qty / 100.0);
            return PriceResult::success(qty / 10.0);
        };
        // The same pricer serves all three entries, so the tests using them do not depend on which
        // one the job type selects.
        entries = JobEntries{pricer, pricer, pricer};
    }
};

TEST_F(Refresh, PricesQuantityOneLast) {
    ASSERT_TRUE(refreshJobPrices(ctx, entries));
    // Quantities 2 to 5 come first, then the sixth at 2 x 1000, and quantity 1 closes the run.
    EXPECT_EQ(priced, (std::vector<std::int32_t>{500, 1000, 2000, 5000, 2000, 1000}));
    // The module keeps quantities 2 to 6 under their own numbers but quantity 1 in slot 7; slot 1
    // stays 0.
    const std::int32_t qty[] = {0, 0, 500, 1000, 2000, 5000, 2000, 1000};
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(r.module->qty[i], qty[i]) << "qty " << i;
    EXPECT_EQ(r.job.quantity(6), 2000);
    EXPECT_EQ(r.module->curQty, 1000);
    EXPECT_DOUBLE_EQ(r.time.press(), 10.0);  // the working records describe quantity 1
    // Module prices sit one slot below their quantities: quantity 1, from slot 7, is priced in
    // slot 6, and the doubled quantity in slot 5.
    EXPECT_DOUBLE_EQ(r.module->price[6], 100.0);
    EXPECT_DOUBLE_EQ(r.module->price[5], 200.0);
    EXPECT_EQ(r.job.price(1), Currency::fromCents(10000));  // quantity 1
    EXPECT_EQ(r.job.price(2), Currency::fromCents(5000));
    EXPECT_EQ(r.job.price(5), Currency::fromCents(50000));
    EXPECT_EQ(r.job.price(6), Currency::fromCents(20000));  // twice quantity 1
    EXPECT_EQ(r.job.pricedDate(), 3786915600u);
    EXPECT_TRUE(r.notifier.failures.empty());
}

TEST_F(Refresh, QuantityZeroIsPricedLikeAnyOther) {
    r.job.set_quantity(3, 0);
    ASSERT_TRUE(refreshJobPrices(ctx, entries));
    EXPECT_EQ(priced[1], 0);
    EXPECT_EQ(r.job.price(3), Currency::fromCents(0));
}

TEST_F(Refresh, MiscJobsGetQuantitiesButNoPrices) {
    setJobType("M");
    ASSERT_TRUE(refreshJobPrices(ctx, entries));
    EXPECT_TRUE(priced.empty());
    EXPECT_EQ(r.module->qty[6], 2000);
    EXPECT_EQ(r.job.quantity(6), 2000);
    // Still the 1.00 from SetUp, so a misc job's stored prices are left alone rather than cleared,
    // although the date is stamped.
    EXPECT_EQ(r.job.price(1), Currency::fromCents(100));
    EXPECT_EQ(r.job.pricedDate(), 3786915600u);
}

TEST_F(Refresh, DispatchByJobType) {
    std::string used;
    auto tagged = [&used](const char* tag) {
        return [&used, tag](PricingContext&, std::int32_t) {
            used += tag;
            return PriceResult::success(1.0);
        };
    };
    JobEntries e{tagged("S"), tagged("X"), tagged("L")};
    // Only "X" and "L" have entries of their own here; the other types, even an empty one, fall to
    // the first entry. Six letters are expected because each type prices six quantities.
    for (const char* type : {"O", "D", "C", "", "X", "L"}) {
        used.clear();
        setJobType(type);
        ASSERT_TRUE(refreshJobPrices(ctx, e)) << type;
        const char* expected = std::string(type) == "X" ? "XXXXXX" : std::string(type) == "L" ? "LLLLLL" : "SSSSSS";
        EXPECT_EQ(used, expected) << "type '" << type << "'";
    }
}

struct FailureCase {
    const char* name;
    // Stands in for a pricing entry: it may return a failure, throw, or report success with an
    // unusable price, and the refresh must treat these alike.
    std::function<PriceResult(std::int32_t)> outcome;
    const char* message;  // nullptr: only checked not empty
};

TEST_F(Refresh, AFailedQuantityStoresZeroAndTheOthersArePriced) {
    // Quantity 3 and twice quantity 1 are both 2000 and both fail: every
    // other quantity is still priced, the failures store 0 and the refresh
    // reports once.
    const FailureCase cases[] = {
        {"entry refuses",
         [](std::int32_t q) {
             return q == 2000 ? PriceResult::failed("The sheet is larger than any standard size!", "Important")
                              : PriceResult::success(q / 10.0);
         },
         "The sheet is larger than any standard size!"},
        {"pricing error",
         [](std::int32_t q) -> PriceResult {
             if (q == 2000) throw PricingError("no folder speed");
             return PriceResult::success(q / 10.0);
         },
         "no folder speed"},
        {"not a number",
         [](std::int32_t q) -> PriceResult {
             if (q == 2000) throw NotANumberError("nan");
             return PriceResult::success(q / 10.0);
         },
         nullptr},
        {"out of bounds",
         [](std::int32_t q) -> PriceResult {
             if (q == 2000) throw OutOfBoundsException("index 13");
             return PriceResult::success(q / 10.0);
         },
         nullptr},
        {"infinite price",
         [](std::int32_t q) {
             // The result is flagged as a success, so the refresh has to test the price itself and
             // not just the flag.
             return PriceResult::success(q == 2000 ? std::numeric_limits<double>::infinity() : q / 10.0);
         },
         nullptr},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New records per case keep one case's prices and reports from reaching the next; the
        // fixture's own records are not used here.
        EngineRecords fresh;
        PricingContext fctx = fresh.context();
        const std::int32_t q[] = {0, 1000, 500, 2000, 3000, 4000};
        for (int i = 1; i <= 5; ++i) fresh.job.set_quantity(i, q[i]);
        for (int k = 1; k <= 6; ++k) fresh.job.set_price(k, Currency::fromCents(100 * k));
        fresh.job.set_pricedDate(17);
        // A leftover price in the slot of quantity 3, which fails. It must become 0, or the old
        // amount would pass for a current one.
        fresh.module->price[2] = 42.0;
        int calls = 0;
        auto pricer = [&](PricingContext&, std::int32_t qty) {
            ++calls;
            return c.outcome(qty);
        };
        EXPECT_FALSE(refreshJobPrices(fctx, JobEntries{pricer, pricer, pricer}));
        // Six calls prove that the first failure, at quantity 3, does not stop the run.
        EXPECT_EQ(calls, 6);
        // Must be an ASSERT, because the lines below index the first report and would read past an
        // empty list.
        ASSERT_EQ(fresh.notifier.failures.size(), 1u);
        if (c.message) {
            EXPECT_EQ(fresh.notifier.failures[0].text, c.message);
        }
        EXPECT_FALSE(fresh.notifier.failures[0].text.empty());
        EXPECT_EQ(fresh.job.price(1), Currency::fromCents(10000));
        EXPECT_EQ(fresh.job.price(2), Currency::fromCents(5000));
        EXPECT_EQ(fresh.job.price(3), Currency::fromCents(0));
        EXPECT_EQ(fresh.job.price(4), Currency::fromCents(30000));
        EXPECT_EQ(fresh.job.price(5), Currency::fromCents(40000));
        EXPECT_EQ(fresh.job.price(6), Currency::fromCents(0));
        EXPECT_EQ(fresh.module->price[2], 0.0);
        EXPECT_EQ(fresh.job.pricedDate(), 3786915600u);
    }
}

TEST_F(Refresh, CopyAndLargeFormatJobsWithoutPrinterStoreZeroWithOneReport) {
    // The program's own entries price these jobs; one without a printer
    // fails every quantity and says so once.
    const std::pair<const char*, const char*> types[] = {{"X", "digital printer 0"}, {"L", "large-format printer 0"}};
    for (const auto& [type, words] : types) {
        SCOPED_TRACE(type);
        // The records are shared by both types, so the first type's report is removed before
        // counting again.
        r.notifier.failures.clear();
        setJobType(type);
        // Called without entries, which brings in the program's own pricing.
        EXPECT_FALSE(refreshJobPrices(ctx));
        ASSERT_EQ(r.notifier.failures.size(), 1u);
        EXPECT_NE(r.notifier.failures[0].text.find(words), std::string::npos) << r.notifier.failures[0].text;
        for (int k = 1; k <= 6; ++k) EXPECT_EQ(r.job.price(k), Currency::fromCents(0)) << k;
        EXPECT_EQ(r.job.pricedDate(), 3786915600u);
    }
}

TEST_F(Refresh, QuantityTooLargeToDoubleStoresZeroForTheSixth) {
    r.job.set_quantity(1, 1'500'000'000);
    EXPECT_FALSE(refreshJobPrices(ctx, entries));
    // Doubling 1,500,000,000 gives 3,000,000,000, above the 32-bit limit of 2,147,483,647. The
    // sixth quantity is therefore never passed to an entry, and quantity 1 itself is still priced.
    EXPECT_EQ(priced, (std::vector<std::int32_t>{500, 1000, 2000, 5000, 1'500'000'000}));
    EXPECT_EQ(r.job.quantity(6), 0);
    EXPECT_EQ(r.job.price(6), Currency::fromCents(0));
    EXPECT_EQ(r.job.price(1), toCurrency(150'000'000.0));
    EXPECT_EQ(r.job.price(2), Currency::fromCents(5000));
    ASSERT_EQ(r.notifier.failures.size(), 1u);
    EXPECT_NE(r.notifier.failures[0].text.find("too large"), std::string::npos);
}

TEST_F(Refresh, SheetJobWithoutAPressGoesThroughTheOffsetEntry) {
    // The offset calculation prices a job without a press as nothing; the
    // dispatch reaches it for every type but "D".
    r.job.set_press(1, 0);
    // Starts at a different value to show that the entry sets the current quantity even when there
    // is nothing to price.
    r.module->curQty = 1;
    PriceResult p = calcSheetJobPrice(ctx, 750);
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.price, 0.0);
    EXPECT_EQ(r.module->curQty, 750);
}

} // namespace
} // namespace kb::test
