#pragma once
// The "Report" window: the dates of an accounting report (or the one
// balance date) and the OK that prints it. The caller puts the report's mode
// in pendingAction ("PACCT" account entries of the current customer, "ARECV"
// receivables, "CAT" sales by category, "PANAL" production analysis,
// "SALES" daily sales, "ABAL" balance of all accounts) and shows the window
// through report2Instance(); the captions follow the mode the window was
// opened in, and OK runs the report that pendingAction names when it is
// pressed.

#include <cstdint>
#include <memory>
#include <string>

#include "controls/SharedControls.h"
#include "accounting/analysis/ProductionAnalysis.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Canvas;
class Graphics;
class Label;
class ProgressBar;
class Rectangle;
}
namespace reports {
struct ReportStyle;
}

class report2 : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::Canvas* Canvas1 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* startDate = nullptr;
    SATextField* endDate = nullptr;
    cursorBevBtn* cancel = nullptr;
    ui::ProgressBar* ProgressBar1 = nullptr;
    ui::Label* ProgMsg = nullptr;
    ui::Label* Label1 = nullptr;

    // The production analysis of the "PANAL" mode: its totals live as long
    // as the window, so the viewer's Export writes the figures shown.
    ProductionAnalysis analysis;

    void layout() override;  // report2Layout.cpp
    void Event_Open() override;

    void OK_Action();
    void cancel_Action();

    // The account entries of the current customer; true when a date was
    // refused (the window then closes after the message).
    bool printAcct();

private:
    void printCat();
    void balancereport();
    void recReport();
    void dailySales(bool unused);

    // The page graphics of the print dialog, or none when a dialog was
    // cancelled (a changed page setup is kept for the next report).
    std::unique_ptr<ui::Graphics> startPrint();
    reports::ReportStyle style() const;
    // Wait cursor on while a report reads and draws.
    void busy(bool on);
};

// The report window: the open one, or a new one captioned for the mode that
// pendingAction holds now.
report2& report2Instance();

// Opens the report window for a mode, as the accounting windows ask for a
// report: the mode into pendingAction, then the window to the front.
report2& showReport(const std::string& mode);

} // namespace kb
