# Job history and job import: customer 4321's history (one sheet-fed job,
# number 6001, written as the invoicing leaves it) opened by the H key, its
# search, and a click on its row recalling the job as a new quote in the
# calculation summary with a number drawn from the counter; then Window >
# Import Job Info (Ctrl+6), whose Import starts a new sheet-fed job at the customer
# finder. (The other quantities and the ink order sheet are reached from
# windows whose steps come with them.)

HISTORY_TITLE="Job History for Kestrel Smoke Printing"
window_size "$HISTORY_TITLE" 798 550        # src/jobs/history/historyLayout.cpp
window_size "Job Import" 627 276           # src/jobs/history/jobImportLayout.cpp

HIST_SEARCH="93 71 245 22"
HIST_SEARCH_BTN="386 71 80 22"
HIST_FIRST_ROW="300 175"

put_job_in_history() {
    python3 - "$KBDATA/oldjobs/c4321" "$KBDATA/oldjobs/c4321x" <<'PY'
import struct, sys
rec = bytearray(7184)
def text(buf, at, s):
    buf[at] = len(s); buf[at + 1:at + 1 + len(s)] = s.encode('mac_roman')
text(rec, 0, "Kestrel Smoke Printing")
text(rec, 52, "Smoke letterhead")
rec[1067] = 8
text(rec, 1162, "O")
struct.pack_into('>I', rec, 1739, 3870000000)
struct.pack_into('>i', rec, 1747 + 4, 1000)
struct.pack_into('>i', rec, 2151, 4321)
struct.pack_into('>i', rec, 2802, 6001)
rec[6626] = 1
idx = bytearray(178)
text(idx, 0, "Kestrel Smoke Printing")
text(idx, 52, "Smoke letterhead")
struct.pack_into('>I', idx, 124, 3870000000)
struct.pack_into('>i', idx, 132, 1000)
struct.pack_into('>i', idx, 144, 6001)
idx[149] = 8
text(idx, 150, "O")
open(sys.argv[1], 'wb').write(rec)
open(sys.argv[2], 'wb').write(idx)
PY
}

history_open() {
    put_job_in_history
    key_to "Main Menu" h
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_NUMBER 4321
    click_control "Find Customer" $FINDER_FIND
    wait_window "$HISTORY_TITLE"
    shot history
}
step history.open history_open

history_search() {
    set_text "$HISTORY_TITLE" $HIST_SEARCH "letter"
    click_control "$HISTORY_TITLE" $HIST_SEARCH_BTN
    wait_window "$HISTORY_TITLE"
}
step history.search history_search

# A click on the row recalls job 6001 as a new quote: the history window
# closes, the summary opens, and the counter has moved on.
history_recall() {
    local before
    before=$(od -An -tu1 -N4 "$KBDATA/jobnum" | tr -s ' ')
    click_at "$HISTORY_TITLE" $HIST_FIRST_ROW
    settle_windows "$HISTORY_TITLE" "Calculation Summary"
    [ "$(od -An -tu1 -N4 "$KBDATA/jobnum" | tr -s ' ')" != "$before" ] || fail "no new job number was drawn"
    close_window "Calculation Summary"
}
step history.recall history_recall

jobimport_window() {
    key_to "Main Menu" ctrl+6
    wait_window "Job Import"
    shot job-import
    # Import: a new sheet-fed job at the customer finder; the window stays.
    # The empty request has no due date: "Bad start date format!" first.
    click_control "Job Import" 527 243 80 22
    answer_message "Important"
    wait_window "Find Customer"
    close_window "Find Customer"
    close_window "Job Import"
}
step jobimport.import jobimport_window
