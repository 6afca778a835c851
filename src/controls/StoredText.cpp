/*
 * Tests text against Mac Roman and, when some of it does not fit, names those characters in one
 * message box before refusing.
 */
#include "controls/StoredText.h"

#include "platform/runtime/MacRoman.h"
#include "platform/ui/dialogs/Dialogs.h"

namespace kb {

bool acceptStorableText(const std::string& text) {
    if (macRomanCanStore(text)) return true;
    std::string named;
    for (const std::string& ch : macRomanMissing(text)) {
        // Two spaces stand between characters, none before the first.
        if (!named.empty()) named += "  ";
        named += ch;
    }
    ui::MsgBox("These characters cannot be stored in the data files, so they were not entered: " + named +
                   "\nThe data files hold only the letters and signs of Western European languages.",
               ui::mb::OK | ui::mb::Caution, "Important");
    return false;
}

} // namespace kb
