#pragma once
// Small value types shared by the UI model and its backends: geometry,
// colours, cursors, the properties a backend is told about, and the key
// strings that KeyDown handlers receive.

#include <cstdint>
#include <string>

namespace kb::ui {

// Window-local geometry in pixels; a control's bounds are relative to its
// window's content area (not to its parent container), as windows lay them out.
struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
    bool operator==(const Rect&) const = default;
};

// A width and height in pixels.
struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// An RGB colour as the framework writes it (&cRRGGBB).
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    static constexpr Color rgb(std::uint32_t v) {
        return Color{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    }
    std::uint32_t value() const { return (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b; }
    bool operator==(const Color&) const = default;
};

enum class Alignment { Default, Left, Center, Right };

// Cursors the program asks for: the control's own cursor while the pointer
// is over it, or the application-wide cursor (wait while busy).
enum class Cursor { Standard, PointingHand, Wait, IBeam, Cross };

// Keyboard modifiers of a click or a key.
struct Modifiers {
    bool shift = false, control = false, alt = false, meta = false;
    // The click is the contextual one (right button): see IsContextualClick.
    bool contextual = false;
    bool operator==(const Modifiers&) const = default;
};

// Keys reach KeyDown as the framework delivers them: a one-character string,
// the typed character itself, or one of these control characters.
namespace keys {
inline const std::string Enter = std::string(1, '\x03');
inline const std::string Backspace = std::string(1, '\x08');
inline const std::string Tab = std::string(1, '\x09');
inline const std::string Return = std::string(1, '\x0D');
inline const std::string Escape = std::string(1, '\x1B');
inline const std::string Left = std::string(1, '\x1C');
inline const std::string Right = std::string(1, '\x1D');
inline const std::string Up = std::string(1, '\x1E');
inline const std::string Down = std::string(1, '\x1F');
inline const std::string Delete = std::string(1, '\x7F');
} // namespace keys

// What changed on a control, so a backend updates only that on screen.
enum class Property {
    Bounds, Enabled, Visible, HelpTag, Font, TextColor, BackColor, MouseCursor, TabIndex,
    Text,          // text, caption, heading text of labels, fields, buttons, group boxes
    Selection,     // selection start/length of a text control
    Value,         // check box, radio button, bevel toggle, progress value
    ListIndex,     // the chosen row of a popup/combo box, the selected rows of a list
    Style,         // alignment, bold, read-only, password, limit, multiline, styled runs
    Picture,       // backdrop of a canvas, image of an image well, icon of a bevel button
    Columns,       // list column count, widths, headings, sort column/direction, editability
    Scroll,        // list scroll position
    Maximum,       // progress bar maximum
    Shape,         // colours, border, corner size of rectangles and lines
    Default,       // default/cancel flag of a push button
};

// What changed on a window.
enum class WindowProperty { Title, Bounds, MinimumSize, BackColor, Backdrop, Flags, DefaultButton, MenuBar, MouseCursor };

// A change of the rows of a popup menu, combo box or list box.
struct RowChange {
    enum Kind {
        Inserted,   // count rows inserted at row
        Removed,    // count rows removed at row
        Cleared,    // all rows removed
        CellText,   // the text of (row, column) changed; column -1: every cell of the row
        AllRows,    // rows reordered or rewritten (sort, drag): redraw every row
    };
    Kind kind = AllRows;
    int row = 0;
    int count = 0;
    int column = -1;
};

} // namespace kb::ui
