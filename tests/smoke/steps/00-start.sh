# Start: the program on a new data folder, with the pictures it ships in its
# resources (and one of our own for the finder, which ships none), so the run
# shows that the TIFF pictures are read and drawn.

FINDER_PICTURE_COLOUR="#8A2E5C"

prepare_pictures() {
    mkdir -p "$APP_DIR/resources"
    cp "$BIN"/resources/*.tif "$APP_DIR/resources/" &&
        "$SMOKE_CONVERT" -size 180x160 "xc:$FINDER_PICTURE_COLOUR" -compress none "$APP_DIR/resources/customer.tif" ||
        fail "could not prepare the pictures"
    # The main menu's backdrop at a point of the name band across its top.
    MAIN_MENU_PICTURE_COLOUR="#$("$SMOKE_CONVERT" "$APP_DIR/resources/MainMenuDigc.tif" -format '%[hex:p{40,20}]' info:)"
    [ ${#MAIN_MENU_PICTURE_COLOUR} = 7 ] || fail "could not read the main menu's picture"
}

start_and_show_main_menu() {
    SMOKE_PREPARE=prepare_pictures
    start_program
    STANDARDS_SIZE_AT_START=$(stat -c %s "$KBDATA/KB14digitalstds")
    wait_window "Main Menu"
}

step start start_and_show_main_menu
