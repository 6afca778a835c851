#pragma once
// A single-line text field. Return and Enter push the window's default
// button; a display pattern ("###,##0.00" style) formats the numbers the
// program shows in it; a password field shows bullets on screen.

#include "platform/ui/controls/TextControl.h"

#include <optional>

namespace kb::ui {

class TextField : public TextControl {
public:
    TextField() : TextControl(ControlKind::TextField) {}

    // Display pattern ("" for none). A number the program puts into the field
    // is shown through it from the first showing; what the user types stays
    // exactly as typed (1.5 is never turned into "2" as the focus leaves), so
    // the number read is the number typed.
    const std::string& format() const { return format_; }
    void setFormat(const std::string& f);
    bool password() const { return password_; }
    void setPassword(bool v);
    // A character that typing may not bring in beyond limitText is refused
    // with a beep; text set from code is never cut.

    // Text set from code: a plain number ("8.5", "-1.05") is shown through the
    // display pattern ("8.50"), any other text as it stands; a number the
    // pattern would write as nothing (0 with "###") as it stands.
    void setText(const std::string& t) override;
    // Shows a number the program holds (a stored value) through the display
    // pattern (as plain number text without one), and keeps that number
    // exactly: until the user edits the field, number() gives it back
    // unrounded, so a value shown with fewer decimals is never changed by
    // being shown.
    void showNumber(double v);

    // The number the field holds: while the field still shows what the
    // program put into it, that number exactly (a shown "1.13" still holds
    // the 1.125 it was set from); once the text has been edited, the number
    // typed, read by the one reader of typed numbers (typedNumber).
    double number() const;

protected:
    void editText(int start, int len, const std::string& with, int newSelStart, int newSelLength) override;

private:
    void show(const std::string& text, std::optional<double> number);
    std::string shownThroughPattern(double v, const std::string& plain) const;

    std::string format_;
    bool password_ = false;
    bool settingFromCode_ = false;
    std::optional<double> programNumber_;
};

} // namespace kb::ui
