#include "controls/PatternedNumber.h"

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

void showNumberAs(ui::TextField& f, double v, const std::string& pattern) {
    // The field's own pattern comes back however the showing ends (a change
    // handler may throw).
    struct Restore {
        ui::TextField& field;
        std::string pattern;
        ~Restore() { field.setFormat(pattern); }
    } restore{f, f.format()};
    f.setFormat(pattern);
    f.showNumber(v);
}

void fillNumberAs(ui::TextField& f, double v, const std::string& pattern) {
    // A pattern without a minus sign writes no sign: a negative number is
    // written plainly rather than passing for a positive one.
    const bool plain = pattern.empty() || (v < 0 && pattern.find('-') == std::string::npos);
    showNumberAs(f, Val(plain ? Str(v) : Format(v, pattern)), pattern);
}

} // namespace kb
