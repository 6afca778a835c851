#include "jobs/JobTicketHandOver.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/App.h"
#include "quoting/summary/QuoteActions.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "records/HeldMessages.h"
#include "records/materialRec.h"
#include "records/store/stock/InkFile.h"
#include "records/store/jobs/JobDocuments.h"
#include "records/store/jobs/JobPosting.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperAvailability.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/Posting.h"
#include "records/store/RecordAccess.h"

namespace kb {

namespace {

// Plans the freeing of quote number: the current job, numbered 0, goes over
// the quote's record and index entry, as the direct freeing does. False when
// no quote carries the number.
bool planQuoteFreed(Posting& posting, const njobRec& current, std::int32_t number) {
    njobRec freed = current;
    freed.set_jobNumber(0);
    std::int32_t unused = 0;
    return planJobSave(posting, freed, number, true, JobStore::kQuotes, unused);
}

} // namespace

bool planHandOver(App& app, Posting& posting) {
    const std::int32_t number = app.grec.jobNumber();
    std::vector<std::filesystem::path> files = jobPairFiles(JobStore::kQuotes);
    files.push_back(paperStockFile(app));
    files.push_back(PaperOrders::requirementsFile());
    if (app.grec.isJobType('O')) files.push_back(inkFilePath());
    if (!makePaperOrdersFolder() || !posting.lock(files)) return false;
    RecordAccess planned(posting);
    materialRec work;
    // A damaged job books nothing, and then nothing else of it goes either.
    if (!checkPaperAvailability(app, work, true, planned)) return false;
    addJobInk(app, planned);
    planQuoteFreed(posting, app.grec, number);  // a job never saved as a quote has none
    return true;
}

bool handOverToProduction(App& app) {
    // The paper booking and requirements, the ink entry and the freed quote
    // reach the disk together or not at all: a stop in the middle never
    // leaves stock booked for a job whose quote is still waiting.
    const std::int32_t number = app.grec.jobNumber();
    Posting posting("Job " + std::to_string(number) + " to production");
    // What the files say while the hand-over is planned (the opener naming
    // a busy file) is held: a hand-over that stops is told in one message
    // that carries it, and one that goes on shows it as it came.
    bool planned = false;
    std::string why;
    {
        HeldMessages held;
        planned = planHandOver(app, posting);
        if (planned) held.release();
        else why = held.take();
    }
    if (!planned) {
        // The ticket request stored the job in the jobs file before the
        // hand-over began, and that stays: the estimator is told so, what
        // the hand-over would have written and did not, that the same
        // request finishes it (it finds the job stored with its quote still
        // waiting), and why the files could not be had.
        const std::string ink = app.grec.isJobType('O') ? ", its ink was not added to the ink list" : "";
        ui::MsgBox("Job " + std::to_string(number) + " is stored in the jobs file, but it was not handed over to "
                       "production: its paper was not booked" + ink + " and its quote is still in the quotes "
                       "file. Ask for its job ticket again once the files are free; that finishes the hand-over." +
                       (why.empty() ? "" : " " + why),
                   ui::mb::OK | ui::mb::Caution, "Important");
        return false;
    }
    if (!posting.commit()) return false;  // the posting has said why
    // The job is the head job's record now, numbered 0: a window the
    // follow-ups open (the combined job ticket) belongs to it as it stands.
    app.grec.set_jobNumber(0);
    AppSaveFollowUps next;
    jacketFollowUps(app, next);
    return true;
}

CombinedMove planCombinedMove(App& app, Posting& posting) {
    const std::int32_t c = app.grec.jobNumber();
    std::vector<std::filesystem::path> files = jobPairFiles(JobStore::kJobs);
    for (const auto& f : jobPairFiles(JobStore::kQuotes)) files.push_back(f);
    if (!posting.lock(files)) return CombinedMove::Stopped;  // the user has been told

    std::int32_t savedAsNew = -1;
    if (!planJobSave(posting, app.grec, c, false, JobStore::kJobs, savedAsNew)) {
        if (savedAsNew != 0) return CombinedMove::Stopped;  // the save has said why
        njobRec there;
        if (!JobStore::scanRecords(posting.file(JobStore::pair(JobStore::kJobs).records), there, c) ||
            !there.isJobType('C')) {
            ui::MsgBox("The combined job was not moved to the jobs file: job " + std::to_string(c) +
                           " is already there.",
                       ui::mb::OK | ui::mb::Caution, "Important");
            return CombinedMove::Stopped;
        }
        // An earlier move stored the combined job and stopped before the
        // quote was freed: the move is finished now.
    }
    return planQuoteFreed(posting, app.grec, c) ? CombinedMove::Planned : CombinedMove::QuoteNotFreed;
}

void moveCombinedToProduction(App& app) {
    Posting posting("Combined job " + std::to_string(app.grec.jobNumber()) + " to production");
    const CombinedMove move = planCombinedMove(app, posting);
    if (move == CombinedMove::Stopped) return;
    app.grec.set_jobNumber(0);
    if (!posting.commit()) return;  // told; it is completed at the next start
    if (move == CombinedMove::QuoteNotFreed)
        ui::MsgBox("Error trying to remove combined jacket from the quotes file to the jobs file. ",
                   ui::mb::OK | ui::mb::Caution, "Important");
}

} // namespace kb
