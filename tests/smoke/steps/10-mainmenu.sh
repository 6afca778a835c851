# The main menu: its picture, then every button by a click and every letter
# key, each opening the customer finder, the list of quotes or jobs, or the
# window of its function (or a note where one is due).

main_menu_picture() {
    shot main-menu
    # The band across the top of the picture, away from buttons and the version.
    expect_pixel "Main Menu" 40 20 "$MAIN_MENU_PICTURE_COLOUR"
}
step mainmenu.picture main_menu_picture

# What a button or its key opens: the finder or the list of quotes or of
# jobs (each closed again by its close box) or a note (answered).
expect_opens() {
    case $1 in
    finder) close_window "Find Customer" ;;
    quotes) close_window "Quotes Outstanding" ;;
    jobs) close_window "Jobs in Production" ;;
    schedule) close_window "Production Schedule" ;;
    paper) close_window "Paper-Media Management" ;;
    utilities) close_window "File Utilities" ;;
    accounting) close_window "Accounting" ;;
    invoice) close_window "Select Jobs for Invoice" ;;
    ticket) close_window "Choose Jobs for Delivery Ticket" ;;
    note) answer_message "Important" ;;
    *) fail "unknown outcome $1 in the main menu table" ;;
    esac
}

mainmenu_click() {
    click_control "Main Menu" "$1" "$2" 123 22
    expect_opens "$3"
}

mainmenu_key() {
    key_to "Main Menu" "$1"
    expect_opens "$2"
}

# name left top keys opens -- bounds as in the main menu's layout: columns at
# 153 and 333, groups from 70 and 290, a row every 36, buttons 123 by 22.
MAIN_MENU_BUTTONS=(
    "offsetBtn      153  70 o     finder"
    "digitalBtn     153 106 d     finder"
    "digitalBkltBtn 153 142 b     finder"
    "miscJktBtn     153 178 m     finder"
    "lformatBtn     153 214 g     finder"
    "customerBtn    333  70 c     finder"
    "loadQuoteBtn   333 106 l,q   quotes"
    "utilities      333 142 f     utilities"
    "historyBtn     333 178 h     finder"
    "scheduleBtn    153 290 s     schedule"
    "viewJobBtn     153 326 v     jobs"
    "paperOrderBtn  153 362 p     paper"
    "statusBtn      153 398 j     jobs"
    "accountingBtn  333 290 a     accounting"
    "invoiceBtn     333 326 i     invoice"
    "DelTktBtn      333 362 t     ticket"
    "receiptBtn     333 398 r     finder"
)

for row in "${MAIN_MENU_BUTTONS[@]}"; do
    read -r name left top keys opens <<<"$row"
    step "mainmenu.click.$name" mainmenu_click "$left" "$top" "$opens"
    for k in ${keys//,/ }; do
        step "mainmenu.key.$k" mainmenu_key "$k" "$opens"
    done
done
