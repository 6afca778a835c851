#pragma once
// How the setup windows move numbers between their text fields and the
// standards in memory.
//
// A stored number is shown through the field's display pattern; a typed one
// is read by the one reader of typed numbers (0 when there is none). Storing
// writes back only the fields the user changed: a field still holding the
// text it was shown with leaves the stored value exactly as it was, so
// showing 0.025 as ".03" never turns it into 0.03. A value that does not fit where it is
// stored (an Int32, or an Int32 holding the value times 500) is refused with
// a message naming the field, and then nothing of the window is stored.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kb::ui {
class TextField;
}

namespace kb::setup {

// Plain number text that reads back to the same number (never an exponent).
std::string plainText(double value);

// The currency symbol as a caption shows it: the escaping backslashes that
// keep it literal inside a number pattern taken out ("C\H\F" shows "CHF").
std::string captionSymbol(const std::string& heldSymbol);

// The numbers a window put into its fields when it last showed them (or
// copied into them), with the exact stored numbers behind them.
class ShownFields {
public:
    // Shows a stored number (a scaled one divided by its factor) as plain
    // text and remembers it.
    void show(ui::TextField& f, double stored, std::int64_t factor = 1);
    // Remembers the text a window put into the field itself, with the
    // stored number behind it.
    void remember(const ui::TextField& f, double stored);
    // Whether the user changed the field since it was shown.
    bool changed(const ui::TextField& f) const;
    // The stored number behind an unchanged field.
    std::optional<double> unchangedValue(const ui::TextField& f) const;
    // The number a field stands for: the exact stored number while it is
    // unchanged, else the number typed.
    double valueOf(const ui::TextField& f) const;

private:
    struct Shown {
        std::string text;
        double stored;
    };
    std::map<const ui::TextField*, Shown> shown_;
};

// Reads the fields of one store, checking each against the range of its
// stored type: an unchanged field gives back the exact number it was shown
// from, a changed one the number typed. After the reads, ok() tells whether
// every value fits; refuse() shows the message for the first one that did
// not (and puts the focus in it).
class FieldReader {
public:
    explicit FieldReader(const ShownFields& shown) : shown_(shown) {}

    // A Double.
    double real(ui::TextField& f, const std::string& caption);
    // An Int32, its fraction dropped.
    std::int32_t whole(ui::TextField& f, const std::string& caption);
    // An Int32 holding the value times factor (the one rule for scaled values).
    std::int32_t scaled(ui::TextField& f, const std::string& caption, std::int64_t factor);

    bool ok() const { return bad_ == nullptr; }
    // Shows the message for the first value that did not fit; false.
    bool refuse();

private:
    void fail(ui::TextField& f, const std::string& caption, const std::string& range);

    const ShownFields& shown_;
    ui::TextField* bad_ = nullptr;
    std::string message_;
};

// The message for a value beyond its field's range.
std::string outOfRangeText(const std::string& text, const std::string& caption, const std::string& range);

} // namespace kb::setup
