# The large-format charges of the job entered in 48-largeformat.sh, reached
# by the media window's OK: design money, an AA charge from the presets, a
# finishing preset, OK on to the calculation summary, which saves the quote.

LFC="Large Format Misc Charges"
# Bounds from the large-format charges window's layout.
LFC_DESIGN_DOLLARS="90 20 60 22"
LFC_DELIVERY="333 20 60 22"
LFC_AA_QTY="76 179 60 22"
LFC_AA_DESC="199 179 253 22"
LFC_AA_ADD="469 237 80 20"
LFC_FINISH_POP0="25 310 327 22"
LFC_OK="621 491 80 22"
# The middle of the first row of the available AA charges (rows of 18 from
# the list's top at 75).
LFC_AA_FIRST_ROW="144 84"

# The media window's OK (48-largeformat.sh) left the charges open.
lfcharges_open() {
    wait_window "$LFC"
    shot lfcharges
}
step lfcharges.open lfcharges_open

lfcharges_fill() {
    set_text "$LFC" $LFC_DESIGN_DOLLARS "20"
    set_text "$LFC" $LFC_DELIVERY "12.50"
    click_at "$LFC" $LFC_AA_FIRST_ROW
    set_text "$LFC" $LFC_AA_QTY "2"
    set_text "$LFC" $LFC_AA_DESC "Smoke large-format alteration"
    click_control "$LFC" $LFC_AA_ADD
    expect_no_window "Important"
    click_control "$LFC" $LFC_FINISH_POP0
    wait_popup
    key Down Return
    wait_no_popup
    shot lfcharges-filled
}
step lfcharges.fill lfcharges_fill

# OK prices the job (a job without its printer yet is reported, and
# answered) and opens the summary; Q saves the quote as a large-format job.
lfcharges_ok_and_save() {
    local before
    before=$(stat -c %s "$KBDATA/quotes")
    click_control "$LFC" $LFC_OK
    settle_windows "$LFC" "$CALC_SUMMARY_TITLE"
    key_to "$CALC_SUMMARY_TITLE" q
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    expect_file_size "$KBDATA/quotes" $((before + 7184))
    # Job type "L", and the design charge of 20.00 in ten-thousandths.
    expect_file_bytes "$KBDATA/quotes" $((before + 1162)) "01 4c"
    expect_file_bytes "$KBDATA/quotes" $((before + 1907)) "00 00 00 00 00 03 0d 40"
    close_window "$CALC_SUMMARY_TITLE"
}
step lfcharges.ok lfcharges_ok_and_save
