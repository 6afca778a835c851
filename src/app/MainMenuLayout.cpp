// The main menu's controls: two columns of equal buttons over the backdrop
// picture, the version label and the e-mail watcher's timer.

#include "app/MainMenu.h"

#include <filesystem>

#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/Timer.h"

namespace kb {

namespace {

// The left column ends at 153 + 123 = 276, which leaves 57 before the right one. A row step of 36
// leaves 14 between buttons 22 high.
constexpr int kButtonWidth = 123, kButtonHeight = 22;
constexpr int kLeftColumn = 153, kRightColumn = 333;
constexpr int kUpperTop = 70, kLowerTop = 290, kRowStep = 36;

// Rows count from 0 within their group: row 3 of the lower group has its top at 290 + 3 * 36 =
// 398.
ui::Rect buttonAt(int column, int groupTop, int row) {
    return {column, groupTop + row * kRowStep, kButtonWidth, kButtonHeight};
}

cursorBevBtn* makeButton(MainMenu& w, const std::string& name, const ui::Rect& r, const std::string& caption) {
    cursorBevBtn* b = w.add<cursorBevBtn>(name, r);
    b->setCaption(caption);
    b->setBold(true);
    return b;
}

// With no resources folder the result is an empty picture, and no load is tried.
ui::Picture backdropPicture() {
    const std::string folder = ui::ResourcesFolder();
    if (folder.empty()) return {};
    return ui::LoadPicture((std::filesystem::path(folder) / "MainMenuDigc.tif").string());
}

} // namespace

void MainMenu::layout() {
    setTitle("Main Menu");
    setBounds({100, 60, 514, 483});
    setResizable(false);
    // The menu must stay open while the program runs, so it can be minimised but has no close box.
    setCloseBox(false);
    setMinimizeBox(true);
    setBackColor(ui::Color::rgb(0xC9C5C5));
    setHasBackColor(true);
    // Without the picture the window keeps its plain background colour.
    setBackdrop(backdropPicture());

    // Creation order differs from screen order: historyBtn comes fifth but stands in the fourth
    // row of the right column. buttons() repeats this order.
    offsetBtn = makeButton(*this, "offsetBtn", buttonAt(kLeftColumn, kUpperTop, 0), "Offset estimate");
    digitalBtn = makeButton(*this, "digitalBtn", buttonAt(kLeftColumn, kUpperTop, 1), "Digital estimate");
    digitalBkltBtn = makeButton(*this, "digitalBkltBtn", buttonAt(kLeftColumn, kUpperTop, 2), "digital Booklet");
    miscJktBtn = makeButton(*this, "miscJktBtn", buttonAt(kLeftColumn, kUpperTop, 3), "broker/Misc");
    historyBtn = makeButton(*this, "historyBtn", buttonAt(kRightColumn, kUpperTop, 3), "job History");
    scheduleBtn = makeButton(*this, "scheduleBtn", buttonAt(kLeftColumn, kLowerTop, 0), "Schedule");
    viewJobBtn = makeButton(*this, "viewJobBtn", buttonAt(kLeftColumn, kLowerTop, 1), "View job");
    paperOrderBtn = makeButton(*this, "paperOrderBtn", buttonAt(kLeftColumn, kLowerTop, 2), "Paper order");
    statusBtn = makeButton(*this, "statusBtn", buttonAt(kLeftColumn, kLowerTop, 3), "Job status");
    customerBtn = makeButton(*this, "customerBtn", buttonAt(kRightColumn, kUpperTop, 0), "Customer info");
    loadQuoteBtn = makeButton(*this, "loadQuoteBtn", buttonAt(kRightColumn, kUpperTop, 1), "Load quote");
    utilities = makeButton(*this, "utilities", buttonAt(kRightColumn, kUpperTop, 2), "File utilities");
    accountingBtn = makeButton(*this, "accountingBtn", buttonAt(kRightColumn, kLowerTop, 0), "Accounting");
    invoiceBtn = makeButton(*this, "invoiceBtn", buttonAt(kRightColumn, kLowerTop, 1), "Invoice");
    receiptBtn = makeButton(*this, "receiptBtn", buttonAt(kRightColumn, kLowerTop, 3), "deposit Receipt");

    // Centred under the right column: 333 + (123 - 101) / 2 = 344.
    vers = add<ui::Label>("vers", {kRightColumn + (kButtonWidth - 101) / 2, 462, 101, 12});
    vers->setText("Untitled");
    vers->setAlignment(ui::Alignment::Center);
    vers->setTransparent(true);

    // Row 4 makes the upper left group one longer than the others; its top is 70 + 4 * 36 = 214
    // and it ends at 236, clear of the lower group at 290.
    lformatBtn = makeButton(*this, "lformatBtn", buttonAt(kLeftColumn, kUpperTop, 4), "Large format");
    DelTktBtn = makeButton(*this, "DelTktBtn", buttonAt(kRightColumn, kLowerTop, 2), "delivery Tkt");

    // The timer is created switched off, so nothing is watched until awaitDocument starts a wait.
    fileReady = add<ui::Timer>("fileReady", {0, 0, 32, 32});
    fileReady->setPeriod(2000);
    fileReady->setMode(ui::Timer::ModeOff);

    // Kept last, when every control pointer above has been set.
    bindHandlers();
}

// The list is kept by hand, so a button added to layout() must be added here too. Before layout()
// has run, all the pointers are null.
std::vector<cursorBevBtn*> MainMenu::buttons() const {
    return {offsetBtn,  digitalBtn, digitalBkltBtn, miscJktBtn,  historyBtn,    scheduleBtn,
            viewJobBtn, paperOrderBtn, statusBtn,   customerBtn, loadQuoteBtn,  utilities,
            accountingBtn, invoiceBtn, receiptBtn,  lformatBtn,  DelTktBtn};
}

} // namespace kb
