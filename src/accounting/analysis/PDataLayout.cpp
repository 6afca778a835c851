// The production data viewer's controls: two grey bands along the bottom and
// right edges, the report's text area, which grows with the window, and the
// Export button, which stays where it is.

#include "accounting/analysis/PData.h"

#include "platform/ui/Rectangle.h"
#include "platform/ui/TextArea.h"

namespace kb {

namespace {

constexpr ui::Color kBand = ui::Color::rgb(0xB6B1B3);

ui::Rectangle* band(ui::Window& w, const std::string& name, ui::Rect r) {
    auto* b = w.add<ui::Rectangle>(name, r);
    b->setFillColor(kBand);
    b->setBorderWidth(0);
    return b;
}

} // namespace

void PData::layout() {
    setTitle("Production Data");
    setBounds({0, 0, 778, 593});
    setResizable(true);
    setCloseBox(true);
    setMinimizeBox(true);
    setBackColor(ui::Color::rgb(0xD1CBCD));
    setHasBackColor(true);
    CreateControls();
    AddMenuHandlers();
}

void PData::CreateControls() {
    Rectangle1 = band(*this, "Rectangle1", {0, 588, 778, 5});
    Rectangle1->lockTop = false;
    Rectangle1->lockRight = Rectangle1->lockBottom = true;
    Rectangle1->setTabIndex(0);
    Rectangle2 = band(*this, "Rectangle2", {773, 0, 5, 590});
    Rectangle2->lockLeft = false;
    Rectangle2->lockRight = Rectangle2->lockBottom = true;
    Rectangle2->setTabIndex(1);
    ef = add<ui::TextArea>("ef", {11, 18, 756, 522});
    ef->lockRight = ef->lockBottom = true;
    ef->setStyled(true);
    ef->acceptTabs = true;
    ef->setTextFont("Courier");
    ef->setBold(true);
    ef->setTextSize(12);
    ef->setTabIndex(2);
    xport = add<cursorBevBtn>("xport", {349, 552, 80, 22});
    xport->lockLeft = xport->lockTop = false;
    xport->setCaption("Export");
    xport->setTextFont("System");
    xport->setTextSize(13);
    xport->setBold(true);
    xport->setCaptionAlignment(ui::Alignment::Center);
    xport->setTabIndex(3);
    xport->Action = [this] { xport_Action(); };
}

} // namespace kb
