#pragma once
// A text field that selects its whole text when it is entered, by Tab or by
// a click: the first key typed replaces the whole text and ends select-all
// mode, so further keys edit normally. A later click selects everything
// again, unless everything was already selected when the pointer last moved
// over the field, in which case the click places the caret.

#include "controls/StoredText.h"

namespace kb {

class SATextField : public StorableText<ui::TextField> {
public:
    void onSelChange() override;
    void onGotFocus() override;
    bool onKeyDown(const std::string& key) override;
    void onMouseMove(int x, int y) override;

    // Select-all mode (tests read it).
    bool selectAllMode() const { return InitValue; }

private:
    bool InitValue = true;
};

} // namespace kb
