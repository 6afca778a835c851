#pragma once
// A job recalled from the current customer's history into the current job
// (App.grec), and the price checks of a recall as a new job: the paper
// against the standard paper list (and, for a paper not there, the supplier
// list), a large-format medium against the media list, a large-format job's
// misc and finishing lines against today's names, and the preset misc-charge
// rates against today's presets. Each check asks the user before it changes
// a price and leaves the job's type and number alone. Money is compared
// exactly, as currency. The job history window runs these; they need no
// window of their own.

#include <array>
#include <cstdint>
#include <string>

namespace kb {

class AppState;
class materialRec;
class njobRec;

// The pattern of the sizes in the check messages: whole numbers in metric
// mode, two decimals otherwise.
std::string checkSizePattern(const AppState& app);

// Paper slot s found in a list, s = 1..6.
using PaperFound = std::array<bool, 7>;

void chkPaper(AppState& app);
void chkSupplier(AppState& app, PaperFound& found, int slot, const std::string& sizePattern);
void updatePaper(AppState& app, const materialRec& rec, int slot, std::int32_t position);
void chkLFPaper(AppState& app);
void updateLFPaper(AppState& app, const materialRec& rec);
void checkLFMisc(AppState& app);
void checkMisc(AppState& app);

// The due date of a job recalled at `nowSeconds` into App.grec.
void setTurn(AppState& app, std::int64_t nowSeconds);

// loadHist: App.grec holds the job just found in the customer's history;
// makes it the current job as a new job (new number, due date, resets and
// the checks) or, with editResave, for correction and saving back. False
// when no new job number could be drawn (the user has been told why).
bool loadHist(AppState& app, bool editResave, std::int64_t nowSeconds);

} // namespace kb
