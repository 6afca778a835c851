# General (shop settings): the turnaround time and the label top margin.
SG="General"
setup_general() {
    setup_open "$SG" 30 40
    shot setup-general
    set_text "$SG" 565 12 80 22 "2"        # turnTime
    set_text "$SG" 94 287 80 22 "12"       # labeltop
    setup_ok "$SG" 565 527 80 20
    expect_file_bytes "$STDS" 2018 "00 02"
    expect_file_bytes "$STDS" 2122 "40 28 00 00 00 00 00 00"
}
step setup.general setup_general
