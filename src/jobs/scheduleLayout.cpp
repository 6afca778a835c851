// The schedule window's controls: two dark green bands along the bottom and
// right edges, the report's text area and the progress wheel.

#include "jobs/schedule.h"

#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/FormParts.h"

namespace kb {

void schedule::layout() {
    form::resizableWindow(*this, "Production Schedule", {0, 0, 778, 550}, ui::Color::rgb(0xD1CBCD));
    setMinimumSize({64, 64});
    CreateControls();
    AddMenuHandlers();
}

void schedule::CreateControls() { _CreateControls0(); }

void schedule::_CreateControls0() {
    const ui::Color band = ui::Color::rgb(0x1B4D1D);
    Rectangle1 = form::bottomBand(*this, "Rectangle1", {0, 545, 778, 5}, band, 0);
    Rectangle2 = form::rightBand(*this, "Rectangle2", {773, 0, 5, 547}, band, 1);
    ef = add<ui::TextArea>("ef", {11, 18, 756, 510});
    ef->lockRight = ef->lockBottom = true;
    ef->setStyled(true);
    ef->acceptTabs = true;
    ef->setTextFont("Courier");
    ef->setBold(true);
    ef->setTextSize(12);
    ef->setTabIndex(2);
    ProgressWheel1 = add<ui::ProgressWheel>("ProgressWheel1", {381, 2, 16, 16});
    ProgressWheel1->lockTop = ProgressWheel1->lockLeft = false;
    ProgressWheel1->setVisible(false);
    ProgressWheel1->setTabIndex(3);
}

} // namespace kb
