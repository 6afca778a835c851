# The copy price grid from its three openers: "Show Table" of the cost per
# click and of the hourly-rate window (a computed grid: a new data folder has
# no break points, so every cell shows empty and nothing is stored), then
# "Adjust Rates" of a printer priced by the grid (a typed grid), where a
# break point and two cells are typed (one reached by Tab), the source
# switched by a click (which stores the grid left) and OK writes the file.
# Printer 1 (left unticked for colour by the printers step, so stored as
# black and white; from file, size 1): cbreak(1, 1, 1) at 77358 + 98;
# cpriceB(1, 1, 1, k, 2, 1) at 137948 + 36 (k - 1).
SPG="Copy/Digital Price Grid"
SPG_OK="528 479 80 20"
SSP_GRID="34 72 196 20"

setup_price_grid_computed() {
    setup_open "$SSP" 414 128
    click_box "$SSP" $SSP_PER_CLICK
    click_control "$SSP" $SSP_ADJUST
    wait_window "$SCPC"
    click_control "$SCPC" 496 316 97 20   # Show Table
    wait_window "$SPG"
    shot setup-pricegrid-computed
    setup_ok "$SPG" $SPG_OK
    setup_ok "$SCPC" 513 461 80 20
    click_box "$SSP" $SSP_HOURLY
    click_control "$SSP" $SSP_ADJUST
    wait_window "$SBHR"
    click_control "$SBHR" 519 359 97 20   # Show Table
    wait_window "$SPG"
    setup_ok "$SPG" $SPG_OK
    setup_ok "$SBHR" 536 410 80 20
}
step setup.pricegrid.computed setup_price_grid_computed

setup_price_grid_typed() {
    click_box "$SSP" $SSP_GRID
    click_control "$SSP" $SSP_ADJUST
    wait_window "$SPG"
    shot setup-pricegrid
    set_text "$SPG" 193 64 40 22 "10"        # originals(0)
    set_text "$SPG" 172 93 60 22 "0.0725"    # tmprice(0)
    key Tab                                  # tmprice(1), its text selected
    type_text "0.29"
    click_box "$SPG" 439 447 149 20          # Based on hardcopy
    setup_ok "$SPG" $SPG_OK
    expect_file_bytes "$STDS" 77456 "00 0a"
    expect_file_bytes "$STDS" 137948 "00 00 0e 29"
    expect_file_bytes "$STDS" 137984 "00 00 38 a4"
    setup_ok "$SSP" $SSP_OK
}
step setup.pricegrid.typed setup_price_grid_typed
