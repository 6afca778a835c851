# The setup main window: its File and Edit menus open on a click and close
# by Escape.

setup_menu_open_close() {
    click_at "$SM" "$1" -10
    wait_popup
    shot "setup-menu-$2"
    key Escape
    wait_no_popup
}
step setup.menubar.click.File setup_menu_open_close 20 file
step setup.menubar.click.Edit setup_menu_open_close 56 edit
