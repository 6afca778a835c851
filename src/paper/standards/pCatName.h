#pragma once
// "Paper Preferences": the names of the eight paper categories and the two
// preset lists of the standards, twenty press-sheet sizes and twenty
// finished sizes (with their press-sheet and parent-sheet flags). A click on
// a list keeps the entry being edited in memory; OK keeps all three and
// saves the standards.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class CheckBox;
class ComboBox;
class Label;
class Rectangle;
}

class pCatName : public ui::Window {
public:
    // A preset's two sizes, in hundredths of the size unit.
    using Sizes = std::pair<std::int32_t, std::int32_t>;

    static constexpr int kCategories = 8;
    static constexpr int kPresets = 20;

    ui::Label* StaticText1 = nullptr;
    ui::ComboBox* CatBox = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::ComboBox* finishSz = nullptr;
    SATextField* Fwidth = nullptr;
    ui::Label* StaticText7 = nullptr;
    SATextField* Flength = nullptr;
    ui::CheckBox* pressSheetSame = nullptr;
    ui::CheckBox* ParentSame = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::ComboBox* pressShtSz = nullptr;
    SATextField* psLength = nullptr;
    ui::Label* StaticText2 = nullptr;
    SATextField* psGrip = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    int whichCat = 0;
    int whichPressSht = 0;
    int whichFinSz = 0;

    void layout() override;   // pCatNameLayout.cpp

    // Lists the eight category names again.
    void saveCatBox();

    void CatBox_Open();
    void CatBox_Change();
    bool CatBox_MouseDown();
    void pressShtSz_Open();
    void pressShtSz_Change();
    bool pressShtSz_MouseDown();
    void finishSz_Open();
    void finishSz_Change();
    bool finishSz_MouseDown();
    void OK_Action();

private:
    void CreateControls();
    void _CreateControls0();
    void storeCategory();
    // A preset's two sizes in hundredths, read and checked; nothing, after a
    // message naming the size, when one does not fit.
    std::optional<Sizes> readPressSheet() const;
    std::optional<Sizes> readFinishSize() const;
    void storePressSheet(const Sizes& lengthGrip);
    void storeFinishSize(const Sizes& lengthWidth);
    void showPressSheet(int i);
    void showFinishSize(int i);
    void listPressSheets();
    void listFinishSizes();
};

// A stored finished-size name as shown: blanks at both ends and trailing
// stars removed.
std::string removeStars(const std::string& name);
// A finished-size name as stored before its stars: " " in front, " #" in
// front of one that begins with a digit; an empty name counts as " ".
std::string adjustStringLength(const std::string& name);

pCatName& pCatNameInstance();
// Edit > Paper Preferences...
void showPaperPreferences();

} // namespace kb
