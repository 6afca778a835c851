# Digital Papers: printer 1's first paper price (slot 1, in 1/500ths).
SDP="Standard Digital Paper"
setup_digital_papers() {
    setup_open "$SDP" 414 84
    shot setup-digitalpapers
    set_text "$SDP" 480 72 100 22 "12.5"   # stdpapers, row 1
    setup_ok "$SDP" 500 436 80 24
    expect_file_bytes "$STDS" $((5168 + 1106 + 4)) "00 00 18 6a"
}
step setup.digitalpapers setup_digital_papers
