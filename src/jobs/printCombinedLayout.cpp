// The combined job ticket window's controls, in the order the window has
// always made them.

#include "jobs/printCombined.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Rectangle.h"
#include "controls/FormParts.h"

namespace kb {

// Builds the fixed window of 493 by 183 and ties its OK button to OK_Action. Tab numbers 0 to 3
// follow the order of creation.
void printCombined::layout() {
    form::fixedWindow(*this, "Print Combined Job Ticket", {0, 0, 493, 183}, ui::Color::rgb(0xD1CBCD));
    // Draws a white strip without a border. The two strips end exactly at the window's edges, 178
    // + 5 = 183 and 488 + 5 = 493, so they must move if its size changes.
    auto edge = [this](const std::string& name, ui::Rect r, int tab) {
        auto* e = add<ui::Rectangle>(name, r);
        e->setFillColor(ui::Color::rgb(0xFFFFFF));
        e->setBorderWidth(0);
        e->setTabIndex(tab);
        return e;
    };
    Rectangle1 = edge("Rectangle1", {0, 178, 493, 5}, 0);
    Rectangle2 = edge("Rectangle2", {488, 0, 5, 180}, 1);
    OK = add<cursorBevBtn>("OK", {396, 143, 80, 22});
    OK->setCaption("OK");
    OK->setTextFont("System");
    OK->setTextSize(13);
    OK->setBold(true);
    OK->setCaptionAlignment(ui::Alignment::Center);
    OK->setTabIndex(2);
    OK->Action = [this] { OK_Action(); };
    StaticText1 = form::label(*this, "StaticText1",
                              "This job is part of a combined group of jobs. \rPlease insert a blank sheet in the "
                              "printer to prepare to print the combined job ticket.\r\rClick OK when ready.",
                              {27, 14, 432, 117}, ui::Alignment::Left, 13, 3);
    StaticText1->setTextFont("System");
    // The message has carriage returns of its own, so it needs multiline to show its separate
    // lines.
    StaticText1->setMultiline(true);
}

} // namespace kb
