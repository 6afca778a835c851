// The report window's controls, in the order the window makes them; the
// keyboard follows that order.

#include "accounting/reports/report2.h"

#include <filesystem>
#include <optional>

#include "platform/ui/controls/Canvas.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/Services.h"
#include "controls/FormParts.h"

namespace kb {

namespace {
// The decorative picture beside the dates, loaded once.
const ui::Picture& newreportPicture() {
    static std::optional<ui::Picture> picture;
    if (!picture) {
        const std::string folder = ui::ResourcesFolder();
        // With no resources folder an empty picture is stored instead. It counts as loaded too, so
        // later windows do not try again.
        picture = folder.empty() ? ui::Picture()
                                 : ui::LoadPicture((std::filesystem::path(folder) / "newreport.tif").string());
    }
    return *picture;
}
} // namespace

// Has to run before Event_Open and the button actions, which use the control pointers set here
// without a null check.
void report2::layout() {
    form::fixedWindow(*this, "Report", {0, 0, 415, 432}, ui::Color::rgb(0xC7C3C3));
    // Each control takes the next number, so one inserted midway shifts those after it; startDate
    // gets 6 and endDate 7.
    int tab = 0;
    const ui::Color band = ui::Color::rgb(0x2367BC);
    // The bars edge the 415 by 432 window: this one ends at 427 + 5 = 432, the next at 410 + 5 =
    // 415.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 427, 415, 5}, band, tab++);
    Rectangle2 = form::bar(*this, "Rectangle2", {410, 0, 5, 429}, band, tab++);
    OK = form::bevel(*this, "OK", "OK", {278, 276, 80, 22}, 12, true, tab++);
    Canvas1 = add<ui::Canvas>("Canvas1", {20, 118, 203, 235});
    Canvas1->setTabIndex(tab++);
    Canvas1->setBackdrop(newreportPicture());
    StaticText1 = form::label(*this, "StaticText1", "Starting date", {155, 34, 81, 20}, ui::Alignment::Right, 13, tab++);
    StaticText2 = form::label(*this, "StaticText2", "Ending date", {155, 88, 81, 20}, ui::Alignment::Right, 13, tab++);
    startDate = add<SATextField>("startDate", {248, 33, 110, 22});
    startDate->setTextSize(13);
    startDate->setTabIndex(tab++);
    endDate = add<SATextField>("endDate", {248, 88, 110, 22});
    endDate->setTextSize(13);
    endDate->setTabIndex(tab++);
    cancel = form::bevel(*this, "cancel", "Cancel", {278, 178, 80, 22}, 12, true, tab++);
    ProgressBar1 = add<ui::ProgressBar>("ProgressBar1", {75, 387, 265, 20});
    // A starting scale only; a production analysis replaces it with its own count.
    ProgressBar1->setMaximum(100);
    ProgressBar1->setTabIndex(tab++);
    ProgMsg = form::label(*this, "ProgMsg", "", {20, 352, 375, 20}, ui::Alignment::Center, 13, tab++);
    Label1 = form::label(*this, "Label1", "Enter dates up to\r1 full month", {30, 33, 113, 48}, ui::Alignment::Left, 13,
                         tab++);
    Label1->setMultiline(true);
    // Hidden until Event_Open finds the daily sales mode.
    Label1->setVisible(false);

    OK->Action = [this] { OK_Action(); };
    cancel->Action = [this] { cancel_Action(); };
    // The start date is read in every mode, whereas the end date is hidden for a balance.
    setFocus(startDate);
}

} // namespace kb
