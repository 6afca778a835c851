# Paper: the offset paper markup, a float at 10.
SP="Paper"
setup_paper() {
    setup_open "$SP" 30 172
    shot setup-paper
    set_text "$SP" 253 12 80 22 "12"   # paperMarkup
    setup_ok "$SP" 253 261 80 20
    expect_file_bytes "$STDS" 10 "41 40 00 00"
}
step setup.paper setup_paper
