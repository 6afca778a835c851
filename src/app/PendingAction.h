#pragma once
// The pending-action dispatch: once a customer (or a saved quote or job) has
// been chosen and loaded, opens the window that pendingAction names, after
// copying into the current job the customer facts that window needs.
// Keywords compare ignoring letter case; "SUMMARY" reprices the job before
// its summary. Functions whose windows are not in this version say so in one
// message.

#include <cstdint>

namespace kb {

class AppState;

void runPendingAction(AppState& app);
// The same on the running application object.
void runPendingAction();

// The job history of the current customer, or " has no job history." when
// the customer has none.
void showJobHistory(AppState& app);

// Opens a saved quote (pending action "QUOTE", "BQUOTE", "QSAVE") or a job in
// production (any other) by its number: loads it and its customer, then runs
// the dispatch as "SUMMARY" ("STATUS" stays "STATUS"). A customer that is not
// on file is said so and the customer finder opens instead: the customer
// picked there becomes the job's, and the finder runs the dispatch.
void viewjj(AppState& app, std::int32_t number);

} // namespace kb
