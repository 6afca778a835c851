# The papers page of the digital booklet stored by 46-booklet.sh (500
# booklets, 12 x 18 run sheets 2 up, two papers), on to a saved quote: the
# shop's standards get a 12 x 18 standard sheet on the copy price grid for
# printer 1 (Update Standards in the calculation summary reads them), Window >
# Paper Specs shows the page, paper A is typed and refused once for its
# brackets, paper B is reached through the cutting window, OK goes through
# the cutting window to the misc charges and the summary, and Q saves the
# quote with both papers.

B2="Digital Booklet 2"
window_size "$B2" 775 577   # src/digital/digBklt2Layout.cpp
# Bounds from the papers page's layout.
B2_PAPER_POP="214 18 65 22"
B2_DESC="412 17 340 22"
B2_PARENT_WIDTH="457 52 80 21"
B2_PARENT_LENGTH="457 84 80 21"
B2_BRACKET1="167 148 80 22"
B2_BRACKET2="259 148 80 22"
B2_QTY_BKT2="457 148 80 22"
B2_BW1S="123 407 60 22"
B2_BW2S="123 433 60 22"
B2_OK="672 523 80 22"
B2_CUT_OK="439 252 100 22"
B2_MISC_OK="621 517 80 22"
B2_SUMMARY="Calculation Summary"

# The standard sheet 1 of printer 1 (12 x 18, stored x 500) and its pricing
# by the copy price grid, in block 2 of the standards file; the summary's
# Update Standards reads them in. The summary first meets the run size that
# no standard sheet held yet, says so and brings the first page forward.
booklet2_standards() {
    "$SMOKE_PYTHON" - "$KBDATA/KB14digitalstds" <<'EOF' || fail "could not set the standard sheet"
import struct, sys
block2 = 5168
with open(sys.argv[1], "r+b") as f:
    for offset, fmt, value in ((1050 + 4, ">i", 6000), (1078 + 4, ">i", 9000), (4718 + 2, ">h", 1)):
        f.seek(block2 + offset)
        f.write(struct.pack(fmt, value))
EOF
    key_to "Main Menu" ctrl+1
    answer_message "Important!"
    wait_window "$B2_SUMMARY"
    key_to "$B2_SUMMARY" ctrl+u
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    key_to "$B2_SUMMARY" ctrl+5
    wait_no_window "$B2_SUMMARY"
    wait_no_window "Digital Booklet 1"
}
step booklet2.standards booklet2_standards

booklet2_open() {
    key_to "Main Menu" ctrl+3
    wait_window "$B2"
    shot booklet2
    # The colour rows' mark, centred in its well (20, 347, 28 x 53): a point
    # of its first band of colour.
    expect_pixel "$B2" 31 367 "#$("$SMOKE_CONVERT" "$APP_DIR/resources/color.tif" -format '%[hex:p{10,19}]' info:)"
}
step booklet2.open booklet2_open

# Paper A with a bracket-1 price alone: OK says both brackets are needed and
# the page stays with what was typed.
booklet2_brackets() {
    set_text "$B2" $B2_DESC "Smoke paper A"
    set_text "$B2" $B2_PARENT_WIDTH "24"
    set_text "$B2" $B2_PARENT_LENGTH "36"
    set_text "$B2" $B2_BRACKET1 "40"
    set_text "$B2" $B2_BRACKET2 ""
    set_text "$B2" $B2_BW1S "4"
    click_control "$B2" $B2_OK
    answer_message "Important"
    wait_window "$B2"
    expect_no_window "Paper Cut"
}
step booklet2.brackets booklet2_brackets

# Choosing paper B saves paper A and opens its cutting window; its OK shows
# paper B.
booklet2_next_paper() {
    set_text "$B2" $B2_BRACKET2 "30"
    set_text "$B2" $B2_QTY_BKT2 "5000"
    click_control "$B2" $B2_PAPER_POP
    wait_popup
    key Down Return
    wait_no_popup
    settle_windows "" "Paper Cut"
    click_control "Paper Cut" $B2_CUT_OK
    wait_no_window "Paper Cut"
    wait_window "$B2"
    set_text "$B2" $B2_DESC "Smoke paper B"
    set_text "$B2" $B2_PARENT_WIDTH "12"
    set_text "$B2" $B2_PARENT_LENGTH "18"
    set_text "$B2" $B2_BW2S "8"
    shot booklet2-paper-b
}
step booklet2.next booklet2_next_paper

# OK saves paper B; the cutting window's OK closes the page and opens the
# misc charges, whose OK prices the booklet for the summary; Q saves the
# quote, one record more in quotes, holding both papers.
booklet2_quote() {
    local quotes_before
    quotes_before=$(stat -c %s "$KBDATA/quotes")
    click_control "$B2" $B2_OK
    settle_windows "" "Paper Cut"
    click_control "Paper Cut" $B2_CUT_OK
    settle_windows "$B2" "Misc Charges"
    click_control "Misc Charges" $B2_MISC_OK
    settle_windows "Misc Charges" "$B2_SUMMARY"
    shot booklet2-summary
    key_to "$B2_SUMMARY" q
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    expect_file_size "$KBDATA/quotes" $((quotes_before + 7184))
    expect_file_contains "$KBDATA/quotes" "Smoke paper A"
    expect_file_contains "$KBDATA/quotes" "Smoke paper B"
    close_window "$B2_SUMMARY"
}
step booklet2.quote booklet2_quote
