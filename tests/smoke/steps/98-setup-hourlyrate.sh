# Budgeted hourly rate of printer 1 (in 1/500ths, element 1), with the hours
# for the sliding scale a new data folder leaves at none (in 1/50ths); the
# speeds are the ones the cost per click step stored. Then the printer window
# closes by its OK.
SBHR="Budgeted Hourly Rate"
setup_hourly_rate() {
    click_box "$SSP" $SSP_HOURLY
    click_control "$SSP" $SSP_ADJUST
    wait_window "$SBHR"
    shot setup-hourlyrate
    set_text "$SBHR" 234 46 80 22 "12.7"   # BHRhourly
    set_text "$SBHR" 344 379 60 22 "8"     # slideHr
    setup_ok "$SBHR" 536 410 80 20
    expect_file_bytes "$STDS" $((5168 + 5292 + 4)) "00 00 18 ce"
    expect_file_bytes "$STDS" $((5168 + 5040 + 4)) "00 00 01 90"
    setup_ok "$SSP" $SSP_OK
}
step setup.hourlyrate setup_hourly_rate
