# Quit KBSetup14 by its shortcut: it must end cleanly, the standards file whole.
setup_quit() {
    key_to "$SM" ctrl+q
    expect_program_ends
    expect_file_size "$STDS" $STDS_SIZE
    # What the windows stored is still there after quit.
    expect_file_bytes "$STDS" 80220 "$(counted_text_hex Komori)"
}
step setup.quit setup_quit
