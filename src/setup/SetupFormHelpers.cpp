/*
 * Builds plain bands and captions for setup windows and turns away entries that cannot be used.
 * Both refusals show their message first, then try to put the focus in the field, and return false
 * so that a store can stop on the result.
 */
#include "setup/SetupFormHelpers.h"

#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"
#include "setup/SetupWindowStyle.h"

#include <cmath>
#include <limits>

namespace kb::setup {

ui::Rectangle* addBand(ui::Window& w, const char* name, const ui::Rect& r, std::uint32_t rgb) {
    auto* band = w.add<ui::Rectangle>(name, r);
    band->setFillColor(ui::Color::rgb(rgb));
    band->setBorderWidth(0);
    return band;
}

ui::Label* addCaption(ui::Window& w, const std::string& name, const std::string& text, const ui::Rect& r) {
    auto* l = w.add<ui::Label>(name, r);
    l->setText(text);
    return l;
}

namespace {
void focusIn(ui::TextField& field) {
    // Focus moves only to an enabled field of an open window, and this is tested after the message
    // has been shown.
    if (field.window().isOpen() && field.enabled()) field.window().setFocus(&field);
}
} // namespace

bool refuseMarkup(ui::TextField& field) {
    ui::MsgBox(kMarkupText, ui::mb::Caution, "Important");
    focusIn(field);
    return false;
}

bool fitsSingle(ui::TextField& field, double value, const std::string& caption) {
    // A value that is not a number fails this comparison too, so it is refused just like an
    // infinity or 1E39.
    if (std::fabs(value) <= std::numeric_limits<float>::max()) return true;
    ui::MsgBox(outOfRangeText(field.text(), caption, "-3.402823E+38 to 3.402823E+38"), ui::mb::Caution);
    focusIn(field);
    return false;
}

} // namespace kb::setup
