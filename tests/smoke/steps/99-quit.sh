# Quit from the main menu by its key; the program must end cleanly.

quit_program() {
    key_to "Main Menu" ctrl+q
    expect_program_ends
}
step quit quit_program
