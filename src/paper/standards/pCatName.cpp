/*
 * Edits three lists held in the application's state: category names, press sheets and finished
 * sizes. Each list has an index (whichCat, whichPressSht, whichFinSz) telling which entry the
 * fields belong to; the Change handlers move it and the store methods write to it. The MouseDown
 * handlers store the current entry before another can be picked, then refill the list. Sizes pass
 * through readSizes before they are stored, so a refused number leaves the stored preset alone.
 */
#include "paper/standards/pCatName.h"

#include "platform/runtime/NumConvert.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "standards/StandardsApp.h"

namespace kb {

namespace {

constexpr int kPressRow = 16;   // mitem row of the press-sheet names
constexpr int kFinishRow = 17;  // mitem row of the finished-size names
// The standards file keeps 41 characters of a preset name.
constexpr int kNameWidth = 41;

// A preset's two sizes in hundredths; nothing, after a message naming the
// size, when one is beyond what the standards hold (never held at the end of
// the range).
std::optional<pCatName::Sizes> readSizes(const SATextField& first, const char* firstCaption,
                                         const SATextField& second, const char* secondCaption) {
    EntryReader in(EntryReader::Tell::First);
    // Braces evaluate from left to right, so the first field is read, and complained about, before
    // the second. The factor 100 turns 8.5 into 850.
    const pCatName::Sizes sizes{in.scaled<std::int32_t>(first, 100, firstCaption),
                                in.scaled<std::int32_t>(second, 100, secondCaption)};
    if (!in.ok) return std::nullopt;
    return sizes;
}

} // namespace

// Undoes the decoration of a stored name as far as the list needs: " #8 x 10**" becomes "#8 x 10".
// The "#" stays, and since it is not a digit, adjustStringLength adds no second one when the name
// is stored again. A star typed at the end of a name is lost as well.
std::string removeStars(const std::string& name) {
    std::string s = Trim(name);
    while (!s.empty() && s.back() == '*') s.pop_back();
    return s;
}

// "8 x 10" becomes " #8 x 10" and "Letter" becomes " Letter". The empty name is replaced first so
// that n[0] is a real character; it ends up as two blanks.
std::string adjustStringLength(const std::string& name) {
    const std::string n = name.empty() ? " " : name;
    return (n[0] >= '0' && n[0] <= '9' ? " #" : " ") + n;
}

pCatName& pCatNameInstance() { return ui::Application::current().instance<pCatName>(); }

void showPaperPreferences() { pCatNameInstance().show(); }

// Only refills the list from the state and saves nothing, so storeCategory has to run first for an
// edited name to appear.
void pCatName::saveCatBox() {
    if (whichCat < 0) return;
    const AppState& a = AppInstance();
    CatBox->deleteAllRows();
    for (int i = 0; i < kCategories; ++i) CatBox->addRow(a.std.paperCatName(i));
}

void pCatName::listPressSheets() {
    const AppState& a = AppInstance();
    pressShtSz->deleteAllRows();
    for (int i = 0; i < kPresets; ++i) pressShtSz->addRow(a.mitem(kPressRow, i));
}

void pCatName::listFinishSizes() {
    const AppState& a = AppInstance();
    finishSz->deleteAllRows();
    for (int i = 0; i < kPresets; ++i) finishSz->addRow(removeStars(a.mitem(kFinishRow, i)));
}

// Columns 1 and 2 of shtSize hold the press sheet's length and gripper in hundredths, so 1900 is
// shown as 19. Finished sizes use columns 3 to 6 of the same row, which lets both presets share an
// index.
void pCatName::showPressSheet(int i) {
    const AppState& a = AppInstance();
    psLength->showNumber(a.shtSize(i, 1) / 100.0);
    psGrip->showNumber(a.shtSize(i, 2) / 100.0);
}

// Columns 5 and 6 are the two flags; a value above zero ticks the box.
void pCatName::showFinishSize(int i) {
    const AppState& a = AppInstance();
    Flength->showNumber(a.shtSize(i, 3) / 100.0);
    Fwidth->showNumber(a.shtSize(i, 4) / 100.0);
    pressSheetSame->setValue(a.shtSize(i, 5) > 0);
    ParentSame->setValue(a.shtSize(i, 6) > 0);
}

void pCatName::CatBox_Open() {
    CatBox->deleteAllRows();
    saveCatBox();
    CatBox->setListIndex(0);
    CatBox->setText(AppInstance().std.paperCatName(0));
}

void pCatName::pressShtSz_Open() {
    listPressSheets();
    pressShtSz->setListIndex(0);
    pressShtSz->setText(AppInstance().mitem(kPressRow, 0));
    showPressSheet(0);
}

void pCatName::finishSz_Open() {
    listFinishSizes();
    finishSz->setListIndex(0);
    finishSz->setText(removeStars(AppInstance().mitem(kFinishRow, 0)));
    showFinishSize(0);
}

// When the box has no list row selected, whichCat keeps its value and the stored name is put back,
// so the text and the index still speak of the same category.
void pCatName::CatBox_Change() {
    const int i = CatBox->listIndex();
    if (i >= 0) whichCat = i;
    else if (whichCat >= 0) CatBox->setText(AppInstance().std.paperCatName(whichCat));
}

void pCatName::pressShtSz_Change() {
    const int i = pressShtSz->listIndex();
    if (i >= 0) {
        whichPressSht = i;
        showPressSheet(i);
    } else if (whichPressSht >= 0) {
        pressShtSz->setText(AppInstance().mitem(kPressRow, whichPressSht));
    }
}

void pCatName::finishSz_Change() {
    const int i = finishSz->listIndex();
    if (i >= 0) {
        whichFinSz = i;
        showFinishSize(i);
    } else if (whichFinSz >= 0) {
        finishSz->setText(removeStars(AppInstance().mitem(kFinishRow, whichFinSz)));
    }
}

void pCatName::storeCategory() {
    // The record keeps the first 13 characters of the name.
    AppInstance().std.set_paperCatName(whichCat, CatBox->text());
}

std::optional<pCatName::Sizes> pCatName::readPressSheet() const {
    return readSizes(*psLength, "The press sheet length", *psGrip, "The press sheet gripper");
}

std::optional<pCatName::Sizes> pCatName::readFinishSize() const {
    return readSizes(*Flength, "The finished length", *Fwidth, "The finished width");
}

void pCatName::storePressSheet(const Sizes& lengthGrip) {
    AppState& a = AppInstance();
    const int w = whichPressSht;
    a.mitem(kPressRow, w) = Left(pressShtSz->text(), kNameWidth);
    a.shtSize(w, 1) = lengthGrip.first;
    a.shtSize(w, 2) = lengthGrip.second;
}

void pCatName::storeFinishSize(const Sizes& lengthWidth) {
    AppState& a = AppInstance();
    const int w = whichFinSz;
    // One star for each ticked flag. A single star does not tell which flag it stands for, so the
    // flags are also kept apart in columns 5 and 6. With two stars the name is cut to 39
    // characters, and 39 + 2 fills the 41.
    std::string stars;
    if (pressSheetSame->value()) stars += '*';
    if (ParentSame->value()) stars += '*';
    a.shtSize(w, 5) = pressSheetSame->value() ? 1 : 0;
    a.shtSize(w, 6) = ParentSame->value() ? 1 : 0;
    // The stars must survive in the file's 41 characters: the name gives way.
    a.mitem(kFinishRow, w) = Left(adjustStringLength(finishSz->text()), kNameWidth - static_cast<int>(stars.size())) + stars;
    a.shtSize(w, 3) = lengthWidth.first;
    a.shtSize(w, 4) = lengthWidth.second;
}

// The text is stored under the old index before the list opens, as picking another row would
// replace it. Refilling empties the list, so the name is set again afterwards. It is read back
// from the state and therefore appears as the record kept it.
bool pCatName::CatBox_MouseDown() {
    if (whichCat >= 0) {
        storeCategory();
        saveCatBox();
        CatBox->setText(AppInstance().std.paperCatName(whichCat));
    }
    return false;
}

bool pCatName::pressShtSz_MouseDown() {
    if (whichPressSht >= 0) {
        // A size that does not fit keeps the list closed on its preset.
        const auto sizes = readPressSheet();
        if (!sizes) return true;
        storePressSheet(*sizes);
        listPressSheets();
        pressShtSz->setText(AppInstance().mitem(kPressRow, whichPressSht));
    }
    return false;
}

// Returning true after a refused size holds the list shut, so the user cannot move to another
// preset and lose the entry in question.
bool pCatName::finishSz_MouseDown() {
    if (whichFinSz >= 0) {
        const auto sizes = readFinishSize();
        if (!sizes) return true;
        storeFinishSize(*sizes);
        listFinishSizes();
        finishSz->setText(removeStars(AppInstance().mitem(kFinishRow, whichFinSz)));
    }
    return false;
}

void pCatName::OK_Action() {
    // Every size is read and checked before anything is stored.
    std::optional<Sizes> finish, press;
    // A negative index skips the reading and leaves the optional empty, which in turn skips the
    // store below. A refused size returns with the window still open.
    if (whichFinSz >= 0 && !(finish = readFinishSize())) return;
    if (whichPressSht >= 0 && !(press = readPressSheet())) return;
    if (whichCat >= 0) storeCategory();
    if (finish) storeFinishSize(*finish);
    if (press) storePressSheet(*press);
    close();
    // Must come after the three stores, since it is handed the state they write to. That state
    // also holds entries stored earlier by the MouseDown handlers.
    saveRates(AppInstance());
}

} // namespace kb
