// The paper filing window: its controls, the job's paper shown, the record
// filed at the first free place of the chosen category with every field's
// bytes, a full category, and a paper without a parent width.

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"
#include "quoting/QuotingTestSupport.h"

#include "platform/runtime/Currency.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/paper/choosePaperCat.h"
#include "quoting/paper/paperSpecs.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;
using kb::choosePaperCat;
using kb::test::fileBytes;
using kb::test::hexAt;

// Each test starts from a job whose paper 1 is filled in, places records in the standard paper
// file where it needs them, and then files the job's paper by clicking a category button. The
// outcome is read from the raw bytes of the file.
class PaperFilingTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // The position in this list is the category's index, and category i owns the hundred
        // places from 100 * i: Cover is index 2 and starts at place 200. Index 6 has no name on
        // purpose, for the test that files under it.
        const char* cats[] = {"Bond", "Text", "Cover", "Index", "Label", "Envelope", "", "Other"};
        for (int i = 0; i < 8; ++i) app.std.set_paperCatName(i, cats[i]);
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_paperDesc(1, "80lb Gloss Text");
        g.set_paperSupplier(1, "KP");
        g.set_parentWidth(1, 25.0);
        g.set_parentLength(1, 38.0);
        g.set_bracket1Price(1, kb::Currency::fromCents(4250));
        g.set_bracket2Price(1, kb::Currency::fromCents(3800));
        g.set_qtyForBracket2(1, 2500);
        g.set_paperKind(1, 3);
        g.set_supplierStockNum(1, "GT-80");
        g.set_digDifficulty(1, 2);
    }

    std::filesystem::path stdstock() const { return h.kbdata() / "stdstock"; }

    // Marks a place as taken. The parent width of 1.00 is what does it, since a record with a
    // description alone still counts as free; the description lets a test recognise the record
    // later.
    void used(std::int32_t place) {
        kb::materialRec m;
        m.set_desc("used " + std::to_string(place));
        m.set_parentWidth(kb::Currency::fromCents(100));
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(kb::writeMaterialRec(*s, m, place));
    }

    // Opens the filing window through the paper window's own button, so the paper window is open
    // behind it. The returned reference holds only while the window stays open, and a successful
    // filing closes it.
    choosePaperCat& openFromLearn() {
        kb::showPaperspecs();
        kb::paperSpecs& p = *app.findWindow<kb::paperSpecs>();
        drv.click(*p.learnBtn);
        choosePaperCat* w = app.findWindow<choosePaperCat>();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    void enter(kb::ui::TextField& f, const std::string& text) { typeOver(drv, f, text); }
};

TEST_F(PaperFilingTest, ControlsAndTheJobsPaper) {
    choosePaperCat& w = openFromLearn();
    EXPECT_EQ(w.title(), "Paper Category");
    EXPECT_EQ(w.width(), 588);
    EXPECT_EQ(w.height(), 363);
    EXPECT_FALSE(w.resizable());
    EXPECT_FALSE(w.hasMinimizeBox());
    std::vector<ControlSpec> table = {
        {"GroupBox1", K::GroupBox, "Standard Papers", 430, 23, 132, 305},
        {"reOrderPtFld", K::TextField, {}, 43, 292, 60, 22},
        {"reorderQtyFld", K::TextField, {}, 177, 292, 60, 22},
        {"StaticText2", K::Label, "Reorder Point", 36, 272, 71, 16},
        {"StaticText3", K::Label, "Reorder Qty", 170, 272, 71, 16},
        {"availFld", K::TextField, {}, 312, 292, 60, 22},
        {"StaticText4", K::Label, "Sheets Available", 297, 272, 87, 16},
        {"paperDesc", K::Label, "80lb Gloss Text", 43, 47, 361, 22},
        {"StaticText5", K::Label, "Description", 187, 23, 71, 16},
        {"StaticText6", K::Label, "Size", 74, 84, 71, 16},
        {"paperSizeFld", K::Label, "38.00 x 25.00", 43, 108, 132, 22},
        {"StaticText7", K::Label, "Supplier", 172, 84, 71, 16},
        {"PaperSupplierFld", K::Label, "KP", 187, 108, 40, 22},
        {"brkt1Fld", K::Label, "42.50", 43, 187, 80, 22},
        {"StaticText8", K::Label, "Price Bkt 1", 48, 167, 71, 16},
        {"brkt2Fld", K::Label, "38.00", 167, 189, 80, 22},
        {"StaticText9", K::Label, "Qty for Bkt 2", 297, 165, 71, 16},
        {"qtyForBkt2Fld", K::Label, "2500", 292, 187, 80, 22},
        {"StaticText10", K::Label, "Price Bkt 2", 172, 167, 71, 16},
        {"StaticText11", K::Label, "Stock #", 287, 84, 71, 16},
        {"stockNum", K::Label, "GT-80", 272, 108, 100, 22},
    };
    const char* cats[] = {"Bond", "Text", "Cover", "Index", "Label", "Envelope", "", "Other"};
    // The buttons stand 35 apart from 49 down, so the last one is at 294 and ends at 314, inside
    // the group box, which ends at 328.
    for (int i = 0; i < 8; ++i)
        table.push_back({"paperCatBtn[" + std::to_string(i) + "]", K::PushButton, cats[i], 446, 49 + 35 * i, 100, 20});
    expectInventory(w, table);
    expectTabOrder(w, {"paperCatBtn[0]", "paperCatBtn[1]", "paperCatBtn[2]", "paperCatBtn[3]", "paperCatBtn[4]",
                       "paperCatBtn[5]", "paperCatBtn[6]", "paperCatBtn[7]", "reOrderPtFld", "reorderQtyFld",
                       "availFld"});
    EXPECT_NE(app.findWindow<kb::paperSpecs>(), nullptr) << "the paper window stays behind";
}

TEST_F(PaperFilingTest, FilesAtTheFirstFreePlaceOfTheCategory) {
    // With 200 and 202 taken, 201 is the only gap between them, so the test tells the first free
    // place from the place after the last record.
    used(200);
    used(202);
    kb::materialRec freeWithText;   // a description but no width: free
    freeWithText.set_desc("left over");
    {
        auto s = kb::openStdPaperFile(true);
        ASSERT_TRUE(kb::writeMaterialRec(*s, freeWithText, 201));
    }
    choosePaperCat& w = openFromLearn();
    enter(*w.reOrderPtFld, "3000");
    // The fraction is dropped and not rounded: the file must hold 10000.
    enter(*w.reorderQtyFld, "10000.9");
    enter(*w.availFld, "12000");
    drv.click(*w.paperCatBtn[2]);
    EXPECT_EQ(app.findWindow<choosePaperCat>(), nullptr);
    // The action is the button's index plus one, as text.
    EXPECT_EQ(app.pendingAction, "3");

    const std::string img = fileBytes(stdstock());
    // Places count from 0, so a file whose last record is 202 holds 203 records of 584 bytes.
    // Filing at 201 replaces a record and must not lengthen the file.
    ASSERT_EQ(img.size(), 203u * 584u);
    const std::string r = img.substr(201 * 584, 584);
    // The expected record starts as all zeros, so a byte that no put below sets must be zero in
    // the file too.
    std::string want(584, '\0');
    auto put = [&](std::size_t off, const std::string& bytes) { want.replace(off, bytes.size(), bytes); };
    // Text is stored as a length byte and then its characters, here 15. The literal is split
    // because the 8 and 0 of "80lb" would otherwise be read as more digits of the hex escape.
    put(0, std::string("\x0F") + "80lb Gloss Text");
    put(72, "\x02KP");
    // Money and sizes are eight bytes, high byte first, in ten-thousandths: 38 is 380000, or
    // 0x5CC60. The explicit length 8 keeps the string from ending at its first zero byte.
    put(76, std::string("\x00\x00\x00\x00\x00\x05\xCC\x60", 8));    // parent length 38
    put(84, std::string("\x00\x00\x00\x00\x00\x03\xD0\x90", 8));    // parent width 25
    put(92, std::string("\x00\x00\x00\x00\x00\x06\x7C\x28", 8));    // bracket 1 42.50
    put(100, std::string("\x00\x00\x00\x00\x00\x05\xCC\x60", 8));   // bracket 2 38.00
    put(154, std::string("\x00\x03", 2));                           // cover
    put(156, std::string("\x00\x00\x09\xC4", 4));                   // 2500 sheets
    put(250, "\x05GT-80");
    put(282, std::string("\x00\x00\x00\x02", 4));                   // difficulty class 2
    put(318, std::string("\x00\x00\x2E\xE0", 4));                   // 12000 available
    put(322, std::string("\x00\x00\x0B\xB8", 4));                   // reorder point 3000
    put(326, std::string("\x00\x00\x27\x10", 4));                   // reorder quantity 10000
    // Compares byte by byte so that a failure names every wrong offset, which leads straight to
    // the field in the puts above.
    for (std::size_t i = 0; i < 584; ++i)
        if (r[i] != want[i]) ADD_FAILURE() << "byte " << i << ": " << hexAt(r, i, 1) << " wanted " << hexAt(want, i, 1);
    // The 1 added to the offset steps over the length byte of the description.
    EXPECT_EQ(img.substr(200 * 584 + 1, 8), "used 200") << "the used places around it are kept";
    EXPECT_EQ(img.substr(202 * 584 + 1, 8), "used 202");
}

TEST_F(PaperFilingTest, EmptyFieldsFileNoStockAndAnEmptyNameStillFiles) {
    choosePaperCat& w = openFromLearn();
    drv.click(*w.paperCatBtn[6]);   // the category without a name
    const std::string img = fileBytes(stdstock());
    // Category 6 starts at place 600, so filing there makes the file 601 records long.
    ASSERT_EQ(img.size(), 601u * 584u);
    // These twelve bytes are three four-byte numbers: sheets available, reorder point and reorder
    // quantity. Fields left empty are filed as 0.
    EXPECT_EQ(hexAt(img, 600 * 584 + 318, 12), "00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(img.substr(600 * 584 + 1, 15), "80lb Gloss Text");
}

TEST_F(PaperFilingTest, AFullCategoryOrNoParentWidthFilesNothing) {
    // Takes all hundred places of the last category, 700 to 799.
    for (int p = 700; p < 800; ++p) used(p);
    // Read after the places are filled, so that any later difference could only come from the
    // window.
    const std::string before = fileBytes(stdstock());
    choosePaperCat& w = openFromLearn();
    enter(*w.availFld, "500");
    backend.dialogs.expectMsgBox("No space available in chosen category!");
    drv.click(*w.paperCatBtn[7]);
    EXPECT_EQ(fileBytes(stdstock()), before);
    // The action is set by the click even though nothing was filed.
    EXPECT_EQ(app.pendingAction, "8");
    // The test stops here if the window has closed, because w is used again below.
    ASSERT_NE(app.findWindow<choosePaperCat>(), nullptr);
    EXPECT_EQ(w.availFld->text(), "500") << "the window stays with what was typed";

    // The width changes while the window is open, and the next click must already see the 0. This
    // test puts no records in category 0, so the refusal comes from the width and not from a lack
    // of space.
    app.grec.set_parentWidth(1, 0.0);
    backend.dialogs.expectMsgBox("A standard paper needs a parent width above 0. The paper was not filed.");
    drv.click(*w.paperCatBtn[0]);
    EXPECT_EQ(fileBytes(stdstock()), before);
    EXPECT_NE(app.findWindow<choosePaperCat>(), nullptr);
}

} // namespace
} // namespace kbtest
