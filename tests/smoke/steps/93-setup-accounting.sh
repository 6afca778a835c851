# Accounting Setup: a rate typed as 8.25 is stored as 8250 (tax 1's rate at
# myDigRec.salesTax, 5168 + 5586), the first bottom text of invoices with its
# length byte (5168 + 6398 + 1, text at 5168 + 6409 + 81); Tab from the last
# rate of the left column reaches the top of the right one.
SAC="Accounting Setup"
setup_accounting() {
    setup_open "$SAC" 30 128
    shot setup-accounting
    set_text "$SAC" 195 41 63 22 "8.25"                 # tx(0)
    set_text "$SAC" 195 196 63 22 "5"                   # tx(5)
    key Tab
    type_text "Harmonised"                              # taxDesc(6), typed over
    set_text "$SAC" 115 397 373 22 "Net 30 days"        # textInvBottom(0)
    setup_ok "$SAC" 507 476 80 20
    expect_file_bytes "$STDS" $((5168 + 5586)) "00 00 20 3a"
    expect_file_bytes "$STDS" $((5168 + 5586 + 20)) "00 00 13 88"
    expect_file_bytes "$STDS" $((77574 + 42 * (6 * 31 + 7))) "$(counted_text_hex Harmonised)"
    expect_file_bytes "$STDS" $((5168 + 6398 + 1)) "0b"
    expect_file_bytes "$STDS" $((5168 + 6409 + 81)) "$(text_hex 'Net 30 days')"
}
step setup.accounting setup_accounting

# The close box stores nothing.
setup_accounting_close() {
    setup_open "$SAC" 30 128
    set_text "$SAC" 195 41 63 22 "9"
    close_window "$SAC"
    wait_no_window "$SAC"
    expect_file_bytes "$STDS" $((5168 + 5586)) "00 00 20 3a"
}
step setup.accounting.closebox setup_accounting_close
