#pragma once
// The setup program's main window, "Setup Main Menu": 22 buttons, one per
// setup window, in three columns and two bands, and a note that Kestrelbid
// takes the changes only when it reloads its standards. It stays open for the
// whole run (no close box) and holds no state: each button opens a new
// window of its setup class and fills it from the standards in memory, so
// several windows of one class can be open at once. The three large-format
// windows are one of a kind: their buttons bring the open one forward and
// fill it afresh.

#include "platform/ui/windows/Window.h"

#include <string>
#include <vector>

namespace kb {
class cursorBevBtn;
namespace ui {
class Label;
}
}

namespace kb::setup {

class SetupMain : public ui::Window {
public:
    // Controls, in creation order.
    cursorBevBtn* General = nullptr;
    ui::Label* StaticText1 = nullptr;
    cursorBevBtn* SaleCategories = nullptr;
    cursorBevBtn* Accounting = nullptr;
    cursorBevBtn* Paper = nullptr;
    cursorBevBtn* PressRates = nullptr;
    cursorBevBtn* Difficulty = nullptr;
    cursorBevBtn* GeneralPp = nullptr;
    cursorBevBtn* FileHandling = nullptr;
    cursorBevBtn* Proofs = nullptr;
    cursorBevBtn* ppmisc = nullptr;
    cursorBevBtn* offsetPrep = nullptr;
    cursorBevBtn* Setup = nullptr;
    cursorBevBtn* DigitalPapers = nullptr;
    cursorBevBtn* Rates = nullptr;
    cursorBevBtn* Programming = nullptr;
    cursorBevBtn* Online = nullptr;
    cursorBevBtn* Offline = nullptr;
    cursorBevBtn* Book = nullptr;
    cursorBevBtn* MiscCharges = nullptr;
    cursorBevBtn* lfprinterBtn = nullptr;
    cursorBevBtn* rollPaperBtn = nullptr;
    cursorBevBtn* finishBtn = nullptr;

    void layout() override;  // SetupMainLayout.cpp

    // The 22 buttons in creation order.
    std::vector<cursorBevBtn*> buttons() const;

    // --- handlers
    void PressRates_Action();
    void offsetPrep_Action();
    void Difficulty_Action();
    void Paper_Action();
    void General_Action();
    void GeneralPp_Action();
    void FileHandling_Action();
    void ppmisc_Action();
    void Proofs_Action();
    void Accounting_Action();
    void SaleCategories_Action();
    void Setup_Action();
    void DigitalPapers_Action();
    void Rates_Action();
    void Programming_Action();
    void Online_Action();
    void Offline_Action();
    void Book_Action();
    void MiscCharges_Action();
    void lfprinterBtn_Action();
    void rollPaperBtn_Action();
    void finishBtn_Action();

private:
    void bindHandlers();
};

// The main window: the open one, or a new one (shown at once).
SetupMain& SetupMainInstance();

// The backdrop "SetpMainDigD.tif" from the resources folder, loaded on first
// use; an empty picture while it cannot be loaded.
ui::Picture SetpMainDigDPicture();

// The note at the foot of the main window.
constexpr const char* kMainNote = "Rate changes effective only after selecting File:Update Standards in Kestrelbid";

} // namespace kb::setup
