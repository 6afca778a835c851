# The paper lists: Edit > Paper Preferences... (OK saves the standards, which
# keep their size), Edit > Organize Standard Papers... (Save writes the 800
# places of the standard paper list), then from the paper window of a new
# misc job the supplier paper list ("Use to Update" reports) and the linked
# digital papers (an unlinked slot is reported; Cancel saves the standards).

window_size "Paper Preferences" 644 363                  # src/paper/standards/pCatNameLayout.cpp
window_size "Organize Paper" 800 555                     # src/paper/standards/organizePapersLayout.cpp
window_size "Supplier Papers" 750 625                    # src/paper/standards/supplierPapersLayout.cpp
window_size "Digital Paper Linked to Price Grid" 620 240 # src/paper/standards/StdDigPaperLayout.cpp

PL_EDIT_MENU_X=56
PL_PREFS_OK="517 323 80 20"
PL_ORG_SAVE="700 513 80 22"
PL_MJ_SHEETS="115 360 80 22"
PL_MJ_PAPER="540 360 105 22"
PL_PS_SUPPLIER="27 339 110 22"
PL_PS_LINKED="206 339 123 22"
PL_SP_UPDATE="20 578 116 20"
PL_LINK_CANCEL="400 186 80 22"

# The Edit menu of the main menu, the item `ups` places above its last.
paperlists_edit_item() {
    focus_window "Main Menu"
    click_at "Main Menu" $PL_EDIT_MENU_X -10
    wait_popup
    local keys=()
    for ((i = 0; i < $1; ++i)); do keys+=(Up); done
    key "${keys[@]}" Return
    wait_no_popup
}

paperlists_preferences() {
    local size
    size=$(stat -c %s "$KBDATA/KB14digitalstds")
    paperlists_edit_item 3
    wait_window "Paper Preferences"
    shot paper-preferences
    click_control "Paper Preferences" $PL_PREFS_OK
    wait_no_window "Paper Preferences"
    expect_file_size "$KBDATA/KB14digitalstds" "$size"
}
step paperlists.preferences paperlists_preferences

paperlists_organize() {
    paperlists_edit_item 2
    wait_window "Organize Paper"
    shot organize-paper
    click_control "Organize Paper" $PL_ORG_SAVE
    wait_no_window "Organize Paper"
    expect_file_size "$KBDATA/stdstock" $((800 * 584))
    # The paper the paper-stock steps put on file is kept.
    expect_file_contains "$KBDATA/stdstock" "80# Gloss"
}
step paperlists.organize paperlists_organize

# A new misc job with its sheets: its Paper/cutting button opens the paper window.
paperlists_paper_window() {
    key_to "Main Menu" m
    wait_window "Find Customer"
    set_text "Find Customer" $FINDER_COMPANY ""
    set_text "Find Customer" $FINDER_NUMBER "4321"
    click_control "Find Customer" $FINDER_FIND
    wait_window "Misc. Job"
    wait_no_window "Find Customer"
    set_text "Misc. Job" $PL_MJ_SHEETS "1000"
    click_control "Misc. Job" $PL_MJ_PAPER
    wait_window "Paper Specs"
}
step paperlists.paper-window paperlists_paper_window

paperlists_supplier() {
    click_control "Paper Specs" $PL_PS_SUPPLIER
    wait_window "Supplier Papers"
    shot supplier-papers
    click_control "Supplier Papers" $PL_SP_UPDATE
    answer_message "Important"
    wait_window "Supplier Papers"
    close_window "Supplier Papers"
}
step paperlists.supplier paperlists_supplier

paperlists_linked_digital() {
    local size
    size=$(stat -c %s "$KBDATA/KB14digitalstds")
    click_control "Paper Specs" $PL_PS_LINKED
    answer_message "Important"
    wait_window "Digital Paper Linked to Price Grid"
    shot linked-digital
    click_control "Digital Paper Linked to Price Grid" $PL_LINK_CANCEL
    wait_no_window "Digital Paper Linked to Price Grid"
    expect_file_size "$KBDATA/KB14digitalstds" "$size"
    close_window "Paper Specs"
}
step paperlists.linked-digital paperlists_linked_digital
