#pragma once
// Text between the model (UTF-8, CR line breaks, positions in characters)
// and Qt (UTF-16 QString, LF line breaks, positions in UTF-16 units).

#include <QString>

#include <string>

namespace kb::ui::qtext {

QString toQ(const std::string& s);
std::string fromQ(const QString& s);
// Multi-line texts: CR becomes LF on the way to Qt, and Qt's LF and
// paragraph separators become CR on the way back; one character each, so
// positions stay the same.
QString toQLines(const std::string& s);
std::string fromQLines(const QString& s);
// A UTF-16 position in s as a character position, and back.
int toChars(const QString& s, int utf16Pos);
int toUtf16(const QString& s, int charPos);
// The same for text as the model holds it (UTF-8), when the widget shows
// exactly that text: no copy of a long text is made to find a position.
int toUtf16(const std::string& utf8, int charPos);
// Control captions: a literal '&' must not become a mnemonic.
QString caption(const std::string& s);
// Menu captions: there "&" marks the next letter as the access key and is
// not shown ("&&" shows one "&"), as Qt reads it too.
QString menuCaption(const std::string& s);

} // namespace kb::ui::qtext
