# Invoicing: I on the main menu opens the job chooser, where the job put in
# production by the schedule steps (7001 of customer 4321) is listed;
# Continue with nothing chosen says so; a click on the job chooses it and
# Continue opens the invoice window for that customer, whose Cancel closes
# both windows and writes nothing (no invoice number is drawn).

window_size "Select Jobs for Invoice" 800 549   # src/accounting/invoicing/invoiceJobNumLayout.cpp
window_size "Make Invoice" 554 581              # src/accounting/invoicing/makeInvoiceLayout.cpp

INV_CONTINUE="584 509 80 22"
INV_FIRST_JOB="200 95 100 16"
INV_CANCEL="414 44 100 22"

invoicing_empty_continue() {
    key_to "Main Menu" i
    wait_window "Select Jobs for Invoice"
    shot invoicing-chooser
    click_control "Select Jobs for Invoice" $INV_CONTINUE
    answer_message "Important" Return
    expect_alive
}
step invoicing.nothing-chosen invoicing_empty_continue

invoicing_cancel() {
    local counter
    counter=$(od -An -tx1 -N 4 "$KBDATA/inv#" | tr -d ' \n')
    click_control "Select Jobs for Invoice" $INV_FIRST_JOB
    click_control "Select Jobs for Invoice" $INV_CONTINUE
    wait_window "Make Invoice"
    shot invoicing-window
    click_control "Make Invoice" $INV_CANCEL
    wait_no_window "Make Invoice"
    wait_no_window "Select Jobs for Invoice"
    [ "$(od -An -tx1 -N 4 "$KBDATA/inv#" | tr -d ' \n')" = "$counter" ] || fail "Cancel drew an invoice number"
    expect_alive
}
step invoicing.cancel invoicing_cancel
