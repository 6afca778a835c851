# The paper of the sheet-fed job, on from the job specs: the paper typed in,
# filed as a standard paper (Learn, then a category), taken back from the
# standard paper list, then OK to the cutting, a forced cut refused at 0 and
# taken at 4, which goes on to the misc charges.

PS="Paper Specs"
# Bounds from the paper window's layout.
PS_CATEGORY1="27 45 110 22"
PS_DESCRIPTION="341 19 361 22"
PS_PARENT_WIDTH="453 58 70 22"
PS_PARENT_LENGTH="453 89 70 22"
PS_BRACKET1="171 148 70 22"
PS_BRACKET2="253 148 70 22"
PS_LEARN="410 339 100 22"
PS_OK="622 337 80 22"
# The category window: its first category button.
PC_CATEGORY1="446 49 100 20"
# The standard paper list: the middle of its first row, below its heading
# (rows of 18 under a heading as high, from the list's top at 14).
SP_FIRST_ROW="112 41"
# The cutting window and its forced cut.
CUT_FORCE="175 252 100 22"
FORCE_OK="118 104 80 20"
PAPER_DESC="Smoke 80lb Gloss Text"
STD_STOCK_SIZE=584

# Window > Enter Specs (Ctrl+4), then OK: the job specs kept from before lead
# to the paper window again.
paper_open() {
    key_to "Main Menu" ctrl+4
    wait_window "$ES"
    click_control "$ES" $ES_OK
    wait_no_window "$ES"
    wait_window "$PS"
}
step paperspecs.open paper_open

paper_type() {
    set_text "$PS" $PS_DESCRIPTION "$PAPER_DESC"
    set_text "$PS" $PS_PARENT_WIDTH "25"
    set_text "$PS" $PS_PARENT_LENGTH "38"
    set_text "$PS" $PS_BRACKET1 "42.50"
    set_text "$PS" $PS_BRACKET2 "38.75"
    # Leaving the last field keeps its text.
    click_control "$PS" $PS_DESCRIPTION
    shot paperspecs-typed
}
step paperspecs.type paper_type

# Learn files the paper as a standard paper: the category window, whose first
# button puts it into the first free place of that category (the first
# place of the file: one record).
paper_learn() {
    click_control "$PS" $PS_LEARN
    wait_window "Paper Category"
    shot papercategory
    click_control "Paper Category" $PC_CATEGORY1
    wait_no_window "Paper Category"
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while [ "$(stat -c %s "$KBDATA/stdstock" 2>/dev/null)" != "$STD_STOCK_SIZE" ]; do
        [ $SECONDS -lt $deadline ] || break
        sleep "$SMOKE_POLL"
    done
    expect_file_size "$KBDATA/stdstock" "$STD_STOCK_SIZE"
    expect_file_contains "$KBDATA/stdstock" "$PAPER_DESC"
}
step paperspecs.learn paper_learn

# A category button of the paper window opens the standard paper list at that
# category; a click on a row takes that paper and goes back to the paper window.
paper_standard_list() {
    click_control "$PS" $PS_CATEGORY1
    wait_window "Standard Papers"
    shot standardpapers
    click_at "Standard Papers" $SP_FIRST_ROW
    settle_windows "Standard Papers" "$PS"
}
step paperspecs.standard-list paper_standard_list

paper_ok() {
    click_control "$PS" $PS_OK
    settle_windows "" "Paper Cut"
    shot papercut
}
step paperspecs.ok paper_ok

# Force Cut! asks for the number out; 0 is refused, 4 is taken and the run
# goes on to the misc charges.
paper_force_cut() {
    click_control "Paper Cut" $CUT_FORCE
    wait_window "Force Cut"
    expect_focused_window "Force Cut"
    shot forcecut
    key ctrl+a
    type_text "0"
    click_control "Force Cut" $FORCE_OK
    answer_message "Important"
    wait_window "Force Cut"
    key_to "Force Cut" ctrl+a
    type_text "4"
    click_control "Force Cut" $FORCE_OK
    settle_windows "Force Cut" "Misc Charges"
    expect_no_window "Paper Cut"
    expect_no_window "$PS"
}
step paperspecs.force-cut paper_force_cut
