/*
 * Measures text from fixed width tables instead of installed fonts. A font name is first sorted
 * into Courier or Helvetica, regular or bold; stringWidth then adds up the characters' widths as
 * integers in thousandths of an em and scales the sum by the size once at the end. No state is
 * kept between calls.
 */
#include "platform/headless/FontMetrics.h"

#include <cctype>

namespace kb::headless {

namespace {
// Adobe standard metrics, characters 32 (space) to 126 (~).
constexpr int kHelvetica[95] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,   // space .. /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                 // 0 .. 9
    278, 278, 584, 584, 584, 556, 1015,                                               // : .. @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                  // A .. M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                  // N .. Z
    278, 278, 278, 469, 556, 333,                                                     // [ .. `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                  // a .. m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                  // n .. z
    334, 260, 334, 584};                                                              // { .. ~
// Laid out like the regular table, one entry per code from 32 to 126, since widthIn indexes both
// the same way.
constexpr int kHelveticaBold[95] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,
    333, 333, 584, 584, 584, 611, 975,
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,
    333, 278, 333, 584, 556, 333,
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,
    389, 280, 389, 584};

std::string lower(const std::string& s) {
    std::string o = s;
    // std::tolower is undefined for negative values, which a plain char above 127 can be, hence
    // the cast to unsigned char.
    for (auto& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}

// A face counts as bold through the flag or through its name, so "Helvetica-Bold" needs no flag.
const int* tableOf(const std::string& font, bool bold) {
    return bold || lower(font).find("bold") != std::string::npos ? kHelveticaBold : kHelvetica;
}

// Courier ignores the table. Otherwise the code less 32 is the index: 'A' is 65, entry 33, 667 in
// the regular face. Codes outside the table take the width of 'n', 556 regular or 611 bold.
int widthIn(bool courier, const int* table, unsigned char c) {
    if (courier) return 600;
    if (c >= 32 && c <= 126) return table[c - 32];
    return table['n' - 32];
}
} // namespace

bool FontMetrics::isCourier(const std::string& font) {
    std::string f = lower(font);
    return f.find("courier") != std::string::npos || f.find("mono") != std::string::npos;
}

int FontMetrics::charWidth(const std::string& font, bool bold, unsigned char c) {
    return widthIn(isCourier(font), tableOf(font, bold), c);
}

double FontMetrics::stringWidth(const std::string& font, double size, bool bold, const std::string& text) {
    // The face is looked up once for the whole text, as charWidth would find it.
    const bool courier = isCourier(font);
    const int* table = tableOf(font, bold);
    long total = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the form 10xxxxxx. A two-byte letter such as C3 A9 is
        // counted at C3, with the width of 'n', and A9 is skipped.
        if ((c & 0xC0) == 0x80) continue;   // one width per character, not per byte
        total += widthIn(courier, table, c);
    }
    // "Hi" in regular Helvetica at size 12: 722 + 222 = 944, times 12 / 1000 gives 11.328 points.
    return static_cast<double>(total) * size / 1000.0;
}

// The bold faces use the same figures as the regular ones. Helvetica at 12 gives 8.616 here and
// 2.484 for the descent.
double FontMetrics::ascent(const std::string& font, double size) { return (isCourier(font) ? 629 : 718) * size / 1000.0; }

double FontMetrics::descent(const std::string& font, double size) { return (isCourier(font) ? 157 : 207) * size / 1000.0; }

double FontMetrics::lineHeight(const std::string& font, double size) {
    // The framework's text height: the size plus a fifth for leading.
    (void)font;
    // Size 12 gives 14.4 for every font, against 11.1 for Helvetica's ascent and descent together.
    return size * 1.2;
}

} // namespace kb::headless
