#include "platform/runtime/MacRoman.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace kb {

namespace {

// Unicode code points of Mac Roman bytes 0x80 to 0xFF.
constexpr std::array<char32_t, 128> kHigh = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1,
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8,
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC,
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF,
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8,
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153,
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA,
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char encodeOne(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

std::string macRomanToUtf8(std::string_view macRoman) {
    std::string out;
    out.reserve(macRoman.size());
    for (unsigned char b : macRoman) {
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            appendUtf8(out, kHigh[b - 0x80]);
        }
    }
    return out;
}

namespace {

// One character of a UTF-8 text: its code point and the bytes it takes, or
// not valid (a stray or invalid byte, a cut-off or overlong sequence).
struct Decoded {
    char32_t cp = 0;
    std::size_t bytes = 1;
    bool valid = false;
};

Decoded decodeAt(std::string_view utf8, std::size_t i) {
    Decoded d;
    const std::size_t n = utf8.size();
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) return {b, 1, true};
    int extra = 0;
    char32_t cp = 0;
    if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; }
    else return d;  // stray continuation or invalid lead byte
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= n) return d;
        auto c = static_cast<unsigned char>(utf8[i + k]);
        if ((c & 0xC0) != 0x80) return d;
        cp = (cp << 6) | (c & 0x3F);
    }
    // An overlong form (C0 80 for NUL) is no character: it must not slip
    // a control byte into a stored text.
    static constexpr char32_t kMinForLength[4] = {0, 0x80, 0x800, 0x10000};
    d.bytes = static_cast<std::size_t>(extra) + 1;
    if (cp < kMinForLength[extra]) return d;
    d.cp = cp;
    d.valid = true;
    return d;
}

} // namespace

std::string utf8ToMacRoman(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeAt(utf8, i);
        out += d.valid ? encodeOne(d.cp) : '?';
        i += d.bytes;
    }
    return out;
}

bool macRomanCanStore(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeAt(utf8, i);
        if (!d.valid || (d.cp >= 0x80 && encodeOne(d.cp) == '?')) return false;
        i += d.bytes;
    }
    return true;
}

std::vector<std::string> macRomanMissing(std::string_view utf8) {
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = decodeAt(utf8, i);
        if (!d.valid || (d.cp >= 0x80 && encodeOne(d.cp) == '?')) {
            std::string ch;
            appendUtf8(ch, d.valid ? d.cp : char32_t{0xFFFD});
            if (std::find(missing.begin(), missing.end(), ch) == missing.end()) missing.push_back(ch);
        }
        i += d.bytes;
    }
    return missing;
}

} // namespace kb
