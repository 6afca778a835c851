# The misc job, reached as an estimator does: broker/Misc on the main menu,
# the customer found by number, the job typed (description, margin, the
# vendor's cost), then Save quote: one more record in quotes, of type "M".
# Back through Window > Enter Specs, Print PO makes the purchase order from
# the shop's template, hands the job to production (a record in jobfile, its
# quote freed) and closes the window.

MJ="Misc. Job"
# Bounds from the misc job window's layout.
MJ_DESC="335 40 395 22"
MJ_MARGIN="415 200 35 22"
MJ_COST="500 200 80 22"
MJ_SAVE_QUOTE="270 540 120 22"
MJ_PRINT_PO="270 500 120 22"

miscjob_open() {
    key_to "Main Menu" m
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_COMPANY ""
    set_text "Find Customer" $FINDER_NUMBER "4321"
    click_control "Find Customer" $FINDER_FIND
    wait_window "$MJ"
    wait_no_window "Find Customer"
}
step miscjob.open miscjob_open

miscjob_type() {
    set_text "$MJ" $MJ_DESC "Bought-out labels"
    set_text "$MJ" $MJ_MARGIN "20"
    set_text "$MJ" $MJ_COST "100"
    shot miscjob
}
step miscjob.type miscjob_type

# "Quote has been saved." comes in a box without a title of its own.
MJ_QUOTES_BEFORE=0
miscjob_save_quote() {
    MJ_QUOTES_BEFORE=$(stat -c %s "$KBDATA/quotes")
    click_control "$MJ" $MJ_SAVE_QUOTE
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    wait_no_window "$MJ"
    expect_file_size "$KBDATA/quotes" $((MJ_QUOTES_BEFORE + 7184))
    # The job type "M" and the print sell 125.00 (Currency, ten-thousandths).
    expect_file_bytes "$KBDATA/quotes" $((MJ_QUOTES_BEFORE + 1162)) "01 4d"
    expect_file_bytes "$KBDATA/quotes" $((MJ_QUOTES_BEFORE + 2079 + 8)) "00 00 00 00 00 13 12 d0"
}
step miscjob.savequote miscjob_save_quote

miscjob_print_po() {
    printf '{\\rtf1 PO [ponum x]\\par}' >"$KBDATA/KBtext/POTemplate"
    local jobs_before
    jobs_before=$(stat -c %s "$KBDATA/jobfile")
    key_to "Main Menu" ctrl+4
    wait_window "$MJ"
    click_control "$MJ" $MJ_PRINT_PO
    # The vendor was never chosen: its number is reported, the order is made.
    answer_message "Important"
    wait_no_window "$MJ"
    expect_file_size "$KBDATA/jobfile" $((jobs_before + 7184))
    expect_file_bytes "$KBDATA/jobfile" $((jobs_before + 1162)) "01 4d"
    # The quote's record is free (job number 0).
    expect_file_bytes "$KBDATA/quotes" $((MJ_QUOTES_BEFORE + 2802)) "00 00 00 00"
    ls "$KBDATA/KBtext/Purchases"/p* >/dev/null 2>&1 || fail "no purchase order in KBtext/Purchases"
}
step miscjob.printpo miscjob_print_po
