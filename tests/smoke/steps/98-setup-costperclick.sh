# Cost per click of printer 1 (element 1 of each array): the colour click in
# 1/5000ths of a unit. A new data folder has no speeds and no clicks for the
# sliding scale, which OK refuses, so those are given too.
SCPC="Cost Per Click"
setup_cost_per_click() {
    click_box "$SSP" $SSP_PER_CLICK
    click_control "$SSP" $SSP_ADJUST
    wait_window "$SCPC"
    shot setup-costperclick
    set_text "$SCPC" 231 45 80 22 "0.35"   # cpcOnlyClr
    set_text "$SCPC" 231 141 80 22 "60"    # cpmClrLetter
    set_text "$SCPC" 231 173 80 22 "30"    # cpmClrTab
    set_text "$SCPC" 231 205 80 22 "70"    # cpmBwLetter
    set_text "$SCPC" 231 237 80 22 "35"    # cpmBwTab
    set_text "$SCPC" 324 359 60 22 "5000"  # clickSlide
    setup_ok "$SCPC" 513 461 80 20
    expect_file_bytes "$STDS" $((5168 + 4788 + 4)) "00 00 06 d6"
    expect_file_bytes "$STDS" $((5168 + 4872 + 4)) "00 00 00 3c"
    expect_file_bytes "$STDS" $((5168 + 5068 + 4)) "00 00 13 88"
}
step setup.costperclick setup_cost_per_click
