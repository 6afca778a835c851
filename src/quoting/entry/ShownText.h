#pragma once
// The text an entry window filled a field with from the job. While the field
// still shows that text the job's stored value stands: a size stored with
// three decimals and shown with two, or tenths of versions shown whole, are
// not changed by being shown and stored again.

#include <string>

#include "platform/ui/controls/TextField.h"

namespace kb {

class ShownText {
public:
    // Fills the field and remembers what it shows.
    void fill(ui::TextField& f, const std::string& text) {
        f.setText(text);
        text_ = f.text();
    }
    // The field still shows what it was filled with.
    bool unchanged(const ui::TextField& f) const { return f.text() == text_; }
    // The stored value while the field is unchanged, else the number it holds.
    double number(const ui::TextField& f, double stored) const { return unchanged(f) ? stored : f.number(); }

private:
    std::string text_;
};

} // namespace kb
