# The misc charges of the sheet-fed job, reached by the forced cut of the
# paper steps: design money, delivery, an AA charge from the presets added to
# the job's charges, a misc charge preset, then OK, which prices the job and
# goes on to the calculation summary (closed again by its close box).

MC="Misc Charges"
# Bounds from the misc charges window's layout.
MC_DESIGN_DOLLARS="90 9 60 22"
MC_DELIVERY="333 9 60 22"
MC_AA_QTY="76 170 60 22"
MC_AA_DESC="199 170 253 22"
MC_AA_ADD="469 228 80 20"
MC_MISC_POP1="22 293 302 22"
MC_OK="621 517 80 22"
# The middle of the first row of the available AA charges (a list without a
# heading, rows of 18, from its top at 66).
MC_AA_FIRST_ROW="144 75"
CALC_SUMMARY_TITLE="Calculation Summary"

misc_money() {
    wait_window "$MC"
    shot misccharges
    set_text "$MC" $MC_DESIGN_DOLLARS "35.00"
    set_text "$MC" $MC_DELIVERY "12.50"
}
step misccharges.money misc_money

# A click on an AA preset fills the line below the lists; quantity and
# description typed over, Add puts it among the job's charges.
misc_aa_add() {
    click_at "$MC" $MC_AA_FIRST_ROW
    set_text "$MC" $MC_AA_QTY "2"
    set_text "$MC" $MC_AA_DESC "Smoke author's alteration"
    click_control "$MC" $MC_AA_ADD
    expect_no_window "Important"
}
step misccharges.aa-add misc_aa_add

misc_preset() {
    click_control "$MC" $MC_MISC_POP1
    wait_popup
    key Down Return
    wait_no_popup
    shot misccharges-filled
}
step misccharges.preset misc_preset

# OK closes the window and opens the calculation summary; a message about the
# price on the way is answered.
misc_ok() {
    click_control "$MC" $MC_OK
    settle_windows "$MC" "$CALC_SUMMARY_TITLE"
    shot calcsummary
}
step misccharges.ok misc_ok

# Q on the summary saves the quote: one job record in quotes, then "Quote has
# been saved." in a box without a title of its own, answered by Return; the
# summary stays, and is closed by its close box.
summary_save() {
    key_to "$CALC_SUMMARY_TITLE" q
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    expect_file_size "$KBDATA/quotes" 7184
    # The 1.5 versions typed into the job specs: parts 15 (not 20).
    expect_file_bytes "$KBDATA/quotes" 1059 "00 00 00 0f"
    find_window "$CALC_SUMMARY_TITLE"
    [ -n "$WID" ] || fail "the calculation summary closed on saving"
    close_window "$CALC_SUMMARY_TITLE"
}
step calcsummary.save summary_save
