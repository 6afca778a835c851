#pragma once
// Reading an entry window's whole numbers into a job's fields: a number the
// record cannot hold is refused with a message naming the field, instead of
// being cut or wrapped on the way in. Shared by the job entry windows.

#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/NumberText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TextField.h"
#include "quoting/EntryCalc.h"

namespace kb {

// The entry windows' "Important" caution.
inline void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

// A stored row that the popup has no item for selects nothing.
inline void selectRow(ui::PopupMenu& p, int row) { p.setListIndex(row >= 0 && row < p.listCount() ? row : -1); }

class EntryReader {
public:
    bool ok = true;

    template <class Int>
    Int whole(const ui::TextField& f, const std::string& caption) {
        return inRange<Int>(static_cast<double>(wholeNumber(f.number())), caption);
    }
    template <class Int>
    Int inRange(double v, const std::string& caption) {
        constexpr auto lo = std::numeric_limits<Int>::min();
        constexpr auto hi = std::numeric_limits<Int>::max();
        if (v < static_cast<double>(lo) || v > static_cast<double>(hi)) {
            fail(caption + " must be a number from " + Str(static_cast<std::int64_t>(lo)) + " to " +
                 Str(static_cast<std::int64_t>(hi)) + ".");
            return 0;
        }
        return static_cast<Int>(v);
    }
    void fail(const std::string& message) {
        ok = false;
        important(message);
    }
};

} // namespace kb
