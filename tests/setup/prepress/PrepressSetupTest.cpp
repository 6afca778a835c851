// The pre-press setup windows: proofs, file handling, general pre-press and
// the AA/misc pre-press presets: what they show, what they store at which
// offsets of the standards file, and what they refuse.

#include "setup/SetupTestSupport.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupMain.h"
#include "setup/prepress/proofs.h"
#include "setup/prepress/generalPrePress.h"
#include "setup/prepress/fileHandling.h"
#include "setup/prepress/prePressMisc.h"
#include "platform/ui/controls/PopupMenu.h"
#include "support/ControlInventory.h"

namespace kbtest {
namespace {

// Start of the second block. Values of the first block are checked below at plain offsets from the
// start of the file; those of this block add kDig.
constexpr std::size_t kDig = 5168;

// The setup here only starts the app. Each test sets the values it needs, and calls
// saveStandards() where the file has to match them before a window opens.
class PrepressSetupTest : public SetupTest {
protected:
    void SetUp() override { startApp(); }
    kb::setup::SetupMain& main() { return kb::setup::SetupMainInstance(); }
};

// ---- Proofs

TEST_F(PrepressSetupTest, ProofsInventoryAndKeyboardOrder) {
    auto& w = openBy<kb::setup::proofs>(*main().Proofs);
    EXPECT_EQ(w.title(), "Proofs");
    EXPECT_EQ(w.width(), 624);
    EXPECT_EQ(w.height(), 460);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.backColor().value(), 0xD1CBCDu);
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    std::vector<ControlSpec> table = {
        {"GroupBox1", K::GroupBox, "Dtp Proofs", 18, 16, 589, 184},
        {"Rectangle1", K::Rectangle, {}, -1, 455, 625, 5},
        {"Rectangle2", K::Rectangle, {}, 619, 0, 5, 460},
        {"GroupBox2", K::GroupBox, "Pre-Press Proofs", 18, 221, 589, 188},
        {"OK", K::PushButton, "OK", 499, 421, 80, 20},
        {"StaticText1", K::Label, "Description", 86, 40, 125, 20},
        {"StaticText3", K::Label, "Preview\rtime", 282, 40, 76, 27},
        {"StaticText4", K::Label, "Material\rper page  ($)", 395, 40, 76, 27},
        {"StaticText5", K::Label, "Time\rper page", 503, 40, 76, 27},
        {"StaticText16", K::Label, "Description", 90, 249, 125, 20},
        {"StaticText11", K::Label, "Requires flat exposure", 282, 246, 76, 27},
        {"StaticText12", K::Label, "Time (excluding flat exposure)", 384, 246, 94, 27},
        {"StaticText13", K::Label, "Material\r(letter size)", 499, 246, 80, 27},
    };
    const char* dtpLabel[] = {"StaticText2", "StaticText6", "StaticText7", "StaticText8"};
    const char* preLabel[] = {"StaticText9", "StaticText10", "StaticText14", "StaticText15"};
    // The lower rows are not evenly spaced, and the boxes and values sit a pixel apart in places,
    // so their tops are listed instead of computed as for the DTP rows.
    const int preTop[] = {280, 314, 346, 378}, preValueTop[] = {280, 313, 345, 377}, preFlatTop[] = {281, 314, 346, 378};
    std::vector<std::string> order;
    for (int r = 0; r < 4; ++r) {
        const std::string n = "[" + std::to_string(r) + "]";
        const int top = 70 + 30 * r;
        // One pass adds a DTP row and the pre-press row below it. Both share the name array: row r
        // of the lower group is proofName[r + 4] and carries the number r + 5, while its other
        // fields count from 0 again.
        table.push_back({dtpLabel[r], K::Label, std::to_string(r + 1), 29, top + 2, 16, 20});
        table.push_back({"proofName" + n, K::TextField, {}, 48, top, 208, 22});
        table.push_back({"prevTimepf" + n, K::TextField, {}, 282, top, 80, 22});
        table.push_back({"pMat" + n, K::TextField, {}, 391, top, 80, 22});
        table.push_back({"pMin" + n, K::TextField, {}, 499, top, 80, 22});
        table.push_back({preLabel[r], K::Label, std::to_string(r + 5), 29, preFlatTop[r], 16, 20});
        table.push_back({"proofName[" + std::to_string(r + 4) + "]", K::TextField, {}, 48, preTop[r], 208, 22});
        table.push_back({"pFlat" + n, K::CheckBox, "", 310, preFlatTop[r], 21, 20});
        table.push_back({"ps1Tim" + n, K::TextField, {}, 391, preValueTop[r], 80, 22});
        table.push_back({"ps1Mat" + n, K::TextField, {}, 499, preValueTop[r], 80, 22});
        for (const char* a : {"proofName", "prevTimepf", "pMat", "pMin"}) order.push_back(a + n);
    }
    for (int r = 4; r < 8; ++r) order.push_back("proofName[" + std::to_string(r) + "]");
    for (int r = 0; r < 4; ++r)
        for (const char* a : {"pFlat", "ps1Tim", "ps1Mat"}) order.push_back(a + ("[" + std::to_string(r) + "]"));
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_EQ(w.pMin[0]->format(), "##.0");
    EXPECT_EQ(w.pMat[0]->format(), "###.00");
    EXPECT_EQ(w.ps1Tim[0]->format(), "##.0");
    EXPECT_EQ(w.ps1Mat[0]->format(), "###.00");
    EXPECT_EQ(w.prevTimepf[0]->format(), "##.0");
    EXPECT_EQ(w.focus(), w.proofName[0]);
    // The joint between the groups: after the last DTP field the focus goes to the first pre-press
    // name, not to the box beside it.
    drv.focus(*w.pMin[3]);
    drv.tab();
    EXPECT_EQ(w.focus(), w.proofName[4]);
}

TEST_F(PrepressSetupTest, ProofsShowAndStoreAtTheirOffsets) {
    // Row i of the window shows entry i + 2 of this name table, so the eight names are entries 2
    // to 9. More entries are filled so that the neighbours 1 and 10 can be checked for stray
    // writes.
    for (int i = 0; i <= 30; ++i) app.mitem(8, i) = "entry " + std::to_string(i);
    for (int i = 0; i < 4; ++i) {
        app.std.set_prevTimepf(i, 1.0 + i);
        app.std.set_pMat(i, 0.025 + i);
        // These times are held in single precision. The window must show .1 for the single nearest
        // to 0.1, and leave its bytes alone if nothing is typed.
        app.std.set_pMin(i, 0.1f * (i + 1));
        app.std.set_ps1Tim(i, 10.0 + i);
        app.std.set_ps1Mat(i, 20.0 + i);
    }
    app.std.set_pFlat(0, 1.0f);
    app.std.set_pFlat(1, 0.5f);
    app.std.set_pFlat(2, 2.0f);
    app.unitMode = 2;
    // The backslashes in the currency symbol are dropped for display, so the captions read CHF.
    app.currencySymbol = "C\\H\\F";
    saveStandards();
    const std::string before = h.stdsBytes();
    auto& w = openBy<kb::setup::proofs>(*main().Proofs);
    EXPECT_EQ(w.StaticText13->text(), "Material\r(A4 size)");
    EXPECT_EQ(w.StaticText4->text(), "Material\rper page  (CHF)");
    EXPECT_EQ(w.proofName[0]->text(), "entry 2");
    EXPECT_EQ(w.proofName[7]->text(), "entry 9");
    EXPECT_EQ(w.pMin[0]->text(), ".1");
    EXPECT_EQ(w.pMat[0]->text(), ".03") << "0.025 through its pattern, kept unless typed over";
    EXPECT_TRUE(w.pFlat[0]->value());
    EXPECT_FALSE(w.pFlat[1]->value()) << "only exactly 1.0 is ticked";
    EXPECT_FALSE(w.pFlat[2]->value());
    // Tabbing through every field (the patterns rewrite what they show)
    // and OK change no stored byte.
    drv.focus(*w.proofName[0]);
    // The keyboard order has 33 stops: 16 DTP fields, 4 names, 12 further pre-press fields and OK.
    // So 33 tabs make one full round.
    for (int i = 0; i < 33; ++i) drv.tab();
    EXPECT_EQ(w.pMat[0]->text(), ".03");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    // Only the boxes that showed 0.5 and 2.0 unticked change: each stores
    // what it showed, 0.0.
    std::string expected = before;
    // pFlat holds singles of 4 bytes from 3762. The 8 bytes from 3766 are elements 1 and 2, which
    // held 0.5 and 2.0 and now hold zero; the rest of the file must match.
    expected.replace(3762 + 4, 8, std::string(8, '\0'));
    EXPECT_TRUE(h.stdsBytes() == expected);

    // The second window types over a few fields in different rows and leaves others alone, so the
    // checks cover typed, emptied and untouched fields in one store. Text is read as a number as
    // far as it goes: "2.5x" gives 2.5, while "abc" and an empty field give 0.
    auto& v = openBy<kb::setup::proofs>(*main().Proofs);
    enter(*v.proofName[1], "  Laser ");
    enter(*v.proofName[6], kb::ui::keys::Backspace);
    enter(*v.prevTimepf[0], kb::ui::keys::Backspace);
    enter(*v.pMat[1], "3");
    enter(*v.pMin[2], "2.5x");
    enter(*v.ps1Tim[3], "4.5");
    enter(*v.ps1Mat[0], "abc");
    drv.click(*v.pFlat[0]);  // cleared
    drv.click(*v.pFlat[2]);  // ticked
    EXPECT_EQ(v.ps1Tim[3]->text(), "4.5");
    drv.click(*v.OK);
    ASSERT_FALSE(v.isOpen());
    const std::string img = h.stdsBytes();
    // Name row 1 is entry 3. The blanks around the name are kept: two before, five letters and one
    // after make the 8 in the length byte.
    EXPECT_EQ(img.substr(mitemOffset(8, 3), 9), "\x08  Laser ");
    EXPECT_EQ(img.at(mitemOffset(8, 8)), 0) << "an empty name is stored empty";
    // The literal is split after the length byte because the "e" of "entry" is a hex digit and
    // would be read as part of the escape.
    EXPECT_EQ(img.substr(mitemOffset(8, 1), 8), "\x07" "entry 1");
    EXPECT_EQ(img.substr(mitemOffset(8, 10), 9), "\x08" "entry 10");
    EXPECT_DOUBLE_EQ(doubleAt(img, 3682), 0.0);
    // The doubles are 8 bytes apart and the singles 4, so 8 added here is row 1, while 8 added to
    // 3746 below is row 2. The fourth pre-press time is three doubles on, at 682 + 24.
    EXPECT_DOUBLE_EQ(doubleAt(img, 3714 + 8), 3.0);
    EXPECT_FLOAT_EQ(floatAt(img, 3746 + 8), 2.5f);
    EXPECT_FLOAT_EQ(floatAt(img, 3746 + 4), 0.2f) << "untouched";
    EXPECT_DOUBLE_EQ(doubleAt(img, 682 + 24), 4.5);
    EXPECT_DOUBLE_EQ(doubleAt(img, 650), 0.0);
    EXPECT_DOUBLE_EQ(doubleAt(img, 650 + 8), 21.0);
    EXPECT_FLOAT_EQ(floatAt(img, 3762), 0.0f);
    EXPECT_FLOAT_EQ(floatAt(img, 3762 + 4), 0.0f) << "a box stores what it shows: 0.5 showed unticked";
    EXPECT_FLOAT_EQ(floatAt(img, 3762 + 8), 1.0f);
}

// Two ways of storing nothing: the close box, and an OK that is refused.
TEST_F(PrepressSetupTest, ProofsCloseBoxStoresNothingAndSingleRange) {
    const std::string before = h.stdsBytes();
    auto& w = openBy<kb::setup::proofs>(*main().Proofs);
    enter(*w.pMat[0], "9");
    drv.closeBox(w);
    EXPECT_TRUE(h.stdsBytes() == before);
    EXPECT_DOUBLE_EQ(app.std.pMat(0), 0.0);

    auto& v = openBy<kb::setup::proofs>(*main().Proofs);
    enter(*v.pMat[0], "9");
    // Forty digits make about 1.23e39. A double could hold it, but the largest single is about
    // 3.4e38, so it cannot be stored as a time per page. The valid 9 typed before it must stay
    // unstored too.
    enter(*v.pMin[1], "1234567890123456789012345678901234567890");
    backend.dialogs.expectMsgBox("\"1234567890123456789012345678901234567890\" is out of range for the time per page of DTP proof 2.");
    drv.click(*v.OK);
    EXPECT_TRUE(v.isOpen());
    // The message counts rows from 1, so proof 2 is row 1, and the focus goes to that field for
    // the user to correct.
    EXPECT_EQ(v.focus(), v.pMin[1]);
    EXPECT_DOUBLE_EQ(app.std.pMat(0), 0.0) << "nothing stored";
    EXPECT_TRUE(h.stdsBytes() == before);
}

// ---- General pre-press

TEST_F(PrepressSetupTest, GeneralPrePressInventoryAndKeyboardOrder) {
    auto& w = openBy<kb::setup::generalPrePress>(*main().GeneralPp);
    EXPECT_EQ(w.title(), "General Pre-Press");
    EXPECT_EQ(w.width(), 670);
    EXPECT_EQ(w.height(), 399);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    expectInventory(
        w, {{"Rectangle1", K::Rectangle, {}, 0, 394, 669, 5},
            {"Rectangle2", K::Rectangle, {}, 665, 0, 5, 400},
            {"Rectangle3", K::Rectangle, {}, -1, 163, 670, 5},
            {"StaticText1", K::Label, "$/film negative imageset (letter size)", 19, 117, 219, 20},
            {"StaticText2", K::Label, "(buy-out)", 19, 134, 154, 17},
            {"StaticText8", K::Label, "Pre-press labor rate ($/hr)", 375, 118, 166, 20},
            {"StaticText9", K::Label, "DTP labor rate ($/hr)", 368, 201, 166, 20},
            {"StaticText10", K::Label, "Time to open file (min)", 368, 239, 166, 20},
            {"StaticText11", K::Label, "Image time per page (min)", 368, 277, 173, 20},
            {"StaticText12", K::Label, "Material cost per page", 368, 316, 173, 20},
            {"StaticText13", K::Label, "Desktop Publishing/Imagesetting", 19, 180, 276, 26},
            {"whichImageset", K::CheckBox, "Imagesetting done in-house", 19, 251, 229, 20},
            {"imageset", K::TextField, {}, 250, 116, 80, 22},
            {"prePressRate", K::TextField, {}, 559, 116, 80, 22},
            {"dtpRate", K::TextField, {}, 559, 200, 80, 22},
            {"fileMin", K::TextField, {}, 559, 238, 80, 22},
            {"dtpPageMin", K::TextField, {}, 559, 276, 80, 22},
            {"dtpPageMat", K::TextField, {}, 559, 315, 80, 22},
            {"OK", K::PushButton, "OK", 559, 359, 80, 20},
            {"StaticText14", K::Label,
             "Files or folders with graphics may be attached to jobs and stored in the specified art folder. \r"
             "CAUTION - on cross platform networks, this is set separately for Mac and PC.",
             18, 14, 610, 35},
            {"browseBtn", K::PushButton, "Browse", 18, 78, 80, 20},
            {"folderPathFld", K::Label, "", 117, 79, 522, 20},
            {"StaticText15", K::Label, "Choose the location for the art folder:", 18, 47, 238, 20}});
    expectTabOrder(w, {"whichImageset", "imageset", "prePressRate", "dtpRate", "fileMin", "dtpPageMin", "dtpPageMat",
                       "OK", "browseBtn"});
    EXPECT_EQ(w.imageset->format(), "###.00");
    EXPECT_EQ(w.fileMin->format(), "##.0");
    EXPECT_EQ(w.focus(), w.whichImageset) << "the first of the keyboard order";
}

// The tick box decides which fields are enabled, but not which are stored: OK stores the disabled
// ones as well. In the standards 2 means done in-house, and another value shows the box cleared.
TEST_F(PrepressSetupTest, GeneralPrePressShowsAndStores) {
    app.std.set_imagesetPrice(12.345);
    app.std.set_prePressRate(55.0);
    app.std.set_fileMin(2.3f);
    // Neither of the two values the window itself stores, 1 and 2, so the OK below has a byte to
    // change although nothing is typed.
    app.std.set_whichImageset(0);
    app.dig.set_artFolderPath("/srv/art");
    app.unitMode = 2;
    app.currencySymbol = "C\\H\\F";
    saveStandards();
    const std::string before = h.stdsBytes();
    auto& w = openBy<kb::setup::generalPrePress>(*main().GeneralPp);
    EXPECT_EQ(w.StaticText1->text(), "CHF/film negative imageset (A4 size)");
    EXPECT_EQ(w.StaticText9->text(), "DTP labor rate (CHF/hr)");
    EXPECT_EQ(w.imageset->text(), "12.35");
    EXPECT_EQ(w.fileMin->text(), "2.3");
    EXPECT_EQ(w.folderPathFld->text(), "/srv/art");
    // Any value but 2 is bought out: the price enabled, the in-house fields not.
    EXPECT_FALSE(w.whichImageset->value());
    EXPECT_TRUE(w.imageset->enabled());
    EXPECT_FALSE(w.fileMin->enabled());
    EXPECT_FALSE(w.StaticText10->enabled());
    drv.click(*w.OK);
    // Nothing typed: every byte stays but the box's, which stores what it
    // showed: bought out, 1.
    std::string expected = before;
    // The choice is a two-byte integer with the high byte first. The length is given to the string
    // because the text begins with a zero byte, where a plain literal would end.
    expected.replace(3562, 2, std::string("\0\x01", 2));
    EXPECT_TRUE(h.stdsBytes() == expected);

    auto& v = openBy<kb::setup::generalPrePress>(*main().GeneralPp);
    // Typed while the price is still enabled. The next click disables the field, and the 7.5 must
    // reach the file all the same.
    enter(*v.imageset, "7.5");
    drv.click(*v.whichImageset);
    EXPECT_FALSE(v.imageset->enabled());
    EXPECT_TRUE(v.dtpPageMat->enabled());
    enter(*v.dtpPageMat, "0.45");
    enter(*v.prePressRate, "x");
    enter(*v.dtpRate, "-3");
    // The answers for the folder dialog are set up before each click. An answer without a value
    // stands for a cancelled dialog.
    backend.dialogs.expectSelectFolder("/srv/jobs/art files");
    drv.click(*v.browseBtn);
    backend.dialogs.expectSelectFolder(std::nullopt);
    drv.click(*v.browseBtn);
    EXPECT_EQ(v.folderPathFld->text(), "/srv/jobs/art files") << "a cancelled choice keeps the last one";
    drv.click(*v.OK);
    ASSERT_FALSE(v.isOpen());
    const std::string img = h.stdsBytes();
    EXPECT_DOUBLE_EQ(doubleAt(img, 26), 7.5) << "a disabled field is stored too";
    EXPECT_DOUBLE_EQ(doubleAt(img, 66), 0.0);
    // A negative rate is stored as typed; the minus sign is no reason to refuse it.
    EXPECT_DOUBLE_EQ(doubleAt(img, 2154), -3.0);
    EXPECT_FLOAT_EQ(floatAt(img, 2170), 0.45f);
    // Not typed over, so the single 2.3 keeps the value it had before the window opened.
    EXPECT_FLOAT_EQ(floatAt(img, 2162), 2.3f);
    EXPECT_EQ(img.substr(3562, 2), std::string("\0\x02", 2));
    // "/srv/jobs/art files" is 19 characters long, and the byte ahead of the text has to say so.
    EXPECT_EQ(static_cast<unsigned char>(img.at(kDig + 5853)), 19u);
    EXPECT_EQ(img.substr(kDig + 5854 + 130, 19), "/srv/jobs/art files");

    // Cleared again: bought out is stored as 1.
    auto& x = openBy<kb::setup::generalPrePress>(*main().GeneralPp);
    EXPECT_TRUE(x.whichImageset->value());
    drv.click(*x.whichImageset);
    drv.click(*x.OK);
    EXPECT_EQ(app.std.whichImageset(), 1);
}

// A path longer than the 127 bytes its length byte can count, or one with
// characters the standards cannot hold, is refused and the old path stays.
TEST_F(PrepressSetupTest, AnArtFolderPathTooLongIsRefused) {
    app.dig.set_artFolderPath("/srv/art");
    saveStandards();
    auto& w = openBy<kb::setup::generalPrePress>(*main().GeneralPp);
    // One slash and 126 letters make exactly 127, the longest path accepted. Adding the "b" makes
    // it 128.
    const std::string longest = "/" + std::string(126, 'a');
    backend.dialogs.expectSelectFolder(longest + "b");
    backend.dialogs.expectMsgBox("is longer than the 127 characters the standards can keep");
    drv.click(*w.browseBtn);
    EXPECT_EQ(w.folderPathFld->text(), "/srv/art");
    backend.dialogs.expectSelectFolder("/srv/東京");
    backend.dialogs.expectMsgBox("holds characters the standards cannot keep");
    drv.click(*w.browseBtn);
    EXPECT_EQ(w.folderPathFld->text(), "/srv/art");
    // The last choice is accepted without a message, which shows that the limit includes 127
    // itself and that the refusals before it do not get in the way of a later choice.
    backend.dialogs.expectSelectFolder(longest);
    drv.click(*w.browseBtn);
    drv.click(*w.OK);
    EXPECT_EQ(app.dig.artFolderLen(1), 127);
    EXPECT_EQ(app.dig.artFolderPath(), longest);
}

// ---- File handling

class FileHandlingTest : public PrepressSetupTest {
protected:
    void SetUp() override {
        // The base setup starts the app, so it has to run before the standards are filled.
        PrepressSetupTest::SetUp();
        for (int e = 0; e <= 10; ++e) {
            app.dig.set_fileHand(e, "Type " + std::to_string(e));
            // The extra 1 is lost in the display: element 2 holds 2001, which is 4.002 and shows
            // as 4.00. If an untouched cost were stored from its text it would turn into 2000, and
            // the checks would notice.
            app.dig.set_fileHandCost(e, 1000 * e + 1);
        }
        app.std.set_markup(20.0f);
        saveStandards();
    }
    kb::setup::fileHandling& open() { return openBy<kb::setup::fileHandling>(*main().FileHandling); }
    // The three arrays follow one another in the block: 11 length bytes from 530 end at 541, and
    // 11 names of 41 bytes from there end at 992, where the costs begin at 4 bytes each.
    static std::size_t costAt(int e) { return kDig + 992 + 4 * static_cast<std::size_t>(e); }
    static std::size_t nameAt(int e) { return kDig + 541 + 41 * static_cast<std::size_t>(e); }
    static std::size_t lenAt(int e) { return kDig + 530 + static_cast<std::size_t>(e); }
};

// Rows 0 and 9 are fixed. Before the window is filled they carry their built-in names; opened
// through the main window, they show the names from the standards instead.
TEST_F(FileHandlingTest, InventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::fileHandling>();  // as created, before it is filled
    EXPECT_EQ(w.title(), "File Handling");
    EXPECT_EQ(w.width(), 483);
    EXPECT_EQ(w.height(), 430);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    std::vector<ControlSpec> table = {{"Rectangle1", K::Rectangle, {}, 0, 426, 483, 5},
                                      {"Rectangle2", K::Rectangle, {}, 478, 0, 5, 431},
                                      {"StaticText1", K::Label, "File Type", 51, 14, 119, 20},
                                      {"StaticText2", K::Label, "Cost", 251, 14, 82, 20},
                                      {"StaticText3", K::Label, "Sell", 368, 14, 82, 20},
                                      {"OK", K::PushButton, "OK", 368, 394, 80, 20}};
    std::vector<std::string> order;
    for (int i = 0; i < 10; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        const int top = 46 + 34 * i;
        table.push_back({"fileHand" + n, K::TextField, {}, 20, top, 194, 22});
        table.push_back({"fileHandCost" + n, K::TextField, {}, 253, top, 80, 22});
        table.push_back({"fileHandSell" + n, K::TextField, {}, 370, top, 80, 22});
        for (const char* a : {"fileHand", "fileHandCost", "fileHandSell"}) order.push_back(a + n);
        // The first and the last row cannot be renamed and their sells cannot be typed over.
        const bool fixed = i == 0 || i == 9;
        EXPECT_EQ(w.fileHand[i]->enabled(), !fixed);
        EXPECT_EQ(w.fileHandSell[i]->enabled(), !fixed);
    }
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    EXPECT_EQ(w.fileHand[0]->text(), "hardcopy");
    EXPECT_EQ(w.fileHand[9]->text(), "film negatives");
    EXPECT_EQ(w.fileHandCost[0]->format(), "##.00");
    EXPECT_EQ(w.focus(), w.fileHand[1]) << "the first of the keyboard order that takes the focus";
    // Tab passes the fixed rows by.
    drv.focus(*w.fileHandSell[8]);
    drv.tab();
    EXPECT_EQ(w.focus(), w.OK);
}

// The markup is a share of the sell price, not of the cost: sell = cost / (1 - markup / 100). At
// 20 a cost of 10 gives 10 / 0.8 = 12.50, and a sell of 25 gives 25 x 0.8 = 20.00. Costs are
// stored times 500.
TEST_F(FileHandlingTest, CostAndSellWithTheMarkup) {
    auto& w = open();
    EXPECT_EQ(w.StaticText2->text(), "Cost ($)");
    EXPECT_EQ(w.StaticText3->text(), "Sell ($)");
    EXPECT_EQ(w.fileHand[0]->text(), "Type 1");
    EXPECT_EQ(w.fileHandCost[1]->text(), "4.00");
    // Markup 20: a cost of 10 sells at 12.50; a sell of 25 works back 20.00.
    enter(*w.fileHandCost[1], "10");
    // The other price is worked out when the field is left, so a tab must follow the typing before
    // it can be checked.
    drv.tab();
    EXPECT_EQ(w.fileHandSell[1]->text(), "12.50");
    enter(*w.fileHandSell[2], "25");
    drv.tab();
    EXPECT_EQ(w.fileHandCost[2]->text(), "20.00");
    EXPECT_EQ(w.fileHandCost[3]->text(), "8.00") << "only the row typed in works back";
    EXPECT_EQ(w.fileHandCost[0]->text(), "2.00") << "the fixed rows keep their costs";
    enter(*w.fileHandCost[4], "abc");
    drv.tab();
    EXPECT_EQ(w.fileHandSell[4]->text(), ".00");
    drv.click(*w.OK);
    ASSERT_FALSE(w.isOpen());
    std::string img = h.stdsBytes();
    // Row 1 is element 2, and 10 x 500 = 5000. The rows not typed in keep their odd 1, such as the
    // 4001 of row 3.
    EXPECT_EQ(int32At(img, costAt(2)), 5000);
    EXPECT_EQ(int32At(img, costAt(3)), 10000);
    EXPECT_EQ(int32At(img, costAt(4)), 4001) << "left as shown";
    EXPECT_EQ(int32At(img, costAt(5)), 0);
    EXPECT_EQ(int32At(img, costAt(1)), 1001);
    EXPECT_EQ(int32At(img, costAt(0)), 1) << "element 0 untouched";

    // Markup 25: a stored 6250 shows 12.5 and sells at 16.67.
    app.std.set_markup(25.0f);
    app.dig.set_fileHandCost(3, 6250);
    auto& v = open();
    EXPECT_EQ(v.fileHandCost[2]->text(), "12.50");
    EXPECT_EQ(v.fileHandSell[2]->text(), "16.67");

    // Markup 30: a cost typed as 1.234 stays as typed and sells at 1.76;
    // passing through a sell unchanged works nothing back.
    app.std.set_markup(30.0f);
    enter(*v.fileHandCost[5], "1.234");
    drv.tab();
    EXPECT_EQ(v.fileHandCost[5]->text(), "1.234");
    EXPECT_EQ(v.fileHandSell[5]->text(), "1.76");
    // The first tab leaves the sell of row 5, the second the name of row 6. If leaving an
    // unchanged sell worked the cost back, 1.76 x 0.7 would turn 1.234 into 1.23.
    drv.tab();
    drv.tab();
    EXPECT_EQ(v.fileHandCost[5]->text(), "1.234");
    EXPECT_EQ(v.fileHandCost[2]->text(), "12.50");
    // A sell typed and OK clicked at once still works its cost back.
    enter(*v.fileHandSell[7], "10");
    drv.click(*v.OK);
    ASSERT_FALSE(v.isOpen());
    img = h.stdsBytes();
    // 1.234 x 500 is 617. A cost taken from the rounded 1.23 would be stored as 615.
    EXPECT_EQ(int32At(img, costAt(6)), 617) << "1.234 as typed";
    EXPECT_EQ(int32At(img, costAt(8)), 3500) << "7.00 worked back from 10 at 30%";
    EXPECT_EQ(int32At(img, costAt(3)), 6250);
}

// A markup of 100 or more read from the file leaves no sell price: the sells
// show empty and no cost is worked back from one.
TEST_F(FileHandlingTest, AMarkupOfOneHundredShowsNoSells) {
    app.std.set_markup(100.0f);
    auto& w = open();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(w.fileHandSell[i]->text(), "") << i;
    enter(*w.fileHandSell[1], "30");
    drv.tab();
    EXPECT_EQ(w.fileHandCost[1]->text(), "4.00");
    drv.click(*w.OK);
    // Row 1 is element 2, which keeps its exact 2001 although the field shows 4.00.
    EXPECT_EQ(app.dig.fileHandCost(2), 2001);
}

// The same four edits are made twice, first ended by the close box and then by OK, so the file
// shows that OK alone stores them.
TEST_F(FileHandlingTest, NamesAndClosing) {
    const std::string before = h.stdsBytes();
    auto& w = open();
    drv.click(*w.OK);  // nothing changed: every byte stays
    EXPECT_TRUE(h.stdsBytes() == before);

    auto& v = open();
    const std::string n41(41, 'n');
    enter(*v.fileHand[1], n41 + "xyz");
    // Setting the text directly gets past the typing limit, so these 60 characters arrive whole
    // and are cut to 41 on storing. The row above is typed and stops at 41 by itself.
    v.fileHand[2]->setText(std::string(60, 'p'));
    enter(*v.fileHand[3], kb::ui::keys::Backspace);
    enter(*v.fileHand[4], " PDF ");
    drv.closeBox(v);
    EXPECT_TRUE(h.stdsBytes() == before);

    auto& x = open();
    enter(*x.fileHand[1], n41 + "xyz");
    x.fileHand[2]->setText(std::string(60, 'p'));
    enter(*x.fileHand[3], kb::ui::keys::Backspace);
    enter(*x.fileHand[4], " PDF ");
    drv.click(*x.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(img.at(lenAt(2)), 41);
    EXPECT_EQ(img.substr(nameAt(2), 41), n41);
    EXPECT_EQ(img.at(lenAt(3)), 41);
    EXPECT_EQ(img.substr(nameAt(3), 41), std::string(41, 'p'));
    // Row 3 is element 4, and its length byte of 0 is what makes the name empty. The next row
    // keeps the blanks around "PDF", five bytes in all.
    EXPECT_EQ(img.at(lenAt(4)), 0);
    EXPECT_EQ(img.at(lenAt(5)), 5);
    EXPECT_EQ(img.substr(nameAt(5), 5), " PDF ");
    EXPECT_EQ(img.substr(nameAt(0), 6), "Type 0");
    EXPECT_EQ(img.at(lenAt(0)), 6);
}

// ---- AA/misc pre-press presets

// Where preset n lies in the standards file (block 3).
constexpr std::size_t presetAt(int n) { return 5168 + 7642 + 276 * static_cast<std::size_t>(n); }

// Row i on page s is preset 10 x s + i + 1, so the three pages cover presets 1 to 30. Preset 0 and
// those from 31 on have no row, and the tests check that some of them stay as they are.
class AAmiscTest : public PrepressSetupTest {
protected:
    void SetUp() override {
        PrepressSetupTest::SetUp();
        for (int n = 0; n < 40; ++n) {
            app.gAAmisc(n).set_desc("Preset " + std::to_string(n));
            // Prices are held times 500, so preset n sells at n dollars and a wrong row is easy to
            // spot.
            app.gAAmisc(n).set_sell500(500 * n);
            // A quantity with no field in this window; it must survive when the price and
            // description next to it are stored.
            app.gAAmisc(n).set_qty100(7);
        }
        saveStandards();
    }
    kb::setup::prePressMisc& open() { return openBy<kb::setup::prePressMisc>(*main().ppmisc); }
};

// Until the window is filled the row labels read "1" throughout; the real numbers come with the
// page.
TEST_F(AAmiscTest, InventoryAndKeyboardOrder) {
    auto& w = app.openNew<kb::setup::prePressMisc>();  // as created, before it is filled
    EXPECT_EQ(w.title(), "AA/Misc. Pre-Press Charges");
    EXPECT_EQ(w.width(), 465);
    EXPECT_EQ(w.height(), 472);
    EXPECT_FALSE(w.resizable());
    EXPECT_EQ(w.defaultButton(), nullptr);
    EXPECT_EQ(w.cancelButton(), nullptr);
    using K = kb::ui::ControlKind;
    std::vector<ControlSpec> table = {{"Rectangle1", K::Rectangle, {}, 5, 467, 460, 5},
                                      {"Rectangle2", K::Rectangle, {}, 460, 0, 5, 472},
                                      {"PopupMenu1", K::PopupMenu, {}, 20, 14, 159, 20},
                                      {"StaticText1", K::Label, "Description", 129, 55, 100, 20},
                                      {"StaticText2", K::Label, "Sell", 330, 55, 100, 20},
                                      {"OK", K::PushButton, "OK", 340, 432, 80, 20}};
    std::vector<std::string> order = {"PopupMenu1"};
    for (int i = 0; i < 10; ++i) {
        const std::string n = "[" + std::to_string(i) + "]";
        table.push_back({"AAnum" + n, K::Label, "1", 20, 81 + 34 * i, 24, 20});
        table.push_back({"adesc" + n, K::TextField, {}, 45, 80 + 34 * i, 268, 22});
        table.push_back({"aeach" + n, K::TextField, {}, 340, 80 + 34 * i, 80, 22});
        order.push_back("adesc" + n);
        order.push_back("aeach" + n);
    }
    order.push_back("OK");
    expectInventory(w, table);
    expectTabOrder(w, order);
    ASSERT_EQ(w.PopupMenu1->listCount(), 3);
    EXPECT_EQ(w.PopupMenu1->list(0), "1-10");
    EXPECT_EQ(w.PopupMenu1->list(1), "11- 20");
    EXPECT_EQ(w.PopupMenu1->list(2), "21-30");
    EXPECT_EQ(w.PopupMenu1->listIndex(), 0);
    EXPECT_EQ(w.whichSet, 0);
    EXPECT_EQ(w.focus(), w.PopupMenu1) << "the first of the keyboard order";
}

// Sell prices at their offsets: the exact decimal product, negative credits,
// text that is no number; descriptions cut to the 41 bytes a preset holds.
TEST_F(AAmiscTest, SellsAndDescriptionsAtTheirOffsets) {
    const std::string before = h.stdsBytes();
    // A first window is opened and confirmed without edits, which shows that showing and storing a
    // whole page changes no byte.
    auto& w = open();
    EXPECT_EQ(w.AAnum[0]->text(), "1");
    EXPECT_EQ(w.AAnum[9]->text(), "10");
    EXPECT_EQ(w.adesc[0]->text(), "Preset 1");
    EXPECT_EQ(w.aeach[1]->text(), "2.00");
    drv.click(*w.OK);  // nothing changed: every byte stays
    EXPECT_TRUE(h.stdsBytes() == before);

    auto& v = open();
    const struct {
        int row;
        const char* typed;
        std::int32_t stored;
    } sells[] = {{0, "2.01", 1005}, {1, "-5", -2500}, {2, "abc", 0}, {3, "12.5", 6250}};
    for (const auto& c : sells) enter(*v.aeach[c.row], c.typed);
    const std::string d41(41, 'd');
    enter(*v.adesc[5], d41 + "more");  // typing stops at 41
    v.adesc[6]->setText(std::string(60, 'p'));  // pasted: cut when stored
    enter(*v.adesc[7], kb::ui::keys::Backspace);
    enter(*v.adesc[8], "  Rush fee ");
    // Leaves the last field typed in. The price typed as -5 is still shown that way and is not
    // padded; the pattern is applied when a window is opened anew.
    drv.tab();
    EXPECT_EQ(v.aeach[1]->text(), "-5") << "a credit keeps its sign, as typed";
    drv.click(*v.OK);
    ASSERT_FALSE(v.isOpen());
    const std::string img = h.stdsBytes();
    // Within a preset the price lies 8 bytes in and the quantity 4. The row number goes up by one
    // to give the preset.
    for (const auto& c : sells) EXPECT_EQ(int32At(img, presetAt(c.row + 1) + 8), c.stored) << c.typed;
    // The description begins 24 bytes in with its length byte, and 0x29 is 41. The 42 bytes
    // compared are that byte and the full text.
    EXPECT_EQ(img.substr(presetAt(6) + 24, 42), "\x29" + d41);
    EXPECT_EQ(img.substr(presetAt(7) + 24, 42), "\x29" + std::string(41, 'p'));
    EXPECT_EQ(img.at(presetAt(8) + 24), 0);
    EXPECT_EQ(img.substr(presetAt(9) + 24, 12), "\x0B  Rush fee ");
    EXPECT_EQ(int32At(img, presetAt(1) + 4), 7) << "other fields of a preset untouched";
    EXPECT_EQ(img.substr(presetAt(0), 276), before.substr(presetAt(0), 276)) << "preset 0 untouched";
    // Presets 11 to 39 are 29 records in a row, so one comparison covers those behind the page
    // shown.
    EXPECT_EQ(img.substr(presetAt(11), 276 * 29), before.substr(presetAt(11), 276 * 29));

    auto& again = open();
    EXPECT_EQ(again.aeach[0]->text(), "2.01");
    EXPECT_EQ(again.aeach[1]->text(), "-5.00") << "shown through its pattern";
    EXPECT_EQ(again.adesc[7]->text(), "");
}

// Every change of page stores the page shown first, by mouse or not; the
// close box drops only the page on screen.
TEST_F(AAmiscTest, PagesStoreThePageShownFirst) {
    const std::string before = h.stdsBytes();
    auto& w = open();
    enter(*w.aeach[0], "11");
    // The choice by mouse. The page must be stored while whichSet still names it, or the 11 typed
    // for preset 1 would go to preset 21.
    drv.choose(*w.PopupMenu1, 2);
    EXPECT_EQ(w.whichSet, 2);
    EXPECT_EQ(w.AAnum[0]->text(), "21");
    EXPECT_EQ(w.AAnum[9]->text(), "30");
    EXPECT_EQ(w.adesc[0]->text(), "Preset 21");
    EXPECT_EQ(app.gAAmisc(1).sell500(), 5500) << "stored as the page was left";
    EXPECT_TRUE(h.stdsBytes() == before) << "paging writes no file";
    // The last row of the third page is preset 30, and 33 x 500 is the 16500 expected below.
    enter(*w.aeach[9], "33");
    w.PopupMenu1->setListIndex(1);  // the keyboard: no mouse press
    EXPECT_EQ(app.gAAmisc(30).sell500(), 16500);
    EXPECT_EQ(w.AAnum[0]->text(), "11");
    // Typed into preset 11 and lost with the close box, while the two prices stored by earlier
    // page changes stay in memory.
    enter(*w.adesc[0], "dropped");
    drv.closeBox(w);
    EXPECT_EQ(app.gAAmisc(11).desc(), "Preset 11");
    EXPECT_TRUE(h.stdsBytes() == before);

    // The next OK of any setup window writes the pages stored while paging.
    auto& v = open();
    // The new window opens on the first page and reads memory, so it shows 11.00 although the file
    // has not been written yet.
    EXPECT_EQ(v.aeach[0]->text(), "11.00");
    drv.click(*v.OK);
    const std::string img = h.stdsBytes();
    EXPECT_EQ(int32At(img, presetAt(1) + 8), 5500);
    EXPECT_EQ(int32At(img, presetAt(30) + 8), 16500);
    // Preset 31 lies just behind the last page and keeps its 15500.
    EXPECT_EQ(int32At(img, presetAt(31) + 8), 31 * 500);
}

// 5000000 x 500 is 2500000000, more than an Int32 holds. Since leaving a page stores it, the
// refusal must also undo the choice: the menu goes back to the first page and the typed text stays
// for the user to correct.
TEST_F(AAmiscTest, ASellOutOfRangeKeepsThePage) {
    auto& w = open();
    enter(*w.aeach[2], "5000000");
    backend.dialogs.expectMsgBox("\"5000000\" is out of range for the sell price of preset 3.");
    drv.choose(*w.PopupMenu1, 1);
    EXPECT_EQ(w.whichSet, 0);
    EXPECT_EQ(w.PopupMenu1->listIndex(), 0);
    EXPECT_EQ(w.aeach[2]->text(), "5000000");
    EXPECT_EQ(app.gAAmisc(3).sell500(), 1500);
}

} // namespace
} // namespace kbtest
