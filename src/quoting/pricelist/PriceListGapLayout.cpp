// The price-list window's controls: names, kinds, bounds, captions and
// keyboard places.

#include "quoting/pricelist/PriceListGap.h"

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

namespace {

constexpr double kSize = 13;

ui::Label* makeLabel(ui::Window& w, const std::string& name, const std::string& text, ui::Rect r,
                     ui::Alignment align, int tab) {
    auto* l = w.add<ui::Label>(name, r);
    l->setText(text);
    l->setAlignment(align);
    l->setTextFont("System");
    l->setTextSize(kSize);
    l->setTabIndex(tab);
    return l;
}

ui::TextField* makeField(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* f = w.add<ui::TextField>(name, r);
    f->setTextFont("System");
    f->setTextSize(kSize);
    f->setTabIndex(tab);
    return f;
}

} // namespace

// The bounds are left, top, width and height, here and for the controls: OK1 starts at 267 and is
// 80 wide, so it ends at 347, inside the window's width of 367. The window cannot be resized, so
// these fixed positions need no rearranging.
void PriceListGap::layout() {
    setTitle("Price List Quantity Increment");
    setBounds({100, 100, 367, 174});
    setResizable(false);
    setCloseBox(true);
    setMinimizeBox(true);
    CreateControls();
    // OK1 is first assigned in CreateControls(), so the handler can be attached only after that
    // call. It captures this, so the window has to outlive any press of the button.
    OK1->Action = [this] { OK1_Action(); };
}

// Tab indexes do not follow the order of creation: startQty has 0, OK1 has 2 and increment has 3.
// Together the controls use 0 to 6 once each, so a control added here needs 7 or a renumbering.
void PriceListGap::CreateControls() {
    StaticText1 = makeLabel(*this, "StaticText1", "Enter your preferences for this price list:", {32, 21, 302, 34},
                            ui::Alignment::Left, 1);
    StaticText1->setMultiline(true);
    StaticText2 = makeLabel(*this, "StaticText2", "Starting Qty", {32, 65, 100, 20}, ui::Alignment::Center, 4);
    startQty = makeField(*this, "startQty", {143, 64, 80, 22}, 0);
    StaticText3 = makeLabel(*this, "StaticText3", "Increment", {32, 99, 100, 20}, ui::Alignment::Center, 5);
    increment = makeField(*this, "increment", {143, 98, 80, 22}, 3);
    exportCbx = add<ui::CheckBox>("exportCbx", {55, 136, 162, 22});
    exportCbx->setCaption("Export to data file");
    exportCbx->setTextFont("System");
    exportCbx->setTextSize(kSize);
    exportCbx->setTabIndex(6);
    OK1 = add<cursorBevBtn>("OK1", {267, 143, 80, 22});
    OK1->setCaption("OK");
    OK1->setCaptionAlignment(ui::Alignment::Center);
    OK1->setTextFont("System");
    OK1->setTextSize(kSize);
    OK1->setBold(true);
    OK1->setTabIndex(2);
}

} // namespace kb
