// The summary's job ticket: the quote becomes a job in the jobs pair, its
// ticket is printed in the style the shop's setting and the job type choose,
// and a printed (or confirmed) new job is handed over to production; a job
// already stored is offered a reprint.

#include <memory>

#include "app/App.h"
#include "quoting/summary/QuoteActions.h"
#include "jobs/JacketForm.h"
#include "jobs/JacketStandalone.h"
#include "jobs/JobTicketHandOver.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "quoting/summary/calcSummary.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace {

// Where a save of the job as new ended.
enum class Stored { New, Exists, Failed };

Stored storeAsNewJob(App& a) {
    a.savedAsNew = -1;
    const bool stored = saveAny(a, a.grec.jobNumber(), false, JobStore::kJobs);
    const bool exists = !stored && a.savedAsNew == 0;
    a.savedAsNew = stored ? 1 : 0;
    return stored ? Stored::New : exists ? Stored::Exists : Stored::Failed;
}

// The job stored under the number is still a quote (its quote was never
// freed): the earlier ticket request did not hand the job over.
bool quoteStillWaiting(std::int32_t number) {
    njobRec quote;
    return number != 0 && JobStore::find(quote, number, JobStore::kQuotes);
}

// Takes the stored job out of the jobs pair again (its place becomes free).
void unstoreJob(const njobRec& job) {
    njobRec freed = job;
    const std::int32_t number = job.jobNumber();
    freed.set_jobNumber(0);
    std::int32_t unused = 0;
    JobStore::save(freed, number, true, JobStore::kJobs, unused);
}

} // namespace

void calcSummary::prepareToPrint() {
    App& a = kb::app();
    a.savedAsNew = 0;
    const std::int32_t number = a.grec.jobNumber();
    Stored stored = storeAsNewJob(a);
    if (stored == Stored::Failed) return;  // saveAny has said why
    if (stored == Stored::Exists && quoteStillWaiting(number)) {
        // A request stopped before the hand-over left the job stored and the
        // quote in place: this one finishes the new job's road.
        std::int32_t unused = 0;
        if (!JobStore::save(a.grec, number, true, JobStore::kJobs, unused)) return;
        stored = Stored::New;
    }
    if (stored == Stored::New) {
        bool printed = myJobPrint();
        if (!printed)
            printed = ui::MsgBox("Did the job ticket print correctly?", ui::mb::OKCancel | ui::mb::Caution,
                                 "Printing Complete") == ui::mb::AnswerOK;
        if (printed) {
            handOverToProduction(a);
        } else {
            // Neither printed nor confirmed: the quote stays a quote.
            unstoreJob(a.grec);
        }
        return;
    }
    a.savedAsNew = 0;
    if (ui::MsgBox("You already have a job by that number.\rWould you like to reprint this job ticket?",
                   ui::mb::OKCancel | ui::mb::Caution, "Important") != ui::mb::AnswerOK)
        return;
    if (myJobPrint()) resaveJob();
}

bool calcSummary::myJobPrint() {
    App& a = kb::app();
    const bool booklet = a.grec.isJobType('X');
    std::shared_ptr<ui::PrinterSetup>& setup = booklet ? a.digBookletPrinter : a.jobTickPrinter;
    std::string& stored = booklet ? a.digBookletSettings : a.jobTickSettings;
    if (!setup) setup = std::make_shared<ui::PrinterSetup>();
    // A stored text that does not decode counts as none stored.
    const std::optional<std::string> decoded = decodeBase64(stored);
    if (!booklet && (stored.size() < 5 || !decoded)) setup->setLandscape(true);
    if (!ui::PageSetupDialog(*setup)) return false;
    if (setup->setupString() != decoded.value_or("")) stored = encodeBase64(setup->setupString(), 76);
    page = std::shared_ptr<ui::Graphics>(ui::OpenPrinterDialog(setup.get()));
    if (!page) return false;
    fakedata = findJobCustomer(a);
    const bool formStyle = a.std.jobTicketStyle() == 1.0f && !booklet;
    const bool largeFormat = a.grec.isJobType('L');
    if (formStyle) {
        if (largeFormat)
            printLFjacket(*page);
        else
            printjacket(*page);
    } else {
        if (booklet) a.pendingAction = "DBKLT";
        if (largeFormat)
            standLFjacket(*page);
        else
            standjacket(*page);
    }
    page->finish();
    return true;
}

void calcSummary::standjacket(ui::Graphics& g) { jacket::standjacket(kb::app(), g); }
void calcSummary::standLFjacket(ui::Graphics& g) { jacket::standLFjacket(kb::app(), g); }
void calcSummary::printjacket(ui::Graphics& g) { jacket::printjacket(kb::app(), g, fakedata); }
void calcSummary::printLFjacket(ui::Graphics& g) { jacket::printLFjacket(kb::app(), g, fakedata); }

} // namespace kb
