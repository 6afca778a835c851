#include "platform/ui/ListBox.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace kb::ui {

namespace {
std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}
} // namespace

// ------------------------------------------------------------------ columns

void ListBox::setColumnCount(int n) {
    if (n < 1) n = 1;
    if (n == columnCount_) return;
    columnCount_ = n;
    columns_.resize(static_cast<std::size_t>(n));
    for (auto& r : rows_) r.cells.resize(static_cast<std::size_t>(n));
    if (sortedColumn_ >= n) sortedColumn_ = -1;
    changed(Property::Columns);
    rowsChanged({RowChange::AllRows, 0, listCount()});
}

void ListBox::setColumnWidths(const std::string& w) {
    if (w == columnWidths_) return;
    columnWidths_ = w;
    changed(Property::Columns);
}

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
    if (!columnWidths_.empty()) parts.push_back(trimmed(cur));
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
    int rest = std::max(0, width() - used);
    for (auto& v : out)
        if (v == -1) v = shared ? rest / shared : 0;
    return out;
}

void ListBox::setHasHeading(bool v) {
    if (v == hasHeading_) return;
    hasHeading_ = v;
    changed(Property::Columns);
}

std::string ListBox::heading(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].heading;
}

void ListBox::setHeading(int column, const std::string& text) {
    if (column == -1) {
        std::size_t start = 0;
        for (int c = 0; c < columnCount_; ++c) {
            std::size_t tab = text.find('\t', start);
            columns_[static_cast<std::size_t>(c)].heading =
                start == std::string::npos ? std::string() : text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            start = tab == std::string::npos ? std::string::npos : tab + 1;
        }
        changed(Property::Columns);
        return;
    }
    checkColumn(column);
    if (columns_[static_cast<std::size_t>(column)].heading == text) return;
    columns_[static_cast<std::size_t>(column)].heading = text;
    changed(Property::Columns);
}

ListBox::ColumnType ListBox::columnType(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].type;
}

void ListBox::setColumnType(int column, ColumnType t) {
    checkColumn(column);
    columns_[static_cast<std::size_t>(column)].type = t;
    changed(Property::Columns);
}

Alignment ListBox::columnAlignment(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].align;
}

void ListBox::setColumnAlignment(int column, Alignment a) {
    checkColumn(column);
    columns_[static_cast<std::size_t>(column)].align = a;
    changed(Property::Columns);
}

void ListBox::checkColumn(int column) const {
    if (column < 0 || column >= columnCount_)
        throw std::out_of_range("ListBox " + name() + ": column " + std::to_string(column) + " of " + std::to_string(columnCount_));
}

// ------------------------------------------------------------------ rows

ListBox::Row& ListBox::rowAt(int row) {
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
    rows_.push_back(std::move(r));
    lastIndex_ = listCount() - 1;
    rowsChanged({RowChange::Inserted, lastIndex_, 1});
    return lastIndex_;
}

int ListBox::addRow(const std::vector<std::string>& cells) {
    Row r = makeRow();
    for (std::size_t c = 0; c < cells.size() && c < r.cells.size(); ++c) r.cells[c].text = cells[c];
    rows_.push_back(std::move(r));
    lastIndex_ = listCount() - 1;
    rowsChanged({RowChange::Inserted, lastIndex_, 1});
    return lastIndex_;
}

void ListBox::insertRow(int row, const std::string& firstCell) {
    row = std::clamp(row, 0, listCount());
    if (editRow_ >= row) endEdit(true);
    Row r = makeRow();
    r.cells[0].text = firstCell;
    rows_.insert(rows_.begin() + row, std::move(r));
    lastIndex_ = row;
    rowsChanged({RowChange::Inserted, row, 1});
    if (selCount() > 0) changed(Property::ListIndex);
}

void ListBox::removeRow(int row) {
    rowAt(row);
    Application::EventScope scope;
    if (editRow_ == row) endEdit(false);
    bool wasSelected = rows_[static_cast<std::size_t>(row)].selected;
    rows_.erase(rows_.begin() + row);
    if (editRow_ > row) --editRow_;
    rowsChanged({RowChange::Removed, row, 1});
    if (selCount() > 0 || wasSelected) changed(Property::ListIndex);
    if (wasSelected && live()) onChange();
}

void ListBox::deleteAllRows() {
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(false);
    bool hadSelection = selCount() > 0;
    rows_.clear();
    lastIndex_ = -1;
    scrollPosition_ = 0;
    rowsChanged({RowChange::Cleared, 0, 0});
    if (hadSelection) {
        changed(Property::ListIndex);
        // The selection really changed (a list, unlike a popup, says so).
        if (live()) onChange();
    }
}

std::string ListBox::cell(int row, int column) const {
    checkColumn(column);
    return rowAt(row).cells[static_cast<std::size_t>(column)].text;
}

void ListBox::setCell(int row, int column, const std::string& text) {
    checkColumn(column);
    Cell& c = rowAt(row).cells[static_cast<std::size_t>(column)];
    if (c.text == text) return;
    c.text = text;
    rowsChanged({RowChange::CellText, row, 1, column});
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
    rowsChanged({RowChange::CellText, row, 1, column});
}

const std::string& ListBox::rowTag(int row) const { return rowAt(row).tag; }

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
    rowsChanged({RowChange::CellText, row, 1, column});
}

// ------------------------------------------------------------------ selection

void ListBox::setSelectionType(SelectionType t) {
    if (t == selectionType_) return;
    selectionType_ = t;
    changed(Property::Style);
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
    changed(Property::ListIndex);
    if (raise && live()) onChange();
}

void ListBox::setListIndex(int row) {
    if (row != -1) rowAt(row);
    selectOnly(row, true);
}

bool ListBox::selected(int row) const { return rowAt(row).selected; }

void ListBox::setSelected(int row, bool v) {
    Row& r = rowAt(row);
    if (v && selectionType_ == SelectionType::Single) {
        selectOnly(row, true);
        return;
    }
    if (r.selected == v) return;
    Application::EventScope scope;
    r.selected = v;
    changed(Property::ListIndex);
    if (live()) onChange();
}

// ------------------------------------------------------------------ sorting

void ListBox::setSortedColumn(int column) {
    if (column != -1) checkColumn(column);
    if (column == sortedColumn_) return;
    sortedColumn_ = column;
    changed(Property::Columns);
}

int ListBox::columnSortDirection(int column) const {
    checkColumn(column);
    return columns_[static_cast<std::size_t>(column)].direction;
}

void ListBox::setColumnSortDirection(int column, int direction) {
    checkColumn(column);
    int d = direction < 0 ? SortDescending : (direction > 0 ? SortAscending : SortNone);
    if (columns_[static_cast<std::size_t>(column)].direction == d) return;
    columns_[static_cast<std::size_t>(column)].direction = d;
    changed(Property::Columns);
}

void ListBox::sort() {
    if (sortedColumn_ < 0 || sortedColumn_ >= columnCount_ || rows_.size() < 2) return;
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(true);
    const int col = sortedColumn_;
    const int dir = columns_[static_cast<std::size_t>(col)].direction == SortDescending ? -1 : 1;
    std::vector<int> order(rows_.size());
    std::iota(order.begin(), order.end(), 0);
    // The window's compare sees the rows by their indices before the sort, so
    // it can read any cell or tag; equal rows keep their order either way.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        int result = 0;
        if (!onCompareRows(a, b, col, result))
            result = kb::compareText(rows_[static_cast<std::size_t>(a)].cells[static_cast<std::size_t>(col)].text,
                                     rows_[static_cast<std::size_t>(b)].cells[static_cast<std::size_t>(col)].text);
        return result * dir < 0;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows_.size());
    for (int i : order) sorted.push_back(std::move(rows_[static_cast<std::size_t>(i)]));
    rows_ = std::move(sorted);
    rowsChanged({RowChange::AllRows, 0, listCount()});
    changed(Property::ListIndex);
}

// ------------------------------------------------------------------ scrolling, editing

void ListBox::setScrollPosition(int row) {
    row = std::clamp(row, 0, std::max(0, listCount() - 1));
    if (row == scrollPosition_) return;
    scrollPosition_ = row;
    changed(Property::Scroll);
}

void ListBox::editCell(int row, int column) {
    rowAt(row);
    checkColumn(column);
    Application::EventScope scope;
    if (editRow_ >= 0) endEdit(true);
    if (window().focus() != this) window().setFocus(this);
    editRow_ = row;
    editColumn_ = column;
    editText_ = rows_[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)].text;
    editAllSelected_ = true;
    if (Backend* b = backend()) b->cellEditChanged(*this, row, column);
    if (live()) onCellGotFocus(row, column);
}

void ListBox::endEdit(bool commit) {
    if (editRow_ < 0) return;
    Application::EventScope scope;
    int r = editRow_, c = editColumn_;
    editRow_ = editColumn_ = -1;
    if (commit && r < listCount()) setCell(r, c, editText_);
    editText_.clear();
    if (Backend* b = backend()) b->cellEditChanged(*this, -1, -1);
    if (!live()) return;
    onCellLostFocus(r, c);
    if (commit) onCellAction(r, c);
}

void ListBox::moveRow(int from, int to) {
    Row r = std::move(rows_[static_cast<std::size_t>(from)]);
    rows_.erase(rows_.begin() + from);
    to = std::clamp(to, 0, listCount());
    rows_.insert(rows_.begin() + to, std::move(r));
    rowsChanged({RowChange::AllRows, 0, listCount()});
    changed(Property::ListIndex);
}

int ListBox::rowFromY(int y) const {
    int top = hasHeading_ ? rowHeight() : 0;
    if (y < top) return -1;
    int row = scrollPosition_ + (y - top) / rowHeight();
    return row < listCount() ? row : -1;
}

} // namespace kb::ui
