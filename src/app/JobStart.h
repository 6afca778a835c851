#pragma once
// The record side of starting a new quote: the blank defaults of the job
// record and the preparation of the current job for each job kind. Kept apart
// from the main menu window so the rules can be exercised on an application
// state alone; the window adds the number draw, the pending action and the
// customer finder.

#include <cstdint>

namespace kb {

class AppState;
class njobRec;

enum class JobKind { Offset, Digital, Booklet, LargeFormat, Misc };

// The job-record date of a moment given in seconds since 1904: whole seconds,
// held inside the range an unsigned 32-bit date can carry.
std::uint32_t jobDateOf(double secondsSince1904);

// Overwrites app.grec with the state of a new, empty quote (company name,
// customer number, job number and type kept) and copies its quantities 2 to 5
// into qty 2 to 5. `now` is the moment of the reset, used for the due date and
// the dates of the alteration lines.
void blankJobRecord(AppState& app, double now);

// Author's-alteration lines 1 to 12: dated `date`, zero amounts, one blank in
// each text; line 0 and the time texts keep what they held.
void resetAaLines(njobRec& job, std::uint32_t date);

// Prepares app.grec for a new estimate of the kind: keeps the current job when
// the shop keeps fields and the job is already of that kind, otherwise resets
// it (a misc job is always reset), then lays the kind's own defaults over it.
// Draws no number and sets no pending action.
void prepareNewJob(AppState& app, JobKind kind, double now);

// The job type letter of a kind ("O", "D", "X", "L", "M").
char jobTypeLetter(JobKind kind);

} // namespace kb
