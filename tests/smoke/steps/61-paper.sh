# Paper-Media Management: P on the main menu; the requirements chosen in the
# list of outstanding orders, Create and Place (the page setup of the detail
# report cancelled: there is no printer here) write the order file and
# leave no requirements; opened
# again by its button, the order chosen and Receive books it into stdstock.
# Print ink req. shows the ink sheet (its print cancelled at the page setup);
# Done closes the window.

PM="Paper-Media Management"
window_size "$PM" 800 580   # src/paper/stock/paperManageLayout.cpp
window_size "Paper Order" 759 580   # src/jobs/history/paperOrderLayout.cpp

# The middle of row n of the list of outstanding orders (rows of 18 under a
# heading as high, from the list's top at 40).
pm_order_row() { click_at "$PM" 150 $((40 + 18 + 18 * $1 + 9)); }

# One paper that job 7001 requires (250 sheets of 80# Gloss, KP 12345) and
# its stock record: none on hand, 250 still required, reordered by 500.
paper_requirements() {
    python3 - "$KBDATA/paperOrders/PaperRequired" "$KBDATA/stdstock" <<'PY'
import struct, sys
def text(buf, at, s):
    buf[at] = len(s); buf[at + 1:at + 1 + len(s)] = s.encode('mac_roman')
req = bytearray(1960)
text(req, 0, "KP")
struct.pack_into('>q', req, 1834, 350000)
struct.pack_into('>q', req, 1842, 230000)
text(req, 1850, "80# Gloss")
text(req, 1922, "12345")
req[1042] = ord('O')
struct.pack_into('>i', req, 1106, 7001)
struct.pack_into('>i', req, 1594, 250)
open(sys.argv[1], 'wb').write(req)
stock = bytearray(584)
text(stock, 0, "80# Gloss")
text(stock, 72, "KP")
struct.pack_into('>q', stock, 76, 350000)
struct.pack_into('>q', stock, 84, 230000)
text(stock, 250, "12345")
struct.pack_into('>i', stock, 310, 250)
struct.pack_into('>i', stock, 326, 500)
open(sys.argv[2], 'wb').write(stock)
PY
}

# Waits until the window closed, cancelling the page setup of the detail
# report when the platform shows one.
paper_wait_placed() {
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while :; do
        find_window "Page Setup"
        if [ -n "$WID" ]; then
            xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Escape 2>/dev/null
            wait_no_window "Page Setup"
        fi
        find_window "$PM"
        [ -z "$WID" ] && return 0
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "placing the order did not close the window"
        sleep "$SMOKE_POLL"
    done
}

paper_place() {
    mkdir -p "$KBDATA/paperOrders"
    paper_requirements
    key_to "Main Menu" p
    wait_window "$PM"
    shot paper-manage
    pm_order_row 0
    click_control "$PM" 355 540 80 22   # Create
    click_control "$PM" 585 540 80 22   # Place
    paper_wait_placed
    PM_ORDER=$(ls "$KBDATA/paperOrders" | grep -E '^p[0-9]+KP$' | head -n 1)
    [ -n "$PM_ORDER" ] || fail "no order file for supplier KP: $(ls "$KBDATA/paperOrders")"
    expect_file_size "$KBDATA/paperOrders/$PM_ORDER" 1960
    # The order holds the 500 sheets proposed.
    expect_file_bytes "$KBDATA/paperOrders/$PM_ORDER" 1956 "00 00 01 f4"
    [ ! -e "$KBDATA/paperOrders/PaperRequired" ] || fail "the requirements placed are still there"
}
step paper.place paper_place

paper_receive() {
    click_control "Main Menu" 153 362 123 22
    wait_window "$PM"
    pm_order_row 0   # the order, the folder's only item now
    click_control "$PM" 470 540 80 22   # Receive
    local deadline=$((SECONDS + SMOKE_TIMEOUT))
    while [ -e "$KBDATA/paperOrders/$PM_ORDER" ]; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "Receive left the order $PM_ORDER"
        sleep "$SMOKE_POLL"
    done
    # 500 received against 250 required: 250 on hand, none required.
    expect_file_bytes "$KBDATA/stdstock" 310 "00 00 00 00"
    expect_file_bytes "$KBDATA/stdstock" 318 "00 00 00 fa"
}
step paper.receive paper_receive

paper_ink_and_done() {
    click_control "$PM" 636 128 147 22   # Print ink req.
    wait_window "Paper Order"
    shot ink-order
    # Printing asks for the page setup; cancelled, the ink entries stay.
    key_to "Paper Order" ctrl+p
    wait_window "Page Setup"
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Escape 2>/dev/null
    wait_no_window "Page Setup"
    close_window "Paper Order"
    click_control "$PM" 700 540 80 22    # Done
    wait_no_window "$PM"
}
step paper.done paper_ink_and_done
