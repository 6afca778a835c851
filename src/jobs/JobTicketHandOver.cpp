#include "jobs/JobTicketHandOver.h"

#include "app/App.h"
#include "app/QuoteActions.h"
#include "platform/ui/Dialogs.h"
#include "records/store/InkFile.h"
#include "records/store/JobStore.h"

namespace kb {

void handOverToProduction(App& app) {
    jacketfiles();
    updateInkandQuotefile(app);
}

void moveCombinedToProduction(App& app) {
    const std::int32_t c = app.grec.jobNumber();
    std::int32_t savedAsNew = -1;
    if (!JobStore::save(app.grec, c, false, JobStore::kJobs, savedAsNew)) {
        if (savedAsNew != 0) return;  // the save has said why
        njobRec there;
        if (!JobStore::find(there, c, JobStore::kJobs) || !there.isJobType('C')) {
            ui::MsgBox("The combined job was not moved to the jobs file: job " + std::to_string(c) +
                           " is already there.",
                       ui::mb::OK | ui::mb::Caution, "Important");
            return;
        }
        // An earlier move stored the combined job and stopped before the
        // quote was freed: the move is finished now.
    }
    app.grec.set_jobNumber(0);
    if (!saveAny(app, c, true, JobStore::kQuotes))
        ui::MsgBox("Error trying to remove combined jacket from the quotes file to the jobs file. ",
                   ui::mb::OK | ui::mb::Caution, "Important");
}

} // namespace kb
