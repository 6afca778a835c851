// The setup main window's controls: names, captions and places.

#include "setup/SetupMain.h"

#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/Services.h"

#include <filesystem>

namespace kb::setup {

namespace {

// Three columns, two bands; a button's row counts down within its cell.
constexpr int kColumnLeft[] = {30, 222, 414};
// A band has room for four rows: the last button of the upper one ends at 40 + 3 * 44 + 34 = 206,
// clear of 252, and that of the lower one at 418, above the note at 430.
constexpr int kBandTop[] = {40, 252};
constexpr int kButtonWidth = 154, kButtonHeight = 34, kRowStep = 44;

// The indexes are not checked: column runs from 0 to 2 and band from 0 to 1. Column 2, band 1, row
// 1 gives left 414 and top 252 + 44 = 296.
ui::Rect buttonBounds(int column, int band, int row) {
    return {kColumnLeft[column], kBandTop[band] + row * kRowStep, kButtonWidth, kButtonHeight};
}

} // namespace

ui::Picture SetpMainDigDPicture() {
    // Held once loaded; tried again on each use until then.
    static ui::Picture held;
    if (!held.isNull()) return held;
    const std::string folder = ui::ResourcesFolder();
    // With an empty folder the path below would be the bare file name, which would be looked up in
    // the current directory.
    if (folder.empty()) return {};
    const std::filesystem::path file = std::filesystem::path(folder) / "SetpMainDigD.tif";
    std::error_code ec;
    // The error_code form makes a failed lookup count as no file instead of throwing, so the
    // window still opens, without its backdrop.
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    held = ui::LoadPicture(file.string());
    return held;
}

void SetupMain::layout() {
    setBackdrop(SetpMainDigDPicture());
    setTitle("Setup Main Menu");
    setBounds({60, 60, 598, 465});
    setResizable(false);
    setCloseBox(false);
    setMinimizeBox(true);

    // Creates one button in its grid cell. The name identifies the control and the caption is what
    // the user reads; the two may differ, as with rollPaperBtn and "Fin. Sizes".
    auto button = [this](const char* name, const char* caption, int column, int band, int row) {
        auto* b = add<cursorBevBtn>(name, buttonBounds(column, band, row));
        b->setCaption(caption);
        b->setBold(true);
        return b;
    };
    General = button("General", "General", 0, 0, 0);
    StaticText1 = add<ui::Label>("StaticText1", {30, 430, 538, 20});
    StaticText1->setText(kMainNote);
    StaticText1->setAlignment(ui::Alignment::Center);
    SaleCategories = button("SaleCategories", "Sale Categories", 0, 0, 1);
    Accounting = button("Accounting", "Accounting", 0, 0, 2);
    Paper = button("Paper", "Paper", 0, 0, 3);
    PressRates = button("PressRates", "Press Rates", 0, 1, 0);
    Difficulty = button("Difficulty", "Difficulty", 0, 1, 2);
    GeneralPp = button("GeneralPp", "General", 1, 0, 0);
    FileHandling = button("FileHandling", "File handling", 1, 0, 1);
    Proofs = button("Proofs", "Proofs", 1, 0, 2);
    ppmisc = button("ppmisc", "Pre-press misc.", 1, 0, 3);
    // Created after the pre-press buttons yet placed in row 1 of the lower left band, between
    // Press Rates and Difficulty: the place comes from the indexes and not from the order of
    // creation.
    offsetPrep = button("offsetPrep", "Offset Prep", 0, 1, 1);
    Setup = button("Setup", "Setup", 2, 0, 0);
    DigitalPapers = button("DigitalPapers", "Digital Papers", 2, 0, 1);
    Rates = button("Rates", "Rates", 2, 0, 2);
    Programming = button("Programming", "Programming", 2, 0, 3);
    Online = button("Online", "Online", 2, 1, 0);
    Offline = button("Offline", "Offline", 2, 1, 1);
    Book = button("Book", "Book", 2, 1, 2);
    MiscCharges = button("MiscCharges", "Misc Charges", 2, 1, 3);
    lfprinterBtn = button("lfprinterBtn", "Printers", 1, 1, 0);
    rollPaperBtn = button("rollPaperBtn", "Fin. Sizes", 1, 1, 1);
    finishBtn = button("finishBtn", "Finishing", 1, 1, 2);

    // Has to come last, because it uses all the button pointers assigned above.
    bindHandlers();
}

} // namespace kb::setup
