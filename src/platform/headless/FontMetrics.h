#pragma once
// Deterministic text metrics for the headless backend: the standard width
// tables of Helvetica, Helvetica-Bold and Courier (thousandths of an em, for
// the printable ASCII characters), so measured widths and wrapped lines are
// the same on every machine. Other families map onto these: "Courier..."
// and monospaced names to Courier, everything else ("System",
// "smallSystem", "Helvetica", "Arial", ...) to Helvetica.

#include <string>

namespace kb::headless {

class FontMetrics {
public:
    // Width of text in points at the given size.
    static double stringWidth(const std::string& font, double size, bool bold, const std::string& text);
    // Width of one character code (32..126; others take the width of 'n' or,
    // for Courier, 600) in thousandths of an em.
    static int charWidth(const std::string& font, bool bold, unsigned char c);
    static double ascent(const std::string& font, double size);
    static double descent(const std::string& font, double size);
    // Line height: ascent + descent + leading, as the framework's TextHeight.
    static double lineHeight(const std::string& font, double size);
    static bool isCourier(const std::string& font);
};

} // namespace kb::headless
