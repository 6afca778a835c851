# The large-format job, reached as an estimator does: Large format (G), the
# customer found by number, then the job: quantity and finished size. A new
# data folder names no large-format printer, so OK asks for one; Window >
# Paper Specs (Ctrl+3) leads on to the media window, where a roll is typed,
# learned into "LFstock", and OK goes on to the charges (filled in
# 49-lfcharges.sh). Then the standard media list is organized (Edit >
# Organize Lge Format Papers) and saved.

LF="Large Format Estimating"
LFP="Large Format Paper"
ORG="Organize Large Format Paper"
# Bounds from src/largeformat/*Layout.cpp.
LF_QUANTITY="90 110 90 22"
LF_FINISHED_WIDTH="139 170 80 22"
LF_FINISHED_LENGTH="272 170 80 22"
LF_OK="620 310 80 22"
LFP_ROLL="16 274 52 20"
LFP_WIDTH="175 275 65 22"
LFP_LENGTH="320 275 65 22"
LFP_DESC="485 275 295 22"
LFP_COST="450 310 70 22"
LFP_LEARN="400 406 80 24"
LFP_OK="700 515 80 22"
ORG_SAVE="700 510 80 22"
LF_EDIT_MENU_X=56

largeformat_open() {
    key_to "Main Menu" g
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_COMPANY ""
    set_text "Find Customer" $FINDER_NUMBER "4321"
    click_control "Find Customer" $FINDER_FIND
    wait_window "$LF"
    wait_no_window "Find Customer"
}
step largeformat.open largeformat_open

largeformat_type() {
    set_text "$LF" $LF_QUANTITY "10"
    set_text "$LF" $LF_FINISHED_WIDTH "24"
    set_text "$LF" $LF_FINISHED_LENGTH "36"
    shot largeformat
    # No printer named in the shop's standards: OK says so and stays.
    click_control "$LF" $LF_OK
    answer_message "Important"
    wait_window "$LF"
}
step largeformat.type largeformat_type

largeformat_media() {
    key_to "$LF" ctrl+3
    wait_window "$LFP"
    wait_no_window "$LF"
    click_control "$LFP" $LFP_ROLL
    set_text "$LFP" $LFP_WIDTH "54"
    set_text "$LFP" $LFP_LENGTH "150"
    set_text "$LFP" $LFP_DESC "Smoke vinyl"
    set_text "$LFP" $LFP_COST "180"
    click_control "$LFP" $LFP_LEARN
    shot largeformat-media
}
step largeformat.media largeformat_media

largeformat_learned() {
    expect_file_size "$KBDATA/LFstock" 584
    expect_file_contains "$KBDATA/LFstock" "Smoke vinyl"
}
step largeformat.learned largeformat_learned

largeformat_media_ok() {
    click_control "$LFP" $LFP_OK
    wait_window "Large Format Misc Charges"
    wait_no_window "$LFP"
}
step largeformat.media.ok largeformat_media_ok

# Edit > Organize Lge Format Papers, the Edit menu's last item.
largeformat_organize() {
    focus_window "Main Menu"
    click_at "Main Menu" $LF_EDIT_MENU_X -10
    wait_popup
    key Up Return
    wait_no_popup
    wait_window "$ORG"
    shot largeformat-organize
    click_control "$ORG" $ORG_SAVE
    wait_no_window "$ORG"
    expect_file_size "$KBDATA/LFstock" 584
    expect_file_contains "$KBDATA/LFstock" "Smoke vinyl"
}
step largeformat.organize largeformat_organize
