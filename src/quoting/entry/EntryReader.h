#pragma once
// Reading an entry window's numbers into a job's fields: a number the record
// cannot hold (beyond its whole or scaled range, or no finite number at all)
// is refused with a message naming the field, instead of being cut, held at
// the range's end or wrapped on the way in. Shared by the job entry windows.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryCalc.h"

namespace kb {

// The entry windows' "Important" caution.
inline void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

// A stored row that the popup has no item for selects nothing.
inline void selectRow(ui::PopupMenu& p, int row) { p.setListIndex(row >= 0 && row < p.listCount() ? row : -1); }

class EntryReader {
public:
    // Whether every refusal is said, or only the first: a window that reads
    // all its entries before it stores any tells of one entry at a time, and
    // the reads after a refusal give 0 to a store that will not happen.
    enum class Tell { Each, First };
    explicit EntryReader(Tell tell = Tell::Each) : tell_(tell) {}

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
            fail(outOfRangeText(caption, static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi)));
            return 0;
        }
        return static_cast<Int>(v);
    }
    // A number held times factor (money in five-hundredths, say): refused
    // unless the product fits Int.
    template <class Int>
    Int scaled(const ui::TextField& f, std::int64_t factor, const std::string& caption) {
        return scaled<Int>(f.number(), factor, caption);
    }
    template <class Int>
    Int scaled(double v, std::int64_t factor, const std::string& caption) {
        const std::int64_t lo = static_cast<std::int64_t>(std::numeric_limits<Int>::min()) / factor;
        const std::int64_t hi = static_cast<std::int64_t>(std::numeric_limits<Int>::max()) / factor;
        if (!std::isfinite(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi)) {
            fail(outOfRangeText(caption, lo, hi));
            return 0;
        }
        return scaleTo<Int>(v, factor);
    }
    Currency money(const ui::TextField& f, const std::string& caption) { return money(f.number(), caption); }
    Currency money(double v, const std::string& caption) {
        return Currency::fromRaw(scaled<std::int64_t>(v, Currency::kScale, caption));
    }
    // A number typed into a list cell, named by its heading and row.
    template <class Int>
    Int cellWhole(const ui::ListBox& l, int row, int column) {
        return inRange<Int>(std::trunc(typedNumber(l.cell(row, column))), cellCaption(l, row, column));
    }
    Currency cellMoney(const ui::ListBox& l, int row, int column) {
        return money(typedNumber(l.cell(row, column)), cellCaption(l, row, column));
    }
    // A Double or a Single: any number the type holds.
    template <class Real>
    Real real(const ui::TextField& f, const std::string& caption) {
        const double v = f.number();
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<Real>::max()))) {
            fail(caption + " must be a number.");
            return 0;
        }
        return static_cast<Real>(v);
    }
    void fail(const std::string& message) {
        if (!ok && tell_ == Tell::First) return;
        ok = false;
        important(message);
    }

private:
    static std::string cellCaption(const ui::ListBox& l, int row, int column) {
        return l.heading(column) + " of row " + std::to_string(row + 1);
    }

    Tell tell_;
};

} // namespace kb
