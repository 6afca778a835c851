#include "platform/ui/TextField.h"

#include "platform/runtime/NumberText.h"

#include <cctype>

namespace kb::ui {

namespace {
// Whether the whole text is one plain number (blanks around it allowed).
// Only such a text is rewritten: "1,234" or "12a" would read as 1 or 12 and
// the rewrite would silently change what the user meant, so they stay as
// typed for the window's own check to refuse.
bool isPlainNumber(const std::string& t) {
    std::size_t i = 0, n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    while (n > i && (t[n - 1] == ' ' || t[n - 1] == '\t')) --n;
    if (i < n && (t[i] == '-' || t[i] == '+')) ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) digits = true;
        else if (t[i] == '.' && !point) point = true;
        else return false;
    }
    return digits;
}
} // namespace

void TextField::setFormat(const std::string& f) {
    if (f == format_) return;
    format_ = f;
    changed(Property::Style);
}

void TextField::setPassword(bool v) {
    if (v == password_) return;
    password_ = v;
    changed(Property::Style);
}

void TextField::applyDisplayPattern() {
    // A text that is no number is left as typed, so the window's own check can
    // name the mistake.
    if (!format_.empty() && isPlainNumber(text())) setText(kb::Format(kb::Val(text()), format_));
}

} // namespace kb::ui
