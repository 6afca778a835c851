#include "controls/LimitEditField.h"

#include "platform/ui/Services.h"

namespace kb {

bool LimitEditField::textLength(const std::string& key) {
    // The whole text selected (an empty field too): the key replaces it all.
    if (selLength() == length()) return false;
    if (length() <= maxLength - 1) return false;
    const unsigned char code = key.empty() ? 0 : static_cast<unsigned char>(key[0]);
    if (code == 127 || code < 32) return false;
    ui::Beep();
    return true;
}

bool LimitEditField::onKeyDown(const std::string& key) {
    if (textLength(key)) return true;
    return ui::TextField::onKeyDown(key);
}

} // namespace kb
