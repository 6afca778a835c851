# The combined quote, from the quote saved on the calculation summary: the
# quote recalled from the outstanding quotes, "Combined qte" by its key C,
# the quote chosen again as part 2 through Select, then Create Document:
# the combined quote ("C") is added to the quotes file, its parts carry
# sales category 20, and the missing letter template is reported.

CQ="Booklet/Job Merge"
window_size "$CQ" 647 519   # src/quoting/combined/combineQuotesLayout.cpp
# Bounds from the combined-quote window's layout.
CQ_SELECT_2="542 100 80 22"
CQ_CREATE="488 474 134 22"
CQ_DESC="85 393 247 22"
# The outstanding-quotes list's number field and Load button.
LQ_NUMBER="171 40 80 22"
LQ_LOAD="344 113 80 20"

# A big-endian Int32 of a file, as a decimal number.
file_int32() {
    od -An -v -tu1 -j "$2" -N4 "$1" | awk '{ n = (($1 * 256 + $2) * 256 + $3) * 256 + $4; print n }'
}
int32_hex() { printf '%02x %02x %02x %02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255)); }

combine_recall() {
    CQ_PART=$(file_int32 "$KBDATA/quotes" 2802)
    [ "$CQ_PART" -gt 0 ] || fail "no saved quote to combine"
    key_to "Main Menu" q
    wait_window "Quotes Outstanding"
    set_text "Quotes Outstanding" $LQ_NUMBER "$CQ_PART"
    click_control "Quotes Outstanding" $LQ_LOAD
    settle_windows "Quotes Outstanding" "$CALC_SUMMARY_TITLE"
}
step combine.recall combine_recall

combine_open() {
    key_to "$CALC_SUMMARY_TITLE" c
    settle_windows "$CALC_SUMMARY_TITLE" "$CQ"
    shot combine
    CQ_NUMBER=$(file_int32 "$KBDATA/jobnum" 0)
}
step combine.open combine_open

# Select on part 2's row opens the outstanding quotes; the same quote is
# chosen (its quantities are part 1's: no message) and the list closes.
combine_select() {
    click_control "$CQ" $CQ_SELECT_2
    wait_window "Quotes Outstanding"
    set_text "Quotes Outstanding" $LQ_NUMBER "$CQ_PART"
    click_control "Quotes Outstanding" $LQ_LOAD
    settle_windows "Quotes Outstanding" "$CQ"
    set_text "$CQ" $CQ_DESC "Smoke booklet"
    shot combine-filled
}
step combine.select combine_select

# Create Document: "Quote has been saved." (a box without a title of its
# own), then the missing template ("Important"); the window closes.
combine_create() {
    click_control "$CQ" $CQ_CREATE
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    answer_message "Important"
    wait_no_window "$CQ"
    expect_file_size "$KBDATA/quotes" $((2 * 7184))
    # The combined quote: job type "C", its number, part 1 and 2, its
    # description; the part's quote: category 20, pointing at it.
    expect_file_bytes "$KBDATA/quotes" $((7184 + 1162)) "01 43"
    expect_file_bytes "$KBDATA/quotes" $((7184 + 2802)) "$(int32_hex "$CQ_NUMBER")"
    expect_file_bytes "$KBDATA/quotes" $((7184 + 2814)) "$(int32_hex "$CQ_PART") $(int32_hex "$CQ_PART")"
    expect_file_bytes "$KBDATA/quotes" $((7184 + 52)) "$(counted_text_hex "Smoke booklet")"
    expect_file_bytes "$KBDATA/quotes" 1166 "14"
    expect_file_bytes "$KBDATA/quotes" $((2814 + 8)) "$(int32_hex "$CQ_NUMBER")"
    [ ! -e "$KBDATA/KBtext/q$CQ_NUMBER" ] || fail "a letter was made without a template"
}
step combine.create combine_create
