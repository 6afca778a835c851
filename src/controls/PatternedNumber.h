#pragma once
// Numbers shown through a pattern of their own. Some texts the program fills
// in carry their own number pattern rather than the field's display pattern:
// a millimetre size taken from a preset is written whole ("610" with
// "######") in a field that shows its stored sizes with two decimals, and a
// medium's cost "250.00" with "###0.00" in a field without a pattern. What
// the user types stays as typed either way.

#include <string>

namespace kb {

namespace ui {
class TextField;
}

// Shows a stored number v in f through pattern ("" for plain number text:
// 8.5, 610), keeping the exact number behind the text as for any number the
// program shows: left unchanged, the field gives back v itself.
void showNumberAs(ui::TextField& f, double v, const std::string& pattern);

// Fills f with v written through pattern, as a preset fills a field: the
// field's number is then the number its text shows (609.6 with "######" is
// "610", and 610 is what the field holds).
void fillNumberAs(ui::TextField& f, double v, const std::string& pattern);

} // namespace kb
