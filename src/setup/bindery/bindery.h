#pragma once
// "Offline Bindery": the rates of offline folding, cutting and boxing, from
// the production standards, and the least folding and cutting charges (sell
// prices, held x500) from the digital standards. OK stores what was edited
// and writes the whole standards file; the close box stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

namespace kb {
class SATextField;
namespace ui {
class Label;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class bindery : public ui::Window {
public:
    // Controls, in creation order.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    SATextField* foldRate = nullptr;
    SATextField* foldIPH = nullptr;
    SATextField* rafoldIPH = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    SATextField* foldSetup = nullptr;
    SATextField* foldPlate = nullptr;
    SATextField* minFold = nullptr;
    SATextField* cutRate = nullptr;
    SATextField* minCut = nullptr;
    SATextField* cutSheetsHr = nullptr;
    SATextField* CvrCutSheetsHr = nullptr;
    SATextField* boxRate = nullptr;
    SATextField* boxIPH = nullptr;
    SATextField* boxMat = nullptr;
    ui::PushButton* OK = nullptr;

    void layout() override;  // binderyLayout.cpp

    void showBindery();
    // Stores the thirteen values into memory; false (the user told, the
    // focus in the field) when one does not fit, and then nothing is stored.
    bool saveBindery();
    void OK_Action();

private:
    ShownFields shown_;
};

} // namespace kb::setup
