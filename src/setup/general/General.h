#pragma once
// "General": the shop-wide settings: the general and digital markups, the
// press sliding-scale discount, turnaround days, what loading a job from the
// history clears, word-processor and template options, the label layout, the
// job-ticket style and its options, the fonts of printed documents, quote and
// invoice options, and the terms that end the text e-mail quote (the file
// "email footer" in KBdata). OK checks the two markups, stores everything,
// writes the terms file and then the whole standards file; the close box
// stores nothing.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <functional>
#include <string>
#include <vector>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class CheckBox;
class GroupBox;
class Label;
class Line;
class PopupMenu;
class PushButton;
class RadioButton;
class Rectangle;
class TextArea;
class TextField;
}
}

namespace kb::setup {

class General : public ui::Window {
public:
    // Controls, in creation order.
    ui::GroupBox* GroupBox1 = nullptr;
    ui::RadioButton* USlayoutBtn = nullptr;
    ui::RadioButton* IntLayoutBtn = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Line* Line1 = nullptr;
    ui::Line* Line2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText4 = nullptr;
    ui::Label* StaticText5 = nullptr;
    ui::Label* StaticText6 = nullptr;
    ui::Label* StaticText7 = nullptr;
    ui::Label* StaticText9 = nullptr;
    ui::Label* StaticText10 = nullptr;
    ui::Label* StaticText11 = nullptr;
    ui::Label* StaticText12 = nullptr;
    ui::Label* StaticText13 = nullptr;
    ui::Label* StaticText14 = nullptr;
    ui::Label* StaticText15 = nullptr;
    ui::Label* StaticText16 = nullptr;
    ui::Rectangle* Rectangle6 = nullptr;
    ui::Rectangle* Rectangle7 = nullptr;
    SATextField* overallMarkup = nullptr;
    SATextField* dMarkup = nullptr;
    SATextField* slidePercent = nullptr;
    SATextField* slideHr = nullptr;
    SATextField* turnTime = nullptr;
    LimitEditField* wpcreate = nullptr;
    ui::TextField* wpextension = nullptr;
    ui::TextField* qualifier = nullptr;
    ui::CheckBox* freeDel = nullptr;
    ui::TextField* tempExtension = nullptr;
    ui::CheckBox* useBtemp = nullptr;
    ui::CheckBox* usePrtf1 = nullptr;
    SATextField* labeltop = nullptr;
    SATextField* labelvspace = nullptr;
    ui::RadioButton* jobSAVeBtn = nullptr;
    ui::RadioButton* standaloneBtn = nullptr;
    ui::CheckBox* showjobcostBtn = nullptr;
    ui::CheckBox* showsellpriceBtn = nullptr;
    ui::CheckBox* BlankfieldsBtn = nullptr;
    ui::TextArea* foottext = nullptr;
    ui::CheckBox* extDesc = nullptr;
    ui::PushButton* OK = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    ui::Rectangle* Rectangle8 = nullptr;
    ui::CheckBox* clrTypeBtn = nullptr;
    ui::CheckBox* clrAABtn = nullptr;
    ui::PopupMenu* MonoFontPop = nullptr;
    ui::Label* StaticText17 = nullptr;
    ui::PopupMenu* PropFontPop = nullptr;
    ui::Label* StaticText18 = nullptr;
    ui::PopupMenu* BoldPropPop = nullptr;
    ui::CheckBox* BoldOK = nullptr;
    ui::CheckBox* BoldOKMono = nullptr;
    ui::Rectangle* Rectangle9 = nullptr;
    ui::CheckBox* discMiscJobBtn = nullptr;
    ui::CheckBox* rushOnMiscChargeBtn = nullptr;
    ui::Label* Label1 = nullptr;

    void layout() override;  // GeneralLayout.cpp

    void showgeneral();
    // Stores every control into the records and writes the terms file;
    // false (the user told, the focus in the field) when a value does not
    // fit, and then nothing is stored.
    bool saveGeneral();

    void wpcreate_Open();
    void OK_Action();
    void BoldOK_Action();
    void BoldOKMono_Action();

private:
    // A yes/no setting: the box (or the first button of a pair) that shows
    // it, and how it is stored.
    struct Flag {
        std::function<bool()> value;
        std::function<void(bool)> store;
    };
    void showFonts();
    void showFlags();
    void readTerms();
    void writeTerms();

    ShownFields shown_;
    std::vector<Flag> flags_;
};

// The file of the terms that end the text e-mail quote, in KBdata.
constexpr const char* kEmailFooterFile = "email footer";
constexpr const char* kEmailFooterProblem = "Problem saving email footer";

} // namespace kb::setup
