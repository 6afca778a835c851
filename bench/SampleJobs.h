#pragma once
// The four sample jobs of the engine tests (sheet-fed, digital, booklet and
// large-format), and standards that price them all, for the benchmarks that
// fill data files with them.

#include "../tests/support/JobRecords.h"

namespace kb::bench {

struct SampleJobs {
    kb::test::JobRecords standards, offset, digital, booklet, roll;
    SampleJobs() {
        standards.loadSampleOffsetJob();
        standards.loadSampleDigitalJob();
        standards.loadSampleBookletJob();
        standards.loadSampleRollJob();
        offset.loadSampleOffsetJob();
        digital.loadSampleDigitalJob();
        booklet.loadSampleBookletJob();
        roll.loadSampleRollJob();
    }
};

} // namespace kb::bench
