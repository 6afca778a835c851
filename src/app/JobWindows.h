#pragma once
// The windows of the steps of a job (specifications, paper, misc charges,
// calculation summary) and the rule of the Window menu's jumps: a jump
// closes the other steps' windows of the job before it opens its own, so no
// window of a step left behind stays open to be stored later. A misc job
// keeps its windows.

namespace kb {

enum class JobStep { MainMenu, EnterSpecs, PaperSpecs, MiscCharges, CalculationSummary };

// Closes, where open, every step window that a jump to `target` closes:
// the calculation summary, the paper windows, the job specs window,
// the misc charges windows and the digital job and booklet windows, but the
// target's own.
// The entry windows stay for Enter Specs, which refills them. Nothing
// is stored.
void closeOtherJobWindows(JobStep target);

} // namespace kb
