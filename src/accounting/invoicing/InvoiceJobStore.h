#pragma once
// The two writes of the invoicing windows to the job files outside a
// posting of an invoice: a deposit or credit memo booked as a new job, and a
// deposit job freed again when its receipt is abandoned. Each writes the
// record file and its index together, as one posting.

#include <cstdint>

namespace kb {

class njobRec;

enum class NewJobSave { Saved, NumberTaken, Failed };

// Stores job as a new job in production under its own number. NumberTaken:
// the job file already holds that number and nothing was written.
NewJobSave saveNewProductionJob(const njobRec& job);
// "Not Saved! Job number N already exists."
void tellNumberTaken(std::int32_t number);

// Frees the job's record and index entry in production (number 0). False
// when no entry carries the number or it could not be written.
bool freeProductionJob(std::int32_t number);

} // namespace kb
