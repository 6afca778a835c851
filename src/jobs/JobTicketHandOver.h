#pragma once
// The hand-over of a new job to production once its ticket printed (or the
// user confirmed it): the job's papers booked against the stock and its
// paper requirements recorded, the ink of a sheet-fed job added to the ink
// list, the quote freed; then the summary closes and the main menu or the
// combined job ticket follows.

namespace kb {

class App;

void handOverToProduction(App& app);

// The combined job's move once its ticket printed: stored in the jobs pair
// under the combined quote's number and the quote freed. A combined job that
// an earlier move already stored while its quote is still waiting only has
// the quote freed; any other job under that number stops the move (told).
void moveCombinedToProduction(App& app);

} // namespace kb
