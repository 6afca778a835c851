#pragma once
// A text field that refuses typing beyond maxLength characters (with a
// beep). Only typed keys are limited: text the program sets or the user
// pastes is kept whole. Control keys (Backspace, Delete, arrows, Tab,
// Return) always pass, and a key that replaces the whole text is accepted.

#include "controls/StoredText.h"

#include <cstdint>

namespace kb {

class LimitEditField : public StorableText<ui::TextField> {
public:
    // The window sets the real limit in the field's Open handler.
    std::int32_t maxLength = 40;

    // True when the key must be refused.
    bool textLength(const std::string& key);

    bool onKeyDown(const std::string& key) override;
};

} // namespace kb
