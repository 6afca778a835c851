#pragma once
// A misc job handed to production: the job added to the job pair under its
// number (or rewritten there, for the quick invoice) and its quote, when it
// had one, freed in the quote pair. Both reach the disk together or not at
// all, as one posting; the current job keeps its number.

#include <cstdint>

namespace kb {

class AppState;

enum class JobHandOver {
    Added,         // new in the job file; its quote freed
    Replaced,      // the job file had it and it was rewritten; its quote freed
    AlreadyThere,  // the job file has the number: nothing written
    Failed,        // nothing written; the user has been told why
};

// App.grec into jobfile under its number. With replaceWhenThere a job of the
// same number is rewritten instead of refused. savedAsNew is 1 after Added,
// 0 otherwise.
JobHandOver handMiscJobToProduction(AppState& app, bool replaceWhenThere);

} // namespace kb
