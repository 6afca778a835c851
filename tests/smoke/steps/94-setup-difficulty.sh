# Difficulty: factor 1 and its description.
SDF="Offset Difficulty Factors"
setup_difficulty() {
    setup_open "$SDF" 30 340
    shot setup-difficulty
    set_text "$SDF" 40 40 200 22 "Tight register"   # difDesc, factor 1
    set_text "$SDF" 255 40 70 22 "1.5"              # presetdf, factor 1
    setup_ok "$SDF" 255 240 70 26
    expect_file_bytes "$STDS" 4640 "3f f8 00 00 00 00 00 00"
    expect_file_bytes "$STDS" $((77574 + (12 * 31 + 1) * 42)) "$(counted_text_hex "Tight register")"
}
step setup.difficulty setup_difficulty
