#pragma once
// The Job Import window: one job request from the shop's web site
// (webImportFields) shown in fields cut to fixed widths, and Import, which
// starts a new sheet-fed ("as Offset") or digital ("as Digital") job through
// the main menu and writes the request over it. Import reads nothing back
// from the fields: the whole request is converted.

#include <array>

#include "platform/ui/windows/Window.h"

namespace kb {

class AppState;

namespace ui {
class Label;
class RadioButton;
class TextArea;
class TextField;
}
class SATextField;
class cursorBevBtn;

class jobImport : public ui::Window {
public:
    static constexpr int kLabels = 13;
    std::array<ui::Label*, kLabels> StaticText{};  // StaticText1 .. StaticText13
    ui::TextField* jobRef = nullptr;
    SATextField* EFdue = nullptr;
    ui::TextField* EFfileinfo = nullptr;
    SATextField* EFrespond = nullptr;
    SATextField* EFqty = nullptr;
    SATextField* EFparts = nullptr;
    ui::TextField* EFsize = nullptr;
    SATextField* EFnumInks = nullptr;
    ui::TextField* EFink = nullptr;
    ui::TextField* EFpaper = nullptr;
    ui::TextField* EFbindery = nullptr;
    ui::TextField* EFbindery2 = nullptr;
    ui::TextArea* Notes = nullptr;
    ui::RadioButton* offsetBtn = nullptr;
    ui::RadioButton* digitalBtn = nullptr;
    cursorBevBtn* ImportBtn = nullptr;

    void layout() override;  // jobImportLayout.cpp

    void ImportBtn_Action();
    // Fills the fields from webImportFields and chooses "as Offset".
    void showJobImport();

private:
    void CreateControls();
    void _CreateControls0();
};

jobImport& jobImportInstance();
// The window filled from the request in hand (File > "Import Job From Web
// Site..." after reading a file, and Window > "Import Job Info").
void showJobImport();

// The menu command File > "Import Job From Web Site...": asks for the file,
// reads it into app.webImportFields and hands on to the job import window.
// False when nothing was imported.
bool importJobFromWebSite(AppState& app);

} // namespace kb
