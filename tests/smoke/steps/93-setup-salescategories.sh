# Sale Categories: the second name (category k's name sits at 78876 + 42k,
# a length byte and its text).
SSC="Sales Categories"
setup_sales_categories() {
    setup_open "$SSC" 30 84
    shot setup-salescategories
    set_text "$SSC" 38 56 224 22 "Posters"   # catName, category 2
    setup_ok "$SSC" 469 379 80 20
    expect_file_bytes "$STDS" $((78876 + 42 * 2)) "$(counted_text_hex Posters)"
}
step setup.salescategories setup_sales_categories
