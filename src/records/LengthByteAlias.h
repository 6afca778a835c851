#pragma once
// Some record layouts name a text's length byte as a field of its own
// (`companyLen` beside `company`). The text and its length byte are still one
// entry of the field table (LTEXT / LTEXTS); these macros add the length
// byte's own name as a second spelling of the generated `_len` accessors, so
// both names reach the same byte.

#include <cstdint>

// For a single text with a length byte.
#define KB_LEN_ALIAS(alias, text)                                                          \
    std::uint8_t alias() const { return this->text##_len(); }                              \
    void set_##alias(std::uint8_t n) { this->set_##text##_len(n); }

// For an array of texts with length bytes (bounds-checked like the texts).
#define KB_LENS_ALIAS(alias, text)                                                         \
    std::uint8_t alias(int i) const { return this->text##_len(i); }                        \
    void set_##alias(int i, std::uint8_t n) { this->set_##text##_len(i, n); }
