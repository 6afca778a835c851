#pragma once
// A job, the shop's standards and the slots of one calculation, fresh for
// every test, wired into a PricingContext.

#include <gtest/gtest.h>

#include "support/JobRecords.h"

namespace kb::test {

struct JobFixture : ::testing::Test, JobRecords {};

} // namespace kb::test
