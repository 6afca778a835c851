#pragma once
// The application object's save actions as the windows call them: each runs
// the records layer's routine on the running application object and leads
// on to the windows and documents that follow (the main menu in front, the
// summary closed; the written quotation (quoting/documents/WrittenQuote.h) or the
// e-mailed estimate; the combined job ticket window).

#include <cstdint>

#include "records/store/jobs/QuoteSaving.h"

namespace kb {

namespace ui {
class Window;
}

// What follows a save in the running program.
class AppSaveFollowUps : public SaveFollowUps {
public:
    void makeWrittenQuote() override;
    void printOrEmailEstimate() override;
    void closeCalcSummary() override;
    void showMainMenu() override;
    void showCombinedTicket() override;
};

// App.saveQuote, App.resaveJob, App.jacketfiles on the running application.
// A caller stops when saveQuote gives Failed (the user has been told).
QuoteSave saveQuote();
bool resaveJob();
void jacketfiles();
// File > Resave to History from `from`: the current job rewritten over its
// record in its customer's job history; when it was there, `from` closes and
// the main menu comes back, otherwise the user is told and `from` stays.
void resaveToHistory(ui::Window& from);
// App.loadcombine: the combine window showing the current record.
void loadcombine();

} // namespace kb
