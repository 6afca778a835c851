#pragma once
// A list box: rows of cells under optional headings. Column widths are given
// as the framework writes them ("0,86,70,*" — pixels, percentages or "*");
// a zero-width column is a hidden key column that the window still reads.
// Rows and cells carry text tags. Selection is single or multiple;
// ListIndex is the first selected row (-1: none). Change is raised whenever
// the set of selected rows changes, from code too: removing a selected row
// or deleting all rows while one is selected raises it (unlike a popup,
// whose delete-all is quiet); sorting and inserting move the selection with
// its rows and raise nothing.
//
// Sorting: SortedColumn and the direction say how Sort() orders the rows;
// setting them does not sort. Sort() asks CompareRows first (return True
// with the result set to decide) and otherwise compares the cells' text case
// insensitively; equal rows keep their order. A heading click raises
// HeaderPressed (True: nothing more), then makes that column the sorted one
// (a second click on it flips the direction), then SortColumn (True: the
// window sorts itself, or not at all) before sorting.
//
// In-place editing: an editable column's cell is edited after a click on an
// already selected row, or from code with editCell. CellGotFocus on entry,
// CellTextChange while typing, CellLostFocus and CellAction when the edit ends.
// Rows may be dragged to a new place when enableDragReorder is set.
//
// Rows kept by the window: setRows gives the list a ListRows, whose cells
// are formatted only when something reads or shows them (the screen asks
// for the rows it shows). Such rows behave in every way as rows added with
// their texts: cell reads the same, and selection, tags, editing, sorting
// and searching work alike; a row whose cell is set keeps its own texts from
// then on.
//
// Size: every operation costs time in proportion to the rows it touches, so
// lists of any length stay quick. A row keeps its texts packed in one block
// (tags, check marks and bold cells apart, only where set), so a long list
// takes little memory; a row of a ListRows takes eight bytes until it is
// shown. Rows added inside a Batch reach the backend as one insertion;
// cellValue keeps each cell's number once read (a row of a ListRows gives
// its own, without a text). A sort first puts the rows in the
// order of kept keys (the numbers of a column the ListRows names, else the
// lower-cased texts), then asks CompareRows only of neighbouring rows
// whether that is the order: when it is, a sort costs one question a row;
// when it is not, the rows are sorted again asking CompareRows of every
// pair, so the result is always the one the compare and the text order
// give. The sorted column's first letters are kept beside the rows once
// searched or sorted by, so a search by it reads no row; the selection is
// counted as it changes, so selecting a row touches only the rows whose
// state changes.

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/ListRows.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

namespace kb::ui {

class ListBox : public Control {
public:
    enum class SelectionType { Single, Multiple };
    enum class ColumnType { Default, Editable, CheckBox };
    static constexpr int SortAscending = 1, SortDescending = -1, SortNone = 0;

    ListBox() : Control(ControlKind::ListBox) {}
    bool takesFocus() const override { return true; }

    // --- columns
    int columnCount() const { return columnCount_; }
    void setColumnCount(int n);
    const std::string& columnWidths() const { return columnWidths_; }
    void setColumnWidths(const std::string& w);
    // The pixel width of each column as the widths string lays them out in
    // the list's width (a missing entry shares the rest equally).
    std::vector<int> columnPixelWidths() const;
    bool hasHeading() const { return hasHeading_; }
    void setHasHeading(bool v);
    // The frame around the list; without one the rows reach its edges.
    bool hasBorder() const { return hasBorder_; }
    void setHasBorder(bool v);
    // Heading text of a column; column -1 with setHeading sets them all from a
    // tab-separated text, as the framework's InitialValue does.
    std::string heading(int column) const;
    void setHeading(int column, const std::string& text);
    ColumnType columnType(int column) const;
    void setColumnType(int column, ColumnType t);
    Alignment columnAlignment(int column) const;
    void setColumnAlignment(int column, Alignment a);

    // --- rows
    int listCount() const { return static_cast<int>(rows_.size()); }
    // Adds a row with its first cell (other cells empty); returns the row.
    int addRow(const std::string& firstCell = "");
    // Adds a row from all its cells.
    int addRow(std::span<const std::string> cells);
    int addRow(const std::vector<std::string>& cells) { return addRow(std::span<const std::string>(cells)); }
    int addRow(std::initializer_list<std::string> cells) {
        return addRow(std::span<const std::string>(cells.begin(), cells.size()));
    }
    void insertRow(int row, const std::string& firstCell = "");
    void removeRow(int row);
    void deleteAllRows();
    int lastIndex() const { return lastIndex_; }   // the row added or inserted last
    // Replaces every row, as deleteAllRows and one addRow a row would, with
    // the rows the window keeps (null: none). The list owns them from now on.
    void setRows(std::unique_ptr<ListRows> rows);

    // Rows added while a Batch lives are shown by the backend in one step
    // when the outermost Batch ends, or earlier, before any other change of
    // the list is shown. Nothing else changes: events are raised as ever.
    class Batch {
    public:
        explicit Batch(ListBox& l) : l_(l) { ++l_.batchDepth_; }
        ~Batch() {
            if (--l_.batchDepth_ == 0) l_.flushRows();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        ListBox& l_;
    };

    // Cells; row or column out of range throws std::out_of_range.
    std::string cell(int row, int column) const;
    // The cell's text without a copy, good until the row changes.
    std::string_view cellText(int row, int column) const;
    void setCell(int row, int column, const std::string& text);
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool v);
    const std::string& rowTag(int row) const;
    void setRowTag(int row, const std::string& tag);
    std::string cellTag(int row, int column) const;
    void setCellTag(int row, int column, const std::string& tag);
    bool cellBold(int row, int column) const;
    void setCellBold(int row, int column, bool v);
    // The number the cell's text begins with (0 when none), as Val reads it;
    // read once per cell and kept (a row of a ListRows gives its own), so a
    // compare by a number column stays cheap.
    double cellValue(int row, int column) const;
    // The first row from `from` on whose cell in column begins with text,
    // letter case ignored (an empty text matches the first row); -1 when none.
    int findRowStartingWith(int column, std::string_view text, int from = 0) const;

    // --- selection
    SelectionType selectionType() const { return selectionType_; }
    void setSelectionType(SelectionType t);
    int listIndex() const;
    // Selects only that row (-1 clears); Change when the selection changes.
    void setListIndex(int row);
    bool selected(int row) const;
    void setSelected(int row, bool v);
    int selCount() const;

    // --- sorting
    int sortedColumn() const { return sortedColumn_; }
    void setSortedColumn(int column);
    int columnSortDirection(int column) const;
    void setColumnSortDirection(int column, int direction);
    void sort();

    // --- scrolling and editing
    int scrollPosition() const { return scrollPosition_; }
    void setScrollPosition(int row);
    bool enableDragReorder = false;
    // Starts editing the cell from code (CellGotFocus).
    void editCell(int row, int column);
    // The cell being edited, or (-1, -1).
    int editRow() const { return editRow_; }
    int editColumn() const { return editColumn_; }
    // The text of the cell editor while an edit is open.
    const std::string& editText() const { return editText_; }

    // --- events
    std::function<void()> Change;                                       // selection changed
    std::function<void()> DoubleClick;
    std::function<bool(int row, int column, int x, int y)> CellClick;  // x, y within the cell; True: handled, no selection
    std::function<bool(int column)> HeaderPressed;                      // True: no sorting
    std::function<bool(int column)> SortColumn;                         // True: no sorting
    std::function<bool(int row1, int row2, int column, int& result)> CompareRows;
    std::function<void(int row, int column)> CellGotFocus;
    std::function<void(int row, int column)> CellLostFocus;
    std::function<void(int row, int column)> CellTextChange;
    std::function<void(int row, int column)> CellAction;             // edited value committed
    std::function<bool(int row, int column, const std::string& key)> CellKeyDown;
    std::function<bool(int fromRow, int toRow)> DragReorderRows;        // True: refused

    virtual void onChange() { if (Change) Change(); }
    virtual void onDoubleClick() { if (DoubleClick) DoubleClick(); }
    virtual bool onCellClick(int r, int c, int x, int y) { return CellClick ? CellClick(r, c, x, y) : false; }
    virtual bool onHeaderPressed(int c) { return HeaderPressed ? HeaderPressed(c) : false; }
    virtual bool onSortColumn(int c) { return SortColumn ? SortColumn(c) : false; }
    virtual bool onCompareRows(int r1, int r2, int c, int& result) { return CompareRows ? CompareRows(r1, r2, c, result) : false; }
    virtual void onCellGotFocus(int r, int c) { if (CellGotFocus) CellGotFocus(r, c); }
    virtual void onCellLostFocus(int r, int c) { if (CellLostFocus) CellLostFocus(r, c); }
    virtual void onCellTextChange(int r, int c) { if (CellTextChange) CellTextChange(r, c); }
    virtual void onCellAction(int r, int c) { if (CellAction) CellAction(r, c); }
    virtual bool onCellKeyDown(int r, int c, const std::string& k) { return CellKeyDown ? CellKeyDown(r, c, k) : false; }
    virtual bool onDragReorderRows(int from, int to) { return DragReorderRows ? DragReorderRows(from, to) : false; }

    // The row at a y position within the list (-1 below the last row); rows
    // are rowHeight pixels under a heading of the same height.
    int rowFromY(int y) const;
    int rowHeight() const { return 18; }

private:
    friend class UserInput;
    friend class Window;
    // What few cells carry beside their text.
    struct CellExtra {
        std::string tag;
        bool check = false, bold = false;
    };
    struct RowExtra {
        std::string tag;
        std::vector<CellExtra> cells;
    };
    // What a row carries beside its place, kept apart so that a row of the
    // ListRows that is only listed costs eight bytes.
    struct RowData {
        std::unique_ptr<char[]> text;     // the cells' texts packed; null: every cell empty
        std::unique_ptr<RowExtra> extra;  // null: no tags, checks or bold cells
        bool formatted = false;           // a row of the ListRows whose texts are in text
    };
    static constexpr std::uint32_t kOwnTexts = 0xFFFFFFFF, kSelected = 0x80000000;
    struct Row {
        std::uint32_t source = kOwnTexts;   // the row of source_ it shows, or kOwnTexts
        mutable std::uint32_t data = 0;     // kSelected, and 1 + the slot of its RowData (0: none)
        bool selected() const { return (data & kSelected) != 0; }
        std::uint32_t slot() const { return data & ~kSelected; }
    };
    struct Column {
        std::string heading;
        ColumnType type = ColumnType::Default;
        Alignment align = Alignment::Default;
        int direction = SortAscending;
    };
    Row& rowAt(int row);
    const Row& rowAt(int row) const;
    const RowData* dataOf(const Row& r) const { return r.slot() ? &data_[r.slot() - 1] : nullptr; }
    // The row's RowData, made when it has none.
    RowData& dataFor(const Row& r) const;
    void dropData(Row& r);
    const char* packedOf(const Row& r) const {
        const RowData* d = dataOf(r);
        return d ? d->text.get() : nullptr;
    }
    // A cell's text: the row's own, or the ListRows' (in scratch, maybe).
    std::string_view textOf(const Row& r, int column, std::string& scratch) const;
    std::string_view textOf(int row, int column, std::string& scratch) const {
        return textOf(rows_[static_cast<std::size_t>(row)], column, scratch);
    }
    double valueOf(int row, int column) const;
    // A row of the ListRows formats its cells into its texts once.
    void keepTexts(const Row& r) const;
    // The row takes its texts as its own: later changes are its alone.
    void ownTexts(Row& r);
    void checkColumn(int column) const;
    CellExtra* cellExtra(int row, int column);
    const CellExtra* cellExtra(int row, int column) const;
    RowExtra& rowExtra(int row);
    int appendRow(std::unique_ptr<char[]> text);
    // Ends an open cell edit; commit keeps the edited text (CellLostFocus, CellAction).
    void endEdit(bool commit);
    void moveRow(int from, int to);
    void selectOnly(int row, bool raise);
    // Sets one row's selected state and keeps the count and the first
    // selected row in step.
    void markSelected(int row, bool v);
    // The backend is told of a change; rows added in a batch and not yet
    // shown are announced first, so it always sees the rows in order.
    void notify(Property p);
    void notifyRows(const RowChange& rc);
    void flushRows();
    // Keys of one column, one per row in row order, kept in step with the
    // rows: the first eight bytes of the sorted column's lower-cased texts
    // (made when the sorted column is set), and the numbers of one (often
    // another) column, made on first use. A search or a compare then reads
    // neighbouring entries of one array instead of the rows' cells.
    void keysAdded(int row);
    void keysRemoved(int row);
    void keysChanged(int row, int column);
    void keysReordered(const std::vector<int>& order);
    void dropKeys() const;
    void makeHeads() const;
    // The heads of the column, made when first needed.
    void keepHeads(int column) const;
    // The order of the rows (old places) that the sort gives.
    std::vector<int> sortedOrder(int column, int direction);
    int columnCount_ = 1;
    std::string columnWidths_;
    bool hasHeading_ = false;
    bool hasBorder_ = true;
    std::vector<Column> columns_ = std::vector<Column>(1);
    std::vector<Row> rows_;
    mutable std::vector<RowData> data_;
    mutable std::vector<std::uint32_t> freeData_;   // slots of data_ no row uses
    int lastIndex_ = -1;
    SelectionType selectionType_ = SelectionType::Single;
    int sortedColumn_ = -1;
    int scrollPosition_ = 0;
    int editRow_ = -1, editColumn_ = -1;
    std::string editText_;
    bool editAllSelected_ = false;   // the editor opens with its whole text selected
    int batchDepth_ = 0;
    int pendingFrom_ = -1;   // rows from here on were added in a batch and not yet announced
    int selCount_ = 0;
    mutable int firstSelected_ = -1;   // the first selected row, when known
    mutable bool firstSelectedKnown_ = true;
    mutable int headColumn_ = -1;
    mutable std::vector<std::uint64_t> heads_;
    mutable int valueColumn_ = -1;
    mutable std::vector<double> values_;
    std::unique_ptr<ListRows> source_;
    int sourceColumns_ = 0;   // the columns whose texts come from source_; later ones are empty
};

} // namespace kb::ui
