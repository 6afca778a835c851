// The ink order sheet of the Paper Order window, driven through its
// accessor as the Paper-Media Management window's "Print ink req." does:
// the sheet's lines, printing it, and clearing the ink list only after a
// page was printed.

#include "jobs/history/HistoryTestSupport.h"
#include "support/ControlInventory.h"

#include "controls/MenuBar1.h"
#include "jobs/history/paperOrder.h"
#include "platform/ui/controls/TextArea.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/InkFile.h"

namespace kbtest {
namespace {

using kb::paperOrder;

// Tests of the ink order sheet: addInks fills the ink file, show opens or refills the sheet, and
// inkBytes tells from the file's size whether the list survived. The dialogs a print will raise
// are queued on the backend before the menu item is chosen.
class InkSheetTest : public HistoryTest {
protected:
    // An ASSERT in this void helper returns from the helper only, so the test calling it carries
    // on after a failed write.
    void addInks(std::initializer_list<std::string> names) {
        auto s = kb::openInkFile(true);
        ASSERT_TRUE(s);
        for (const std::string& n : names) {
            // The count is read again for each name, so a record lands just after the last one and
            // earlier entries are kept.
            ASSERT_TRUE(kb::writeInkRec(*s, static_cast<std::uint8_t>(n.size()), n,
                                        static_cast<std::int32_t>(kb::InkFile::count(*s))));
        }
    }
    // Serves as the entry count: the tests find 150 bytes for three inks and 100 for two, so one
    // record takes 50.
    std::int64_t inkBytes() { return std::filesystem::file_size(kb::inkFilePath()); }
    // The pending action has to be "PAPER" before the call; with another one an open sheet keeps
    // its text.
    paperOrder& show() {
        app.pendingAction = "PAPER";
        kb::showInkOrder();
        paperOrder* w = app.findWindow<paperOrder>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Built at run time because the sheet carries today's date. The 96 underscores form the rule
    // under the title.
    std::string heading() { return " \r      Ink Requirements of " + kb::Date::now().shortDate() + "\r     " +
                                   std::string(96, '_') + "\r\r"; }
};

TEST_F(InkSheetTest, TheSheetListsTheInksThreeToARow) {
    paperOrder& w = show();
    EXPECT_EQ(w.title(), "Paper Order");
    EXPECT_EQ(w.width(), 759);
    EXPECT_EQ(w.height(), 580);
    EXPECT_TRUE(w.resizable());
    drv.resize(w, 20, 30);
    EXPECT_EQ(w.width(), 64) << "dragged no smaller than 64 by 64";
    EXPECT_EQ(w.height(), 64);
    // The size goes back first because the inventory holds the text area's bounds at 759 by 580:
    // 13 + 733 leaves a right margin of 13, and 14 + 552 a bottom margin of 14.
    drv.resize(w, 759, 580);
    expectInventory(w, {{"EditField1", kb::ui::ControlKind::TextArea, {}, 13, 14, 733, 552}});
    EXPECT_EQ(w.EditField1->text(), heading()) << "an empty list";

    addInks({"  Black  ", "PMS 286", "Red", "Yellow", "Cyan"});
    kb::showInkOrder();
    // Three names fill the first row and the other two start a second after a blank line. The
    // spaces stored around "Black" are gone; each name gets four in front instead.
    EXPECT_EQ(w.EditField1->text(), heading() + "    Black    PMS 286    Red\r\r    Yellow    Cyan");
    const kb::ui::StyledText& st = w.EditField1->styledText();
    ASSERT_GE(st.runs().size(), 2u);
    EXPECT_EQ(st.runs()[0].size, 18);
    // The large run ends with the return after the date, so the underscores already belong to the
    // small bold run.
    EXPECT_EQ(st.runs()[0].text, " \r      Ink Requirements of " + kb::Date::now().shortDate() + "\r");
    EXPECT_EQ(st.runs()[1].size, 9);
    EXPECT_TRUE(st.runs()[1].bold);

    // Another pending action leaves the sheet as the user has it.
    w.EditField1->setText("edited");
    app.pendingAction = "SPECS";
    kb::showInkOrder();
    EXPECT_EQ(w.EditField1->text(), "edited");
}

TEST_F(InkSheetTest, PrintingThenCancelKeepsTheListAndOKEmptiesIt) {
    addInks({"Black", "Red", "Blue"});
    paperOrder& w = show();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    backend.dialogs.expectMsgBox("Do you want to clear the ink order?", kb::ui::mb::AnswerCancel);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    EXPECT_EQ(backend.printJobs.size(), 1u);
    // Three entries of 50 bytes are still there: the page was printed, but Cancel keeps the list
    // and the window.
    EXPECT_EQ(inkBytes(), 150);
    EXPECT_EQ(app.findWindow<paperOrder>(), &w);

    // Each print raises all three dialogs again, so they are queued a second time.
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    backend.dialogs.expectMsgBox("Do you want to clear the ink order?", kb::ui::mb::AnswerOK);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    EXPECT_EQ(inkBytes(), 0);
    EXPECT_EQ(app.findWindow<paperOrder>(), nullptr);
}

TEST_F(InkSheetTest, ACancelledDialogAsksNothingAndKeepsEveryEntry) {
    addInks({"Black", "Red"});
    show();
    // Cancelling the page setup ends the print at once, so no print dialog is queued for this
    // round.
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    // Two entries of 50 bytes remain after both ways of cancelling.
    EXPECT_EQ(inkBytes(), 100);
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_NE(app.findWindow<paperOrder>(), nullptr);
}

} // namespace
} // namespace kbtest
