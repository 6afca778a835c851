# The production analysis: customer 4321's history holds one sheet-fed job
# due in November 2026. From the main menu File Utilities opens, its
# "Price Analysis" button shows the report window in its
# production-analysis mode; the two dates typed and OK run the analysis and
# show the "Production Data" viewer. There Export writes the figures where
# the save dialog says (they reach the disk), File > Print... (Ctrl+P)
# shows a page setup dialog, cancelled here (there is no printer), and the
# viewer's close box closes it with the report window.

PANAL_SMOKE=${PANAL_SMOKE:-1}

PANAL_VIEWER="Production Data"
window_size "$PANAL_VIEWER" 778 593              # src/accounting/analysis/PDataLayout.cpp
PANAL_EXPORT="349 552 80 22"
PANAL_TEXT="11 18 756 522"

# The road there: the main menu key of File Utilities, that window's title
# and its "Price Analysis" button, the report window's title and its start
# date, end date and OK controls ("left top width height").
PANAL_MENU_KEY=${PANAL_MENU_KEY:-F}
PANAL_MENU_TITLE=${PANAL_MENU_TITLE:-File Utilities}
PANAL_MENU_BUTTON=${PANAL_MENU_BUTTON:-"249 98 171 20"}           # src/utilities/fileUtilitiesLayout.cpp
PANAL_REPORT_TITLE=${PANAL_REPORT_TITLE:-Report}
PANAL_START=${PANAL_START:-"248 33 110 22"}                       # src/accounting/reports/report2Layout.cpp
PANAL_END=${PANAL_END:-"248 88 110 22"}
PANAL_OK=${PANAL_OK:-"278 276 80 22"}

PANAL_FILE="$SMOKE_TMP/kbProdutionExp.csv"

# Customer 4321's history: one sheet-fed job on press 1, due 2026-11-15 at
# noon, sold for 1234.50, category 1, waiting art.
panal_history() {
    mkdir -p "$KBDATA/oldjobs"
    python3 - "$KBDATA/oldjobs/c4321" <<'PY'
import struct, sys
rec = bytearray(7184)
def text(buf, at, s):
    buf[at] = len(s); buf[at + 1:at + 1 + len(s)] = s.encode('mac_roman')
text(rec, 0, "Kestrel Smoke Printing")
text(rec, 52, "Analysed flyers")
rec[1064 + 1] = 1                                   # press 1
rec[1067] = 1                                       # waiting art
text(rec, 1162, "O")
rec[1166] = 1                                       # sales category 1
struct.pack_into('>I', rec, 1739, 3877588800)       # 2026-11-15 12:00
struct.pack_into('>i', rec, 1747 + 4, 1000)         # quantity 1
struct.pack_into('>q', rec, 1775 + 8, 12345000)     # price of quantity 1
struct.pack_into('>i', rec, 2802, 7301)
open(sys.argv[1], 'ab').write(rec)
PY
}

panal_run() {
    panal_history
    key_to "Main Menu" "$PANAL_MENU_KEY"
    wait_window "$PANAL_MENU_TITLE"
    click_control "$PANAL_MENU_TITLE" $PANAL_MENU_BUTTON
    wait_window "$PANAL_REPORT_TITLE"
    set_text "$PANAL_REPORT_TITLE" $PANAL_START "11/1/2026"
    set_text "$PANAL_REPORT_TITLE" $PANAL_END "11/30/2026"
    click_control "$PANAL_REPORT_TITLE" $PANAL_OK
    wait_window "$PANAL_VIEWER"
    shot production-data
    # The report can be edited before it is printed.
    click_control "$PANAL_VIEWER" $PANAL_TEXT
    type_text "x"
}

panal_export() {
    rm -f "$PANAL_FILE"
    click_control "$PANAL_VIEWER" $PANAL_EXPORT
    # The save dialog proposes the file's name with the name selected: the
    # whole path typed over it, Return saves.
    wait_window "Export Production Data"
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 ctrl+a 2>/dev/null
    type_text "$PANAL_FILE"
    key Return
    wait_no_window "Export Production Data"
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    until [ -s "$PANAL_FILE" ]; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "the export file did not reach the disk"
        sleep "$SMOKE_POLL"
    done
    expect_file_contains "$PANAL_FILE" "Production Report for"
    expect_file_contains "$PANAL_FILE" "-------- OFFSET PRINTING --------"
    expect_file_contains "$PANAL_FILE" "\$1234.50,1,"
}

# A page setup dialog after the keys, cancelled; a platform that shows none
# without a printer goes straight on (the viewer keeps the keyboard).
panal_page_setup_cancelled() {
    key_to "$PANAL_VIEWER" "$@"
    local deadline=$((SECONDS + 3))
    while [ $SECONDS -lt $deadline ]; do
        find_window "Page Setup"
        if [ -n "$WID" ]; then
            xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Escape 2>/dev/null
            wait_no_window "Page Setup"
            break
        fi
        expect_alive
        sleep "$SMOKE_POLL"
    done
    wait_window "$PANAL_VIEWER"
}

panal_close() {
    close_window "$PANAL_VIEWER"
    wait_no_window "$PANAL_VIEWER"
    # The report window goes with the viewer; File Utilities stays open.
    wait_no_window "$PANAL_REPORT_TITLE"
    close_window "$PANAL_MENU_TITLE"
}

if [ "$PANAL_SMOKE" = 1 ]; then
    step panalysis.run panal_run
    step panalysis.export panal_export
    step panalysis.print panal_page_setup_cancelled ctrl+p
    step panalysis.close panal_close
else
    log "production analysis steps left out until the accounting road is in (PANAL_SMOKE=1)"
fi
