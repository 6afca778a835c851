# Digital Setup: printer 2's name (printer n's at 84084 + 42n).
SDS="Digital Printer/Copier Setup"
setup_printers() {
    setup_open "$SDS" 414 40
    shot setup-printers
    set_text "$SDS" 32 84 170 22 "Konica C3070"   # digPrinterName, row 2
    setup_ok "$SDS" 540 250 70 24
    expect_file_bytes "$STDS" $((84084 + 42 * 2)) "$(counted_text_hex "Konica C3070")"
}
step setup.printers setup_printers
