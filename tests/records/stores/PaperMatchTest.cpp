// How a job's sheet size is compared with a stored one: less than 0.01 apart
// matches, and a size that is no size (no number, an infinity, either end of
// the stored range) matches nothing instead of stopping the comparison.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "records/store/stock/PaperMatch.h"

namespace kb::test {
namespace {

TEST(PaperMatch, SameSizeTable) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* name;
        double job;
        std::int64_t storedRaw;
        bool same;
    } cases[] = {
        {"job size NaN", nan, 230000, false},
        {"job size NaN against 0", nan, 0, false},
        {"job size NaN of the other sign", -nan, 230000, false},
        {"job size +inf", inf, 230000, false},
        {"job size +inf against the highest", inf, highest, false},
        {"job size -inf", -inf, 230000, false},
        {"job size -inf against the lowest", -inf, lowest, false},
        {"stored size the lowest", 23, lowest, false},
        {"stored size the highest", 23, highest, false},
        {"job size beyond the range", 1e300, highest, false},
        {"job size beyond the range, negative", -1e300, lowest, false},
        {"equal", 23, 230000, true},
        {"0.005 apart", 23.005, 230000, true},
        {"0.0099 apart", 23.0099, 230000, true},
        {"0.01 apart, above", 23.01, 230000, false},
        {"0.01 apart, below", 22.99, 230000, false},
        {"0.02 apart", 23.02, 230000, false},
        {"both 0", 0, 0, true},
        {"negative sizes less apart", -5.005, -50000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sameSize(c.job, Currency::fromRaw(c.storedRaw)), c.same);
    }
}

} // namespace
} // namespace kb::test
