/*
 * Builds the program's menu bar from tables and installs it. Each of the four helpers adds one
 * titled menu to the bar and passes it, with its list of entries, to addEntries, which turns the
 * list into items and separators in the order written. makeMenuBar1 runs the helpers on a new bar
 * and hands its ownership to the caller. MenuBar1Instance gives such a bar to the current
 * application when it has none and otherwise returns the one already there. The item names come
 * from namespace menu, so that tables and handlers use the same constants.
 */
#include "controls/MenuBar1.h"

#include "platform/ui/Application.h"

namespace kb {

namespace {

struct Entry {
    const char* name;   // nullptr: a separator
    const char* caption;
    const char* shortcut;
    // Copied to the item as it stands. A separator's value is not read, because addEntries moves
    // on before it gets there.
    bool autoEnable;
};

void addEntries(ui::Menu& m, std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) {
        // The null name alone decides: the "-" caption written beside it in the tables is not
        // used.
        if (!e.name) {
            m.addSeparator();
            continue;
        }
        // Taken by reference, so the flag set next lands on the item in the menu and not on a
        // copy.
        ui::MenuItem& it = m.add(e.name, e.caption, e.shortcut);
        it.autoEnable = e.autoEnable;
    }
}

void Untitled0(ui::MenuBar& bar) {
    addEntries(bar.add(menu::FileMenu, "&File"),
               {{menu::pageSetupItem, "Page Setup...", "", true},
                {menu::printItem, "Print...", "P", true},
                {menu::FilePrintAAReport, "Print AA Report...", "", true},
                {nullptr, "-", "", true},
                {menu::FileUpdateStandards, "Update Standards", "U", true},
                {menu::FileOtherQuantities, "Other Quantities", "", true},
                {menu::FileResavetoHistory, "Resave to History", "", false},
                {menu::FileDeleteThisQuote, "Delete This Quote", "", false},
                {menu::FileRemoveThisJob, "Remove This Job", "", false},
                {menu::FilePaperImport, "Paper Import...", "", true},
                {menu::FileImportJobFromWebSite, "Import Job From Web Site...", "", true},
                {menu::FileQuit, "Quit", "Q", true}});
}

// The shortcut keys differ across all four tables, not just within one menu; a new entry needs a
// key that none of them uses yet.
void Untitled1(ui::MenuBar& bar) {
    addEntries(bar.add(menu::EditMenu, "&Edit"),
               {{menu::EditUndo, "&Undo", "Z", true},
                {nullptr, "-", "", true},
                {menu::EditCut, "Cu&t", "X", true},
                {menu::EditCopy, "&Copy", "C", true},
                {menu::EditPaste, "&Paste", "V", true},
                {menu::EditClear, "&Delete", "", true},
                {nullptr, "-", "", true},
                {menu::EditSelectAll, "Select &All", "A", true},
                {nullptr, "-", "", true},
                {menu::EditClearPrintingPreferences, "Clear Printing Preferences", "", true},
                {nullptr, "-", "", true},
                {menu::EditEditPaperCategories, "Paper Preferences...", "", true},
                {menu::EditOrganizeStandardPapers, "Organize Standard Papers...", "", true},
                {menu::orgLfPaper, "Organize Lge Format Papers", "", true}});
}

void Untitled2(ui::MenuBar& bar) {
    addEntries(bar.add(menu::windowmenu, "Window"),
               {{menu::WindowCalculationSummary, "Calculation Summary", "1", true},
                {menu::WindowMiscCharges, "Misc. Charges", "2", true},
                {menu::WindowPaperSpecs, "Paper Specs", "3", true},
                {menu::WindowEnterSpecs, "Enter Specs", "4", true},
                {menu::WindowMainMenu, "Main Menu", "5", true},
                {menu::WindowImportJobInfo, "Import Job Info", "6", true}});
}

void Untitled3(ui::MenuBar& bar) {
    addEntries(bar.add(menu::HelpMenu, "Help"),
               {{nullptr, "-", "", true},
                {menu::openManual, "Open Manual", "M", true},
                {menu::HelpToggleHelpTags, "Toggle Help Tags", "H", true},
                {nullptr, "-", "", true},
                {menu::HelpVisitKestrelbid, "Visit Kestrelbid Web Site", "", true},
                {menu::HelpEmail, "Email Kestrelbid Support", "", true}});
}

} // namespace

std::unique_ptr<ui::MenuBar> makeMenuBar1() {
    auto bar = std::make_unique<ui::MenuBar>();
    // The order of these calls is the order in which the menus are added to the bar.
    Untitled0(*bar);
    Untitled1(*bar);
    Untitled2(*bar);
    Untitled3(*bar);
    return bar;
}

ui::MenuBar& MenuBar1Instance() {
    ui::Application& app = ui::Application::current();
    // An installed bar is not replaced, so a reference handed out earlier is not invalidated by a
    // later call here.
    if (!app.menuBar()) app.setMenuBar(makeMenuBar1());
    return *app.menuBar();
}

} // namespace kb
