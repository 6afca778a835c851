# The job ticket of the quote saved on the calculation summary: recalled by
# Load quote (Q on the main menu) onto the summary, then P asks for the
# ticket. The page setup is cancelled (there is no printer here), so the
# question "Did the job ticket print correctly?" follows: Cancel leaves the
# quote a quote and the jobs file empty; a second request answered OK hands
# the job over: the job in jobfile, its quote freed, the main menu in front.
# (A job taken out again leaves a free record, number 0, in its place.)

LQ="Quotes Outstanding"
JT_SUMMARY="Calculation Summary"
JT_QUESTION="Printing Complete"

# Waits for the page setup dialog and cancels it; a platform that shows none
# without a printer goes straight on to the question.
jobticket_cancel_page_setup() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while :; do
        find_window "$JT_QUESTION"
        [ -n "$WID" ] && return 0
        find_window "Page Setup"
        if [ -n "$WID" ]; then
            xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Escape 2>/dev/null
            wait_no_window "Page Setup"
            return 0
        fi
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "neither the page setup nor the question came up"
        sleep "$SMOKE_POLL"
    done
}

# The job numbers of the records of a job file, one a line.
jobticket_numbers() {
    local file=$1 size n
    size=$(stat -c %s "$file")
    for ((n = 0; n * 7184 < size; n++)); do
        echo $((16#$(od -An -tx1 -j $((n * 7184 + 2802)) -N 4 "$file" | tr -d ' \n')))
    done
}

jobticket_recall() {
    JT_QUOTE=$((16#$(od -An -tx1 -j 2802 -N 4 "$KBDATA/quotes" | tr -d ' \n')))
    JT_QUOTES_SIZE=$(stat -c %s "$KBDATA/quotes")
    key_to "Main Menu" q
    wait_window "$LQ"
    set_text "$LQ" $LQ_NUMBER "$JT_QUOTE"
    click_control "$LQ" $LQ_LOAD
    settle_windows "$LQ" "$JT_SUMMARY"
}
step jobticket.recall jobticket_recall

jobticket_cancelled() {
    key_to "$JT_SUMMARY" p
    jobticket_cancel_page_setup
    wait_window "$JT_QUESTION"
    shot jobticket-question
    answer_message "$JT_QUESTION" Escape
    if jobticket_numbers "$KBDATA/jobfile" | grep -qx "$JT_QUOTE"; then fail "the unprinted job stayed in jobfile"; fi
    expect_file_size "$KBDATA/quotes" "$JT_QUOTES_SIZE"
    expect_file_bytes "$KBDATA/quotes" 2802 "$(printf '%08x' "$JT_QUOTE" | sed 's/../& /g;s/ $//')"
    find_window "$JT_SUMMARY"
    [ -n "$WID" ] || fail "the summary closed although the ticket did not print"
}
step jobticket.cancelled jobticket_cancelled

jobticket_confirmed() {
    key_to "$JT_SUMMARY" p
    jobticket_cancel_page_setup
    wait_window "$JT_QUESTION"
    answer_message "$JT_QUESTION" Return
    settle_windows "$JT_SUMMARY" "Main Menu"
    if ! jobticket_numbers "$KBDATA/jobfile" | grep -qx "$JT_QUOTE"; then fail "the job is not in jobfile"; fi
    expect_file_bytes "$KBDATA/quotes" 2802 "00 00 00 00"
}
step jobticket.confirmed jobticket_confirmed
