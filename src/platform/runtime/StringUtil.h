#pragma once
// Text helpers with the framework's meaning, so that code written from the
// system's descriptions reads the same: positions count characters from 1
// (InStr gives 0 when the text is not found), and searching, comparing and
// replacing ignore letter case as the framework's text comparison does.
// Texts are UTF-8; a "character" is one code point. Letter case covers ASCII
// and the Latin-1 letters (plus OE and Y-diaeresis, which Mac Roman holds), so
// "é" and "É" compare equal.

#include <string>
#include <string_view>
#include <vector>

namespace kb {

// Number of characters (code points) of a UTF-8 text.
int Len(std::string_view s);

// 1-based position of the first occurrence of find at or after character
// `start` (1 = from the beginning), ignoring case; 0 when not found. An empty
// find gives `start` as the framework does (0 when start lies beyond the text).
int InStr(std::string_view source, std::string_view find);
int InStr(int start, std::string_view source, std::string_view find);
// The same with exact (case-sensitive) matching.
int InStrExact(int start, std::string_view source, std::string_view find);

// Mid from 1-based character start to the end, or `length` characters;
// a start beyond the text or a length of 0 or less gives "".
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int length);
std::string Left(std::string_view s, int count);
std::string Right(std::string_view s, int count);

// Blanks (spaces and tabs) off both ends, the start or the end.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);

std::string Uppercase(std::string_view s);
std::string Lowercase(std::string_view s);

// Compares ignoring letter case: negative, 0 or positive, by character codes
// of the lower-case forms (the ordinary text comparison and list sorting).
int compareText(std::string_view a, std::string_view b);
bool equalsText(std::string_view a, std::string_view b);
// Exact, byte-wise comparison: negative, 0 or positive.
int compareExact(std::string_view a, std::string_view b);

// Splits at every delimiter (exact match), keeping empty fields: "a,,b"
// gives "a", "", "b"; an empty text gives no fields. An empty delimiter
// gives the whole text as one field.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter);
std::string Join(const std::vector<std::string>& parts, std::string_view delimiter);

// Replaces every occurrence (ReplaceAll) or only the first (Replace) of find,
// ignoring case as the framework does; the replacement is taken literally.
std::string ReplaceAll(std::string_view s, std::string_view find, std::string_view replacement);
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement);
// Every occurrence, exact match.
std::string ReplaceAllExact(std::string_view s, std::string_view find, std::string_view replacement);

// Fields separated by delimiter (ignoring case), counted from 1. CountFields
// of an empty text is 0; NthField outside 1..CountFields is "".
int CountFields(std::string_view s, std::string_view delimiter);
std::string NthField(std::string_view s, std::string_view delimiter, int n);

} // namespace kb
