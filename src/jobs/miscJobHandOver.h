#pragma once
// A misc job handed to production: the job added to the job pair under its
// number (or rewritten there, for the quick invoice), its quote, when it had
// one, freed in the quote pair, and (for Save job and Print PO) its paper
// booked against the stock and entered in the paper requirements. All of it
// reaches the disk together or not at all, as one posting; the current job
// keeps its number.

#include <cstdint>

namespace kb {

class AppState;
class Posting;

enum class JobHandOver {
    Added,         // new in the job file; its quote freed
    Replaced,      // the job file had it and it was rewritten; its quote freed
    AlreadyThere,  // the job file has the number: nothing written
    Failed,        // nothing written; the user has been told why
};

// App.grec into jobfile under its number. With replaceWhenThere a job of the
// same number is rewritten instead of refused; with bookPaper the job's paper
// is booked in the same posting (what the job booked before is taken into
// account, so it is never booked twice). savedAsNew is 1 after Added, 0
// otherwise.
JobHandOver handMiscJobToProduction(AppState& app, bool replaceWhenThere, bool bookPaper = false);

// Its posting: takes the locks and plans the job, the freed quote and the
// booking. Added or Replaced: planned, to be committed; anything else:
// nothing is to be written.
JobHandOver planMiscJobHandOver(AppState& app, bool replaceWhenThere, bool bookPaper, Posting& posting);

} // namespace kb
