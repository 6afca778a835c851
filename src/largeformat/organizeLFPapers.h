#pragma once
// Organizing the shop's standard media list "LFstock": every medium one row,
// dragged into a new order, its cost, simplified prices and stock counts
// edited in place, a medium blanked out with Clear, the stored list printed,
// and the list saved back in its new order.

#include <string>
#include <vector>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/materialRec.h"

namespace kb {

namespace ui {
class Graphics;
class Label;
class ListBox;
class Rectangle;
}

class organizeLFPapers : public ui::Window {
public:
    static constexpr int kColumns = 16;
    static constexpr int kFirstEditable = 7;

    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* save = nullptr;
    ui::Label* StaticText1 = nullptr;
    cursorBevBtn* clearBtn = nullptr;
    ui::ListBox* sPapersList = nullptr;
    cursorBevBtn* print = nullptr;

    void layout() override;   // organizeLFPapersLayout.cpp

    // Fills the list with every medium of "LFstock", dropping what was not
    // saved.
    void ShowOrgPaper();

    void save_Action();
    void clearBtn_Action();
    void sPapersList_Open();
    void print_Action();

    // Prints the media stored in "LFstock" (organizeLFPapersPrint.cpp); the
    // window and its unsaved order stay.
    void printLFpaper();
    // Draws one text of a media line, breaking to a new page as needed.
    void pprintLine(ui::Graphics& g, const std::string& text, int x, int& y, int& page);

private:
    void CreateControls();
    void _CreateControls0();

    // Each medium as it was listed, by its record number - 1 (column 0).
    std::vector<materialRec> listed_;
};

organizeLFPapers& organizeLFPapersInstance();
// Shows the organize window filled from "LFstock" (Edit > Organize Lge
// Format Papers).
void showOrganizeLFPapers();

} // namespace kb
