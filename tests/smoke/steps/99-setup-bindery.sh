# Booklet programming, online and offline bindery, book binding and the
# misc-charge presets: each opened by its button in the third column, given a
# value or two by real keys, closed by OK; the values must reach the
# standards file where Kestrelbid reads them (block 2, the digital
# standards, from 5168; the names table rows at 77574 + 42 x (31 x row +
# entry); block 5 from 271732).

setup_programming() {
    local t="Booklet programming"
    setup_open "$t" 414 172
    shot setup-programming
    set_text "$t" 20 57 215 22 "Imposition"   # progDesc, task 1
    set_text "$t" 247 57 80 22 "2.01"         # progMin, task 1
    key Tab
    set_text "$t" 457 318 80 22 "75"          # progRate
    setup_ok "$t" 457 451 80 20
    expect_file_bytes "$STDS" $((5168 + 1)) "0a"
    expect_file_bytes "$STDS" $((5168 + 11 + 41)) "$(text_hex Imposition)"
    expect_file_bytes "$STDS" $((5168 + 462 + 4)) "00 00 03 ed"
    expect_file_bytes "$STDS" $((5168 + 506)) "00 00 92 7c"
}
step setup.programming setup_programming

setup_online_bindery() {
    local t="Online Bindery"
    setup_open "$t" 414 252
    shot setup-onlinebind
    set_text "$t" 356 46 80 22 "2.5"              # trimPerSet
    set_text "$t" 47 192 189 22 "Saddle stitch"   # stapleDesc, option 2
    setup_ok "$t" 470 460 80 20
    expect_file_bytes "$STDS" $((5168 + 4594)) "00 00 04 e2"
    expect_file_bytes "$STDS" $((77574 + 42 * (31 * 24 + 2))) "$(counted_text_hex "Saddle stitch")"
}
step setup.onlinebind setup_online_bindery

setup_offline_bindery() {
    local t="Offline Bindery"
    setup_open "$t" 414 296
    shot setup-bindery
    set_text "$t" 490 66 80 22 "12.5"   # minFold
    setup_ok "$t" 490 257 80 20
    expect_file_bytes "$STDS" $((5168 + 7512)) "00 00 18 6a"
}
step setup.bindery setup_offline_bindery

setup_book_binding() {
    local t="Book Binding"
    setup_open "$t" 414 340
    shot setup-bookbinding
    set_text "$t" 36 53 197 22 "Perfect bound"   # bookBindDesc, binding 1
    set_text "$t" 508 53 60 22 "42.5"            # bkHrRate, binding 1
    setup_ok "$t" 260 250 80 20
    expect_file_bytes "$STDS" $((77574 + 42 * (31 * 15 + 2))) "$(counted_text_hex "Perfect bound")"
    expect_file_bytes "$STDS" 4268 "40 45 40 00 00 00 00 00"
}
step setup.bookbinding setup_book_binding

setup_misc_presets() {
    local t="Misc Charges"
    window_size "$t" 453 400
    setup_open "$t" 414 384
    shot setup-misccharges
    set_text "$t" 74 44 320 22 "Shrink wrap"   # chargeName, preset 1
    set_text "$t" 102 288 70 22 "12.5"         # minimum
    # The arrow of the preset popup: the preset shown is stored as it opens.
    click_control "$t" 54 45 19 20
    wait_popup
    key Escape
    wait_no_popup
    setup_ok "$t" 338 360 80 20
    expect_file_bytes "$STDS" $((271732 + 11879 + 2)) "0b"
    expect_file_bytes "$STDS" $((271732 + 11922 + 41 * 2)) "$(text_hex "Shrink wrap")"
    expect_file_bytes "$STDS" $((271732 + 14201 + 4)) "00 00 04 e2"
}
step setup.misccharges setup_misc_presets
