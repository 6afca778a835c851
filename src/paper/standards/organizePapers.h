#pragma once
// "Organize Paper": the 800 places of the standard paper list, one row
// each, dragged into a new order, their prices and stock counts corrected in
// place, a place blanked out at once with Clear, and the list saved in the
// order of its rows.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class ListBox;
class Rectangle;
}

class organizePapers : public ui::Window {
public:
    static constexpr int kColumns = 12;
    static constexpr int kFirstEditable = 5;

    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* save = nullptr;
    ui::ListBox* sPapersList = nullptr;
    ui::Label* StaticText1 = nullptr;
    cursorBevBtn* clearBtn = nullptr;

    void layout() override;   // organizePapersLayout.cpp

    // Fills the list from "stdstock", dropping drags and edits not saved.
    void ShowOrgPaper();

    void save_Action();
    bool sPapersList_HeaderPressed(int column);
    void sPapersList_Open();
    void clearBtn_Action();

private:
    void CreateControls();
    void _CreateControls0();
};

organizePapers& organizePapersInstance();
// Edit > Organize Standard Papers...
void showOrganizePapers();

} // namespace kb
