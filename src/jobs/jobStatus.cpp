#include "jobs/jobStatus.h"

#include <string>

#include "platform/runtime/Date.h"
#include "platform/runtime/MacRoman.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/loadQuote.h"
#include "records/AppState.h"
#include "records/store/jobs/JobDocuments.h"

namespace kb {

jobStatus& jobStatusInstance() { return ui::Application::current().instance<jobStatus>(); }

std::array<ui::RadioButton*, 10> jobStatus::stageButtons() const {
    return {nullptr, art, dtp, PrePress, proof, paper, press, bindery, outFinish, miscjob};
}

std::int8_t jobStatus::selectedStage() const {
    std::array<bool, 9> selected{};
    const auto buttons = stageButtons();
    for (std::size_t s = 1; s <= 9; ++s) selected[s - 1] = buttons[s]->value();
    return statusStageOf(selected);
}

void jobStatus::showStatus() {
    AppState& app = AppInstance();
    const njobRec& job = app.grec;
    jobNumber_ = job.jobNumber();
    generation_ = app.jobGeneration;
    JobEF->setText(std::to_string(job.jobNumber()));
    CustomerEF->setText(app.custdata.company(0));
    DescEF->setText(job.description());
    dueEF->setText(Date::fromStored(job.dueDate()).shortDate());
    QtyEF->setText(std::to_string(job.quantity(1)));
    const std::int8_t stage = job.status();
    if (stage >= 1 && stage <= 9) stageButtons()[static_cast<std::size_t>(stage)]->setValue(true);
}

void jobStatus::OK_Action() {
    AppState& app = AppInstance();
    // The job shown is written, whatever job has been opened since; the
    // current job takes the new stage and date only while it is still that one.
    const bool stillCurrent = app.jobGeneration == generation_ && app.grec.jobNumber() == jobNumber_;
    // A date that cannot be read leaves the window as the user left it, to
    // be corrected.
    if (saveStatus(app, jobNumber_, stillCurrent, dueEF->text(), selectedStage()) == StatusSave::BadDate) return;
    showQuotes();
    close();
}

void jobStatus::cancel_Action() { close(); }

} // namespace kb
