/*
 * Builds the setup program's menu bar and puts it in place the first time it is wanted.
 * makeMenuBar1 only assembles the bar and gives ownership to its caller; MenuBar1Instance passes
 * that bar on to the application and from then on returns the one the application holds.
 */
#include "setup/SetupMenuBar1.h"

#include "controls/MenuBar1.h"
#include "platform/ui/Application.h"
#include "platform/ui/windows/Menu.h"
#include "platform/ui/windows/MenuItem.h"

namespace kb::setup {

std::unique_ptr<ui::MenuBar> makeMenuBar1() {
    auto bar = std::make_unique<ui::MenuBar>();
    // Every item is on whenever its menu opens.
    auto on = [](ui::MenuItem& item) { item.autoEnable = true; };
    // Page Setup has no shortcut; Print is Cmd+P, Quit Cmd+Q.
    ui::Menu& file = bar->add(menu::FileMenu, "&File");
    on(file.add(menu::pageSetupItem, "Page Setup"));
    on(file.add(menu::printItem, "Print...", "P"));
    on(file.add(menu::FileQuit, "Quit", "Q"));

    ui::Menu& edit = bar->add(menu::EditMenu, "&Edit");
    on(edit.add(menu::EditUndo, "&Undo", "Z"));
    edit.addSeparator();
    on(edit.add(menu::EditCut, "Cu&t", "X"));
    on(edit.add(menu::EditCopy, "&Copy", "C"));
    on(edit.add(menu::EditPaste, "&Paste", "V"));
    on(edit.add(menu::EditClear, "&Delete"));
    edit.addSeparator();
    on(edit.add(menu::EditSelectAll, "Select &All", "A"));
    return bar;
}

ui::MenuBar& MenuBar1Instance() {
    ui::Application& app = ui::Application::current();
    // An installed bar is kept, since building another would leave references returned earlier
    // pointing at the replaced one.
    if (!app.menuBar()) app.setMenuBar(makeMenuBar1());
    return *app.menuBar();
}

} // namespace kb::setup
