#pragma once
// A printer setup: the paper, orientation and printer chosen in page setup,
// and the printable area they give, in points (72 per inch). Its setup
// string is opaque text written by the backend; the application stores it
// (as Base64 in 76-character lines) and gives it back later to get the same
// setup again.

#include <string>

namespace kb::ui {

class PrinterSetup {
public:
    // A setup for the default paper (US Letter, portrait, half-inch margins)
    // until page setup or a stored setup string changes it.
    PrinterSetup();

    const std::string& setupString() const { return setupString_; }
    // Restores a stored setup; returns false (and keeps the current setup)
    // when the backend cannot read the text.
    bool setSetupString(const std::string& s);

    // Paper size and printable area, in points; the area's left/top are
    // offsets of the printable area on the paper.
    double pageWidth = 612, pageHeight = 792;
    double pageLeft = 36, pageTop = 36;
    double width = 540, height = 720;
    bool landscape = false;
    int horizontalResolution = 72, verticalResolution = 72;

    // Turns the setup to landscape or portrait before a dialog or a job: the
    // paper and the printable area turn with it (width and height swap), so
    // the fields always describe the page as it will print. Prefer this to
    // assigning `landscape` alone.
    void setLandscape(bool v);

    // Backends write the string when page setup changes the setup.
    void setSetupStringFromBackend(const std::string& s) { setupString_ = s; }

private:
    std::string setupString_;
};

} // namespace kb::ui
