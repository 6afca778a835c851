#pragma once
// "Digital Printer/Copier Setup": the six digital printers (name, whether it
// prints colour) and the six standard digital sheet sizes (description, width
// and length in the shop's unit, stored x500). The two lists share only their
// numbering. OK stores all six rows and writes the whole standards file; the
// close box stores nothing. Each opening is a window of its own.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class CheckBox;
class Label;
class PushButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

class digitalSetup : public ui::Window {
public:
    static constexpr int kRows = 6;

    // Controls, in creation order (the rows' members by index).
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText2 = nullptr;  // "Digital Printer Name"
    ui::Label* StaticText4 = nullptr;  // "Color Capable"
    ui::Label* StaticText3 = nullptr;  // "Paper Description"
    ui::Label* StaticText5 = nullptr;  // "Size"
    ui::Label* printerNumber[kRows] = {};  // StaticText1, 8, 11, 14, 17, 20
    ui::Label* sizeNumber[kRows] = {};     // StaticText6, 9, 12, 15, 18, 21
    ui::Label* timesSign[kRows] = {};      // StaticText7, 10, 13, 16, 19, 22
    LimitEditField* digPrinterName[kRows] = {};
    ui::CheckBox* iscolor[kRows] = {};
    ui::TextField* digPaperDesc[kRows] = {};
    // Select their whole text when they get the focus, by a click too.
    SATextField* pwidth[kRows] = {};
    SATextField* plength[kRows] = {};
    ui::PushButton* OK = nullptr;

    void layout() override;  // digitalSetupLayout.cpp

    void OK_Action();

    void showDigitalSetup();
    // Stores the six rows into memory; false (with a message, the focus in
    // the field) when a size does not fit or cannot be used, and then
    // nothing is stored.
    bool saveDigitalSetup();

private:
    void bindHandlers();
    ShownFields shown_;
};

} // namespace kb::setup
