# File > Delete This Quote on the calculation summary of a saved quote, and
# File > Remove This Job on the summary of a job in production, both chosen
# from the File menu with keys (Alt+F, then Down to the item). Each asks
# first; Yes frees the record in the files and brings the main menu back.
# The removed job goes to the job history of the shop's account for
# removals, which the standards name (set here as KBSetup14 would).

JC_SUMMARY="Calculation Summary"
JC_QUOTES="Quotes Outstanding"
JC_JOBS="Jobs in Production"
JC_ACCOUNT=4321

# The first job number of a job file whose record is in use, of a job kind
# the summary shows (sheet-fed, digital, booklet or large-format).
jobcommands_first_number() {
    "$SMOKE_PYTHON" - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], 'rb').read()
for at in range(0, len(data) - 7183, 7184):
    number = struct.unpack_from('>i', data, at + 2802)[0]
    kind = data[at + 1163:at + 1164].decode('latin-1')
    if number > 0 and data[at + 1162] == 1 and kind in 'ODXL':
        print(number)
        break
EOF
}

# The record position of a job number in a job file, or nothing.
jobcommands_position() {
    "$SMOKE_PYTHON" - "$1" "$2" <<'EOF'
import struct, sys
data = open(sys.argv[1], 'rb').read()
want = int(sys.argv[2])
for n, at in enumerate(range(0, len(data) - 7183, 7184)):
    if struct.unpack_from('>i', data, at + 2802)[0] == want:
        print(n)
        break
EOF
}

# Opens a stored quote or job on the summary from its list (q or v).
jobcommands_recall() {
    local list_key=$1 list=$2 number=$3
    key_to "Main Menu" "$list_key"
    wait_window "$list"
    set_text "$list" $LQ_NUMBER "$number"
    click_control "$list" $LQ_LOAD
    settle_windows "$list" "$JC_SUMMARY"
}

# Chooses the File item that is `downs` enabled items below Page Setup.
jobcommands_file_item() {
    local downs=$1 keys=() i
    for ((i = 0; i < downs; i++)); do keys+=(Down); done
    key_to "$JC_SUMMARY" alt+f
    wait_popup
    key "${keys[@]}" Return
}

# The summary's Update Standards reprices first (the new folder's unset rates
# are noted in "Important" boxes, answered), then says "Rates have been
# updated." in a box without a title.
jobcommands_rates_updated() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while :; do
        find_window "Important"
        if [ -n "$WID" ]; then
            answer_shown_message
            continue
        fi
        find_popup
        if [ -n "$WID" ]; then
            xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
            wait_no_popup
            return 0
        fi
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "Update Standards did not say the rates were updated"
        sleep "$SMOKE_POLL"
    done
}

jobcommands_delete_quote() {
    JC_QUOTE=$(jobcommands_first_number "$KBDATA/quotes")
    [ -n "$JC_QUOTE" ] || fail "no saved quote left to delete"
    local at size
    at=$(jobcommands_position "$KBDATA/quotes" "$JC_QUOTE")
    size=$(stat -c %s "$KBDATA/quotes")
    jobcommands_recall q "$JC_QUOTES" "$JC_QUOTE"
    # Page Setup, Print, Print AA Report, Update Standards, Other
    # Quantities, then Delete This Quote (Resave to History is disabled).
    jobcommands_file_item 5
    wait_window "Important"
    shot jobcommands-delete-question
    answer_message "Important" Return
    settle_windows "$JC_SUMMARY" "Main Menu"
    expect_file_size "$KBDATA/quotes" "$size"
    expect_file_bytes "$KBDATA/quotes" $((at * 7184 + 2802)) "00 00 00 00"
    expect_file_bytes "$KBDATA/quotesx" $((at * 178 + 144)) "00 00 00 00"
    [ -z "$(ls -A "$KBDATA/postings" 2>/dev/null)" ] || fail "a posting record was left behind"
}
step jobcommands.deletequote jobcommands_delete_quote

jobcommands_remove_job() {
    # "Acct for removals" of the digital standards (block 2 of the standards
    # file), read in by the summary's Update Standards.
    "$SMOKE_PYTHON" - "$KBDATA/KB14digitalstds" "$JC_ACCOUNT" <<'EOF' || fail "could not set the account for removals"
import struct, sys
with open(sys.argv[1], "r+b") as f:
    f.seek(5168 + 6248)
    f.write(struct.pack(">i", int(sys.argv[2])))
EOF
    JC_JOB=$(jobcommands_first_number "$KBDATA/jobfile")
    [ -n "$JC_JOB" ] || fail "no job in production to remove"
    local at size history="$KBDATA/oldjobs/c$JC_ACCOUNT" before=0
    at=$(jobcommands_position "$KBDATA/jobfile" "$JC_JOB")
    size=$(stat -c %s "$KBDATA/jobfile")
    [ -f "$history" ] && before=$(stat -c %s "$history")
    jobcommands_recall v "$JC_JOBS" "$JC_JOB"
    key_to "$JC_SUMMARY" ctrl+u
    jobcommands_rates_updated
    # One below Delete This Quote.
    jobcommands_file_item 6
    wait_window "Important"
    shot jobcommands-remove-question
    answer_message "Important" Return
    settle_windows "$JC_SUMMARY" "Main Menu"
    expect_file_size "$KBDATA/jobfile" "$size"
    expect_file_bytes "$KBDATA/jobfile" $((at * 7184 + 2802)) "00 00 00 00"
    expect_file_bytes "$KBDATA/jobfilex" $((at * 178 + 144)) "00 00 00 00"
    expect_file_size "$history" $((before + 7184))
    expect_file_bytes "$history" $((before + 2802)) "$(printf '%08x' "$JC_JOB" | sed 's/../& /g;s/ $//')"
    [ -z "$(ls -A "$KBDATA/postings" 2>/dev/null)" ] || fail "a posting record was left behind"
}
step jobcommands.removejob jobcommands_remove_job
