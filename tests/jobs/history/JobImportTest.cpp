// The Job Import window and the conversion of a web job request into a new
// job: the fields it shows and their widths, "as Offset" chosen each time it
// is filled, Import starting a new job (twice: two numbers), and the
// request's folds, bleeds, presets, company, parts, art and due date.

#include "jobs/history/HistoryTestSupport.h"
#include "support/ControlInventory.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "customers/findCustomer.h"
#include "jobs/history/ImportWebJob.h"
#include "jobs/history/jobImport.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

namespace kbtest {
namespace {

using kb::jobImport;
using K = kb::ui::ControlKind;

// Tests of the import window and the conversion behind it. A test fills the web request's fields
// by index with request, opens the window with show, and reads the outcome from the current job in
// app.grec; the last test calls the conversion directly, without a window.
class JobImportTest : public HistoryTest {
protected:
    // All 76 fields are emptied first, so nothing of an earlier request or table case shows
    // through in the fields a test does not name.
    void request(std::initializer_list<std::pair<int, std::string>> fields) {
        for (int i = 0; i < 76; ++i) app.webImportFields[i].clear();
        for (const auto& [i, v] : fields) app.webImportFields[i] = v;
    }
    // Goes through the menu, so a second call shows the open window again and fills it anew.
    jobImport& show() {
        EXPECT_TRUE(drv.chooseMenu(kb::menu::WindowImportJobInfo));
        jobImport* w = app.findWindow<jobImport>();
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(JobImportTest, AnEmptyRequestShowsTheJoinsOnly) {
    jobImport& w = show();
    EXPECT_EQ(w.title(), "Job Import");
    EXPECT_EQ(w.width(), 627);
    EXPECT_EQ(w.height(), 276);
    expectInventory(w, {
        {"StaticText1", K::Label, "Job reference", 20, 14, 85, 20}, {"StaticText2", K::Label, "Due", 468, 14, 30, 20},
        {"StaticText3", K::Label, "File info", 20, 41, 85, 20},     {"StaticText4", K::Label, "Qty", 20, 68, 85, 20},
        {"StaticText5", K::Label, "# color inks", 20, 95, 85, 20},  {"StaticText6", K::Label, "Paper", 39, 122, 66, 20},
        {"StaticText7", K::Label, "Bindery 1", 20, 149, 85, 20},    {"StaticText8", K::Label, "Notes", 20, 181, 85, 20},
        {"StaticText9", K::Label, "Respond by", 426, 41, 72, 20},   {"StaticText10", K::Label, "Vers./Parts", 252, 68, 72, 20},
        {"StaticText11", K::Label, "Size", 468, 68, 30, 20},        {"StaticText12", K::Label, "Inks", 294, 95, 30, 20},
        {"StaticText13", K::Label, "Bindery 2", 340, 149, 61, 20},  {"jobRef", K::TextField, {}, 113, 13, 297, 22},
        {"EFdue", K::TextField, {}, 504, 13, 103, 22},              {"EFfileinfo", K::TextField, {}, 113, 40, 297, 22},
        {"EFrespond", K::TextField, {}, 504, 40, 103, 22},          {"EFqty", K::TextField, {}, 113, 67, 80, 22},
        {"EFparts", K::TextField, {}, 330, 67, 80, 22},             {"EFsize", K::TextField, {}, 504, 67, 103, 22},
        {"EFnumInks", K::TextField, {}, 113, 94, 80, 22},           {"EFink", K::TextField, {}, 330, 94, 277, 22},
        {"EFpaper", K::TextField, {}, 113, 121, 397, 22},           {"EFbindery", K::TextField, {}, 113, 148, 202, 22},
        {"EFbindery2", K::TextField, {}, 405, 148, 202, 22},        {"Notes", K::TextArea, {}, 113, 175, 494, 56},
        {"offsetBtn", K::RadioButton, "as Offset", 300, 243, 81, 22},
        {"digitalBtn", K::RadioButton, "as Digital", 399, 243, 83, 22},
        {"ImportBtn", K::BevelButton, "Import", 527, 243, 80, 22},
    });
    // With an empty request only the separators remain: two spaces join three parts here, one
    // joins two for the paper, and the notes keep their three captions.
    EXPECT_EQ(w.jobRef->text(), "  ");
    EXPECT_EQ(w.EFpaper->text(), " ");
    EXPECT_EQ(w.EFsize->text(), " x ");
    EXPECT_EQ(w.Notes->text(), "Proof: \rShip to: \rNotes: ");
    EXPECT_EQ(w.EFqty->text(), "");
    EXPECT_TRUE(w.offsetBtn->value());
    // The quantity can only be looked at, while the ink field may be edited.
    EXPECT_TRUE(w.EFqty->readOnly());
    EXPECT_FALSE(w.EFink->readOnly());
}

TEST_F(JobImportTest, FieldsAreShownCutToTheirWidths) {
    request({{0, std::string(50, 'R')}, {1, "Abbott Labels"}, {21, "(613) 555-0199 ext 4"}, {51, "25000000"},
             {55, "8.5"}, {56, "11"}, {58, "4/4"}, {59, "process"}, {49, "Yes"}, {70, std::string(200, 'n')}});
    jobImport& w = show();
    // The 50 letters are cut to 40 and the phone number to its first 14 characters, which drops
    // the extension; the company fits.
    EXPECT_EQ(w.jobRef->text(), std::string(40, 'R') + " Abbott Labels (613) 555-0199");
    // Eight digits are cut to six, so the field shows 250000 for a request of 25000000.
    EXPECT_EQ(w.EFqty->text(), "250000");
    EXPECT_EQ(w.EFsize->text(), "8.5 x 11");
    EXPECT_EQ(w.EFink->text(), "4/4 process");
    // Of the 200 letters 155 are shown, after the captions and the proof answer.
    EXPECT_EQ(w.Notes->text(), "Proof: Yes\rShip to: \rNotes: " + std::string(155, 'n'));
    // Digital is chosen first, so that the next showing has something to set back.
    drv.click(*w.digitalBtn);
    show();
    EXPECT_TRUE(w.offsetBtn->value()) << "every showing chooses as Offset again";
}

TEST_F(JobImportTest, ImportStartsANewJobEachTimeAndConvertsTheRequest) {
    // Fields 51 to 53 hold the quantities, with the third left blank. The company is longer than
    // its field, field 45 is no date, and the two bindery choices lie on either side of the
    // highest preset accepted here.
    request({{1, "Abbott Labels Incorporated of the Greater Springfield Area"}, {43, "Flyers"}, {51, "2500"},
             {52, "5000"}, {53, ""}, {54, "1.5"}, {57, "2"}, {47, "film negatives"}, {64, "half fold"},
             {60, "4 Sides"}, {65, "40 Cutting"}, {66, "41 Padding"}, {45, "not a date"}});
    // Rates are kept from index 0 while presets count from 1, so index 39 belongs to preset 40,
    // which field 65 asks for. Prices are in hundredths: 1250 is 12.50.
    app.extraStds.set_miscFirstM(39, 1250);
    app.extraStds.set_miscAddlM(39, 300);
    app.extraStds.set_miscBasis(39, 2);
    app.extraStds.set_miscMinimum(39, 1500);
    jobImport& w = show();
    // Comes from the text in field 45; the import still runs to its end.
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.ImportBtn);
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.jobNumber(), 1);
    EXPECT_EQ(g.jobType(), "O");
    EXPECT_EQ(app.pendingAction, "SPECS");
    EXPECT_EQ(app.webImportPending, 1);
    kb::findCustomer* finder = app.findWindow<kb::findCustomer>();
    ASSERT_NE(finder, nullptr);
    // The name is cut to 40 characters, in the finder and in the job alike.
    EXPECT_EQ(finder->companyName->text(), "Abbott Labels Incorporated of the Greate");
    EXPECT_EQ(g.companyName(), "Abbott Labels Incorporated of the Greate");
    EXPECT_EQ(g.quantity(1), 2500);
    EXPECT_EQ(g.quantity(2), 5000) << "the request's second quantity is priced";
    EXPECT_EQ(g.quantity(3), 1000) << "a blank third keeps the new job's preset";
    // Parts are held in tenths, so "1.5" becomes 15.
    EXPECT_EQ(g.parts(), 15);
    EXPECT_EQ(g.nonBlackInks(1), 2);
    EXPECT_EQ(g.fileType(), 10);
    EXPECT_EQ(g.parallelFolds(1), 1);
    // "4 Sides" means two bleeds in each direction, and with bleeds both ways both gripper flags
    // end at 0.
    EXPECT_EQ(g.bleedsLR(1), 2);
    EXPECT_EQ(g.bleedsTB(1), 2);
    EXPECT_EQ(g.gripperTB(1), 0);
    EXPECT_EQ(g.gripperLR(1), 0);
    EXPECT_EQ(g.miscLinePreset(0), 40);
    EXPECT_EQ(g.miscLineFirstPrice(0), kb::Currency::fromDouble(12.50));
    EXPECT_EQ(g.miscLineAddlPrice(0), kb::Currency::fromDouble(3));
    EXPECT_EQ(g.miscLineBasis(0), 2);
    EXPECT_EQ(g.miscLineMinimum(0), 1500);
    EXPECT_NE(g.miscLinePreset(1), 41) << "41 names no preset the request may choose";
    const std::int64_t due = g.dueDate();
    // A date that cannot be read gives the present moment as due date. The two seconds allow for
    // the clock moving on between the import and this check.
    EXPECT_NEAR(static_cast<double>(due), static_cast<double>(kb::Date::now().totalSeconds()), 2);
    EXPECT_EQ(app.findWindow<jobImport>(), &w) << "the window stays after Import";

    // The request still holds its bad date, so the second import warns again.
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.digitalBtn);
    drv.click(*w.ImportBtn);
    // Importing the same request again takes the next number from the counter rather than reusing
    // job 1, and the digital button now decides the type and the next window.
    EXPECT_EQ(app.grec.jobNumber(), 2);
    EXPECT_EQ(app.grec.jobType(), "D");
    EXPECT_EQ(app.pendingAction, "DIG");

    // Another job started meanwhile is not the request's.
    drv.click(kb::MainMenuInstance(), "offsetBtn");
    // The mark set by the import is withdrawn, so the request is not applied to job 3.
    EXPECT_EQ(app.webImportPending, 0);
    EXPECT_EQ(app.grec.jobNumber(), 3);
}

// Runs the conversion over request wordings in mixed case, to show which ones change the job and
// which leave its value standing.
TEST_F(JobImportTest, ConversionTables) {
    // The four texts go into the request; the numbers are what the job must hold afterwards.
    struct Case {
        const char* fold;
        const char* bleeds;
        const char* art;
        const char* bindery;
        int parallel, lr, tb, gripTB, gripLR, fileType, preset;
    } cases[] = {
        {"None", "1 Side", "HARD copy", "7", 0, 1, 0, 1, 1, 1, 7},
        {"Tri Fold", "2 sides", "File", "1 Folding", 2, 2, 0, 0, 1, 2, 9},
        {"Gate fold", "3 Sides", "disk", "12 Drilling", 0, 2, 1, 0, 1, 2, 12},
        {"tri fold", "Full bleed", "FILM", "", 2, 5, 5, 1, 1, 10, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fold);
        // The due date is valid here, so this test needs no dialog queued.
        request({{64, c.fold}, {60, c.bleeds}, {47, c.art}, {65, c.bindery}, {45, "2027-03-04"}});
        kb::njobRec& g = app.grec;
        // Starting values that differ from the converted ones make an untouched field visible.
        // "Full bleed" matches no wording, so the 5s and the gripper flags of 1 stay.
        g.set_bleedsLR(1, 5);
        g.set_bleedsTB(1, 5);
        g.set_gripperTB(1, 1);
        g.set_gripperLR(1, 1);
        // Preset 9 stands when the request gives none: a blank bindery and "1 Folding" both leave
        // it, while 7 and 12 replace it.
        g.set_miscLinePreset(0, 9);
        kb::importWebJob(app);
        EXPECT_EQ(g.parallelFolds(1), c.parallel);
        EXPECT_EQ(g.rightAngleFolds(1), 0);
        // Sides are given to left and right first: one side is 1 and 0, two are 2 and 0, three are
        // 2 and 1.
        EXPECT_EQ(g.bleedsLR(1), c.lr);
        EXPECT_EQ(g.bleedsTB(1), c.tb);
        // A gripper flag drops to 0 only where its direction has two bleeds or, for top and
        // bottom, where the case expects it; the table lists both flags per case.
        EXPECT_EQ(g.gripperTB(1), c.gripTB);
        EXPECT_EQ(g.gripperLR(1), c.gripLR);
        // Only the wording counts, not its case: "HARD copy" gives 1, "File" and "disk" both give
        // 2, and "FILM" gives 10.
        EXPECT_EQ(g.fileType(), c.fileType);
        EXPECT_EQ(g.miscLinePreset(0), c.preset);
    }
}

} // namespace
} // namespace kbtest
