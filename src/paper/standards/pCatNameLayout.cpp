// The paper preferences' controls: the category box, the finished sizes
// with their two flags, the press-sheet sizes, OK, the two rules and the
// edge bars.

#include "paper/standards/pCatName.h"

#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The values count up from 0 and are used as tab indexes, so the order of the names is the order
// of the fields. Labels, bars and the OK button share tOthers.
enum Tab { tOthers, tCat, tFinish, tFwidth, tFlength, tPressSame, tParentSame, tPress, tPsLength, tPsGrip };

constexpr double kText = 13;
constexpr ui::Color kBrown = ui::Color::rgb(0x7A4125);

ui::ComboBox* combo(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* c = w.add<ui::ComboBox>(name, r);
    c->setTextFont("smallSystem");
    c->setTabIndex(tab);
    c->setTabStop(true);
    return c;
}

// Two decimals suit sizes kept in hundredths: a stored 850 arrives through showNumber as 8.5 and
// is shown as 8.50.
SATextField* sizeField(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* f = form::field<SATextField>(w, name, r, kText, tab);
    f->setFormat("#####0.00");
    f->setTabStop(true);
    return f;
}

// The box is made without a caption; a separate label above it in the window says what it means.
ui::CheckBox* flag(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* b = w.add<ui::CheckBox>(name, r);
    b->setTabIndex(tab);
    b->setTabStop(true);
    return b;
}

// Static text takes tOthers and so uses up no place in the tab order of the fields.
ui::Label* text(ui::Window& w, const std::string& name, const std::string& t, ui::Rect r, bool bold = false) {
    auto* l = form::label(w, name, t, r, ui::Alignment::Left, kText, tOthers);
    l->setBold(bold);
    return l;
}

} // namespace

void pCatName::layout() {
    form::fixedWindow(*this, "Paper Preferences", {80, 80, 644, 363}, ui::Color::rgb(0xD1CBCD));
    // The control pointers are null until this call, so the handlers can be attached only after
    // it.
    CreateControls();
    // The Open handlers reach beyond their own box: finishSz_Open also fills Flength, Fwidth and
    // both flags. Every control is therefore created before the first handler is attached.
    CatBox->Open = [this] { CatBox_Open(); };
    CatBox->Change = [this] { CatBox_Change(); };
    // The mouse position is dropped, as the handler needs only the fact of the click. Its answer
    // goes back to the box, where true keeps the list closed.
    CatBox->MouseDown = [this](int, int) { return CatBox_MouseDown(); };
    pressShtSz->Open = [this] { pressShtSz_Open(); };
    pressShtSz->Change = [this] { pressShtSz_Change(); };
    pressShtSz->MouseDown = [this](int, int) { return pressShtSz_MouseDown(); };
    finishSz->Open = [this] { finishSz_Open(); };
    finishSz->Change = [this] { finishSz_Change(); };
    finishSz->MouseDown = [this](int, int) { return finishSz_MouseDown(); };
    OK->Action = [this] { OK_Action(); };
    setFocus(CatBox);
}

void pCatName::CreateControls() { _CreateControls0(); }

void pCatName::_CreateControls0() {
    StaticText1 = text(*this, "StaticText1", "Paper category name", {15, 36, 153, 20}, true);
    CatBox = combo(*this, "CatBox", {24, 60, 130, 22}, tCat);
    Rectangle4 = form::bar(*this, "Rectangle4", {21, 105, 595, 3}, kBrown, tOthers);
    StaticText12 = text(*this, "StaticText12", " Offset/Digital Finished Sizes", {205, 120, 233, 20}, true);
    StaticText8 = text(*this, "StaticText8", "Description", {75, 155, 100, 20});
    StaticText9 = text(*this, "StaticText9", "Size", {310, 155, 100, 20});
    // The line break sets the caption in two rows, which the height of 26 allows for. The label's
    // middle, 460 + 69 / 2 = 494.5, lies over that of its check box, 484 + 20 / 2 = 494.
    StaticText10 = text(*this, "StaticText10", "Press sheet\nsame size", {460, 149, 69, 26});
    StaticText11 = text(*this, "StaticText11", "Parent sheet\nsame size", {541, 149, 69, 26});
    finishSz = combo(*this, "finishSz", {21, 181, 227, 22}, tFinish);
    // The width stands to the left of the length on screen and comes first in the tab order, while
    // readFinishSize and storeFinishSize handle the pair as length, then width. Keep the two
    // orders apart when changing either.
    Fwidth = sizeField(*this, "Fwidth", {265, 182, 80, 22}, tFwidth);
    StaticText7 = text(*this, "StaticText7", "x", {350, 182, 15, 20});
    Flength = sizeField(*this, "Flength", {371, 182, 80, 22}, tFlength);
    pressSheetSame = flag(*this, "pressSheetSame", {484, 182, 20, 20}, tPressSame);
    ParentSame = flag(*this, "ParentSame", {565, 182, 20, 20}, tParentSame);
    Rectangle3 = form::bar(*this, "Rectangle3", {21, 232, 595, 3}, kBrown, tOthers);
    StaticText6 = text(*this, "StaticText6", "Offset Press Sheet Sizes", {205, 247, 233, 20}, true);
    StaticText3 = text(*this, "StaticText3", "Description", {74, 276, 100, 16});
    StaticText4 = text(*this, "StaticText4", "Length", {279, 276, 53, 16});
    StaticText5 = text(*this, "StaticText5", "Gripper", {385, 276, 53, 16});
    pressShtSz = combo(*this, "pressShtSz", {20, 294, 227, 22}, tPress);
    psLength = sizeField(*this, "psLength", {265, 295, 80, 22}, tPsLength);
    StaticText2 = text(*this, "StaticText2", "x", {350, 294, 15, 21});
    psGrip = sizeField(*this, "psGrip", {371, 295, 80, 22}, tPsGrip);
    OK = form::bevel(*this, "OK", "OK", {517, 323, 80, 20}, kText, true, tOthers);
    // These two bars follow the window's size of 644 by 363: 358 + 5 is its bottom edge and 639 +
    // 5 its right edge.
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 358, 644, 5}, kBrown, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {639, 0, 5, 363}, kBrown, tOthers);
}

} // namespace kb
