# Proofs: the first proof's name.
SPR="Proofs"
setup_proofs() {
    setup_open "$SPR" 222 128
    shot setup-proofs
    set_text "$SPR" 48 70 208 22 "Laser proof"   # proofName, row 1
    setup_ok "$SPR" 499 421 80 20
    expect_file_bytes "$STDS" $((77574 + (8 * 31 + 2) * 42)) "$(counted_text_hex "Laser proof")"
}
step setup.proofs setup_proofs
