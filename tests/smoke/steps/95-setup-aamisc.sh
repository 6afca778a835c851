# Pre-press misc.: the first AA preset's description (preset n at
# 12810 + 276n, its description 24 bytes in).
SAA="AA/Misc. Pre-Press Charges"
setup_aa_misc() {
    setup_open "$SAA" 222 172
    shot setup-aamisc
    set_text "$SAA" 45 80 268 22 "Author changes"   # adesc, row 1
    setup_ok "$SAA" 340 432 80 20
    expect_file_bytes "$STDS" $((12810 + 276 + 24)) "$(counted_text_hex "Author changes")"
}
step setup.aamisc setup_aa_misc
