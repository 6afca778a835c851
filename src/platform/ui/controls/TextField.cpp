#include "platform/ui/controls/TextField.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"

#include <cctype>

namespace kb::ui {

namespace {
// Whether the whole text is one plain number as the program writes numbers
// (blanks around it allowed, a period as the decimal point). Only such a text
// is shown through the pattern; any other text stands as set.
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

void TextField::setText(const std::string& t) {
    if (isPlainNumber(t)) {
        const double v = Val(t);
        // A number in plain form ("8.5") is shown through the pattern; one
        // the program already wrote with a pattern of its own (".00",
        // "60.00") stands as written.
        show(Str(v) == Trim(t) ? shownThroughPattern(v, t) : t, v);
    } else {
        show(t, std::nullopt);
    }
}

void TextField::showNumber(double v) { show(shownThroughPattern(v, Str(v)), v); }

std::string TextField::shownThroughPattern(double v, const std::string& plain) const {
    if (format_.empty()) return plain;
    // A pattern without a minus sign writes no sign: a negative number the
    // program shows keeps its sign rather than passing for a positive one.
    if (v < 0 && format_.find('-') == std::string::npos) return plain;
    // A pattern of optional digits writes nothing for 0; a count the program
    // sets to 0 ("###") still shows it.
    std::string shown = Format(v, format_);
    return shown.empty() ? plain : shown;
}

void TextField::show(const std::string& text, std::optional<double> number) {
    programNumber_ = number;
    settingFromCode_ = true;
    TextControl::setText(text);
    // Unchanged text raises no edit, so the flag may still stand.
    settingFromCode_ = false;
}

void TextField::editText(int start, int len, const std::string& with, int newSelStart, int newSelLength) {
    // Only the edit setText itself makes keeps the program's number; every
    // other one (typing, paste, a handler's change of the selection) means
    // the text is now read as typed.
    const bool fromSetText = settingFromCode_;
    settingFromCode_ = false;
    if (!fromSetText) programNumber_.reset();
    TextControl::editText(start, len, with, newSelStart, newSelLength);
}

double TextField::number() const { return programNumber_ ? *programNumber_ : typedNumber(text()); }

} // namespace kb::ui
