# The large-format printers, finished-size presets and large-format finishing
# windows: each opened by its button in the middle column's lower band, given
# a value or two by real keys (a sell typed and left works back its cost),
# closed by OK; the values must reach block 5 of the standards file (from
# 271732) where Kestrelbid's large-format pricing reads them.

LF=271732

setup_lf_printers() {
    local t="Large Format Printers"
    setup_open "$t" 222 252
    shot setup-lfprinters
    set_text "$t" 145 19 240 22 "Roland"   # printerName, printer 1
    set_text "$t" 300 196 80 22 "5"        # costPrtSq, speed 1
    set_text "$t" 175 476 70 22 "50"       # markup
    set_text "$t" 395 310 80 22 "2"        # sellTrim: the cost is worked back as it is left
    key Tab
    # The arrow of the printer popup: the entry shown is stored as it opens.
    click_control "$t" 125 19 19 22
    wait_popup
    key Escape
    wait_no_popup
    setup_ok "$t" 440 566 80 20
    expect_file_bytes "$STDS" $((LF + 987 + 1)) "06"
    expect_file_bytes "$STDS" $((LF + 998 + 30)) "$(text_hex Roland)"
    expect_file_bytes "$STDS" $((LF + 9614 + 8)) "40 14 00 00 00 00 00 00"
    expect_file_bytes "$STDS" $((LF + 11094 + 8)) "3f f0 00 00 00 00 00 00"
    expect_file_bytes "$STDS" $((LF + 11182)) "00 00 00 32"
    expect_file_bytes "$STDS" $((LF + 11186 + 4)) "00 00 00 01"
}
step setup.lfprinters setup_lf_printers

setup_lf_presets() {
    local t="Finished Size Presets"
    setup_open "$t" 222 296
    shot setup-lfpresets
    set_text "$t" 190 29 326 22 "Banner 24x36"   # lfFinSize, preset 1
    set_text "$t" 190 96 80 22 "24"              # finWidth
    set_text "$t" 300 96 80 22 "36"              # finLength
    setup_ok "$t" 496 138 80 20
    expect_file_bytes "$STDS" $((LF + 1)) "0c"
    expect_file_bytes "$STDS" $((LF + 21 + 30)) "$(text_hex "Banner 24x36")"
    expect_file_bytes "$STDS" $((LF + 651 + 8)) "40 38 00 00 00 00 00 00"
    expect_file_bytes "$STDS" $((LF + 819 + 8)) "40 42 00 00 00 00 00 00"
}
step setup.lfpresets setup_lf_presets

setup_lf_finishing() {
    local t="Large Format Finishing"
    setup_open "$t" 222 340
    shot setup-lffinishing
    set_text "$t" 155 19 322 22 "Grommets"   # finishname, operation 1
    click_control "$t" 250 65 280 20         # basedEach
    set_text "$t" 250 125 91 23 "60"         # costHourly
    set_text "$t" 350 233 91 23 "30"         # sellSetup at the markup of 50: a cost of 15
    key Tab
    setup_ok "$t" 361 345 80 20
    expect_file_bytes "$STDS" $((LF + 1328 + 1)) "08"
    expect_file_bytes "$STDS" $((LF + 1369 + 30)) "$(text_hex Grommets)"
    expect_file_bytes "$STDS" $((LF + 2599 + 8)) "40 4e 00 00 00 00 00 00"
    expect_file_bytes "$STDS" $((LF + 2927 + 8)) "40 2e 00 00 00 00 00 00"
    expect_file_bytes "$STDS" $((LF + 4731 + 4)) "00 00 00 02"
}
step setup.lffinishing setup_lf_finishing
