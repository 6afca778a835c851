// The general pre-press window's controls, in creation order, and its
// keyboard order.

#include "setup/prepress/generalPrePress.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/Rectangle.h"
#include "setup/SetupFormHelpers.h"
#include "setup/SetupWindowStyle.h"

namespace kb::setup {

// Builds the window with the art folder at the top, the buy-out price and pre-press rate above the
// dividing band, and the DTP and imagesetting values below it. The fields start without values:
// showGPrePress fills them afterwards and calls setImageset, which enables the ones that apply.
// Later the check box switches them through the same method, and OK stores the lot.
void generalPrePress::layout() {
    setupWindowAttributes(*this, "General Pre-Press", {100, 80, 670, 399});
    constexpr std::uint32_t kBand = 0xC8B2E9;
    Rectangle1 = addBand(*this, "Rectangle1", {0, 394, 669, 5}, kBand);
    Rectangle2 = addBand(*this, "Rectangle2", {665, 0, 5, 400}, kBand);
    Rectangle3 = addBand(*this, "Rectangle3", {-1, 163, 670, 5}, kBand);
    // This wording, like that of the two labor rate captions, is replaced by showGPrePress, which
    // puts in the shop's currency symbol and, here, A4 or letter size.
    StaticText1 = addCaption(*this, "StaticText1", "Price per neg imageset (letter size)", {19, 117, 219, 20});
    StaticText2 = addCaption(*this, "StaticText2", "(buy-out)", {19, 134, 154, 17});
    StaticText2->setTextSize(11);
    StaticText8 = addCaption(*this, "StaticText8", "Pre-press labor rate $/hr", {375, 118, 166, 20});
    StaticText9 = addCaption(*this, "StaticText9", "DTP labor rate $/hr", {368, 201, 166, 20});
    // saveGPrePress passes the texts of StaticText10, 11 and 12 on as the names of their fields
    // when it reads and checks them, so rewording a caption changes those names too.
    StaticText10 = addCaption(*this, "StaticText10", "Time to open file (min)", {368, 239, 166, 20});
    StaticText11 = addCaption(*this, "StaticText11", "Image time per page (min)", {368, 277, 173, 20});
    StaticText12 = addCaption(*this, "StaticText12", "Material cost per page", {368, 316, 173, 20});
    StaticText13 = addCaption(*this, "StaticText13", "Desktop Publishing/Imagesetting", {19, 180, 276, 26});
    StaticText13->setBold(true);
    whichImageset = add<ui::CheckBox>("whichImageset", {19, 251, 229, 20});
    whichImageset->setCaption("Imagesetting done in-house");
    auto field = [this](const char* name, ui::Rect r, const char* format) {
        auto* f = add<SATextField>(name, r);
        f->setFormat(format);
        return f;
    };
    // Enabled only while imagesetting is bought out, yet its value is read and stored in both
    // modes.
    imageset = field("imageset", {250, 116, 80, 22}, "###.00");
    prePressRate = field("prePressRate", {559, 116, 80, 22}, "###.00");
    dtpRate = field("dtpRate", {559, 200, 80, 22}, "###.00");
    // This field and the two page fields apply only to in-house work. Their values are stored in
    // single precision, so saveGPrePress checks each with fitsSingle before it stores anything.
    fileMin = field("fileMin", {559, 238, 80, 22}, "##.0");
    dtpPageMin = field("dtpPageMin", {559, 276, 80, 22}, "##.0");
    dtpPageMat = field("dtpPageMat", {559, 315, 80, 22}, "###.00");
    OK = add<ui::PushButton>("OK", {559, 359, 80, 20});
    OK->setCaption("OK");
    OK->setBold(true);
    StaticText14 = addCaption(*this, "StaticText14",
                              "Files or folders with graphics may be attached to jobs and stored in the specified art "
                              "folder. \rCAUTION - on cross platform networks, this is set separately for Mac and PC.",
                              {18, 14, 610, 35});
    StaticText14->setMultiline(true);
    StaticText14->setTextSize(11);
    browseBtn = add<ui::PushButton>("browseBtn", {18, 78, 80, 20});
    browseBtn->setCaption("Browse");
    browseBtn->setBold(true);
    // A label, so the user can change the path only through browseBtn_Action, which checks its
    // characters and length first. saveGPrePress compares this text with the folder first shown to
    // decide whether to write it.
    folderPathFld = addCaption(*this, "folderPathFld", "", {117, 79, 522, 20});
    folderPathFld->setTextSize(11);
    StaticText15 = addCaption(*this, "StaticText15", "Choose the location for the art folder:", {18, 47, 238, 20});

    // The fields of both modes are listed, because ticking the box changes which are enabled but
    // not this order.
    setKeyboardOrder(*this, {whichImageset, imageset, prePressRate, dtpRate, fileMin, dtpPageMin, dtpPageMat, OK, browseBtn});
    setFocus(whichImageset);

    // Ticking the box only switches fields on and off; the choice itself is stored by
    // saveGPrePress.
    whichImageset->Action = [this] { whichImageset_Action(); };
    OK->Action = [this] { OK_Action(); };
    browseBtn->Action = [this] { browseBtn_Action(); };
}

} // namespace kb::setup
