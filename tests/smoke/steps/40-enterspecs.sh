# The sheet-fed job specs window, reached as an estimator does:
# Offset estimate, the customer found by number, then the specs. Sizes, the
# bleeds check, popups, a check box, OK refused without a finished size, then
# a valid OK, which goes on to the paper specs.

ES="Enter Specs"
# Bounds from the window's layout (box contents in window coordinates).
ES_MULTIPLIER="172 41 40 22"
ES_FINISHED_WIDTH="143 96 80 22"
ES_FINISHED_LENGTH="267 96 80 22"
ES_BLEEDS_LR="203 124 20 22"
ES_BLEEDS_TB="327 124 20 22"
ES_GRIPPER_TB="233 149 116 20"
ES_DESCRIPTION="300 41 329 22"
ES_PRESS_POP="469 208 160 22"
ES_PRESS_LENGTH="430 326 80 22"
ES_PRESS_GRIPPER="541 326 80 22"
ES_PROOF_POP1="69 430 183 22"
ES_OK="549 469 80 22"

# Offset estimate, then the finder: customer 4321 (saved by the editor steps)
# by its number and Find.
specs_open() {
    key_to "Main Menu" o
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_COMPANY ""
    set_text "Find Customer" $FINDER_NUMBER "4321"
    click_control "Find Customer" $FINDER_FIND
    wait_window "$ES"
    wait_no_window "Find Customer"
    # The quantity has the keyboard: typing goes straight into it.
    expect_focused_window "$ES"
    type_text "2500"
}
step enterspecs.open specs_open

specs_sizes() {
    set_text "$ES" $ES_FINISHED_WIDTH "8.5"
    set_text "$ES" $ES_FINISHED_LENGTH "11"
    # The press sheet: leaving each size works the items per sheet out again.
    set_text "$ES" $ES_PRESS_LENGTH "26"
    set_text "$ES" $ES_PRESS_GRIPPER "20"
    click_control "$ES" $ES_DESCRIPTION
    type_text "Smoke letterhead"
    shot enterspecs
}
step enterspecs.sizes specs_sizes

# One and a half versions typed into the multiplier, whose pattern shows whole
# versions: Tab leaves the 1.5 as typed, and the quote saved later holds
# parts 15 (checked when the summary saves it).
specs_multiplier() {
    set_text "$ES" $ES_MULTIPLIER "1.5"
    key_to "$ES" Tab
    expect_alive
}
step enterspecs.multiplier specs_multiplier

# Three bleeding edges left and right are refused as the field is left.
specs_bleeds_refused() {
    set_text "$ES" $ES_BLEEDS_LR "3"
    click_control "$ES" $ES_BLEEDS_TB
    answer_message "Important"
    wait_window "$ES"
}
step enterspecs.bleeds-refused specs_bleeds_refused

# A popup opens its list on a click; Down and Return choose the next row.
specs_choose_next() {
    click_control "$ES" "$@"
    wait_popup
    key Down Return
    wait_no_popup
}

specs_popups() {
    specs_choose_next $ES_PRESS_POP
    specs_choose_next $ES_PROOF_POP1
}
step enterspecs.popups specs_popups

specs_check_box() {
    click_box "$ES" $ES_GRIPPER_TB
    click_box "$ES" $ES_GRIPPER_TB
}
step enterspecs.check-box specs_check_box

# OK without a finished width is refused with a message (and the items per
# sheet it leaves at none with another); the window stays.
specs_ok_without_size() {
    set_text "$ES" $ES_FINISHED_WIDTH ""
    click_control "$ES" $ES_OK
    answer_messages "Important" 2
    wait_window "$ES"
}
step enterspecs.ok-without-size specs_ok_without_size

# The paper window follows a valid OK: its window (closed again by its
# close box), or, in a build without it, a note that it is not there yet.
PAPER_SPECS_TITLE="Paper Specs"
specs_ok() {
    set_text "$ES" $ES_FINISHED_WIDTH "8.5"
    click_control "$ES" $ES_PRESS_GRIPPER
    click_control "$ES" $ES_OK
    wait_no_window "$ES"
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while :; do
        find_window "Important"
        if [ -n "$WID" ]; then
            answer_message "Important"
            break
        fi
        find_window "$PAPER_SPECS_TITLE"
        if [ -n "$WID" ]; then
            shot paperspecs
            close_window "$PAPER_SPECS_TITLE"
            break
        fi
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "neither the paper specs nor the note about them came up after OK"
        sleep "$SMOKE_POLL"
    done
}
step enterspecs.ok specs_ok

# Window > Enter Specs (Ctrl+4) opens the job specs window again.
specs_reopen() {
    key_to "Main Menu" ctrl+4
    wait_window "$ES"
    shot enterspecs-again
    close_window "$ES"
}
step enterspecs.reopen specs_reopen
