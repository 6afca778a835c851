/*
 * Closes the windows of a job's other steps before a jump to one of them. The test for a misc job
 * comes first, so such a job loses no window.
 */
#include "app/JobWindows.h"

#include "digital/digBklt2.h"
#include "digital/digBooklet1.h"
#include "digital/digJob.h"
#include "largeformat/LFmiscCharges.h"
#include "largeformat/LFpaper.h"
#include "largeformat/largeFormat.h"
#include "platform/ui/Application.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"

namespace kb {

void closeOtherJobWindows(JobStep target) {
    if (AppInstance().grec.isJobType('M')) return;
    ui::Application& app = ui::Application::current();
    // One step can own several windows, one for each kind of job, so a new window type needs its
    // own line with the step it belongs to. JobStep::MainMenu equals none of the steps tested
    // here, and a jump there closes them all.
    if (target != JobStep::CalculationSummary) app.closeIfOpen<calcSummary>();
    if (target != JobStep::PaperSpecs) app.closeIfOpen<paperSpecs>();
    if (target != JobStep::PaperSpecs) app.closeIfOpen<digBklt2>();
    if (target != JobStep::EnterSpecs) app.closeIfOpen<EnterSpecs>();
    if (target != JobStep::MiscCharges) app.closeIfOpen<miscCharges>();
    if (target != JobStep::MiscCharges) app.closeIfOpen<LFmiscCharges>();
    if (target != JobStep::EnterSpecs) app.closeIfOpen<digJob>();
    if (target != JobStep::EnterSpecs) app.closeIfOpen<digBooklet1>();
    if (target != JobStep::EnterSpecs) app.closeIfOpen<largeFormat>();
    if (target != JobStep::PaperSpecs) app.closeIfOpen<LFpaper>();
}

} // namespace kb
