#pragma once
// Fonts by the names the program uses. The program was laid out with the
// classic Mac families (Helvetica, Courier, Times, Geneva, Monaco) and the
// "System" font; those map to families installed here of the same widths
// (Liberation when present), falling back by style so text is never drawn in
// a random face.

#include <QFont>

#include <string>

namespace kb::ui {
class Control;
}

namespace kb::ui::qtfonts {

// The installed family to use for a family name of the program.
QString family(const std::string& name);
// The font of a control: sizes are in pixels, as the windows were laid out
// on a 72-dpi screen, so text fits the controls' bounds; size 0 is the
// system size.
QFont controlFont(const Control& c);
// A font for a printed page at 72 units per inch: size in points.
QFont printFont(const std::string& name, double size, bool bold, bool italic, bool underline);

} // namespace kb::ui::qtfonts
