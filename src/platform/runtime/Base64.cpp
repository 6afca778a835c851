// Base64 encoding in lines and a tolerant decoder.
#include "platform/runtime/Base64.h"

#include <array>

namespace kb {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverts kAlphabet at compile time. Bytes outside the alphabet stay at -1, and so do '=' and the
// blanks, which is why decodeBase64 must deal with those before it looks a character up.
constexpr std::array<int, 256> makeTable() {
    std::array<int, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
    return t;
}
constexpr auto kTable = makeTable();

} // namespace

std::string encodeBase64(std::string_view bytes, std::size_t lineLength) {
    std::string flat;
    flat.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for an input shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        auto a = static_cast<unsigned char>(bytes[i]);
        auto b = static_cast<unsigned char>(bytes[i + 1]);
        auto c = static_cast<unsigned char>(bytes[i + 2]);
        flat += kAlphabet[a >> 2];
        flat += kAlphabet[((a & 3) << 4) | (b >> 4)];
        flat += kAlphabet[((b & 15) << 2) | (c >> 6)];
        flat += kAlphabet[c & 63];
    }
    // One or two bytes are left over, and the missing bits count as zero: "M" becomes "TQ==", "Ma"
    // becomes "TWE=".
    if (i < bytes.size()) {
        auto a = static_cast<unsigned char>(bytes[i]);
        bool two = i + 1 < bytes.size();
        auto b = two ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        flat += kAlphabet[a >> 2];
        flat += kAlphabet[((a & 3) << 4) | (b >> 4)];
        flat += two ? kAlphabet[(b & 15) << 2] : '=';
        flat += '=';
    }
    if (lineLength == 0 || flat.size() <= lineLength) return flat;
    std::string out;
    out.reserve(flat.size() + flat.size() / lineLength * 2);
    for (std::size_t p = 0; p < flat.size(); p += lineLength) {
        if (p) out += "\r\n";
        out.append(flat, p, lineLength);
    }
    return out;
}

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    unsigned buffer = 0;
    int bits = 0;
    int quad = 0;  // characters of the present group of four, padding included
    int padding = 0;
    for (char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') continue;
        if (ch == '=') {
            if (quad < 2) return std::nullopt;
            ++padding;
            ++quad;
            // Back to 0 once the group is full, so one more '=' fails the quad < 2 test: "TQ==="
            // is refused.
            if (quad == 4) quad = 0;
            continue;
        }
        if (padding) return std::nullopt;  // data after the padding
        int v = kTable[static_cast<unsigned char>(ch)];
        if (v < 0) return std::nullopt;
        // Bits already written out are never cleared: they drift up out of the unsigned value, and
        // the 0xFF mask below keeps them out of the next byte. At most 12 bits are pending here.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
        quad = (quad + 1) % 4;
    }
    if (quad == 1) return std::nullopt;  // one character cannot make a byte
    // Padding once begun must fill its group: "TQ=" is refused, while "TQ" with no padding at all
    // decodes to "M".
    if (padding && quad != 0) return std::nullopt;
    return out;
}

} // namespace kb
