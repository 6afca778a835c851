# The digital copy job, reached as an estimator does: Digital estimate, the
# customer found by number, then the job: quantity, sizes, the 4/4 inks, a
# printer, and OK on to its paper; back from the paper to the job, and away
# to the main menu.

DJ="Digital Copy Job"
# Bounds from the digital job window's layout.
DJ_QUANTITY="67 110 95 22"
DJ_FINISHED_WIDTH="139 170 80 22"
DJ_FINISHED_LENGTH="272 170 80 22"
DJ_RUN_LENGTH="471 198 80 22"
DJ_RUN_GRIPPER="575 198 80 22"
DJ_FOUR_FOUR="273 376 48 20"
DJ_PRINTER_POP="60 274 168 22"
DJ_OK="580 427 80 22"

digjob_open() {
    key_to "Main Menu" d
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_COMPANY ""
    set_text "Find Customer" $FINDER_NUMBER "4321"
    click_control "Find Customer" $FINDER_FIND
    wait_window "$DJ"
    wait_no_window "Find Customer"
}
step digjob.open digjob_open

digjob_type() {
    set_text "$DJ" $DJ_QUANTITY "1500"
    set_text "$DJ" $DJ_FINISHED_WIDTH "8.5"
    set_text "$DJ" $DJ_FINISHED_LENGTH "11"
    set_text "$DJ" $DJ_RUN_LENGTH "17"
    set_text "$DJ" $DJ_RUN_GRIPPER "11"
    click_control "$DJ" $DJ_FOUR_FOUR
    shot digjob
}
step digjob.type digjob_type

# The printer popup opens on a click; Down and Return choose the next printer.
digjob_printer() {
    click_control "$DJ" $DJ_PRINTER_POP
    wait_popup
    key Down Return
    wait_no_popup
}
step digjob.printer digjob_printer

digjob_ok() {
    click_control "$DJ" $DJ_OK
    wait_no_window "$DJ"
    wait_window "Paper Specs"
    shot digjob-paperspecs
}
step digjob.ok digjob_ok

# The paper window's "<" leads a digital job back to its own window, and
# Window > Main Menu (Ctrl+5) closes that window: nothing of it stays open
# to be stored into the next job.
DJ_PAPER_BACK="598 337 20 22"
digjob_back_and_away() {
    click_control "Paper Specs" $DJ_PAPER_BACK
    wait_no_window "Paper Specs"
    wait_window "$DJ"
    key_to "$DJ" ctrl+5
    wait_no_window "$DJ"
    expect_focused_window "Main Menu"
}
step digjob.back digjob_back_and_away
