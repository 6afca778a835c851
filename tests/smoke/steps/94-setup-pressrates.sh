# Press Rates: press 1's name and hourly rate.
SOP="Offset Press Setup"
setup_press_rates() {
    setup_open "$SOP" 30 252
    shot setup-pressrates
    set_text "$SOP" 260 14 180 22 "Komori"   # pressName
    set_text "$SOP" 260 52 80 22 "62.5"      # pressRate
    setup_ok "$SOP" 350 560 80 26
    expect_file_bytes "$STDS" 80220 "$(counted_text_hex Komori)"
    expect_file_bytes "$STDS" 1418 "40 4f 40 00 00 00 00 00"
}
step setup.pressrates setup_press_rates
