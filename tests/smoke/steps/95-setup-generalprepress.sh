# General pre-press: the pre-press labour rate.
SGP="General Pre-Press"
setup_general_prepress() {
    setup_open "$SGP" 222 40
    shot setup-generalprepress
    set_text "$SGP" 559 116 80 22 "55"   # prePressRate
    setup_ok "$SGP" 559 359 80 20
    expect_file_bytes "$STDS" 66 "40 4b 80 00 00 00 00 00"
}
step setup.generalprepress setup_general_prepress
