// The schedule window's controls: two dark green bands along the bottom and
// right edges, the report's text area and the progress wheel.

#include "jobs/schedule.h"

#include "platform/ui/ProgressWheel.h"
#include "platform/ui/Rectangle.h"
#include "platform/ui/TextArea.h"

namespace kb {

namespace {

constexpr ui::Color kBand = ui::Color::rgb(0x1B4D1D);

ui::Rectangle* band(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* b = w.add<ui::Rectangle>(name, r);
    b->setFillColor(kBand);
    b->setBorderWidth(0);
    return b;
}

} // namespace

void schedule::layout() {
    setTitle("Production Schedule");
    setBounds({0, 0, 778, 550});
    setResizable(true);
    setCloseBox(true);
    setMinimizeBox(true);
    setBackColor(ui::Color::rgb(0xD1CBCD));
    setHasBackColor(true);
    CreateControls();
    AddMenuHandlers();
}

void schedule::CreateControls() { _CreateControls0(); }

void schedule::_CreateControls0() {
    Rectangle1 = band(*this, "Rectangle1", {0, 545, 778, 5});
    Rectangle1->lockTop = false;
    Rectangle1->lockRight = Rectangle1->lockBottom = true;
    Rectangle1->setTabIndex(0);
    Rectangle2 = band(*this, "Rectangle2", {773, 0, 5, 547});
    Rectangle2->lockLeft = false;
    Rectangle2->lockRight = Rectangle2->lockBottom = true;
    Rectangle2->setTabIndex(1);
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
