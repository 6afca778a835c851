// The Job Import window's controls: thirteen labels beside the request's
// fields, the notes area, the offset/digital choice and Import.

#include "jobs/history/jobImport.h"

#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/FormParts.h"

namespace kb {

// ImportBtn is null until CreateControls has run, so its action is set after it. The radio buttons
// need no handler because ImportBtn_Action reads offsetBtn when Import is pressed.
void jobImport::layout() {
    form::fixedWindow(*this, "Job Import", {0, 0, 627, 276}, ui::Color::rgb(0xD1CBCD));
    CreateControls();
    ImportBtn->Action = [this] { ImportBtn_Action(); };
}

void jobImport::CreateControls() { _CreateControls0(); }

void jobImport::_CreateControls0() {
    struct LabelSpec {
        const char* text;
        ui::Rect r;
    };
    // The order decides the names: entry 0, "Job reference", becomes StaticText1. The labels of
    // the left column all end at x 105 (20 + 85, or 39 + 66 for "Paper"), 8 short of the fields at
    // 113. A table with too few entries would still compile and leave a null text at its end, so
    // keep it in step with kLabels.
    constexpr LabelSpec kLabelSpecs[kLabels] = {
        {"Job reference", {20, 14, 85, 20}}, {"Due", {468, 14, 30, 20}},         {"File info", {20, 41, 85, 20}},
        {"Qty", {20, 68, 85, 20}},           {"# color inks", {20, 95, 85, 20}}, {"Paper", {39, 122, 66, 20}},
        {"Bindery 1", {20, 149, 85, 20}},    {"Notes", {20, 181, 85, 20}},       {"Respond by", {426, 41, 72, 20}},
        {"Vers./Parts", {252, 68, 72, 20}},  {"Size", {468, 68, 30, 20}},        {"Inks", {294, 95, 30, 20}},
        {"Bindery 2", {340, 149, 61, 20}},
    };
    // One running counter gives the tab order: labels 0 to 12, the fields and notes 13 to 25, the
    // radio buttons 26 and 27, Import 28. Moving a creation line therefore moves its place in the
    // tab order.
    int tab = 0;
    for (int i = 0; i < kLabels; ++i) {
        StaticText[i] = form::label(*this, "StaticText" + std::to_string(i + 1), kLabelSpecs[i].text, kLabelSpecs[i].r,
                                    ui::Alignment::Right, 13, tab++);
    }
    // Gives a field the common look and the next tab position. It is generic so that it returns
    // the pointer type it was given, which lets SATextField and TextArea members be assigned
    // without a cast. The counter is captured by reference because the radio buttons go on from
    // where the fields stop.
    auto shown = [&tab](auto* f, bool readOnly) {
        f->setTextFont("smallSystem");
        f->setTextSize(13);
        f->setAlignment(ui::Alignment::Left);
        f->setReadOnly(readOnly);
        f->setTabIndex(tab++);
        return f;
    };
    jobRef = shown(add<ui::TextField>("jobRef", {113, 13, 297, 22}), true);
    EFdue = shown(add<SATextField>("EFdue", {504, 13, 103, 22}), true);
    EFfileinfo = shown(add<ui::TextField>("EFfileinfo", {113, 40, 297, 22}), true);
    EFrespond = shown(add<SATextField>("EFrespond", {504, 40, 103, 22}), true);
    EFqty = shown(add<SATextField>("EFqty", {113, 67, 80, 22}), true);
    EFparts = shown(add<SATextField>("EFparts", {330, 67, 80, 22}), true);
    EFsize = shown(add<ui::TextField>("EFsize", {504, 67, 103, 22}), true);
    EFnumInks = shown(add<SATextField>("EFnumInks", {113, 94, 80, 22}), true);
    // The inks, paper and two bindery fields pass false and accept typing; the other fields and
    // the notes are read-only.
    EFink = shown(add<ui::TextField>("EFink", {330, 94, 277, 22}), false);
    EFpaper = shown(add<ui::TextField>("EFpaper", {113, 121, 397, 22}), false);
    EFbindery = shown(add<ui::TextField>("EFbindery", {113, 148, 202, 22}), false);
    EFbindery2 = shown(add<ui::TextField>("EFbindery2", {405, 148, 202, 22}), false);
    Notes = shown(add<ui::TextArea>("Notes", {113, 175, 494, 56}), true);

    offsetBtn = add<ui::RadioButton>("offsetBtn", {300, 243, 81, 22});
    offsetBtn->setCaption("as Offset");
    offsetBtn->setTextSize(13);
    offsetBtn->setTabIndex(tab++);
    digitalBtn = add<ui::RadioButton>("digitalBtn", {399, 243, 83, 22});
    digitalBtn->setCaption("as Digital");
    digitalBtn->setTextSize(13);
    digitalBtn->setTabIndex(tab++);
    ImportBtn = form::bevel(*this, "ImportBtn", "Import", {527, 243, 80, 22}, 13, true, tab);
}

} // namespace kb
