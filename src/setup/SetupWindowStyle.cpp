/*
 * Gives setup windows their common frame, colours, accent bars and tab order. The bar helpers read
 * the window's size when called, so setupWindowAttributes has to set the bounds first.
 */
#include "setup/SetupWindowStyle.h"

#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/windows/Window.h"

namespace kb::setup {

namespace {
// The backdrop every setup window shares, red 209, green 203, blue 205.
const ui::Color kBackdrop = ui::Color::rgb(0xD1CBCD);
// The offset windows' accent, red 137, green 220, blue 182.
const ui::Color kAccent = ui::Color::rgb(0x89DCB6);
constexpr int kBar = 5;

ui::Rectangle* addBar(ui::Window& w, const char* name, const ui::Rect& r) {
    auto* bar = w.add<ui::Rectangle>(name, r);
    bar->setFillColor(kAccent);
    bar->setBorderWidth(0);
    return bar;
}
} // namespace

void setupWindowAttributes(ui::Window& w, const std::string& title, const ui::Rect& bounds) {
    w.setTitle(title);
    w.setBounds(bounds);
    w.setResizable(false);
    w.setCloseBox(true);
    w.setMinimizeBox(true);
    w.setBackColor(kBackdrop);
    w.setHasBackColor(true);
}

ui::Rectangle* addBottomBar(ui::Window& w) {
    // In a window 290 high the bar's top is at 285.
    return addBar(w, "Rectangle1", {0, w.height() - kBar, w.width(), kBar});
}

ui::Rectangle* addRightBar(ui::Window& w) {
    return addBar(w, "Rectangle2", {w.width() - kBar, 0, kBar, w.height()});
}

void setKeyboardOrder(ui::Window& w, std::initializer_list<ui::Control*> order) {
    // The explicit vector selects the other overload; passing order itself would call this
    // function again without end.
    setKeyboardOrder(w, std::vector<ui::Control*>(order));
}

void setKeyboardOrder(ui::Window& w, const std::vector<ui::Control*>& order) {
    int tab = 0;
    for (ui::Control* c : order) {
        c->setTabStop(true);
        c->setTabIndex(tab++);
    }
    // Listed controls became tab stops above, so this test skips them and their numbers stand;
    // after three listed controls the rest start at 3.
    for (ui::Control* c : w.controls())
        if (!c->tabStop()) c->setTabIndex(tab++);
}

} // namespace kb::setup
