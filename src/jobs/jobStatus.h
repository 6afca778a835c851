#pragma once
// The job status window: one job in production, its production stage chosen
// among nine buttons and its due date typed. OK stores the stage and the date
// into that job in the job file and shows the jobs in production again;
// Cancel closes the window. The window keeps the number of the job it shows,
// so a job opened elsewhere meanwhile is never the one written.

#include <array>
#include <cstdint>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class RadioButton;
class Rectangle;
class TextField;
}

class jobStatus : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    SATextField* dueEF = nullptr;
    ui::RadioButton* art = nullptr;
    ui::RadioButton* proof = nullptr;
    ui::RadioButton* bindery = nullptr;
    ui::RadioButton* dtp = nullptr;
    ui::RadioButton* paper = nullptr;
    ui::RadioButton* outFinish = nullptr;
    ui::RadioButton* PrePress = nullptr;
    ui::RadioButton* press = nullptr;
    ui::RadioButton* miscjob = nullptr;
    cursorBevBtn* cancel = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::TextField* JobEF = nullptr;
    ui::TextField* CustomerEF = nullptr;
    ui::TextField* QtyEF = nullptr;
    ui::TextField* DescEF = nullptr;

    void layout() override;   // jobStatusLayout.cpp

    // Fills the window from the current job and customer.
    void showStatus();
    void OK_Action();
    void cancel_Action();

    // The stage buttons by stage number 1..9 (entry 0 unused).
    std::array<ui::RadioButton*, 10> stageButtons() const;
    // The stage of the first selected button in the order the window has
    // always tested them; 0 when none is selected.
    std::int8_t selectedStage() const;

private:
    void CreateControls();
    void _CreateControls0();
    // The job shown: its number and the estimator's job count when it was shown.
    std::int32_t jobNumber_ = 0;
    std::uint64_t generation_ = 0;
};

jobStatus& jobStatusInstance();

} // namespace kb
