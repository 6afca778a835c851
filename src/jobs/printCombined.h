#pragma once
// The combined job ticket window: once the head job of a combined group has
// gone into production it asks for a blank sheet; OK loads the combined quote,
// prints its ticket and, when the user says it printed, moves the combined
// job from the quotes into the jobs.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "quoting/entry/JobOwner.h"

namespace kb {

class App;
namespace ui {
class Graphics;
class Label;
class Rectangle;
}

class printCombined : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::Label* StaticText1 = nullptr;

    void layout() override;
    void Event_Open() override;

    void OK_Action();
    // Loads the combined quote into the current job; true when it is not
    // there (the user has been told).
    bool prepareToPrint();
    // Page setup, print dialog and the combined ticket.
    void myprintCombined();

private:
    // The job whose resave asked for the combined ticket: a window left open
    // while another job was started moves nothing into production.
    JobOwner owner_;
};

printCombined& printCombinedInstance();

namespace jacket {
// The combined job ticket of the current (combined) job on one page.
void combinedTicket(App& app, ui::Graphics& g);
}

} // namespace kb
