// The price grid window's controls: names, kinds, captions, formats, fonts,
// places and tab indexes, in creation order (a radio button counts its tab
// index within its group box). The columns of the grid do not step evenly.

#include "setup/digital/priceGrid.h"

#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Line.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextField.h"
#include "setup/SetupWindowStyle.h"
#include "setup/digital/digitalCommon.h"

namespace kb::setup {

namespace {
// Both names go to place() as the font of a control; a null font there would leave the control's
// own font as it is.
constexpr const char* kSystem = "System";
constexpr const char* kSmall = "smallSystem";
// Three lists for one column heading: the left edge of the calculated lower bound, of the word
// "to" and of the entry field. Bound and field share an edge in the first four columns and part in
// the fifth (484 against 482), so no list can be derived from another.
constexpr int kOrgLabelLeft[priceGrid::kOrgBreaks] = {193, 266, 340, 413, 484};
constexpr int kOrgToLeft[priceGrid::kOrgBreaks] = {172, 246, 320, 393, 462};
constexpr int kOrgFieldLeft[priceGrid::kOrgBreaks] = {193, 266, 340, 413, 482};
// Left edges of the price cells. The gaps are 74, 74, 73, 74 and 72 pixels, so a column is looked
// up here and not computed from a step.
constexpr int kCellLeft[priceGrid::kColumns] = {172, 246, 320, 393, 467, 539};
} // namespace

// Builds the window from fixed coordinates and fixed tab indexes. The indexes run on from one
// block to the next, so a control put in the middle means renumbering what follows. The group
// boxes must exist before their radio buttons, which take them as parent, and bindHandlers runs
// last, when the members above are set.
void priceGrid::layout() {
    setupWindowAttributes(*this, "Copy/Digital Price Grid", {150, 60, 644, 565});
    setBackColor(ui::Color::rgb(0xD1CBCD));
    using A = ui::Alignment;
    // Hands back the pointer in the control's own type, so a new control can be created, styled
    // and stored in its member in one expression.
    auto place = [](auto* c, int tab, const char* font, double size = 12) {
        if (size > 0) c->setTextSize(size);
        if (font) c->setTextFont(font);
        c->setTabIndex(tab);
        return c;
    };
    // The index tells apart controls that share a name, as in the CalcOrg and calcCopies loops;
    // labels with a name of their own keep -1.
    auto label = [&](const std::string& name, const char* text, ui::Rect r, int tab, const char* font, A a = A::Left,
                     int index = -1) {
        auto* l = add<ui::Label>(name, r, index);
        place(l, tab, font);
        l->setText(text);
        l->setAlignment(a);
        return l;
    };
    // The format is set before the pointer is returned, so callers pass "" where they have no
    // pattern to give.
    auto field = [&](auto* f, int tab, const char* font, const char* format) {
        place(f, tab, font);
        f->setFormat(format);
        f->setTabStop(true);
        return f;
    };

    sizePop = place(add<ui::PopupMenu>("sizePop", {20, 34, 155, 20}), 0, kSystem);
    sizePop->setTabStop(true);
    copierName = label("copierName", "", {20, 6, 155, 20}, 1, kSystem);
    // The fifth column is 48 pixels wide instead of 40, here and in the originals fields below.
    for (int c = 0; c < kOrgBreaks; ++c)
        CalcOrg[c] = label("CalcOrg", "1", {kOrgLabelLeft[c], 35, c == 4 ? 48 : 40, 20}, 2 + c, kSmall, A::Left, c);
    // Heads the sixth price column, which is open-ended: it has a lower bound but no "to" and no
    // entry field.
    overOrg = label("overOrg", "1", {548, 65, 48, 20}, 7, kSmall);
    StaticText2 = label("StaticText2", "over", {548, 35, 40, 20}, 8, kSmall);
    for (int c = 0; c < kOrgBreaks; ++c)
        originals[c] = field(add<ui::TextField>("originals", {kOrgFieldLeft[c], 64, c == 4 ? 48 : 40, c == 0 ? 22 : 21}, c),
                             9 + c, kSmall, "");
    // These labels have separate names, StaticText3 to StaticText7, and therefore no control
    // index.
    for (int c = 0; c < kOrgBreaks; ++c)
        orgTo[c] = label("StaticText" + std::to_string(3 + c), "to", {kOrgToLeft[c], 65, 15, 20}, 14 + c,
                         c == 0 ? kSystem : kSmall, A::Right);
    StaticText8 = label("StaticText8", "# of originals", {260, 6, 209, 20}, 19, kSystem, A::Center);
    StaticText9 = label("StaticText9", "Copies each", {20, 65, 111, 20}, 20, kSystem, A::Center);
    for (int r = 0; r < kCopyBreaks; ++r) {
        // Rows are 27 pixels apart, the same step as the price cells, so a change here must be
        // made there too.
        const int top = 94 + 27 * r;
        // Each row takes three tab indexes in a run: bound, "to", field. Row 2 gets 27, 28 and 29.
        // Eleven rows end at 53, just before the 54 of overCopies.
        calcCopies[r] = label("calcCopies", "1", {20, top, 48, 20}, 21 + 3 * r, kSmall, A::Left, r);
        // There is no label numbered 11.
        copiesTo[r] = label("StaticText" + std::to_string(r == 0 ? 10 : 11 + r), "to", {74, top, 15, 20}, 22 + 3 * r,
                            kSmall, A::Center);
        // One pixel above its labels, which puts the field at 93 + 27 * r, level with the price
        // cells of row r.
        copiesEa[r] = field(add<ui::TextField>("copiesEa", {95, top - 1, 60, 22}, r), 23 + 3 * r, kSmall, "");
    }
    overCopies = label("overCopies", "1", {95, 394, 60, 20}, 54, kSmall);
    StaticText22 = label("StaticText22", "over", {43, 394, 40, 20}, 55, kSmall);
    Line1 = add<ui::Line>("Line1", {165, 68, 0, 342});
    // The end points repeat the rectangle given above (68 + 342 = 410); move both together.
    Line1->setPoints(165, 68, 165, 410);
    Line1->setBorderWidth(2);
    Line1->setBorderColor(ui::Color::rgb(0x000000));
    Line1->setTabIndex(56);
    // Cells are numbered down each column, then across. With 12 rows, cell 14 is column 1, row 2:
    // left 246, top 93 + 54 = 147, tab index 71. Code that finds a price by index depends on this
    // order.
    for (int i = 0; i < kCells; ++i)
        tmprice[i] = field(add<ui::TextField>("tmprice", {kCellLeft[i / kRows], 93 + 27 * (i % kRows), 60, 22}, i), 57 + i,
                           kSmall, "0.0000");

    auto group = [&](const char* name, ui::Rect r, int tab) {
        auto* g = add<ui::GroupBox>(name, r);
        g->setTabIndex(tab);
        return g;
    };
    // The rectangle is given in window coordinates although the button gets a parent. That parent
    // is what lets the tab indexes 0 and 1 be used again in each of the three boxes.
    auto radio = [&](const char* name, const char* caption, ui::Rect r, int tab, ui::GroupBox* g) {
        auto* b = place(add<ui::RadioButton>(name, r), tab, kSystem);
        b->setCaption(caption);
        b->setParent(g);
        b->setTabStop(true);
        return b;
    };
    // Follows the price cells: 57 plus 72 cells is 129.
    GroupBox1 = group("GroupBox1", {9, 418, 157, 55}, 129);
    BlackWhiteBtn = radio("BlackWhiteBtn", "Black & White", {19, 425, 134, 20}, 0, GroupBox1);
    ColorBtn = radio("ColorBtn", "Color", {19, 447, 134, 20}, 1, GroupBox1);
    GroupBox2 = group("GroupBox2", {178, 418, 239, 55}, 130);
    addlCopyBtn = radio("addlCopyBtn", "2nd side counts as addl. copy", {187, 425, 221, 20}, 0, GroupBox2);
    deductPaperBtn = radio("deductPaperBtn", "2nd side deducts for paper", {187, 447, 221, 20}, 1, GroupBox2);
    GroupBox3 = group("GroupBox3", {429, 418, 167, 55}, 131);
    BasedonfileBtn = radio("BasedonfileBtn", "Based on file", {439, 425, 149, 20}, 0, GroupBox3);
    hardcopyBtn = radio("hardcopyBtn", "Based on hardcopy", {439, 447, 149, 20}, 1, GroupBox3);

    // The captions take 132 to 137 ahead of their fields, so the entry fields form an unbroken run
    // from 138 to 143.
    StaticText1 = label("StaticText1", "Color copies/min. letter size", {9, 509, 191, 20}, 132, kSystem);
    StaticText23 = label("StaticText23", "Color copies/min. tabloid size", {9, 536, 199, 20}, 133, kSystem);
    StaticText24 = label("StaticText24", "B/W copies/min. letter size", {341, 510, 179, 20}, 134, kSystem);
    StaticText25 = label("StaticText25", "B/W copies/min tabloid size", {335, 537, 186, 20}, 135, kSystem);
    StaticText26 = label("StaticText26", "Standard paper cost /m\r(included in above prices)", {9, 478, 134, 31}, 136,
                         kSystem);
    // Must come after label(), which has already set size 12. The caption holds a line break, so
    // it also needs the multiline setting below.
    StaticText26->setTextSize(11);
    StaticText26->setMultiline(true);
    StaticText27 = label("StaticText27", "Desc.", {251, 483, 30, 17}, 137, kSystem);
    StaticText27->setTextSize(11);

    paperCost = field(add<SATextField>("paperCost", {152, 479, 80, 22}), 138, kSmall, "###.00");
    paperDesc = field(add<StoredTextField>("paperDesc", {288, 479, 228, 22}), 139, kSmall, "");
    cpmClrLetter = field(add<SATextField>("cpmClrLetter", {207, 509, 80, 22}), 140, kSmall, "#####");
    cpmClrTab = field(add<SATextField>("cpmClrTab", {207, 537, 80, 22}), 141, kSmall, "#####");
    cpmBwLetter = field(add<SATextField>("cpmBwLetter", {528, 509, 80, 22}), 142, kSmall, "#####");
    cpmBwTab = field(add<SATextField>("cpmBwTab", {528, 536, 80, 22}), 143, kSmall, "#####");
    OK = place(add<ui::PushButton>("OK", {528, 479, 80, 20}), 144, kSystem);
    OK->setCaption("OK");
    OK->setBold(true);
    OK->setTabStop(true);
    // Stands at the top of the window but has the highest tab index, so it comes after OK in the
    // tab order.
    totalCopies = place(add<ui::CheckBox>("totalCopies", {462, 5, 166, 20}), 145, kSystem);
    totalCopies->setCaption("Total copies mode");
    totalCopies->setTabStop(true);

    bindHandlers();
}

} // namespace kb::setup
