/*
 * Stores a list's rows, cells, columns, selection, sort settings and open cell editor, and reports
 * changes to them through changed() and rowsChanged(). During a batch, appended rows wait from
 * pendingFrom_ on; notify and notifyRows report them first, except that a cell change in a waiting
 * row needs no report. Lower-cased texts and numeric values are cached for one column each, index
 * for index with the rows, so code that adds, removes, edits or reorders rows must call the
 * matching keys method. Change and cell-edit handlers run after the state is stored and reported,
 * with an EventScope held and live() tested first.
 */
#include "platform/ui/ListBox.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>

namespace kb::ui {

namespace {
// Strips spaces and tabs only; a text of nothing else becomes empty, which columnPixelWidths
// treats like a star.
std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Makes the keys of one column, one per row, unless they are there already.
template <class Rows, class Key, class Make>
void keepKeys(const Rows& rows, int column, int& keyColumn, std::vector<Key>& keys, Make make) {
    // Column and row count are the whole test for reuse, so an edited text or a new row order goes
    // unnoticed here; keysChanged and keysReordered cover those. One column is kept at a time, and
    // asking for another rebuilds every key.
    if (keyColumn == column && keys.size() == rows.size()) return;
    keys.clear();
    keys.reserve(rows.size());
    for (const auto& r : rows) keys.push_back(make(r.cells[static_cast<std::size_t>(column)].text));
    keyColumn = column;
}
} // namespace

// ------------------------------------------------------------------ columns

void ListBox::setColumnCount(int n) {
    // At least one column must remain, since addRow and insertRow write to cells[0] without a
    // check.
    if (n < 1) n = 1;
    if (n == columnCount_) return;
    columnCount_ = n;
    columns_.resize(static_cast<std::size_t>(n));
    // Every row keeps exactly columnCount_ cells, which lets the other methods index cells after
    // checkColumn alone. Shrinking discards the cells beyond the new count.
    for (auto& r : rows_) r.cells.resize(static_cast<std::size_t>(n));
    // The cached column may no longer exist, and keysAdded would then read past a row's cells.
    dropKeys();
    if (sortedColumn_ >= n) sortedColumn_ = -1;
    notify(Property::Columns);
    notifyRows({RowChange::AllRows, 0, listCount()});
}

void ListBox::setColumnWidths(const std::string& w) {
    if (w == columnWidths_) return;
    columnWidths_ = w;
    notify(Property::Columns);
}

// Turns the width text into one pixel width per column. With width() 200, four columns and
// "50,25%,*", the first two get 50 each; the star and the unlisted fourth column share the
// remaining 100, so 50 each. Entries beyond the column count are ignored.
std::vector<int> ListBox::columnPixelWidths() const {
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : columnWidths_) {
        if (ch == ',') {
            parts.push_back(trimmed(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // The last entry has no comma after it and is added here; a text ending in a comma thus gives
    // one more, empty entry.
    if (!columnWidths_.empty()) parts.push_back(trimmed(cur));
    // -1 marks a column that takes a share of the rest. Given widths are raised to at least 0
    // below, so they can't be mistaken for the mark.
    std::vector<int> out(static_cast<std::size_t>(columnCount_), -1);
    int used = 0;
    for (int c = 0; c < columnCount_; ++c) {
        if (c >= static_cast<int>(parts.size())) continue;
        const std::string& p = parts[static_cast<std::size_t>(c)];
        if (p.empty() || p == "*") continue;
        int v = 0;
        // Val, not atof: a width text reads the same under every locale.
        if (p.back() == '%')
            v = static_cast<int>(Val(p) * width() / 100.0);
        else
            v = static_cast<int>(Val(p));
        out[static_cast<std::size_t>(c)] = std::max(0, v);
        used += std::max(0, v);
    }
    int shared = static_cast<int>(std::count(out.begin(), out.end(), -1));
    // When the given widths exceed the list, the sharing columns get 0 rather than a negative
    // width. The division drops the remainder: 100 pixels among three columns gives 33 each.
    int rest = std::max(0, width() - used);
    for (auto& v : out)
        if (v == -1) v = shared ? rest / shared : 0;
    return out;
}

void ListBox::setHasBorder(bool v) {
    if (v == hasBorder_) return;
    hasBorder_ = v;
    notify(Property::Style);
}

void ListBox::setHasHeading(bool v) {
    if (v == hasHeading_) return;
    hasHeading_ = v;
    notify(Property::Columns);
}

std::string ListBox::heading(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].heading;
}

void ListBox::setHeading(int column, const std::string& text) {
    // Column -1 sets all headings from one tab-separated text. With three columns, "A", tab, "B"
    // gives "A", "B" and an empty heading; parts beyond the last column are dropped.
    if (column == -1) {
        std::size_t start = 0;
        for (int c = 0; c < columnCount_; ++c) {
            std::size_t tab = text.find('\t', start);
            columns_[static_cast<std::size_t>(c)].heading =
                start == std::string::npos ? std::string() : text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            // npos records that the text is used up, so the remaining columns are cleared instead
            // of keeping old headings.
            start = tab == std::string::npos ? std::string::npos : tab + 1;
        }
        notify(Property::Columns);
        return;
    }
    checkColumn(column);
    if (columns_[static_cast<std::size_t>(column)].heading == text) return;
    columns_[static_cast<std::size_t>(column)].heading = text;
    notify(Property::Columns);
}

ListBox::ColumnType ListBox::columnType(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].type;
}

void ListBox::setColumnType(int column, ColumnType t) {
    checkColumn(column);
    columns_[static_cast<std::size_t>(column)].type = t;
    notify(Property::Columns);
}

Alignment ListBox::columnAlignment(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].align;
}

void ListBox::setColumnAlignment(int column, Alignment a) {
    checkColumn(column);
    columns_[static_cast<std::size_t>(column)].align = a;
    notify(Property::Columns);
}

void ListBox::checkColumn(int column) const {
    if (column < 0 || column >= columnCount_)
        throw std::out_of_range("ListBox " + name() + ": column " + std::to_string(column) + " of " + std::to_string(columnCount_));
}

// ------------------------------------------------------------------ rows

ListBox::Row& ListBox::rowAt(int row) {
    // The reference returned points into rows_, so it must not be kept across adding, removing or
    // sorting rows.
    if (row < 0 || row >= listCount())
        throw std::out_of_range("ListBox " + name() + ": row " + std::to_string(row) + " of " + std::to_string(listCount()));
    return rows_[static_cast<std::size_t>(row)];
}

const ListBox::Row& ListBox::rowAt(int row) const { return const_cast<ListBox*>(this)->rowAt(row); }

ListBox::Row ListBox::makeRow() const {
    Row r;
    r.cells.resize(static_cast<std::size_t>(columnCount_));
    return r;
}

int ListBox::addRow(const std::string& firstCell) {
    Row r = makeRow();
    r.cells[0].text = firstCell;
    return appendRow(std::move(r));
}

int ListBox::addRow(std::vector<std::string> cells) {
    Row r = makeRow();
    // Cells beyond the column count are ignored, and columns without a given cell stay empty.
    for (std::size_t c = 0; c < cells.size() && c < r.cells.size(); ++c) r.cells[c].text = std::move(cells[c]);
    return appendRow(std::move(r));
}

// Both addRow forms end here. The key update comes after the push because keysAdded reads the row
// from rows_ and expects the keys to be one short.
int ListBox::appendRow(Row&& r) {
    rows_.push_back(std::move(r));
    lastIndex_ = listCount() - 1;
    keysAdded(lastIndex_);
    if (batchDepth_ > 0) {
        // Shown with the rest of the batch.
        if (pendingFrom_ < 0) pendingFrom_ = lastIndex_;
    } else {
        notifyRows({RowChange::Inserted, lastIndex_, 1});
    }
    return lastIndex_;
}

void ListBox::insertRow(int row, const std::string& firstCell) {
    // An out-of-range place is moved to the nearest end: a negative row inserts at the top, one
    // past the end appends.
    row = std::clamp(row, 0, listCount());
    // An editor at or below the insertion point is committed while its row number still fits;
    // editors above it are unaffected and stay open.
    if (editRow_ >= row) endEdit(true);
    Row r = makeRow();
    r.cells[0].text = firstCell;
    rows_.insert(rows_.begin() + row, std::move(r));
    keysAdded(row);
    lastIndex_ = row;
    notifyRows({RowChange::Inserted, row, 1});
    // Selected rows may have moved down by one, so the index is reported. The same rows are still
    // selected, so onChange is not raised.
    if (selCount() > 0) notify(Property::ListIndex);
}

void ListBox::removeRow(int row) {
    // Called for its range check alone, so a bad row throws before anything changes.
    rowAt(row);
    Application::EventScope scope;
    // The text being edited is dropped with its row. This must precede the erase, because the
    // handlers called by endEdit are given this row number.
    if (editRow_ == row) endEdit(false);
    bool wasSelected = rows_[static_cast<std::size_t>(row)].selected;
    rows_.erase(rows_.begin() + row);
    keysRemoved(row);
    // The editor follows its row: with row 5 being edited, removing row 2 makes it row 4.
    if (editRow_ > row) --editRow_;
    notifyRows({RowChange::Removed, row, 1});
    // The report also goes out when the only selected row was removed, as the index is then -1.
    // onChange is raised only if the removed row itself was selected.
    if (selCount() > 0 || wasSelected) notify(Property::ListIndex);
    if (wasSelected && live()) onChange();
}

void ListBox::deleteAllRows() {
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(false);
    bool hadSelection = selCount() > 0;
    rows_.clear();
    dropKeys();
    pendingFrom_ = -1;   // rows never shown need no removing
    lastIndex_ = -1;
    scrollPosition_ = 0;
    notifyRows({RowChange::Cleared, 0, 0});
    if (hadSelection) {
        notify(Property::ListIndex);
        // The selection really changed (a list, unlike a popup, says so).
        if (live()) onChange();
    }
}

const std::string& ListBox::cell(int row, int column) const {
    checkColumn(column);
    return rowAt(row).cells[static_cast<std::size_t>(column)].text;
}

void ListBox::setCell(int row, int column, const std::string& text) {
    checkColumn(column);
    Cell& c = rowAt(row).cells[static_cast<std::size_t>(column)];
    // An equal text stops here, so writing the same value again costs no report and no key update.
    if (c.text == text) return;
    c.text = text;
    keysChanged(row, column);
    notifyRows({RowChange::CellText, row, 1, column});
}

bool ListBox::cellCheck(int row, int column) const {
    checkColumn(column);
    return rowAt(row).cells[static_cast<std::size_t>(column)].check;
}

void ListBox::setCellCheck(int row, int column, bool v) {
    checkColumn(column);
    Cell& c = rowAt(row).cells[static_cast<std::size_t>(column)];
    if (c.check == v) return;
    c.check = v;
    // A check mark has no change kind of its own here; it is reported as CellText, as is bold. The
    // cached keys depend on text alone and stay valid.
    notifyRows({RowChange::CellText, row, 1, column});
}

const std::string& ListBox::rowTag(int row) const { return rowAt(row).tag; }

// Tags are stored without any report to the backend, and no cached key depends on them.
void ListBox::setRowTag(int row, const std::string& tag) { rowAt(row).tag = tag; }

std::string ListBox::cellTag(int row, int column) const {
    checkColumn(column);
    return rowAt(row).cells[static_cast<std::size_t>(column)].tag;
}

void ListBox::setCellTag(int row, int column, const std::string& tag) {
    checkColumn(column);
    rowAt(row).cells[static_cast<std::size_t>(column)].tag = tag;
}

bool ListBox::cellBold(int row, int column) const {
    checkColumn(column);
    return rowAt(row).cells[static_cast<std::size_t>(column)].bold;
}

void ListBox::setCellBold(int row, int column, bool v) {
    checkColumn(column);
    Cell& c = rowAt(row).cells[static_cast<std::size_t>(column)];
    if (c.bold == v) return;
    c.bold = v;
    notifyRows({RowChange::CellText, row, 1, column});
}

double ListBox::cellValue(int row, int column) const {
    checkColumn(column);
    // This range check is needed because the value is read from values_, not through rowAt.
    rowAt(row);
    keepKeys(rows_, column, valueColumn_, values_, [](const std::string& t) { return Val(t); });
    return values_[static_cast<std::size_t>(row)];
}

int ListBox::findRowStartingWith(int column, std::string_view text, int from) const {
    checkColumn(column);
    // Case mapping keeps every character's length in bytes, so a lower-cased
    // prefix of the cell's bytes is the lower-cased cell cut to as many
    // characters as the text has.
    const std::string key = Lowercase(text);
    // A negative start means row 0, and a start past the end finds nothing. An empty text matches
    // the first row looked at.
    for (int r = std::max(0, from); r < listCount(); ++r) {
        const std::string& f = foldedCell(r, column);
        if (f.size() >= key.size() && f.compare(0, key.size(), key) == 0) return r;
    }
    return -1;
}

const std::string& ListBox::foldedCell(int row, int column) const {
    keepKeys(rows_, column, foldedColumn_, folded_, [](const std::string& t) { return Lowercase(t); });
    return folded_[static_cast<std::size_t>(row)];
}

void ListBox::keysAdded(int row) {
    const Row& r = rows_[static_cast<std::size_t>(row)];
    // The row is already in rows_, so a complete cache is exactly one key short. Inserting the
    // single key spares rebuilding the column for each added row.
    if (foldedColumn_ >= 0 && folded_.size() + 1 == rows_.size())
        folded_.insert(folded_.begin() + row, Lowercase(r.cells[static_cast<std::size_t>(foldedColumn_)].text));
    if (valueColumn_ >= 0 && values_.size() + 1 == rows_.size())
        values_.insert(values_.begin() + row, Val(r.cells[static_cast<std::size_t>(valueColumn_)].text));
}

void ListBox::keysRemoved(int row) {
    // The row is already gone from rows_, so a complete cache holds one key too many.
    if (foldedColumn_ >= 0 && folded_.size() == rows_.size() + 1) folded_.erase(folded_.begin() + row);
    if (valueColumn_ >= 0 && values_.size() == rows_.size() + 1) values_.erase(values_.begin() + row);
}

void ListBox::keysChanged(int row, int column) {
    const std::string& text = rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
    // Only the edited row's key is made again. An unused cache has column -1, which never equals a
    // checked column.
    if (column == foldedColumn_ && row < static_cast<int>(folded_.size())) folded_[static_cast<std::size_t>(row)] = Lowercase(text);
    if (column == valueColumn_ && row < static_cast<int>(values_.size())) values_[static_cast<std::size_t>(row)] = Val(text);
}

void ListBox::keysReordered(const std::vector<int>& order) {
    // order[i] is the old place of the row now at i.
    if (foldedColumn_ >= 0 && folded_.size() == order.size()) {
        std::vector<std::string> keys;
        keys.reserve(order.size());
        for (int i : order) keys.push_back(std::move(folded_[static_cast<std::size_t>(i)]));
        folded_ = std::move(keys);
    } else {
        foldedColumn_ = -1;
        folded_.clear();
    }
    if (valueColumn_ >= 0 && values_.size() == order.size()) {
        std::vector<double> keys;
        keys.reserve(order.size());
        for (int i : order) keys.push_back(values_[static_cast<std::size_t>(i)]);
        values_ = std::move(keys);
    } else {
        valueColumn_ = -1;
        values_.clear();
    }
}

// Column -1 makes the next keepKeys call rebuild. The method is const because the caches are only
// derived from the rows.
void ListBox::dropKeys() const {
    foldedColumn_ = valueColumn_ = -1;
    folded_.clear();
    values_.clear();
}

// ------------------------------------------------------------------ notifications

void ListBox::notify(Property p) {
    // A property such as the list index can refer to rows that are still waiting, so those rows
    // are reported first.
    flushRows();
    changed(p);
}

void ListBox::notifyRows(const RowChange& rc) {
    if (pendingFrom_ >= 0) {
        // A cell of a row not yet shown is shown with its row.
        if (rc.kind == RowChange::CellText && rc.row >= pendingFrom_) return;
        flushRows();
    }
    rowsChanged(rc);
}

void ListBox::flushRows() {
    if (pendingFrom_ < 0) return;
    // The mark is cleared before the report, so a nested call finds nothing waiting. With
    // pendingFrom_ 10 and 13 rows, one Inserted report covers three rows from row 10.
    int from = pendingFrom_;
    pendingFrom_ = -1;
    if (from < listCount()) rowsChanged({RowChange::Inserted, from, listCount() - from});
}

// ------------------------------------------------------------------ selection

void ListBox::setSelectionType(SelectionType t) {
    if (t == selectionType_) return;
    selectionType_ = t;
    notify(Property::Style);
    // Going to single selection keeps the topmost selected row, since listIndex returns the first,
    // and raises onChange because the others lose their selection.
    if (t == SelectionType::Single && selCount() > 1) selectOnly(listIndex(), true);
}

int ListBox::listIndex() const {
    for (int i = 0; i < listCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)].selected) return i;
    return -1;
}

int ListBox::selCount() const {
    int n = 0;
    for (const auto& r : rows_) n += r.selected ? 1 : 0;
    return n;
}

// Selects one row and clears the rest; -1 matches no row and so clears all. However many rows
// change, there is one report and at most one onChange, and none if the selection was already so.
void ListBox::selectOnly(int row, bool raise) {
    bool changedAny = false;
    for (int i = 0; i < listCount(); ++i) {
        bool want = i == row;
        if (rows_[static_cast<std::size_t>(i)].selected != want) {
            rows_[static_cast<std::size_t>(i)].selected = want;
            changedAny = true;
        }
    }
    if (!changedAny) return;
    Application::EventScope scope;
    notify(Property::ListIndex);
    if (raise && live()) onChange();
}

void ListBox::setListIndex(int row) {
    // -1 is allowed and means no selection; any other row outside the list throws.
    if (row != -1) rowAt(row);
    selectOnly(row, true);
}

bool ListBox::selected(int row) const { return rowAt(row).selected; }

void ListBox::setSelected(int row, bool v) {
    Row& r = rowAt(row);
    // Selecting in single mode must clear the other rows. Deselecting takes the ordinary path
    // below in both modes.
    if (v && selectionType_ == SelectionType::Single) {
        selectOnly(row, true);
        return;
    }
    if (r.selected == v) return;
    Application::EventScope scope;
    r.selected = v;
    notify(Property::ListIndex);
    if (live()) onChange();
}

// ------------------------------------------------------------------ sorting

void ListBox::setSortedColumn(int column) {
    if (column != -1) checkColumn(column);
    if (column == sortedColumn_) return;
    // Only the setting is recorded; the rows move when sort() is called.
    sortedColumn_ = column;
    notify(Property::Columns);
}

int ListBox::columnSortDirection(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].direction;
}

void ListBox::setColumnSortDirection(int column, int direction) {
    checkColumn(column);
    // Any number is accepted and only its sign counts: -5 is stored as SortDescending and 7 as
    // SortAscending.
    int d = direction < 0 ? SortDescending : (direction > 0 ? SortAscending : SortNone);
    if (columns_[static_cast<std::size_t>(column)].direction == d) return;
    columns_[static_cast<std::size_t>(column)].direction = d;
    notify(Property::Columns);
}

// Sorts a list of row indices first and moves the rows afterwards, so rows_ stays in its old order
// while pairs are compared. Without a sorted column, or with fewer than two rows, nothing happens.
void ListBox::sort() {
    if (sortedColumn_ < 0 || sortedColumn_ >= columnCount_ || rows_.size() < 2) return;
    Application::EventScope scope;
    // The editor is committed before the keys are made, so its text takes part in the sort and no
    // editor is left pointing at a row that moves.
    if (editRow_ >= 0) endEdit(true);
    const int col = sortedColumn_;
    // Only SortDescending reverses the order; a column with SortNone sorts ascending.
    const int dir = columns_[static_cast<std::size_t>(col)].direction == SortDescending ? -1 : 1;
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The window's compare sees the rows by their indices before the sort, so
    // it can read any cell or tag; equal rows keep their order either way.
    // Text compares use each row's lower-cased cell, made once per row
    // (only if the window's compare leaves a pair to the list). Its first
    // eight bytes, as one number, decide most pairs without reading the
    // texts themselves, which lie all over memory in a long list.
    std::vector<std::uint64_t> heads;
    auto headsOf = [&] {
        heads.resize(rows_.size());
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const std::string& k = foldedCell(static_cast<int>(r), col);
            std::uint64_t h = 0;
            // The first byte becomes the highest, so comparing numbers compares bytes from the
            // left. "ab" gives 61 62 in hex and then six zero bytes, "abc" gives 61 62 63 and
            // five, so "ab" comes first. Texts with the same eight bytes are compared in full
            // below.
            for (std::size_t i = 0; i < 8; ++i) h = h << 8 | (i < k.size() ? static_cast<unsigned char>(k[i]) : 0u);
            heads[r] = h;
        }
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        int result = 0;
        if (!onCompareRows(a, b, col, result)) {
            // There are at least two rows, so heads is empty only until the first pair needs it.
            if (heads.empty()) headsOf();
            std::uint64_t x = heads[static_cast<std::size_t>(a)], y = heads[static_cast<std::size_t>(b)];
            result = x != y ? (x < y ? -1 : 1) : kb::compareExact(foldedCell(a, col), foldedCell(b, col));
        }
        // Strictly less than zero makes equal rows compare false in both directions, as
        // stable_sort requires. Multiplying by dir swaps the order for descending without
        // reversing equal rows.
        return result * dir < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int i : order) sorted.push_back(std::move(rows_[static_cast<std::size_t>(i)]));
    rows_ = std::move(sorted);
    // order must still hold the old places here; the keys are rearranged by the same list as the
    // rows.
    keysReordered(order);
    notifyRows({RowChange::AllRows, 0, listCount()});
    // The selected flag travels with each row, so the index may differ though the same rows are
    // selected; onChange is not raised.
    notify(Property::ListIndex);
}

// ------------------------------------------------------------------ scrolling, editing

void ListBox::setScrollPosition(int row) {
    // An empty list has position 0, since the upper limit is never below 0.
    row = std::clamp(row, 0, std::max(0, listCount() - 1));
    if (row == scrollPosition_) return;
    scrollPosition_ = row;
    notify(Property::Scroll);
}

void ListBox::editCell(int row, int column) {
    rowAt(row);
    checkColumn(column);
    Application::EventScope scope;
    // Only one cell is edited at a time; an editor already open is committed, with its handlers,
    // before the new one starts.
    if (editRow_ >= 0) endEdit(true);
    if (window().focus() != this) window().setFocus(this);
    editRow_ = row;
    editColumn_ = column;
    // Editing works on a copy. The cell keeps its old text until endEdit commits, which is how a
    // cancelled edit leaves it unchanged.
    editText_ = rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
    editAllSelected_ = true;
    if (Backend* b = backend()) b->cellEditChanged(*this, row, column);
    if (live()) onCellGotFocus(row, column);
}

void ListBox::endEdit(bool commit) {
    if (editRow_ < 0) return;
    Application::EventScope scope;
    int r = editRow_, c = editColumn_;
    // The editor is marked closed before any report or handler, so a nested endEdit returns at
    // once and cannot commit twice.
    editRow_ = editColumn_ = -1;
    if (commit && r < listCount()) setCell(r, c, editText_);
    editText_.clear();
    if (Backend* b = backend()) b->cellEditChanged(*this, -1, -1);
    if (!live()) return;
    onCellLostFocus(r, c);
    // onCellAction follows onCellLostFocus and is raised for a commit even when the text did not
    // change; a cancelled edit raises only onCellLostFocus.
    if (commit) onCellAction(r, c);
}

// from must be an existing row; only to is clamped.
void ListBox::moveRow(int from, int to) {
    Row r = std::move(rows_[static_cast<std::size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    // The target counts places after the row was taken out: in A B C D, moving 0 to 2 gives B C A
    // D.
    to = std::clamp(to, 0, listCount());
    rows_.insert(rows_.begin() + to, std::move(r));
    dropKeys();
    notifyRows({RowChange::AllRows, 0, listCount()});
    notify(Property::ListIndex);
}

int ListBox::rowFromY(int y) const {
    // A heading takes up one row height above the rows. With row height 20, a heading and scroll
    // position 3, y 50 gives 3 + 30 / 20, so row 4.
    int top = hasHeading_ ? rowHeight() : 0;
    if (y < top) return -1;
    int row = scrollPosition_ + (y - top) / rowHeight();
    // The space below the last row belongs to no row and gives -1, like the heading.
    return row < listCount() ? row : -1;
}

} // namespace kb::ui
