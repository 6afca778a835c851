// The schedule window's own Page Setup and Print: landscape until a setup is
// stored, a confirmed change stored as Base64, cancelled dialogs, and the
// text printed a block per page with no empty page after the last; then the
// controls of the three windows of job tracking.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "jobs/JobsTestSupport.h"

#include "controls/MenuBar1.h"
#include "jobs/custInfo.h"
#include "jobs/jobStatus.h"
#include "jobs/schedule.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/TextArea.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;

// Drives the schedule window's Page Setup and Print items and compares what the app stores with
// what the headless backend records. The dialog answers are queued on backend.dialogs before the
// menu choice that opens the dialogs. Two pieces of app state run through the tests:
// app.schedulePrinter is the live printer setup, and app.scheduleSetup is its stored Base64 text,
// empty until a setup is confirmed. The last test leaves printing aside and checks the layout of
// the schedule, job status and customer information windows.
class ScheduleWindowTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        w = &kb::scheduleInstance();
        w->show();
    }
    // Points at the instance that scheduleInstance() returns by reference; the fixture does not
    // own it and must not delete it.
    kb::schedule* w = nullptr;
};

TEST_F(ScheduleWindowTest, PageSetupIsLandscapeUntilOneIsStored) {
    // An empty stored setup and a printer forced to portrait mean that landscape can only come
    // from the menu item itself.
    app.scheduleSetup.clear();
    app.schedulePrinter->setLandscape(false);
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::pageSetupItem));
    EXPECT_TRUE(app.schedulePrinter->landscape) << "set before the dialog, kept when cancelled";
    EXPECT_TRUE(app.scheduleSetup.empty());

    // Confirmed: the setup string is stored as Base64.
    backend.dialogs.expectPageSetup(true);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::pageSetupItem));
    const std::string stored = app.scheduleSetup;
    // Stops the test if next to nothing was stored. Below, value_or turns a failed decode into an
    // empty string, which then differs from any setup string that is not empty.
    ASSERT_GE(stored.size(), 5u);
    EXPECT_EQ(kb::decodeBase64(stored).value_or(""), app.schedulePrinter->setupString());

    // With a setup stored, portrait stays portrait; unchanged, the text stays.
    app.schedulePrinter->setLandscape(false);
    kb::ui::PrinterSetup portrait = *app.schedulePrinter;
    backend.pageSetupChoice = portrait;
    backend.dialogs.expectPageSetup(true);
    drv.chooseMenu(kb::menu::pageSetupItem);
    EXPECT_FALSE(app.schedulePrinter->landscape);
    const std::string portraitText = app.scheduleSetup;
    // The text has to change with the orientation, so a confirmed setup replaces the stored one
    // and does not just fill an empty slot.
    EXPECT_NE(portraitText, stored);
    // pageSetupChoice still holds the same portrait setup, so confirming it a second time must
    // encode to exactly the same text.
    backend.dialogs.expectPageSetup(true);
    drv.chooseMenu(kb::menu::pageSetupItem);
    EXPECT_EQ(app.scheduleSetup, portraitText);
}

TEST_F(ScheduleWindowTest, PrintCancelledAtEitherDialogPrintsNothing) {
    app.scheduleSetup.clear();
    // Print asks for the page setup first and the print dialog second. Cancelling the first ends
    // the command, so no print dialog is queued here.
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_TRUE(app.scheduleSetup.empty());

    // The stored setup is still empty at this point, so the text found at the end can only come
    // from this confirmation, even though the print dialog after it is cancelled.
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_FALSE(app.scheduleSetup.empty()) << "the setup confirmed before stays stored";
}

TEST_F(ScheduleWindowTest, PrintsTheTextAsItStandsABlockPerPage) {
    std::vector<kb::njobRec> jobs;
    // 120 jobs make the text long enough for more than one page, and the number of the last one is
    // easy to look for on the last page.
    for (int n = 1; n <= 120; ++n) jobs.push_back(makeJob({.number = n, .status = 2}));
    writeJobFile(jobs);
    // The job file has to be written before showdates() so that the text lists these jobs. The
    // typed line is added afterwards and exists only in the text field, so finding it on paper
    // proves that Print takes the field's text and does not build it again from the file.
    w->showdates();
    w->ef->setText(w->ef->text() + "\rTyped by the user");
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    drv.chooseMenu(kb::menu::printItem);
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& job = backend.printJobs.front();
    // This test stores no setup before printing, so the landscape default applies here too.
    EXPECT_TRUE(job.setup.landscape);
    // With fewer than two pages, front() and back() would be the same page and the checks below
    // would say nothing about how the text is divided.
    ASSERT_GE(job.pages.size(), 2u);
    for (const auto& page : job.pages) EXPECT_FALSE(page.ops.empty()) << "an empty page";
    EXPECT_NE(job.pages.front().findText("Schedule"), nullptr);
    EXPECT_NE(job.pages.back().findText("Typed"), nullptr);
    EXPECT_NE(job.pages.back().findText("120"), nullptr);
    EXPECT_TRUE(job.finished);
}

TEST_F(ScheduleWindowTest, ControlsOfTheJobTrackingWindows) {
    EXPECT_EQ(w->title(), "Production Schedule");
    EXPECT_EQ(w->width(), 778);
    EXPECT_EQ(w->height(), 550);
    EXPECT_TRUE(w->resizable());
    // Each row gives name, kind, caption, left, top, width and height, with nullopt where no
    // caption is stated. The two rectangles end on the window's edges: 545 + 5 = 550 is the height
    // and 773 + 5 = 778 the width, so a change of window size must move them as well.
    expectInventory(*w, {
                            {"Rectangle1", K::Rectangle, std::nullopt, 0, 545, 778, 5},
                            {"Rectangle2", K::Rectangle, std::nullopt, 773, 0, 5, 547},
                            {"ef", K::TextArea, std::nullopt, 11, 18, 756, 510},
                            {"ProgressWheel1", K::ProgressWheel, std::nullopt, 381, 2, 16, 16},
                        });
    EXPECT_TRUE(w->ef->styled());
    EXPECT_FALSE(w->ProgressWheel1->visible());
    // The inventory above holds for the opening size, so the resize comes after it. Only the width
    // is limited: 30 becomes 64, while 500 is taken as asked.
    drv.resize(*w, 30, 500);
    EXPECT_EQ(w->width(), 64) << "dragged no narrower than 64";
    EXPECT_EQ(w->height(), 500);

    // Not shown by this test, so the checks below look at the window as it is set up before use.
    kb::jobStatus& s = kb::jobStatusInstance();
    EXPECT_EQ(s.title(), "Job Status");
    EXPECT_EQ(s.width(), 451);
    EXPECT_EQ(s.height(), 360);
    expectInventory(s, {
                           {"Rectangle1", K::Rectangle, std::nullopt, 4, 355, 447, 5},
                           {"Rectangle2", K::Rectangle, std::nullopt, 446, 0, 5, 357},
                           {"StaticText1", K::Label, "Job #", 40, 14, 37, 20},
                           {"StaticText2", K::Label, "Customer", 208, 13, 115, 20},
                           {"StaticText3", K::Label, "Qty", 40, 90, 31, 20},
                           {"StaticText4", K::Label, "Description", 223, 89, 85, 20},
                           {"StaticText5", K::Label, "Due date", 50, 170, 66, 20},
                           {"dueEF", K::TextField, std::nullopt, 128, 169, 80, 22},
                           {"art", K::RadioButton, "Waiting art", 18, 216, 100, 20},
                           {"proof", K::RadioButton, "Waiting proof approval", 18, 248, 170, 20},
                           {"bindery", K::RadioButton, "Bindery in-house", 18, 280, 146, 20},
                           {"dtp", K::RadioButton, "Design/DTP", 193, 216, 100, 20},
                           {"paper", K::RadioButton, "Waiting paper", 193, 248, 115, 20},
                           {"outFinish", K::RadioButton, "Out for finishing", 193, 280, 130, 20},
                           {"PrePress", K::RadioButton, "Pre-press", 344, 216, 90, 20},
                           {"press", K::RadioButton, "Press", 344, 248, 90, 20},
                           {"miscjob", K::RadioButton, "Misc. jobs", 344, 280, 90, 20},
                           {"cancel", K::BevelButton, "Cancel", 223, 320, 80, 22},
                           {"OK", K::BevelButton, "OK", 350, 320, 80, 22},
                           {"JobEF", K::TextField, std::nullopt, 18, 40, 80, 22},
                           {"CustomerEF", K::TextField, std::nullopt, 128, 39, 274, 22},
                           {"QtyEF", K::TextField, std::nullopt, 18, 115, 80, 22},
                           {"DescEF", K::TextField, std::nullopt, 128, 114, 274, 22},
                       });
    // Labels, rectangles and bevel buttons are left out, which leaves the text fields and radio
    // buttons. Their order is not the one seen on screen: dueEF at top 169 comes before JobEF at
    // top 40.
    std::vector<std::string> order;
    for (kb::ui::Control* c : s.tabOrder())
        if (c->kind() != K::Label && c->kind() != K::Rectangle && c->kind() != K::BevelButton) order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"dueEF", "art", "proof", "bindery", "dtp", "paper", "outFinish",
                                               "PrePress", "press", "miscjob", "JobEF", "CustomerEF", "QtyEF",
                                               "DescEF"}));
    EXPECT_TRUE(s.art->value());
    EXPECT_TRUE(s.JobEF->readOnly());
    // The inventory only knows dueEF as a text field; the typed lookup also fixes its class as
    // SATextField.
    EXPECT_NE(s.find<kb::SATextField>("dueEF"), nullptr);

    kb::custInfo& c = kb::custInfoInstance();
    EXPECT_EQ(c.title(), "Customer Information");
    EXPECT_EQ(c.width(), 632);
    EXPECT_EQ(c.height(), 477);
    // The captions given as "" are expected to be empty at this point, unlike the nullopt rows,
    // which state none.
    expectInventory(c, {
                           {"RoundRectangle1", K::RoundRectangle, std::nullopt, 334, 178, 278, 245},
                           {"SpecialInstructions", K::Label, "Special Instructions", 348, 186, 254, 227},
                           {"Rectangle1", K::Rectangle, std::nullopt, 1, 472, 628, 5},
                           {"Rectangle2", K::Rectangle, std::nullopt, 627, 3, 5, 474},
                           {"OK", K::BevelButton, "OK", 535, 437, 80, 22},
                           {"StaticText1", K::Label, "", 27, 120, 456, 15},
                           {"contactType", K::PopupMenu, std::nullopt, 27, 22, 132, 22},
                           {"contactText", K::Label, "", 27, 54, 474, 44},
                           {"addressType", K::PopupMenu, std::nullopt, 27, 144, 132, 22},
                           {"StaticText2", K::Label, "", 24, 183, 298, 145},
                           {"email", K::BevelButton, "email", 377, 437, 80, 22},
                           {"Label1", K::Label, "Special Instructions:", 347, 147, 150, 20},
                       });
}

} // namespace
} // namespace kbtest
