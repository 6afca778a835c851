/*
 * Converts between the model's UTF-8 strings and Qt's UTF-16 ones, including line ends, and
 * between positions counted in characters and in UTF-16 units.
 */
#include "platform/qt/QtText.h"

namespace kb::ui::qtext {

// Passing the size keeps text after an embedded null character.
QString toQ(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string fromQ(const QString& s) {
    QByteArray b = s.toUtf8();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Replaces one character by one, so positions in the text stay valid.
QString toQLines(const std::string& s) {
    QString q = toQ(s);
    q.replace(QChar('\r'), QChar('\n'));
    return q;
}

std::string fromQLines(const QString& s) {
    QString q = s;
    q.replace(QChar('\n'), QChar('\r'));
    q.replace(QChar::ParagraphSeparator, QChar('\r'));
    q.replace(QChar::LineSeparator, QChar('\r'));
    return fromQ(q);
}

// A surrogate pair counts as one character, even when the position falls inside it. For "a😀b",
// unit 3 gives 2. Positions past the end are cut to the length.
int toChars(const QString& s, int utf16Pos) {
    int n = 0;
    int end = std::min<int>(utf16Pos, static_cast<int>(s.size()));
    for (int i = 0; i < end; ++i) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++n;
    }
    return n;
}

// The reverse: in "a😀b", character 2 is at unit 3.
int toUtf16(const QString& s, int charPos) {
    int i = 0;
    for (int n = 0; n < charPos && i < s.size(); ++n) {
        if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
        ++i;
    }
    return i;
}

int toUtf16(const std::string& utf8, int charPos) {
    int units = 0;
    std::size_t i = 0;
    for (int n = 0; n < charPos && i < utf8.size(); ++n) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte tells the sequence's length; only four-byte sequences take two units. For
        // "é😀", character 2 gives 1 + 2 = 3.
        const std::size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        units += len == 4 ? 2 : 1;   // beyond the BMP: a surrogate pair
        i += len;
    }
    return units;
}

// Qt reads a single & as a shortcut mark, so "Save & Close" must become "Save && Close" to show as
// written.
QString caption(const std::string& s) {
    QString q = toQ(s);
    q.replace(QLatin1Char('&'), QLatin1String("&&"));
    return q;
}

// Here & is left alone and keeps its meaning as Qt's shortcut mark.
QString menuCaption(const std::string& s) { return toQ(s); }

} // namespace kb::ui::qtext
