# File utilities (F on the main menu) and the windows it opens: the customer
# selection for the phone list (the page setup cancelled: nothing printed)
# and for the export (a file written where the save dialog says, alone in its
# folder), the mass e-mail window (typed into, then Done), the shipping
# labels, the data reset window (Cancel), the purge of quotes due before 2000
# (the free records go: the quote file and its index come out packed and in
# step), and the order frequency report, which closes the window.

window_size "File Utilities" 442 391     # src/utilities/fileUtilitiesLayout.cpp
window_size "Select Customers" 405 118   # src/customers/lists/selectCustomersLayout.cpp
window_size "Shipping labels" 353 283    # src/customers/lists/shipLabelLayout.cpp
window_size "Create Email" 778 598       # src/customers/lists/massEmailLayout.cpp
window_size "Caution" 668 580            # src/utilities/cautionLayout.cpp

FU="File Utilities"

# Cancels a page setup dialog that comes up.
fu_cancel_page_setup() {
    wait_window "Page Setup"
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Escape 2>/dev/null
    wait_no_window "Page Setup"
}

fu_open() {
    key_to "Main Menu" F
    wait_window "$FU"
    shot file-utilities
}
step fileutilities.open fu_open

fu_phone_list() {
    click_control "$FU" 18 56 171 20
    wait_window "Select Customers"
    shot select-customers
    click_control "Select Customers" 305 78 80 22
    fu_cancel_page_setup
    wait_no_window "Select Customers"
    expect_alive
}
step fileutilities.phonelist fu_phone_list

fu_export() {
    # Saved into an empty folder of the user's, which then holds the export
    # alone: nothing is left beside a file the program writes there.
    local folder="$SMOKE_TMP/export" out="$SMOKE_TMP/export/kbCustExport.txt"
    mkdir -p "$folder"
    click_control "$FU" 249 56 171 20
    wait_window "Select Customers"
    # Everyone, not only newsletter recipients.
    click_control "Select Customers" 191 14 194 20
    click_control "Select Customers" 305 78 80 22
    wait_window "Export Customer List"
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 ctrl+a type --delay 12 -- "$out"
    key Return
    wait_no_window "Export Customer List"
    wait_no_window "Select Customers"
    [ -s "$out" ] || fail "the customer export $out was not written"
    grep -q $'\t' "$out" || fail "the customer export holds no tab-separated line"
    [ "$(ls -A "$folder")" = kbCustExport.txt ] || fail "left beside the export: $(ls -A "$folder" | tr '\n' ' ')"
}
step fileutilities.export fu_export

fu_mass_email() {
    click_control "$FU" 18 140 171 20
    wait_window "Select Customers"
    click_control "Select Customers" 305 78 80 22
    wait_window "Create Email"
    shot create-email
    click_control "Create Email" 11 18 756 459
    type_text "Spring prices are in."
    set_text "Create Email" 105 497 422 22 "Spring prices"
    click_control "Create Email" 681 559 80 22
    wait_no_window "Create Email"
}
step fileutilities.massemail fu_mass_email

fu_shipping_labels() {
    click_control "$FU" 249 14 171 20
    wait_window "Shipping labels"
    shot shipping-labels
    set_text "Shipping labels" 32 45 287 22 "Kestrel Smoke Printing"
    set_text "Shipping labels" 92 229 80 22 "3"
    click_control "Shipping labels" 239 231 80 22
    fu_cancel_page_setup
    close_window "Shipping labels"
}
step fileutilities.shiplabels fu_shipping_labels

fu_reset_cancel() {
    click_control "$FU" 249 318 171 20
    wait_window "Caution"
    shot caution
    click_control "Caution" 292 237 92 22
    wait_no_window "Caution"
}
step fileutilities.reset.cancel fu_reset_cancel

fu_purge() {
    local quotes="$KBDATA/quotes" size n free=0
    size=$(stat -c %s "$quotes")
    for ((n = 0; n * 7184 < size; n++)); do
        [ "$(od -An -tx1 -j $((n * 7184 + 2802)) -N 4 "$quotes" | tr -d ' \n')" = "00000000" ] && free=$((free + 1))
    done
    set_text "$FU" 251 254 125 22 "1/1/2000"
    click_control "$FU" 28 254 157 20
    # "Quotes were successfully purged.", in a box without a title.
    wait_popup
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Return 2>/dev/null
    wait_no_popup
    wait_no_window "$FU"
    expect_file_size "$quotes" $((size - free * 7184))
    expect_file_size "$KBDATA/quotesx" $(((size / 7184 - free) * 178))
}
step fileutilities.purge fu_purge

fu_order_frequency() {
    fu_open
    click_control "$FU" 18 182 171 20
    fu_cancel_page_setup
    wait_no_window "$FU"
    expect_alive
}
step fileutilities.orderfrequency fu_order_frequency
