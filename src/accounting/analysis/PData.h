#pragma once
// The production data viewer: the production analysis report as styled text,
// which the user may read, edit and print (with the schedule's page setup,
// pages numbered from 1), its own Page Setup for the shop's report page
// setup, and Export, which writes the figures of the accounting report
// window's analysis (not the text shown here).

#include <functional>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Rectangle;
class TextArea;
}

class PData : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::TextArea* ef = nullptr;
    cursorBevBtn* xport = nullptr;

    void layout() override;  // PDataLayout.cpp
    void Event_Close() override;

    void xport_Action();
    void AddMenuHandlers();
    // File > Page Setup... and File > Print... while the viewer is in front.
    bool _pageSetupItem_Action();
    bool _printItem_Action();

private:
    void CreateControls();
};

// The open viewer, or a new one, shown at once.
PData& PDataInstance();

// How the viewer reaches the accounting report window, which holds the
// analysis and the period's date fields. The report window installs it when
// it opens; it stays installed for the rest of the run.
struct ReportWindowAccess {
    // The export of the report window's analysis: the open window's, or a
    // new window's (all totals zero) when none is open.
    std::function<void()> exportFigures;
    // Closes the report window when one is open; never opens one.
    std::function<void()> closeReportWindow;
};
void setReportWindowAccess(ReportWindowAccess access);

} // namespace kb
