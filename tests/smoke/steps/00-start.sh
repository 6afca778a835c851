# Start: the program on a new data folder, with pictures of our own in its
# resources, so the run shows that the TIFF pictures are read and drawn.

MAIN_MENU_PICTURE_COLOUR="#2E5C8A"
FINDER_PICTURE_COLOUR="#8A2E5C"

prepare_pictures() {
    mkdir -p "$APP_DIR/resources"
    "$SMOKE_CONVERT" -size 514x483 "xc:$MAIN_MENU_PICTURE_COLOUR" -compress none "$APP_DIR/resources/MainMenuDigc.tif" &&
        "$SMOKE_CONVERT" -size 180x160 "xc:$FINDER_PICTURE_COLOUR" -compress none "$APP_DIR/resources/customer.tif" ||
        fail "could not make the test pictures"
}

start_and_show_main_menu() {
    SMOKE_PREPARE=prepare_pictures
    start_program
    STANDARDS_SIZE_AT_START=$(stat -c %s "$KBDATA/KB14digitalstds")
    wait_window "Main Menu"
}

step start start_and_show_main_menu
