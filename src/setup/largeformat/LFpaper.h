#pragma once
// "Finished Size Presets" of the setup program: the shop's twenty named
// large-format finished sizes, each a description of up to 30 bytes with a
// width and a length (inches, or millimetres in metric unit mode; never
// converted). One preset is shown at a time, chosen by a popup that always
// lists all twenty. Moving to another preset stores the one shown first,
// however the popup is changed; OK stores it and writes the whole standards
// file; the close box drops only the edits of the preset on screen. Only the
// fields the user changed are stored.
//
// Not the large-format media window of the estimating program, which has
// the same name: this one edits the presets that the job windows offer.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <cstdint>
#include <string>

namespace kb {
class SATextField;
class StoredTextField;
namespace ui {
class Label;
class PopupMenu;
class PushButton;
class Rectangle;
}
}

namespace kb::setup {

class LFpaper : public ui::Window {
public:
    static constexpr int kPresets = 20;
    static constexpr int kNameWidth = 30;  // bytes of a description

    // Controls, in creation order.
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::PushButton* OK = nullptr;
    ui::Label* StaticText6 = nullptr;
    StoredTextField* lfFinSize = nullptr;
    ui::PopupMenu* lfFinSizePop = nullptr;
    SATextField* finWidth = nullptr;
    SATextField* finLength = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText8 = nullptr;

    void layout() override;  // LFpaperLayout.cpp

    void showRoll();
    // Stores the preset shown, in memory; false (the user told, the focus in
    // the field) when a value cannot be stored, and then nothing is stored.
    bool saveRoll();

    void OK_Action();
    bool lfFinSizePop_MouseDown(int x, int y);
    void lfFinSizePop_Change();

    // The preset shown, as its row in the popup (0 to 19): preset whichSize + 1.
    std::int32_t whichSize() const { return whichSize_; }

private:
    std::int32_t whichSize_ = 0;
    ShownFields shown_;
    std::string shownName_;
    bool filling_ = false;
};

} // namespace kb::setup
