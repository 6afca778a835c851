# File handling: the second file type's name (41 bytes a name in the digital
# standards, from 5168 + 541).
SFH="File Handling"
setup_file_handling() {
    setup_open "$SFH" 222 84
    shot setup-filehandling
    set_text "$SFH" 20 80 194 22 "Zip archive"   # fileHand, row 2
    setup_ok "$SFH" 368 394 80 20
    expect_file_bytes "$STDS" $((5168 + 541 + 41 * 2)) "$(text_hex "Zip archive")"
}
step setup.filehandling setup_file_handling
