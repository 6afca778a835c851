# The first page of a digital booklet, reached as an estimator does: digital
# Booklet, the customer found by number, then the page: description,
# quantity, sizes, the number up's Tab check, and OK on to the papers page;
# Enter Specs brings the stored page back, and Window > Main
# Menu closes it.

DB="Digital Booklet 1"
# Bounds from the booklet page's layout.
DB_DESCRIPTION="90 46 342 22"
DB_QUANTITY="70 118 95 22"
DB_FINISHED_WIDTH="154 210 80 22"
DB_FINISHED_LENGTH="268 211 80 22"
DB_RUN_WIDTH="467 209 80 22"
DB_RUN_LENGTH="573 209 80 22"
DB_NUM_UP="52 272 40 22"
DB_NUM_PAPERS="624 271 40 22"
DB_OK="584 316 80 22"

booklet_open() {
    key_to "Main Menu" b
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_COMPANY ""
    set_text "Find Customer" $FINDER_NUMBER "4321"
    click_control "Find Customer" $FINDER_FIND
    wait_window "$DB"
    wait_no_window "Find Customer"
}
step booklet.open booklet_open

booklet_type() {
    set_text "$DB" $DB_DESCRIPTION "Smoke booklet"
    set_text "$DB" $DB_QUANTITY "500"
    set_text "$DB" $DB_FINISHED_WIDTH "8.5"
    set_text "$DB" $DB_FINISHED_LENGTH "11"
    set_text "$DB" $DB_RUN_WIDTH "12"
    set_text "$DB" $DB_RUN_LENGTH "18"
    set_text "$DB" $DB_NUM_PAPERS "2"
    shot booklet
}
step booklet.type booklet_type

# An emptied number up is refused by Tab: the message, and the page stays.
booklet_numup() {
    set_text "$DB" $DB_NUM_UP ""
    key Tab
    answer_message "Important"
    wait_window "$DB"
    set_text "$DB" $DB_NUM_UP "2"
}
step booklet.numup booklet_numup

# OK stores the page and goes on to the papers page (47-booklet2.sh), closed
# here by its close box; nothing is written to disk by this page.
booklet_ok() {
    local quotes_before
    quotes_before=$(stat -c %s "$KBDATA/quotes")
    click_control "$DB" $DB_OK
    wait_no_window "$DB"
    wait_window "Digital Booklet 2"
    close_window "Digital Booklet 2"
    expect_file_size "$KBDATA/quotes" "$quotes_before"
}
step booklet.ok booklet_ok

# Window > Enter Specs (Ctrl+4) shows the booklet's page again; Window > Main
# Menu (Ctrl+5) closes it.
booklet_back_and_away() {
    key_to "Main Menu" ctrl+4
    wait_window "$DB"
    key_to "$DB" ctrl+5
    wait_no_window "$DB"
    expect_focused_window "Main Menu"
}
step booklet.back booklet_back_and_away
