#pragma once
// The production schedule report: every live job of "jobfile", counted and
// totalled, then listed by production stage in due-date order (the press
// stage offset press by offset press, digital printer by digital printer and
// large-format printer by large-format printer), each listed job repriced for
// its main quantity so that its line shows the press time the current
// standards give.
//
// The report is plain text with one carriage return at the end of every line.
// It is built from one read of the job file (the caller holds the file's
// shared lock throughout, so every record is read once and used where it is
// listed) and prices every job in records of its own: the current job, its
// time and cost slots and the working quantities and prices are left exactly
// as they were. Pricing failures are collected, never shown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "platform/runtime/Date.h"

namespace kb {

class AppState;
class DataStream;
class njobRec;

struct ScheduleReport {
    // "Schedule Report of " with the date and time of the run and one blank.
    std::string heading;
    // Everything after the heading, from its line end to the end of the report.
    std::string body;
    std::int32_t inProduction = 0;
    Currency salesPending;
    // Why a listed job could not be priced (its line shows what the pricing left).
    std::vector<std::string> pricingFailures;
};

// The stage headings, stages 1..9 (entry 0 empty).
const std::string& scheduleStageHeading(int stage);

// One job's line of the report, without its line end. pressTime is the
// press-time text of the job's repricing; a misc or combined job shows no ink
// and no press time whatever is given.
std::string scheduleJobLine(const njobRec& job, const std::string& pressTime);

// Builds the report from the open job file (whole records only). yield, when
// given, runs every few hundred records so that pending work goes on. Nothing
// when the file could not be read to its end.
std::optional<ScheduleReport> buildScheduleReport(DataStream& jobfile, AppState& app, const Date& now,
                                                  const std::function<void()>& yield = {});

} // namespace kb
