#pragma once
// Printer setups between the model and QPrinter, and the setup string this
// backend writes: plain "key=value" lines (printer, paper in points,
// orientation, margins in points), which the application stores as it is.

#include <QPrinter>

#include <string>

namespace kb::ui {
class PrinterSetup;
}

namespace kb::ui::qtprint {

// Sets the printer up as the setup says (null: the default setup).
void configure(QPrinter& p, const PrinterSetup* s);
// Reads the printer's paper, orientation and printable area into the setup,
// with a new setup string.
void readBack(const QPrinter& p, PrinterSetup& s);
// The fields of a setup string this backend wrote; false (and s unchanged)
// for any other text.
bool decode(const std::string& text, PrinterSetup& s);

} // namespace kb::ui::qtprint
