#pragma once
// The hand-over of a new job to production once its ticket printed (or the
// user confirmed it): the job's papers booked against the stock and its
// paper requirements recorded, the ink of a sheet-fed job added to the ink
// list, the quote freed; then the summary closes and the main menu or the
// combined job ticket follows.

namespace kb {

class App;
class Posting;

// Called once the ticket request has stored the job in the jobs pair. False
// when the job was not handed over (the user has been told what is stored
// and how to finish): nothing follows then, and the summary stays as it was.
bool handOverToProduction(App& app);
// Its posting: takes the locks and plans the booking, the ink entry and the
// freed quote. False when nothing can be written (the user has been told).
bool planHandOver(App& app, Posting& posting);

// The combined job's move once its ticket printed: stored in the jobs pair
// under the combined quote's number and the quote freed. A combined job that
// an earlier move already stored while its quote is still waiting only has
// the quote freed; any other job under that number stops the move (told).
void moveCombinedToProduction(App& app);
// Its posting: takes the locks and plans the move. Stopped: nothing is to be
// written (the user has been told why); QuoteNotFreed: no quote carries the
// number, only the job is stored.
enum class CombinedMove { Stopped, Planned, QuoteNotFreed };
CombinedMove planCombinedMove(App& app, Posting& posting);

} // namespace kb
