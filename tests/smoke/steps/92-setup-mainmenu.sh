# The setup main window: a button of a window not built yet says so; its
# File and Edit menus open on a click and close by Escape.

setup_not_available() {
    # Accounting: first column, third row.
    click_control "$SM" 30 128 $SM_BUTTON_SIZE
    answer_message "Important"
    wait_window "$SM"
}
step setup.mainmenu.not-available setup_not_available

setup_menu_open_close() {
    click_at "$SM" "$1" -10
    wait_popup
    shot "setup-menu-$2"
    key Escape
    wait_no_popup
}
step setup.menubar.click.File setup_menu_open_close 20 file
step setup.menubar.click.Edit setup_menu_open_close 56 edit
