#include "controls/SATextField.h"

namespace kb {

void SATextField::onGotFocus() {
    setSelStart(0);
    InitValue = true;
    selectAll();
    ui::TextField::onGotFocus();
}

void SATextField::onSelChange() {
    // Selecting from code raises SelChange only when the selection changes,
    // so this settles after one round.
    if (InitValue) selectAll();
    ui::TextField::onSelChange();
}

bool SATextField::onKeyDown(const std::string& key) {
    InitValue = false;
    return ui::TextField::onKeyDown(key);
}

void SATextField::onMouseMove(int x, int y) {
    InitValue = selLength() != length();
    ui::TextField::onMouseMove(x, y);
}

} // namespace kb
