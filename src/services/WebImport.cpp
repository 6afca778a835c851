#include "services/WebImport.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace kb {

namespace {

// Request files come from web sites in UTF-8 or in a Latin-1 code page; text
// that is not valid UTF-8 is taken as Latin-1.
bool validUtf8(const std::string& s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        if (c < 0x80) extra = 0;
        else if ((c & 0xE0) == 0xC0 && c >= 0xC2) extra = 1;
        else if ((c & 0xF0) == 0xE0) extra = 2;
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) extra = 3;
        else return false;
        if (extra > 0 && i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string latin1ToUtf8(const std::string& s) {
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (unsigned char c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string asUtf8(std::string text) {
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return validUtf8(text) ? text : latin1ToUtf8(text);
}

// A web request is outside input: control characters never reach a field
// (a NUL inside a company name would hide the rest of it in every record it
// is copied into). A line break, tab or other space-like control inside a
// quoted field becomes one space, so the words on either side stay apart;
// every other control character, C1 controls included, is dropped.
std::string withoutControlCharacters(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            if (!out.empty() && out.back() != ' ') out.push_back(' ');
        } else if (c < 0x20 || c == 0x7F) {
            // dropped
        } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(s[i + 1]) <= 0x9F) {
            ++i;   // U+0080..U+009F
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

} // namespace

std::vector<std::vector<std::string>> splitDelimited(const std::string& text, char separator,
                                                      std::size_t maxRecords) {
    std::vector<std::vector<std::string>> records;
    if (maxRecords == 0) return records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;       // inside a quoted stretch
    bool fieldStart = true;    // nothing of the current field read yet
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto endRecord = [&] {
        record.push_back(std::move(field));
        field.clear();
        records.push_back(std::move(record));
        record.clear();
        fieldStart = true;
    };
    while (i < n) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < n && text[i + 1] == '"') {
                    field.push_back('"');
                    i += 2;
                    continue;
                }
                quoted = false;
            } else {
                field.push_back(c);
            }
            ++i;
            continue;
        }
        if (c == '"') {
            // Only a quote that opens a field starts a stretch in which
            // separators are text. One inside a field is an inch mark or the
            // like ('8.5" x 11"'): it is dropped and separators keep their role,
            // so the fields after it stay in their places.
            if (fieldStart) quoted = true;
            fieldStart = false;
            ++i;
        } else if (c == separator) {
            record.push_back(std::move(field));
            field.clear();
            fieldStart = true;
            ++i;
        } else if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < n && text[i + 1] == '\n') ? 2 : 1;
            endRecord();
            if (records.size() >= maxRecords) return records;
        } else {
            field.push_back(c);
            fieldStart = false;
            ++i;
        }
    }
    if (!field.empty() || !record.empty() || quoted) endRecord();
    if (records.size() > maxRecords) records.resize(maxRecords);
    return records;
}

char webRequestSeparator(const std::string& fileName) {
    std::string tail = fileName.size() >= 3 ? fileName.substr(fileName.size() - 3) : fileName;
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tail == "CSV" ? ',' : '\t';
}

WebRequestRead readWebRequest(const std::string& path) {
    WebRequestRead r;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = "The file could not be read.";
        return r;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        r.error = "The file could not be read.";
        return r;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    auto records = splitDelimited(asUtf8(std::move(text)), webRequestSeparator(name), 2);
    if (records.size() < 2) {
        r.error = "This file holds no web job request: it has no request line after its heading.";
        return r;
    }
    std::vector<std::string>& fields = records[1];
    if (fields.size() < static_cast<std::size_t>(kWebRequestMinFields)) {
        r.error = "This file holds no complete web job request: its request line has " +
                  std::to_string(fields.size()) + " fields, and " + std::to_string(kWebRequestMinFields) +
                  " are needed.";
        return r;
    }
    for (std::string& f : fields) f = withoutControlCharacters(f);
    r.fields = std::move(fields);
    return r;
}

} // namespace kb
