# Quit from the main menu by its key; the program must end cleanly and leave
# the data folder whole.

quit_program() {
    key_to "Main Menu" ctrl+q
    expect_program_ends
}
step quit quit_program

# The customers saved by the run are still there, and the standards file,
# written back at quit, keeps its size.
quit_files_kept() {
    expect_record_text "$KBDATA/customers" 4107 4321 "Kestrel Smoke Printing"
    expect_record_text "$KBDATA/customers" 4107 5678 "Second Smoke Co"
    local size
    size=$(stat -c %s "$KBDATA/KB14digitalstds")
    [ "$size" = "$STANDARDS_SIZE_AT_START" ] ||
        fail "the standards file holds $size bytes after quit, $STANDARDS_SIZE_AT_START at the start"
}
step quit.files-kept quit_files_kept
