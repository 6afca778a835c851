/*
 * Remembers the number and generation of the job a window was filled from and compares both with
 * the current job before anything is stored, so take() belongs with each filling of the window.
 */
#include "quoting/entry/JobOwner.h"

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/windows/Window.h"
#include "records/AppState.h"

namespace kb {

const char* const kAnotherJobMessage =
    "This window was opened for another job. Nothing was stored; open the window again for the current job.";

void JobOwner::take() {
    const AppState& a = AppInstance();
    number_ = a.grec.jobNumber();
    generation_ = a.jobGeneration;
}

bool JobOwner::isCurrent() const {
    const AppState& a = AppInstance();
    // The number alone is not enough: the same job number under a different generation counts as
    // another job.
    return generation_ == a.jobGeneration && number_ == a.grec.jobNumber();
}

bool JobOwner::mayStore(ui::Window& window) const {
    if (isCurrent()) return true;
    ui::MsgBox(kAnotherJobMessage, ui::mb::OK | ui::mb::Caution, "Important");
    window.close();
    return false;
}

} // namespace kb
