# Job tracking: the production schedule by its key and its button, the job
# status window on a job put into production here (OK writes its stage), and
# the customer contact card of customer 4321 with its e-mail line.

window_size "Production Schedule" 778 550   # src/jobs/scheduleLayout.cpp
window_size "Job Status" 451 360            # src/jobs/jobStatusLayout.cpp

JOBFILE="$KBDATA/jobfile"
JOBFILEX="$KBDATA/jobfilex"

# One sheet-fed job, number 7001, of customer 4321, waiting art: its record
# and index entry written as the job files hold them.
put_job_in_production() {
    JOB_AT=$(stat -c %s "$JOBFILE")
    python3 - "$JOBFILE" "$JOBFILEX" <<'PY'
import struct, sys
rec = bytearray(7184)
def text(buf, at, s):
    buf[at] = len(s); buf[at + 1:at + 1 + len(s)] = s.encode('mac_roman')
text(rec, 0, "Kestrel Smoke Printing")
text(rec, 52, "Smoke flyers")
rec[1067] = 1
text(rec, 1162, "O")
struct.pack_into('>I', rec, 1739, 3870000000)
struct.pack_into('>i', rec, 1747 + 4, 2500)
struct.pack_into('>i', rec, 2151, 4321)
struct.pack_into('>i', rec, 2802, 7001)
idx = bytearray(178)
text(idx, 0, "Kestrel Smoke Printing")
text(idx, 52, "Smoke flyers")
struct.pack_into('>I', idx, 124, 3870000000)
struct.pack_into('>i', idx, 132, 2500)
struct.pack_into('>i', idx, 144, 7001)
idx[149] = 1
text(idx, 150, "O")
open(sys.argv[1], 'ab').write(rec)
open(sys.argv[2], 'ab').write(idx)
PY
}

schedule_by_key() {
    key_to "Main Menu" s
    wait_window "Production Schedule"
    shot schedule
    # The report can be edited before it is printed.
    click_control "Production Schedule" 11 18 756 510
    type_text "x"
    close_window "Production Schedule"
}
step schedule.key schedule_by_key

schedule_by_button() {
    put_job_in_production
    click_control "Main Menu" 153 290 123 22
    wait_window "Production Schedule"
    close_window "Production Schedule"
}
step schedule.button schedule_by_button

# J, the job picked in the list, Press chosen, OK: the stage reaches the disk.
job_status_ok() {
    key_to "Main Menu" j
    wait_window "Jobs in Production"
    click_at "Jobs in Production" 200 175
    wait_window "Job Status"
    shot job-status
    click_control "Job Status" 344 248 90 20
    click_control "Job Status" 350 320 80 22
    # "Job has been updated", in a box without a title of its own.
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    wait_window "Jobs in Production"
    wait_no_window "Job Status"
    expect_file_bytes "$JOBFILE" $((JOB_AT + 1067)) "06"
    close_window "Jobs in Production"
}
step jobstatus.ok job_status_ok

# C, customer 4321 found: the card shows; OK closes it.
contact_card() {
    key_to "Main Menu" c
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_NUMBER 4321
    click_control "Find Customer" $FINDER_FIND
    close_contact_card contact-card
}
step custinfo.card contact_card
