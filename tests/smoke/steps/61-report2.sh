# The Report window (src/accounting/reports/report2Layout.cpp), reached from
# the accounting menu's report buttons ("Balance of All Accounts", "Daily
# Sales Report"). There is no printer here, so each report's page setup is
# cancelled: the balance, daily sales and receivables reports then close
# their window and print nothing.

# Opens the report window in a mode by its button on the accounting menu.
report2_by_accounting_menu() {
    local button
    case $1 in
    ABAL) button="53 234 190 22" ;;     # Balance of All Accounts
    SALES) button="53 394 190 22" ;;    # Daily Sales Report
    *) fail "no accounting menu button for the report mode $1" ;;
    esac
    key_to "Main Menu" a
    wait_window "Accounting"
    click_control "Accounting" $button
    wait_window "Report"
    close_window "Accounting"
}
REPORT2_ROAD=${REPORT2_ROAD:-report2_by_accounting_menu}
RW="Report"

# Cancels the page setup dialog that a report's OK brings up.
report2_cancel_page_setup() {
    wait_window "Page Setup"
    xdotool windowraise "$WID" windowfocus "$WID" key --delay 40 Escape 2>/dev/null
    wait_no_window "Page Setup"
}

# Balance of all accounts: one date field; a text that is no date is
# emptied and the window stays; a date leads on to the page setup.
report2_balance() {
    "$REPORT2_ROAD" ABAL
    wait_window "$RW"
    shot report2-balance
    set_text "$RW" 248 33 110 22 "soon"         # startDate
    click_control "$RW" 278 276 80 22           # OK
    wait_window "$RW"
    set_text "$RW" 248 33 110 22 "12/31/2023"
    click_control "$RW" 278 276 80 22
    report2_cancel_page_setup
    wait_no_window "$RW"
}

# Daily sales: an unreadable start date is refused in its words and the
# window keeps what was typed; Cancel closes it.
report2_sales() {
    "$REPORT2_ROAD" SALES
    wait_window "$RW"
    shot report2-sales
    set_text "$RW" 248 33 110 22 "13/45/2023"   # startDate
    set_text "$RW" 248 88 110 22 "1/31/2024"    # endDate
    click_control "$RW" 278 276 80 22           # OK
    answer_message "Important"
    wait_window "$RW"
    click_control "$RW" 278 178 80 22           # Cancel
    wait_no_window "$RW"
}

if [ -n "$REPORT2_ROAD" ]; then
    step report2.balance report2_balance
    step report2.sales report2_sales
fi
