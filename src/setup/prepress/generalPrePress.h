#pragma once
// "General Pre-Press": the price of a bought-out film-negative imageset,
// whether imagesetting is done in-house (and then the time to open a file,
// the image time and the material cost per page), the pre-press and DTP
// labour rates, and the art folder in which Kestrelbid keeps the graphics
// attached to jobs. OK stores every value and writes the whole standards
// file; the close box stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>
#include <string>

namespace kb {
class SATextField;
namespace ui {
class CheckBox;
class Label;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class generalPrePress : public ui::Window {
public:
    // Controls, in creation order.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::CheckBox* whichImageset = nullptr;
    SATextField* imageset = nullptr;
    SATextField* prePressRate = nullptr;
    SATextField* dtpRate = nullptr;
    SATextField* fileMin = nullptr;
    SATextField* dtpPageMin = nullptr;
    SATextField* dtpPageMat = nullptr;
    ui::PushButton* OK = nullptr;
    ui::Label* StaticText14 = nullptr;
    ui::PushButton* browseBtn = nullptr;
    ui::Label* folderPathFld = nullptr;
    ui::Label* StaticText15 = nullptr;

    void layout() override;  // generalPrePressLayout.cpp

    void showGPrePress();
    // Shows imagesetting as done in-house (mode 2) or bought out (any other
    // mode): ticks the box and enables the fields that apply. Stores nothing.
    void setImageset(std::int32_t mode);
    // Stores every value in memory; false (the user told, the focus in the
    // field) when one does not fit, and then nothing is stored.
    bool saveGPrePress();

    void whichImageset_Action();
    void browseBtn_Action();
    void OK_Action();

private:
    ShownFields shown_;
    std::string shownFolder_;
};

// The most bytes of an art-folder path the standards keep: its length is one
// signed byte.
constexpr int kArtFolderMaxBytes = 127;

} // namespace kb::setup
