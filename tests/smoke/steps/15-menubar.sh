# The menu bar: each menu opened by a click on its title and closed by Escape,
# the File menu by its access key, and commands by their shortcuts.

# Middles of the menu titles, from the left of the window, on the bar above
# the content (as Qt lays them out with the DejaVu fonts the setup installs).
MENU_TITLES=("File 20" "Edit 56" "Window 106" "Help 158")
MENU_BAR_Y=-10

menu_open_close() {
    click_at "Main Menu" "$1" "$MENU_BAR_Y"
    wait_popup
    [ "$2" = File ] && shot menu-file
    key Escape
    wait_no_popup
}

for m in "${MENU_TITLES[@]}"; do
    read -r title x <<<"$m"
    step "menubar.click.$title" menu_open_close "$x" "$title"
done

menu_access_key() {
    key_to "Main Menu" alt+f
    wait_popup
    # Right goes on to the next menu; Escape twice leaves the bar.
    key Right
    wait_popup
    key Escape Escape
    wait_no_popup
}
step menubar.key.alt+f menu_access_key

# A command by its shortcut, from the main menu: Window > Misc. Charges, for the
# large-format job the main menu steps left (its last finder was Large
# format), opens the large-format charges; its close box closes them.
menu_shortcut_window() {
    key_to "Main Menu" "$1"
    wait_window "$2"
    close_window "$2"
}
step menubar.shortcut.ctrl+2 menu_shortcut_window ctrl+2 "Large Format Misc Charges"

# Window > Main Menu (Ctrl+5) from the finder brings the main menu to the front.
menu_window_main_menu() {
    key_to "Main Menu" c
    focus_window "Find Customer"
    key ctrl+5
    expect_focused_window "Main Menu"
    close_window "Find Customer"
}
step menubar.shortcut.ctrl+5 menu_window_main_menu

# The same command chosen with the mouse: Window, then its fifth item.
menu_window_main_menu_by_click() {
    key_to "Main Menu" c
    focus_window "Find Customer"
    click_at "Find Customer" 106 "$MENU_BAR_Y"
    wait_popup
    key Down Down Down Down Down Return
    expect_focused_window "Main Menu"
    close_window "Find Customer"
}
step menubar.click.Window.MainMenu menu_window_main_menu_by_click
