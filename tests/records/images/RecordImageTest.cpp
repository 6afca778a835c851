/*
 * Pins the rateRec image at 112 bytes, room for fourteen 8-byte doubles, with cut leading as
 * big-endian 3F F0, a little-endian round trip, and throws for slots -1 and 14.
 */
#include <gtest/gtest.h>

#include "records/rateRec.h"

namespace kb {
namespace {

TEST(RecordImage, RateRecSlotZeroImagesBigEndian) {
    rateRec r;
    r.set_cut(1.0);
    std::string img = r.StringValue(false);
    ASSERT_EQ(img.size(), 112u);
    const unsigned char expect[8] = {0x3F, 0xF0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(img.data(), expect, 8));
    rateRec back;
    back.setStringValue(true, r.StringValue(true));
    EXPECT_EQ(back, r);
    EXPECT_THROW(r.slot(14), OutOfBoundsException);
    EXPECT_THROW(r.slot(-1), OutOfBoundsException);
    EXPECT_DOUBLE_EQ(r.slot(0), 1.0);
}

} // namespace
} // namespace kb
