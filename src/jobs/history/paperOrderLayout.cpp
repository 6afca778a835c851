// The Paper Order window: one styled text area tied to every edge.

#include "jobs/history/paperOrder.h"

#include "controls/MenuBar1.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/FormParts.h"

namespace kb {

void paperOrder::layout() {
    // Called ahead of AddMenuHandlers, which binds an item of this menu bar.
    MenuBar1Instance();
    form::resizableWindow(*this, "Paper Order", {0, 0, 759, 580}, ui::Color::rgb(0xD1CBCD));
    setMinimumSize({64, 64});
    CreateControls();
    AddMenuHandlers();
}

void paperOrder::CreateControls() { _CreateControls0(); }

void paperOrder::_CreateControls0() {
    EditField1 = add<ui::TextArea>("EditField1", {13, 14, 733, 552});
    // Keeps the margins of 13 at the right and 14 at the bottom when the window is resized.
    EditField1->lockRight = EditField1->lockBottom = true;
    // Needed for ShowInk, which gives the heading and the list different fonts. The font set below
    // holds until then.
    EditField1->setStyled(true);
    EditField1->acceptTabs = false;
    EditField1->setTextFont("Courier");
    EditField1->setTextSize(12);
    EditField1->setBold(true);
    EditField1->setTabIndex(0);
}

} // namespace kb
