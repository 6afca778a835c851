# The price list of a saved quote (sheet-fed, digital or booklet): recalled from the
# outstanding quotes onto the calculation summary, L opens the price-list
# window with the job's first quantity and 1000; a first quantity and a step
# typed and OK save the quote under a new number (the quote was saved
# before), write the price list into KBdata/KBtext as the new quote's
# document and bring the summary back.

PL="Price List Quantity Increment"
window_size "$PL" 367 174   # src/quoting/pricelist/PriceListGapLayout.cpp
# Bounds from the price-list window's layout.
PL_START="143 64 80 22"
PL_STEP="143 98 80 22"
PL_OK="267 143 80 22"

# The number of the first stored quote of type "O", "D" or "X", or nothing.
pricelist_quote() {
    local file=$KBDATA/quotes size n at number type
    size=$(stat -c %s "$file")
    for ((n = 0; n * 7184 < size; n++)); do
        at=$((n * 7184))
        number=$(od -An -v -tu1 -j $((at + 2802)) -N4 "$file" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }')
        type=$(od -An -v -c -j $((at + 1163)) -N1 "$file" | tr -d ' ')
        if [ "$number" -gt 0 ] && { [ "$type" = O ] || [ "$type" = D ] || [ "$type" = X ]; }; then
            echo "$number"
            return 0
        fi
    done
}

pricelist_open() {
    PL_QUOTE=$(pricelist_quote)
    [ -n "$PL_QUOTE" ] || fail "no saved sheet-fed, digital or booklet quote for a price list"
    key_to "Main Menu" q
    wait_window "Quotes Outstanding"
    set_text "Quotes Outstanding" 171 40 80 22 "$PL_QUOTE"
    click_control "Quotes Outstanding" 344 113 80 20
    settle_windows "Quotes Outstanding" "$CALC_SUMMARY_TITLE"
    key_to "$CALC_SUMMARY_TITLE" l
    wait_window "$PL"
    shot pricelist
}
step pricelist.open pricelist_open

pricelist_ok() {
    local before after doc
    before=$(ls "$KBDATA/KBtext" | sort)
    set_text "$PL" $PL_START "100"
    set_text "$PL" $PL_STEP "100"
    click_control "$PL" $PL_OK
    # "Quote has been saved with new quote number ...", titled Important.
    settle_windows "$PL" "$CALC_SUMMARY_TITLE"
    after=$(ls "$KBDATA/KBtext" | sort)
    doc=$(comm -13 <(echo "$before") <(echo "$after") | grep '^q' | head -1)
    [ -n "$doc" ] || fail "no price-list document was written in KBdata/KBtext"
    expect_file_contains "$KBDATA/KBtext/$doc" "Price List For"
    expect_file_contains "$KBDATA/KBtext/$doc" "2100: ---- "
    expect_file_contains "$KBDATA/KBtext/$doc" "6000: ---- "
    close_window "$CALC_SUMMARY_TITLE"
}
step pricelist.ok pricelist_ok
