#pragma once
// The rows of a list box kept by the window in its own form (the records of
// a file, say) instead of as texts: a list box given them with setRows
// asks for a cell's text only when something reads or shows that cell, so
// a list of a hundred thousand rows formats the few dozen on screen.
//
// text() must give exactly the text the window would have given addRow for
// that cell: every reader of the list (cell, the screen, a search, a sort)
// sees it and nothing else. number() is the value Val reads from that text,
// given straight from the record where the window has it; hasNumbers()
// names the columns the window's compare orders by that number, which the
// list then tries first when it sorts by them.

#include <string>
#include <string_view>

namespace kb::ui {

class ListRows {
public:
    virtual ~ListRows() = default;

    virtual int count() const = 0;
    // The text of a cell (a column past the window's cells: empty). The
    // result may lie in `scratch` or in the rows' own storage; it is read
    // before the next call.
    virtual std::string_view text(int row, int column, std::string& scratch) const = 0;
    virtual bool hasNumbers(int column) const {
        (void)column;
        return false;
    }
    // Val of the cell's text; the list asks once per row and keeps it.
    virtual double number(int row, int column) const;
};

} // namespace kb::ui
