#pragma once
// The paper filing window: the job's paper with three stock figures typed
// by the estimator is kept as a standard paper in the first free place of the
// paper category whose button is pressed.

#include <cstdint>
#include <functional>
#include <optional>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/materialRec.h"

namespace kb {

namespace ui {
class GroupBox;
class Label;
}

class choosePaperCat : public ui::Window {
public:
    static constexpr int kCategories = 8;

    ui::GroupBox* GroupBox1 = nullptr;
    CursorPushbutton* paperCatBtn[kCategories] = {};
    SATextField* reOrderPtFld = nullptr;
    SATextField* reorderQtyFld = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    SATextField* availFld = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* paperDesc = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* paperSizeFld = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* PaperSupplierFld = nullptr;
    ui::Label* brkt1Fld = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* brkt2Fld = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* qtyForBkt2Fld = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* stockNum = nullptr;

    void layout() override;   // choosePaperCatLayout.cpp

    // Shows the job's paper (slot curPaper).
    void showChoosePaper();
    // The standard paper record of the job's paper and the stock figures.
    void loadGrec(materialRec& rec) const;
    // Files the paper in the category pendingAction names; true when filed.
    bool storestock();

    void paperCatBtn_Open(CursorPushbutton& button);
    void paperCatBtn_Action(CursorPushbutton& button);

private:
    void CreateControls();
    void _CreateControls0();

    materialRec fstock;
    materialRec mystock;
};

choosePaperCat& choosePaperCatInstance();
// Opens (or refills) the filing window for the current job's paper.
void showChoosePaper();

// Writes the record that `build` makes into the first free place (parent
// width 0) of paper category 1..8, searching and writing within one
// exclusive open of the standard paper file. The place filed (0..799), or
// nothing when the category is full or the file could not be opened (`full`
// tells which).
std::optional<std::int32_t> fileStdPaper(int category, const std::function<void(materialRec&)>& build, bool& full);

} // namespace kb
