# The customer finder, opened by Customer info: its picture, its checks of
# what was typed, and Add New, which leads on to the customer editor.

# Bounds from the finder's layout.
FINDER_COMPANY="200 14 260 22"
FINDER_NUMBER="200 46 110 22"
FINDER_FIND="320 80 110 24"
FINDER_ADD_NEW="200 80 110 24"
# The middle of the first row of the list, below its headings.
FINDER_FIRST_ROW="100 208"

# Opens the finder from the main menu, as Customer info does.
open_finder() {
    key_to "Main Menu" c
    wait_window "Find Customer"
}

finder_open() {
    open_finder
    shot finder
    # The middle of the picture's canvas.
    expect_pixel "Find Customer" 585 88 "$FINDER_PICTURE_COLOUR"
}
step finder.open finder_open

# Find with nothing typed names customer 0 as not found.
finder_find_nothing() {
    click_control "Find Customer" $FINDER_FIND
    answer_message "Important"
    wait_window "Find Customer"
}
step finder.find-nothing finder_find_nothing

# Add New without a number asks for one.
finder_add_new_without_number() {
    click_control "Find Customer" $FINDER_ADD_NEW
    answer_message "Important"
    wait_window "Find Customer"
}
step finder.add-new-without-number finder_add_new_without_number

finder_type_company() {
    set_text "Find Customer" $FINDER_COMPANY "Kestrel"
    wait_window "Find Customer"
}
step finder.type-company finder_type_company

# A number and Add New: the finder closes and the editor opens on a new customer.
finder_add_new() {
    set_text "Find Customer" $FINDER_NUMBER "$1"
    click_control "Find Customer" $FINDER_ADD_NEW
    wait_window "Customer Information"
    wait_no_window "Find Customer"
}
step finder.add-new finder_add_new 4321
