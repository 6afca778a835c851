# The customer editor on the new customer 4321 that Add New opened: every kind
# of control (text fields, a text area, popups, check boxes, radio buttons),
# then Save, and what reached the customer file. Then Another and Delete on
# two more new customers.

ED="Customer Information"
# Bounds from the editor's layout.
ED_CONTACT="145 36 220 22"
ED_EMAIL="440 36 265 22"
ED_COMPANY="135 126 250 22"
ED_ADDRESS1="135 152 250 22"
ED_CITY="135 204 200 22"
ED_ST="135 230 115 22"
ED_ZIP="305 230 80 22"
ED_PHONE="470 126 150 22"
ED_INSTRUCTIONS1="135 384 305 55"
ED_ADDRESS_TYPE="10 100 150 20"
ED_SALES_TAX1="135 326 160 20"
ED_SALES_TAX2="135 354 160 20"
ED_APPLY_TAX_ON_TAX="370 354 160 20"
ED_STATEMENTS="470 386 200 20"
ED_NEWSLETTER="470 434 200 20"
ED_PROSPECT="520 100 90 20"
ED_CUSTOMER="615 100 90 20"
ED_SHIPPING_SAME="170 100 220 20"
ED_SAVE="625 512 80 22"
ED_ANOTHER="535 512 80 22"
ED_DELETE="445 512 80 22"

# The customer file: 4107-byte records, numbered by their first four bytes.
CUSTOMERS="$KBDATA/customers"
CUSTOMER_RECORD=4107

# A check box or radio button is clicked a little in from its left, on its box.
click_box() {
    local left=$2 top=$3 height=$5
    click_at "$1" $((left + 8)) $((top + height / 2))
}

editor_text_fields() {
    shot editor
    set_text "$ED" $ED_COMPANY "Kestrel Smoke Printing"
    set_text "$ED" $ED_ADDRESS1 "12 Press Road"
    set_text "$ED" $ED_CITY "Hamilton"
    set_text "$ED" $ED_ST "ON"
    set_text "$ED" $ED_ZIP "L8P 4R5"
    set_text "$ED" $ED_PHONE "905 555 0101"
    set_text "$ED" $ED_CONTACT "Ada Inkwell"
    set_text "$ED" $ED_EMAIL "ada@example.com"
}
step editor.text-fields editor_text_fields

editor_text_area() {
    click_control "$ED" $ED_INSTRUCTIONS1
    type_text "Deliver to the back door"
}
step editor.text-area editor_text_area

editor_check_boxes() {
    click_box "$ED" $ED_STATEMENTS
    click_box "$ED" $ED_NEWSLETTER
    click_box "$ED" $ED_APPLY_TAX_ON_TAX
}
step editor.check-boxes editor_check_boxes

# Prospect, then Customer, then Prospect again: the last one stays.
editor_radio_buttons() {
    click_box "$ED" $ED_PROSPECT
    click_box "$ED" $ED_CUSTOMER
    click_box "$ED" $ED_PROSPECT
}
step editor.radio-buttons editor_radio_buttons

# A popup opens its list on a click; a key moves to the next row and Return
# chooses it.
choose_next_in_popup() {
    click_control "$ED" "$@"
    wait_popup
    key Down Return
    wait_no_popup
}

editor_tax_popups() {
    choose_next_in_popup $ED_SALES_TAX1
    choose_next_in_popup $ED_SALES_TAX2
}
step editor.popup.sales-tax editor_tax_popups

# The Ship To address: chosen in the address popup, given its own company,
# then Bill To again.
editor_ship_to() {
    choose_next_in_popup $ED_ADDRESS_TYPE
    set_text "$ED" $ED_COMPANY "Smoke Dock"
    click_control "$ED" $ED_ADDRESS_TYPE
    wait_popup
    key Up Return
    wait_no_popup
    shot editor-filled
}
step editor.popup.ship-to editor_ship_to

# Ticking "Shipping same as billing" with a Ship To company already typed
# must leave that company alone.
editor_shipping_same() {
    click_box "$ED" $ED_SHIPPING_SAME
}
step editor.shipping-same editor_shipping_same

# The customer's contact card, which Customer info (the action that opened
# the finder) shows once a customer is chosen or saved. It has the editor's
# title, so its own size stands while it is checked; OK closes it.
close_contact_card() {
    wait_window "Customer Information"
    window_size "Customer Information" 632 477   # src/jobs/custInfoLayout.cpp
    [ -n "${1:-}" ] && shot "$1"
    click_control "Customer Information" 535 437 80 22
    window_size "Customer Information" 715 545   # the customer editor's again
    wait_no_window "Customer Information"
}

# Save: the editor closes and the contact card of the saved customer shows.
editor_save() {
    find_window "$ED"
    local editor=$WID deadline=$((SECONDS + SMOKE_TIMEOUT))
    click_control "$ED" $ED_SAVE
    while find_window "$ED" && [ "$WID" = "$editor" ]; do
        expect_alive
        [ $SECONDS -lt $deadline ] || fail "the editor did not close within ${SMOKE_TIMEOUT}s"
        sleep "$SMOKE_POLL"
    done
    close_contact_card
}
step editor.save editor_save

editor_saved_on_disk() {
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 4321 "Kestrel Smoke Printing"
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 4321 "Hamilton"
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 4321 "Ada Inkwell"
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 4321 "Deliver to the back door"
    # Check boxes: statements (a byte), newsletter and tax on tax (two bytes each).
    expect_record_bytes "$CUSTOMERS" $CUSTOMER_RECORD 4321 3188 "01"
    expect_record_bytes "$CUSTOMERS" $CUSTOMER_RECORD 4321 4096 "00 01"
    expect_record_bytes "$CUSTOMERS" $CUSTOMER_RECORD 4321 6 "00 01"
    # Prospect: not a customer.
    expect_record_bytes "$CUSTOMERS" $CUSTOMER_RECORD 4321 3332 "00 00 00 00"
    # The second row of each tax popup: codes 2.
    expect_record_bytes "$CUSTOMERS" $CUSTOMER_RECORD 4321 3189 "00 02"
    expect_record_bytes "$CUSTOMERS" $CUSTOMER_RECORD 4321 4 "00 02"
    expect_file_contains "$KBDATA/customersx" "Kestrel Smoke Printing"
}
step editor.saved-on-disk editor_saved_on_disk

editor_ship_to_kept_on_disk() {
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 4321 "Smoke Dock"
}
step editor.ship-to-kept-on-disk editor_ship_to_kept_on_disk

# The finder lists the saved customer: a click on its row chooses it.
finder_row() {
    open_finder
    click_at "Find Customer" $FINDER_FIRST_ROW
    wait_no_window "Find Customer"
    close_contact_card
}
step finder.row finder_row

# The first letters of the name and Find choose it too.
finder_search_and_find() {
    open_finder
    set_text "Find Customer" $FINDER_NUMBER ""
    set_text "Find Customer" $FINDER_COMPANY "kestrel sm"
    click_control "Find Customer" $FINDER_FIND
    wait_no_window "Find Customer"
    close_contact_card
}
step finder.search-and-find finder_search_and_find

# Another: saves and opens the finder again for the next customer.
editor_another() {
    open_finder
    finder_add_new 5678
    set_text "$ED" $ED_COMPANY "Second Smoke Co"
    click_control "$ED" $ED_ANOTHER
    wait_window "Find Customer"
    wait_no_window "$ED"
    close_window "Find Customer"
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 5678 "Second Smoke Co"
}
step editor.another editor_another

# Delete asks first: Cancel keeps the editor, OK removes the customer.
editor_delete() {
    open_finder
    finder_add_new 7777
    set_text "$ED" $ED_COMPANY "Delete Me Ltd"
    click_control "$ED" $ED_DELETE
    answer_message "Important" Escape
    wait_window "$ED"
    click_control "$ED" $ED_DELETE
    answer_message "Important" Return
    wait_no_window "$ED"
    expect_no_record "$CUSTOMERS" $CUSTOMER_RECORD 7777
    # The customers saved before are still there.
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 4321 "Kestrel Smoke Printing"
    expect_record_text "$CUSTOMERS" $CUSTOMER_RECORD 5678 "Second Smoke Co"
}
step editor.delete editor_delete
