// The production data viewer's controls: two grey bands along the bottom and
// right edges, the report's text area, which grows with the window, and the
// Export button, which stays where it is.

#include "accounting/analysis/PData.h"

#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/FormParts.h"

namespace kb {

void PData::layout() {
    form::resizableWindow(*this, "Production Data", {0, 0, 778, 593}, ui::Color::rgb(0xD1CBCD));
    setMinimumSize({64, 64});
    CreateControls();
    AddMenuHandlers();
}

void PData::CreateControls() {
    const ui::Color band = ui::Color::rgb(0xB6B1B3);
    Rectangle1 = form::bottomBand(*this, "Rectangle1", {0, 588, 778, 5}, band, 0);
    Rectangle2 = form::rightBand(*this, "Rectangle2", {773, 0, 5, 590}, band, 1);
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
