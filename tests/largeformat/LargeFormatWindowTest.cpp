// The large-format job window, reached from the main menu through the
// customer finder: its controls and keyboard order, the lists it fills, the
// printer's speeds, the bytes OK stores, the checks that keep a job from
// being stored half right, the forced media cut and the job's own customer.

#include "LargeFormatTestSupport.h"
#include "support/ControlInventory.h"

#include "app/PendingAction.h"
#include "controls/MenuBar1.h"
#include "customers/findCustomer.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"

namespace kbtest {
namespace {

using kb::largeFormat;
using K = kb::ui::ControlKind;

// Opens the window for a new job the way a user does and checks its fixed properties. The
// inventory, the keyboard order and the help tags refer to controls by name, so a renamed or added
// control has to be changed here too.
TEST_F(LargeFormatTest, ControlsKeyboardOrderAndHelpTags) {
    largeFormat& w = reach();
    EXPECT_EQ(w.title(), "Large Format Estimating");
    EXPECT_EQ(w.width(), 717);
    EXPECT_EQ(w.height(), 379);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_TRUE(w.changeCust->bold());
    EXPECT_EQ(w.changeCust->textColor().value(), 0x150888u);
    EXPECT_EQ(w.description->maxLength, 50);
    EXPECT_EQ(w.ponum->maxLength, 15);
    EXPECT_EQ(w.Rectangle1->fillColor().value(), 0xEA7B54u);
    EXPECT_EQ(w.Rectangle4->borderColor().value(), 0xE5DFE2u);
    EXPECT_EQ(w.finishedWidth->format(), "######.00");
    EXPECT_EQ(w.rush->format(), "-###");
    // OK is reached with the mouse and is therefore missing from the keyboard order checked below.
    EXPECT_FALSE(w.OKbtn1->tabStop());

    // As in the media window, the edge bars must close with the border: 374 + 5 = 379 for the
    // height and 712 + 5 = 717 for the width.
    expectInventory(w, {
        {"changeCust", K::Label, "Customer :", 11, 11, 75, 22},
        {"custno", K::Label, {}},
        {"company", K::Label, {}},
        {"contact", K::PopupMenu, {}, -1, -1, -1, -1},
        {"StaticText1", K::Label, "Description"},
        {"description", K::TextField, {}},
        {"StaticText2", K::Label, "PO #"},
        {"ponum", K::TextField, {}},
        {"StaticText3", K::Label, "Date Due"},
        {"due", K::TextField, {}},
        {"StaticText4", K::Label, "Salesmaker"},
        {"salesmaker", K::TextField, {}},
        {"StaticText5", K::Label, "Rush"},
        {"rush", K::TextField, {}},
        {"StaticText6", K::Label, "%"},
        {"StaticText7", K::Label, "Category:"},
        {"catPop", K::PopupMenu, {}},
        {"StaticText8", K::Label, "Qty:"},
        {"quantity", K::TextField, {}},
        {"StaticText9", K::Label, "X"},
        {"parts", K::TextField, {}},
        {"StaticText10", K::Label, "vers."},
        {"StaticText11", K::Label, "File type:"},
        {"filePop", K::PopupMenu, {}},
        {"StaticText12", K::Label, "# Files"},
        {"numFiles", K::TextField, {}},
        {"Rectangle4", K::Rectangle, {}},
        {"StaticText13", K::Label, "Finished size:"},
        {"StaticText14", K::Label, "(flat sheet)"},
        {"finPop", K::PopupMenu, {}},
        {"StaticText15", K::Label, "Width"},
        {"finishedWidth", K::TextField, {}},
        {"StaticText16", K::Label, "Length"},
        {"finishedLength", K::TextField, {}},
        {"StaticText17", K::Label, "Bleeds L-R"},
        {"bleedLR", K::TextField, {}},
        {"StaticText18", K::Label, "Bleeds T-B"},
        {"bleedTB", K::TextField, {}},
        {"StaticText19", K::Label, "Printer:"},
        {"printerPop", K::PopupMenu, {}},
        {"StaticText20", K::Label, "Speed/Qlty"},
        {"StaticText21", K::Label, "Color"},
        {"StaticText22", K::Label, "Coverage"},
        {"StaticText23", K::Label, "Side\r1"},
        {"speedPop", K::PopupMenu, {}},
        {"colorPop", K::PopupMenu, {}},
        {"coveragePop", K::PopupMenu, {}},
        {"twoSides", K::CheckBox, "2 sided"},
        {"StaticText24", K::Label, "Side\r2"},
        {"speedPop1", K::PopupMenu, {}},
        {"colorPop1", K::PopupMenu, {}},
        {"coveragePop1", K::PopupMenu, {}},
        {"OKbtn1", K::BevelButton, "OK", 620, 310, 80, 22},
        {"Rectangle1", K::Rectangle, {}, 0, 374, 717, 5},
        {"Rectangle2", K::Rectangle, {}, 712, 0, 5, 379},
    });
    // The right ends of the rows line up.
    for (const kb::ui::Control* c : {static_cast<kb::ui::Control*>(w.contact), static_cast<kb::ui::Control*>(w.ponum),
                                     static_cast<kb::ui::Control*>(w.catPop), static_cast<kb::ui::Control*>(w.numFiles),
                                     static_cast<kb::ui::Control*>(w.printerPop), static_cast<kb::ui::Control*>(w.OKbtn1)})
        EXPECT_EQ(c->left() + c->width(), 700) << c->name();
    // The contact comes last although it stands in the top row, so the keyboard starts in the
    // description.
    expectTabOrder(w, {"description", "ponum", "due", "salesmaker", "rush", "catPop", "quantity", "parts", "filePop",
                       "numFiles", "finPop", "finishedWidth", "finishedLength", "bleedLR", "bleedTB", "printerPop",
                       "speedPop", "colorPop", "coveragePop", "twoSides", "speedPop1", "colorPop1", "coveragePop1",
                       "contact"});

    // Help tags: the toggle gives the eighteen their texts and takes them
    // away again.
    drv.activate(w);
    ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    // Brings the tags on whatever state the application started in; the ASSERT after it guards the
    // text checks.
    if (!app.helpTagsOn) ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    ASSERT_TRUE(app.helpTagsOn);
    EXPECT_EQ(w.twoSides->helpTag(), "Click when printing on both sides of the media.");
    EXPECT_EQ(w.changeCust->helpTag(), "Assign a different  customer to the current estimate.");
    // The popups of the two sides share one text, so they are compared with each other instead of
    // with a literal.
    EXPECT_EQ(w.coveragePop1->helpTag(), w.coveragePop->helpTag());
    EXPECT_EQ(w.printerPop->helpTag(), "Choose which printer will be used.");
    for (const kb::ui::Control* c : {static_cast<kb::ui::Control*>(w.custno), static_cast<kb::ui::Control*>(w.speedPop),
                                     static_cast<kb::ui::Control*>(w.finishedWidth)})
        EXPECT_EQ(c->helpTag(), "") << c->name();
    ASSERT_TRUE(drv.chooseMenu(kb::menu::HelpToggleHelpTags));
    EXPECT_EQ(w.twoSides->helpTag(), "");
}

// Follows a new job from the main menu to the filled window. The finder must be gone, the
// customer's data must stand in both job and window, and the lists must come from the standards
// set in SetUp.
TEST_F(LargeFormatTest, TheRoadFromTheMainMenuFillsTheListsFromTheStandards) {
    largeFormat& w = reach();
    EXPECT_EQ(app.findWindow<kb::findCustomer>(), nullptr);
    EXPECT_EQ(app.grec.jobType(), "L");
    EXPECT_EQ(app.grec.customerNumber(), 1234);
    EXPECT_EQ(w.custno->text(), "1234");
    EXPECT_EQ(w.company->text(), "Acme Press");
    EXPECT_EQ(w.salesmaker->text(), "7");
    EXPECT_EQ(w.contact->listCount(), 2);
    // Categories keep their empty names as rows, so a row number stays the category number less
    // one. Dropping the empty ones would shift the numbers that jobs already hold.
    EXPECT_EQ(w.catPop->listCount(), 20);
    EXPECT_EQ(w.filePop->listCount(), 10);
    ASSERT_EQ(w.finPop->listCount(), 2) << "a name of one character ends the presets";
    // A new job starts with no preset chosen, since the job record keeps the sizes and not the
    // preset they came from.
    EXPECT_EQ(w.finPop->listIndex(), -1);
    EXPECT_EQ(w.printerPop->listCount(), 3);
    ASSERT_EQ(w.coveragePop->listCount(), 5);
    EXPECT_EQ(w.coveragePop->list(3), "50% - 75%");
    EXPECT_EQ(w.coveragePop1->listCount(), 5);
    EXPECT_EQ(w.colorPop->listCount(), 3);

    // Showing again adds no rows.
    w.showLF();
    // The lists are filled on showing, and the window may be shown again while it is open. Without
    // clearing or skipping, the second showing would double these counts.
    EXPECT_EQ(w.catPop->listCount(), 20);
    EXPECT_EQ(w.coveragePop->listCount(), 5);
}

// A round trip: the window shows a stored job and OK writes it back with nothing touched. The
// record images must then agree, which catches a value lost or rounded on its way through a
// control.
TEST_F(LargeFormatTest, AStoredJobShowsItsValuesAndOkStoresItUnchanged) {
    storedJob();
    // storedJob writes only the customer's number into the job; the customer's own record, with
    // its contacts, is loaded here.
    kb::loadCustomerByNumber(app, 1234);
    largeFormat& w = showStored();
    // Lists count rows from 0 and the job counts from 1, so printer 2 is row 1 and speed 3 of the
    // second side is row 2.
    EXPECT_EQ(w.printerPop->listIndex(), 1);
    ASSERT_EQ(w.speedPop->listCount(), 12) << "twelve rows, empty names included";
    EXPECT_EQ(w.speedPop->list(0), "P2 speed 1");
    EXPECT_EQ(w.speedPop->list(5), "");
    EXPECT_EQ(w.speedPop->listIndex(), 1);
    EXPECT_EQ(w.speedPop1->listIndex(), 2);
    EXPECT_EQ(w.colorPop1->text(), "Grayscale");
    EXPECT_EQ(w.coveragePop1->text(), "over 75%");
    EXPECT_TRUE(w.twoSides->value());
    EXPECT_TRUE(w.speedPop1->enabled());
    EXPECT_EQ(w.bleedLR->text(), "2") << "the count across the width lives in bleedsTB";
    EXPECT_EQ(w.bleedTB->text(), "0");
    EXPECT_EQ(w.rush->text(), "-10");
    EXPECT_EQ(w.parts->text(), "1");
    EXPECT_EQ(w.finishedWidth->text(), "24.00");
    // The contact is the exception: the job's number is the row itself, and contact 1 is row 1.
    EXPECT_EQ(w.contact->listIndex(), 1);

    // Copied by value before the click, as OK writes into app.grec itself.
    kb::njobRec before = app.grec;
    drv.click(*w.OKbtn1);
    EXPECT_EQ(window(), nullptr);
    ASSERT_NE(media(), nullptr) << "OK goes on to the media window";
    // The media window records the layout of the sheet it shows.
    before.set_outStraight(0, app.grec.outStraight(0));
    // The layout flag was taken over from the live record above, so it cannot count as a
    // difference; the other bytes must be the same.
    EXPECT_EQ(differingBytes(before.StringValue(false), app.grec.StringValue(false)), "");
}

// Types or chooses an entry in most fields and follows it to its place in the job, then stores the
// same job once more as one-sided to see what that leaves alone.
TEST_F(LargeFormatTest, OkStoresTheEntriesInTheirFields) {
    largeFormat& w = reach();
    typeOver(drv, *w.quantity, "250");
    // Versions are kept in tenths, so 2.5 is stored as 25.
    typeOver(drv, *w.parts, "2.5");
    typeOver(drv, *w.description, "Window graphics");
    typeOver(drv, *w.ponum, "PO 12");
    typeOver(drv, *w.finishedWidth, "24.5");
    typeOver(drv, *w.finishedLength, "36");
    typeOver(drv, *w.bleedLR, "2");
    typeOver(drv, *w.bleedTB, "1");
    typeOver(drv, *w.salesmaker, "12");
    typeOver(drv, *w.numFiles, "3");
    typeOver(drv, *w.rush, "15");
    drv.choose(*w.catPop, 2);
    drv.choose(*w.filePop, 9);
    // The printer comes before the speeds because choosing it puts its names into both speed
    // lists.
    drv.choose(*w.printerPop, 2);
    drv.choose(*w.speedPop, 0);
    drv.choose(*w.colorPop, 2);
    drv.choose(*w.coveragePop, 1);
    // The second side has to be switched on first, since its speed list is disabled while the box
    // is off. Its colour and coverage are not chosen here; the text for the back shows that they
    // stand at their first rows.
    drv.click(*w.twoSides);
    drv.choose(*w.speedPop1, 2);
    drv.choose(*w.contact, 1);
    drv.click(*w.OKbtn1);
    // If OK refused the entries, the last message shown is added to the failure, which names the
    // field at fault.
    ASSERT_EQ(window(), nullptr) << (messages().empty() ? "" : messages().back());

    // A reference, so the checks after the second OK below read the new state of the job through
    // the same name.
    const kb::njobRec& g = app.grec;
    EXPECT_EQ(g.quantity(1), 250);
    EXPECT_EQ(g.parts(), 25);
    EXPECT_EQ(g.description(), "Window graphics");
    EXPECT_EQ(g.poNumber(), "PO 12");
    EXPECT_FLOAT_EQ(g.finishedWidth(), 24.5f);
    EXPECT_FLOAT_EQ(g.finishedLength(), 36.0f);
    // The two bleed counts cross over: the left-right entry of 2 goes to bleedsTB and the
    // top-bottom entry of 1 to bleedsLR. The different values make a swap visible.
    EXPECT_EQ(g.bleedsTB(1), 2);
    EXPECT_EQ(g.bleedsLR(1), 1);
    EXPECT_EQ(g.salesmaker(), 12);
    EXPECT_EQ(g.numFiles(), 3);
    EXPECT_EQ(g.rush(), 15);
    EXPECT_EQ(g.category(), 3);
    EXPECT_EQ(g.fileType(), 10);
    EXPECT_EQ(g.printer(), 3);
    EXPECT_EQ(g.digDifficulty(1), 1);
    EXPECT_EQ(g.lfColor(1), 3);
    EXPECT_EQ(g.coverage(1), 2);
    EXPECT_EQ(g.digDifficulty(2), 3);
    EXPECT_EQ(g.contact(), 1);
    EXPECT_FALSE(g.workAndTurn());
    EXPECT_EQ(g.inkMode(), 2);
    EXPECT_EQ(g.inkSides(1), "Face: P3 speed 1, Grayscale, 10% - 25% coverage.");
    EXPECT_EQ(g.inkSides(2), "Back: P3 speed 3, Color, up to 10% coverage.");

    // One side again: only the face text is rewritten.
    kb::showLF();
    // OK closed the first window, so it is looked up anew with window() and w is not used after
    // this point.
    drv.click(*window()->twoSides);
    EXPECT_FALSE(window()->speedPop1->enabled());
    EXPECT_EQ(window()->speedPop1->listIndex(), 2) << "disabled, the side-2 choice stays";
    drv.click(*window()->OKbtn1);
    // Ink mode is 2 for a job printed on two sides and 0 for one. The text of the back stays in
    // the record, so a reader has to go by the mode and not by whether that text is empty.
    EXPECT_EQ(g.inkMode(), 0);
    EXPECT_EQ(g.inkSides(1), "1 sided P3 speed 1, Grayscale, 10% - 25% coverage.");
    EXPECT_EQ(g.inkSides(2), "Back: P3 speed 3, Color, up to 10% coverage.");
}

// Choosing a printer replaces the names in both speed lists but keeps the chosen rows, so speed 2
// of the first printer becomes speed 2 of the second. The presets, which fill the sizes, are tried
// in both unit modes.
TEST_F(LargeFormatTest, ChoosingAPrinterShowsItsSpeedsInTheSamePlaces) {
    storedJob();
    app.grec.set_printer(1);
    kb::loadCustomerByNumber(app, 1234);
    largeFormat& w = showStored();
    EXPECT_EQ(w.speedPop->text(), "P1 speed 2");
    drv.choose(*w.printerPop, 1);
    EXPECT_EQ(w.speedPop->listCount(), 12);
    EXPECT_EQ(w.speedPop->text(), "P2 speed 2");
    EXPECT_EQ(w.speedPop1->text(), "P2 speed 3");
    EXPECT_EQ(w.colorPop1->text(), "Grayscale") << "colour and coverage do not move";
    EXPECT_EQ(app.grec.printer(), 1) << "nothing reaches the job before OK";

    // A preset fills the two sizes.
    drv.choose(*w.finPop, 0);
    EXPECT_EQ(w.finishedWidth->text(), "24.00");
    EXPECT_EQ(w.finishedLength->text(), "36.00");
    // The mode is changed while the window is open, so the preset must look at it when it is
    // chosen. 609.6 and 914.4 then give 610 and 914.
    app.unitMode = 2;
    drv.choose(*w.finPop, 1);
    EXPECT_EQ(w.finishedWidth->number(), 610) << "whole millimetres";
    EXPECT_EQ(w.finishedLength->number(), 914);
    EXPECT_EQ(w.finishedWidth->text(), "610") << "the preset's own pattern, not the field's two decimals";
    EXPECT_EQ(w.finishedLength->text(), "914");
    // What is typed over it stays as typed.
    typeOver(drv, *w.finishedWidth, "609.5");
    drv.tab();
    EXPECT_EQ(w.finishedWidth->text(), "609.5");
}

// Tries three fields with entries that cannot stand and checks what is left in the field: a bleed
// count is reset to 0, while versions and due date keep what was typed.
TEST_F(LargeFormatTest, TheFieldsTestTheirEntriesAsTheyAreLeft) {
    largeFormat& w = reach();
    // A count above 2 is caught at the next key in the field.
    typeOver(drv, *w.bleedLR, "3");
    EXPECT_EQ(w.bleedLR->text(), "3");
    backend.dialogs.expectMsgBox("Only 0, 1, or 2 edges can bleed Left and Right!");
    // The count is tested when a key arrives, before that key takes effect, so the typed 3 stays
    // until Tab is pressed. The 0 put in its place is selected, ready to be typed over.
    drv.key(kb::ui::keys::Tab);
    EXPECT_EQ(w.bleedLR->text(), "0");
    EXPECT_EQ(w.bleedLR->selLength(), 1);
    EXPECT_EQ(&drv.front(), &w);

    // The box is expected before the typing starts, as leaving the field is what brings it up.
    backend.dialogs.expectMsgBox("There must be at least one version!");
    typeOver(drv, *w.parts, "");
    drv.tab();
    EXPECT_EQ(w.parts->text(), "");

    backend.dialogs.expectMsgBox("Bad start date format!");
    typeOver(drv, *w.due, "ASAP");
    drv.tab();
    EXPECT_EQ(w.due->text(), "ASAP");
}

// OK has to check everything before it writes the first field. Each case spoils one entry, changes
// the description as well, and demands that the job is byte for byte what it was.
TEST_F(LargeFormatTest, OkRefusesWhatCannotBePricedAndStoresNothing) {
    struct Case {
        const char* what;
        // These are std::function and not plain pointers because most of the lambdas capture the
        // fixture to reach its driver.
        std::function<void(largeFormat&)> enter;
        const char* message;
    };
    // The limits are those of the record: 70000 and 40000 pass 32767, and 300 passes 127. 0.04
    // versions is above zero but comes to 0.4 tenths, less than the smallest amount the job can
    // hold, so it counts as none.
    const std::vector<Case> cases = {
        {"no printer", [](largeFormat& w) { w.printerPop->setListIndex(-1); }, "Choose a printer"},
        {"quantity 0", [this](largeFormat& w) { typeOver(drv, *w.quantity, "0"); }, "Please enter a quantity from 1"},
        {"no versions", [this](largeFormat& w) { typeOver(drv, *w.parts, "0.04"); },
         "There must be at least one version!"},
        {"a pasted bleed count", [this](largeFormat& w) {
             // Pasting gets a 5 into the field without the key that would test it, so OK must
             // check the count itself.
             drv.focus(*w.bleedTB);
             w.bleedTB->selectAll();
             drv.paste("5");
         }, "Only 0, 1, or 2 edges can bleed Top and Bottom!"},
        {"a salesperson past 16 bits", [this](largeFormat& w) { typeOver(drv, *w.salesmaker, "70000"); },
         "Salesmaker must be a number from -32768 to 32767."},
        {"files past 8 bits", [this](largeFormat& w) { typeOver(drv, *w.numFiles, "300"); },
         "# Files must be a number from -128 to 127."},
        {"a rush past 16 bits", [this](largeFormat& w) { typeOver(drv, *w.rush, "40000"); },
         "Rush must be a number from -32768 to 32767."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storedJob();
        kb::loadCustomerByNumber(app, 1234);
        largeFormat& w = showStored();
        // Taken before the entries, so this also shows that typing alone does not reach the job.
        const std::string before = app.grec.StringValue(false);
        // A valid change beside the bad one: if OK stored field by field up to the error, this
        // text would give it away.
        typeOver(drv, *w.description, "Changed");
        c.enter(w);
        backend.dialogs.expectMsgBox(c.message);
        drv.click(*w.OKbtn1);
        EXPECT_EQ(window(), &w) << "the window stays with the entries";
        EXPECT_EQ(media(), nullptr);
        EXPECT_EQ(app.grec.StringValue(false), before);
        w.close();
    }
}

// Unlike the refused entries, a date that cannot be read does not hold up the job: the message
// appears, the old date stays and OK goes on to the media window.
TEST_F(LargeFormatTest, ABadDueDateIsSaidAndTheRestIsStored) {
    storedJob();
    kb::loadCustomerByNumber(app, 1234);
    largeFormat& w = showStored();
    const std::uint32_t due = app.grec.dueDate();
    typeOver(drv, *w.description, "New text");
    // The text is set directly, without typing or leaving the field, so the message comes from OK
    // and not from the field's own test.
    w.due->setText("ASAP");
    backend.dialogs.expectMsgBox("Bad start date format!");
    drv.click(*w.OKbtn1);
    EXPECT_EQ(app.grec.dueDate(), due);
    EXPECT_EQ(app.grec.description(), "New text");
    EXPECT_NE(media(), nullptr);
}

// A forced cut belongs to the sizes it was made for, so typing a size lifts it. Showing the job,
// choosing a preset and keys that alter no text are tried first and must leave it.
TEST_F(LargeFormatTest, OnlyATypedSizeDropsAForcedMediaCut) {
    storedJob();
    kb::loadCustomerByNumber(app, 1234);
    app.grec.set_specialCut(1, true);
    largeFormat& w = showStored();
    EXPECT_TRUE(app.grec.specialCut(1)) << "showing the job keeps it";
    drv.choose(*w.finPop, 0);
    EXPECT_TRUE(app.grec.specialCut(1)) << "a preset is no typing";
    drv.focus(*w.finishedWidth);
    drv.key(kb::ui::keys::Tab);
    drv.focus(*w.finishedLength);
    drv.key(kb::ui::keys::Right);
    EXPECT_TRUE(app.grec.specialCut(1)) << "Tab and an arrow change no size";
    drv.focus(*w.finishedWidth);
    // One typed character is enough, and the mark goes at once, without leaving the field or
    // pressing OK.
    drv.type("5");
    EXPECT_FALSE(app.grec.specialCut(1));
}

// Changing the customer goes through the finder and comes back to the same window. The entries are
// stored first because the window is filled from the job again on return; without that the
// quantity of 40 would be lost.
TEST_F(LargeFormatTest, CustomerLinkStoresTheWindowAndTheJobKeepsItsOwnCustomer) {
    largeFormat& w = reach();
    typeOver(drv, *w.quantity, "40");
    drv.click(*w.changeCust);
    EXPECT_EQ(app.grec.quantity(1), 40) << "stored before the finder opens";
    // The pending action is what tells the finder where to go once a customer is found.
    EXPECT_EQ(app.pendingAction, "LF");
    findCustomerNumber(drv, "555");
    ASSERT_EQ(window(), &w);
    EXPECT_EQ(app.grec.customerNumber(), 555);
    EXPECT_EQ(w.company->text(), "Beta Print");
    EXPECT_EQ(w.quantity->text(), "40");
    // The salesperson follows the new customer, 7 giving way to 9, while the quantity stays with
    // the job.
    EXPECT_EQ(w.salesmaker->text(), "9");

    // Another customer loaded meanwhile: Enter Specs shows the job with its
    // own customer again.
    kb::loadCustomerByNumber(app, 1234);
    // Now app.custdata holds 1234 while the job says 555. Showing the job must load the customer
    // by the job's number and not take over whoever is loaded, or the job would change hands.
    drv.activate(w);
    ASSERT_TRUE(drv.chooseMenu(kb::menu::WindowEnterSpecs));
    EXPECT_EQ(app.grec.customerNumber(), 555);
    EXPECT_EQ(app.custdata.number(), 555);
    EXPECT_EQ(window()->company->text(), "Beta Print");
}

} // namespace
} // namespace kbtest
