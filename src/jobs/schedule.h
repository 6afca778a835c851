#pragma once
// The production schedule window: the report of the jobs in production in one
// large styled text area, which the user may edit before printing it with a
// page setup kept for the schedule alone. The main menu's "Schedule" button
// and its S key rebuild the report into the one open window.

#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class ProgressWheel;
class Rectangle;
class TextArea;
}

class schedule : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::TextArea* ef = nullptr;
    ui::ProgressWheel* ProgressWheel1 = nullptr;

    void layout() override;   // scheduleLayout.cpp
    void AddMenuHandlers();

    // Builds the report into ef, with the wheel showing meanwhile. A call
    // made while a report is being built is ignored.
    void showdates();
    // File > Page Setup... and File > Print... while the window is in front:
    // the schedule's own page setup, landscape until one has been stored.
    bool _pageSetupItem_Action();
    bool _printItem_Action();

private:
    void CreateControls();
    void _CreateControls0();
    // The page setup dialog over the schedule's setup, its change stored;
    // false when cancelled.
    bool schedulePageSetup();
    bool building_ = false;
};

// The open schedule window, or a new one, shown at once.
schedule& scheduleInstance();

} // namespace kb
