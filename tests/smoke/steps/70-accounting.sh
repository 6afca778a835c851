# The Accounting window by its key: Credit Memo through the finder to the
# credit memo window; Post Payments with a cheque typed for customer 4321, cancelled (No keeps
# it, Yes discards it); View Account of customer 4321, whose ledger has no
# entries yet; the statements window and its period choice.

ACC_DEPOSIT="53 138 190 22"
ACC_VIEW="53 170 190 22"
ACC_STATEMENTS="53 330 190 22"
ACC_CREDIT="53 426 190 22"
window_size "Credit Memo" 674 487   # src/accounting/invoicing/Cmemo.cpp
PP_AMOUNT="192 15 70 22"
PP_CUSTOMER="367 15 70 22"
PP_CANCEL="338 546 80 22"
ST_THIS_MONTH="315 152 200 20"

accounting_open() {
    key_to "Main Menu" a
    wait_window "Accounting"
    shot accounting
    # Credit Memo: the customer is chosen in the finder. Customer 4321 has
    # no account entries yet, which the credit memo window says as it opens.
    click_control "Accounting" $ACC_CREDIT
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_NUMBER 4321
    click_control "Find Customer" $FINDER_FIND
    answer_message "Important"
    wait_window "Credit Memo"
    shot credit-memo
    close_window "Credit Memo"
    wait_window "Accounting"
}
step accounting.open accounting_open

accounting_deposit() {
    click_control "Accounting" $ACC_DEPOSIT
    wait_window "Post Payments"
    wait_no_window "Accounting"
    shot post-payments
    set_text "Post Payments" $PP_AMOUNT "12.50"
    set_text "Post Payments" $PP_CUSTOMER "4321"
    key Tab
    click_control "Post Payments" $PP_CANCEL
    answer_message "Caution" Escape
    wait_window "Post Payments"
    click_control "Post Payments" $PP_CANCEL
    answer_message "Caution" Return
    wait_no_window "Post Payments"
}
step accounting.deposit accounting_deposit

accounting_ledger() {
    key_to "Main Menu" a
    wait_window "Accounting"
    click_control "Accounting" $ACC_VIEW
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_NUMBER 4321
    click_control "Find Customer" $FINDER_FIND
    # No entries yet: the message, and no ledger is made by looking.
    answer_message "Important"
    [ ! -e "$KBDATA/accounts/a4321" ] || fail "viewing the account made a ledger for customer 4321"
}
step accounting.ledger accounting_ledger

accounting_statements() {
    wait_window "Accounting"
    click_control "Accounting" $ACC_STATEMENTS
    wait_window "make Statements"
    wait_no_window "Accounting"
    shot statements
    click_control "make Statements" $ST_THIS_MONTH
    close_window "make Statements"
}
step accounting.statements accounting_statements
