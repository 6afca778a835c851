# KBSetup14, the rate-standards editor, on the data folder Kestrelbid has just
# left (a shop runs both on one KBdata). Each of its windows is opened by a
# click on its button in the setup main window, given a value or two, and
# closed by OK; the values must reach the standards file where Kestrelbid
# reads them (numbers big-endian: a double 62.5 is "40 4f 40 00 00 00 00 00"),
# and the file must keep its size.

SM="Setup Main Menu"
STDS="$KBDATA/KB14digitalstds"
STDS_SIZE=287598
# The setup main window's buttons: 154 by 34, three columns, a row every 44.
SM_BUTTON_SIZE="154 34"

setup_start() {
    start_setup_program KBSetup14
    wait_window "$SM"
    shot setup-main
    expect_file_size "$STDS" $STDS_SIZE
}
step setup.start setup_start

# Opens a window by a click on its button (the button's left and top).
setup_open() {
    local title=$1 left=$2 top=$3
    click_control "$SM" "$left" "$top" $SM_BUTTON_SIZE
    wait_window "$title"
}

# OK (its bounds): the window closes and the standards file is whole.
setup_ok() {
    local title=$1
    shift
    click_control "$title" "$@"
    wait_no_window "$title"
    expect_file_size "$STDS" $STDS_SIZE
}
