# Offset Prep: press 1's stripping time.
SPP="Prep for Offset Presses"
setup_offset_prep() {
    setup_open "$SPP" 30 296
    shot setup-offsetprep
    set_text "$SPP" 320 72 90 22 "12.5"   # stripTime
    setup_ok "$SPP" 330 250 80 26
    expect_file_bytes "$STDS" 170 "40 29 00 00 00 00 00 00"
}
step setup.offsetprep setup_offset_prep
