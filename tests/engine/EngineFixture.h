#pragma once
// A pricing context over records of its own, so each case starts from zeroed
// records and fresh module state without an application object.

#include <gtest/gtest.h>

#include <string>

#include "support/EngineRecords.h"

namespace kb::test {

class EngineTest : public ::testing::Test {
protected:
    EngineRecords r;
    PricingContext ctx = r.context();

    void setJobType(const std::string& letter) { r.job.set_jobType(letter); }
};

} // namespace kb::test
