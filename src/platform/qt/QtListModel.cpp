/*
 * Presents a ListBox through a QTableView by answering the view's cell queries straight from the
 * list, while rows_ and cols_ hold the counts the view was last told. A change notice goes to
 * rowsChanged or columnsChanged, which compares those counts with the list's and either announces
 * the exact change or falls back to reset. Selection, scroll position, widths and sort arrow are
 * then pushed from the list into the view. These pushes run under a Mirror, so mirroring() tells a
 * handler that the movement came from the model. After detach the list is no longer read.
 */
#include "platform/qt/QtListModel.h"

#include "platform/qt/QtText.h"
#include "platform/ui/controls/ListBox.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QRegion>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace kb::ui {

namespace {
Qt::Alignment horizontal(Alignment a) {
    switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}
} // namespace

// Counts the changes of ours being shown (they may nest).
class QtListModel::Mirror {
public:
    // A count rather than a flag, because scopes nest: rowsChanged, reset, applyColumns and
    // fitColumns together bring it to 4, and an inner scope ending must not end the outer one.
    // Copying is deleted since a copy would count down twice.
    explicit Mirror(QtListModel& m) : m_(m) { ++m_.mirroring_; }
    ~Mirror() { --m_.mirroring_; }
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

private:
    QtListModel& m_;
};

// The returned view belongs to parent, and the model to the view. Sorting stays off in the view
// because the list keeps its own row order; the header only shows the arrow.
QTableView* QtListModel::makeView(ListBox& list, QWidget* parent) {
    auto* t = new QTableView(parent);
    t->setSortingEnabled(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Scrolling per item makes the scroll bar's value a row number, which scrollChanged relies on
    // when it hands over the list's scroll position.
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setShowGrid(false);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    // A style's own minimum section height can exceed 18 pixels, so the minimum is lowered for the
    // fixed row height to hold.
    t->verticalHeader()->setMinimumSectionSize(1);
    t->verticalHeader()->setDefaultSectionSize(18);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setFixedHeight(18);
    t->horizontalHeader()->setSectionsClickable(true);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    auto* model = new QtListModel(list, t);
    t->setModel(model);
    // The scroll bar comes and goes with the rows: the columns make room.
    QObject::connect(t->verticalScrollBar(), &QScrollBar::rangeChanged, model, [model] { model->fitColumns(); });
    return t;
}

QtListModel* QtListModel::of(const QWidget* view) {
    auto* t = qobject_cast<const QTableView*>(view);
    return t ? qobject_cast<QtListModel*>(t->model()) : nullptr;
}

// The counts are taken at once, so rows already in the list appear when the view gets the model,
// without an insert notice.
QtListModel::QtListModel(ListBox& list, QTableView* view)
    : QAbstractTableModel(view), list_(&list), view_(view), rows_(list.listCount()), cols_(list.columnCount()) {}

// The pointer is cleared inside the reset bracket, so when the view asks again it finds zero rows
// and no list. The column count stays as it was.
void QtListModel::detach() {
    beginResetModel();
    list_ = nullptr;
    rows_ = 0;
    endResetModel();
}

// ------------------------------------------------------------------ the view's questions

int QtListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int QtListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant QtListModel::data(const QModelIndex& index, int role) const {
    // Bounds are the announced counts, not the list's current ones, as the view's indexes are
    // built from the former.
    if (!list_ || !index.isValid() || index.row() >= rows_ || index.column() >= cols_) return {};
    const int r = index.row(), c = index.column();
    switch (role) {
    case Qt::DisplayRole: {
        const std::string_view t = list_->cellText(r, c);
        // The length is passed along because a string_view need not end in a null character.
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    }
    case Qt::CheckStateRole:
        // An empty answer means no check box is drawn; answering Unchecked would put one in a text
        // column.
        if (list_->columnType(c) != ListBox::ColumnType::CheckBox) return {};
        return static_cast<int>(list_->cellCheck(r, c) ? Qt::Checked : Qt::Unchecked);
    case Qt::FontRole:
        if (!list_->cellBold(r, c)) return {};
        return bold_;
    case Qt::TextAlignmentRole: return static_cast<int>(horizontal(list_->columnAlignment(c)) | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant QtListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Both counts are checked: between a change of the list's columns and its notice, cols_ can
    // still be larger than what the list holds.
    if (!list_ || orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= cols_ ||
        section >= list_->columnCount())
        return {};
    return qtext::toQ(list_->heading(section));
}

Qt::ItemFlags QtListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (list_ && index.isValid() && index.column() < list_->columnCount() &&
        list_->columnType(index.column()) == ListBox::ColumnType::CheckBox)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// ------------------------------------------------------------------ mirroring

void QtListModel::rowsChanged(const RowChange& rc) {
    if (!list_) return;
    Mirror m(*this);
    const int n = list_->listCount();
    bool selectionMoved = true;
    switch (rc.kind) {
    case RowChange::Inserted:
        // A precise insert is announced only if it explains the whole difference. With 10 rows
        // shown, 2 inserted at row 4 and 12 in the list, the view is told rows 4 to 5. If the list
        // already holds 15, further changes are pending and a reset catches up with them all.
        if (rc.count > 0 && rc.row >= 0 && rc.row <= rows_ && rows_ + rc.count == n) {
            beginInsertRows({}, rc.row, rc.row + rc.count - 1);
            rows_ = n;
            endInsertRows();
            // Rows added at the end leave the selection where it was.
            selectionMoved = rc.row < rows_ - rc.count;
        } else if (rows_ != n) {
            reset();
            return;
        } else {
            selectionMoved = false;   // already shown (a reset came first)
        }
        break;
    case RowChange::Removed:
        // The same test for removal: the removed range must lie within the shown rows and account
        // for the full difference. When the counts already agree, nothing is announced but the
        // selection is still shown again.
        if (rc.count > 0 && rc.row >= 0 && rc.row + rc.count <= rows_ && rows_ - rc.count == n) {
            beginRemoveRows({}, rc.row, rc.row + rc.count - 1);
            rows_ = n;
            endRemoveRows();
        } else if (rows_ != n) {
            reset();
            return;
        }
        break;
    case RowChange::Cleared: reset(); return;
    case RowChange::CellText: {
        selectionMoved = false;
        if (rows_ != n) {
            reset();
            return;
        }
        // A count below 1 is taken as one row, and the range is cut at the last shown row. With 10
        // rows, row 8 and count 5, last is min(10, 13) - 1 = 9.
        int last = std::min(rows_, rc.row + std::max(1, rc.count)) - 1;
        if (rc.row < 0 || rc.row > last) break;
        // A negative column stands for the whole row.
        int c0 = rc.column >= 0 ? rc.column : 0;
        int c1 = rc.column >= 0 ? rc.column : cols_ - 1;
        if (c1 >= cols_) break;
        Q_EMIT dataChanged(index(rc.row, c0), index(last, c1));
        break;
    }
    case RowChange::AllRows:
        // The same number of rows in another order or with other text: the
        // view asks again for what it shows; nothing is copied.
        if (rows_ != n || cols_ != list_->columnCount()) {
            reset();
            return;
        }
        if (rows_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1));
        break;
    }
    if (selectionMoved) selectionChanged();
}

// The new counts are read between begin and end, as Qt requires. Columns, selection and scrolling
// follow afterwards, since they need the view to know the new rows and columns.
void QtListModel::reset() {
    if (!list_) return;
    Mirror m(*this);
    beginResetModel();
    rows_ = list_->listCount();
    cols_ = list_->columnCount();
    endResetModel();
    // A reset forgets the widths, the hidden columns and the selection.
    applyColumns();
    selectionChanged();
    scrollChanged();
}

void QtListModel::columnsChanged() {
    if (!list_) return;
    if (cols_ != list_->columnCount() || rows_ != list_->listCount()) {
        reset();
        return;
    }
    applyColumns();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
}

// Reads list_ without a test, so callers check it first, as reset and columnsChanged do.
void QtListModel::applyColumns() {
    Mirror m(*this);
    QHeaderView* h = view_->horizontalHeader();
    h->setVisible(list_->hasHeading());
    fitColumns();
    sortIndicatorChanged();
}

void QtListModel::fitColumns() {
    if (!list_) return;
    Mirror m(*this);
    std::vector<int> widths = list_->columnPixelWidths();
    // Exactly one width per announced column: missing ones become 0 and so hidden, surplus ones
    // are dropped.
    widths.resize(static_cast<std::size_t>(std::max(0, cols_)), 0);
    // The vertical scroll bar takes its room inside the list's width. When
    // the columns do not fit beside it, the widest one gives up what is
    // missing, so every column, the last included, shows whole.
    const QScrollBar* bar = view_->verticalScrollBar();
    const Qt::ScrollBarPolicy policy = view_->verticalScrollBarPolicy();
    // Judged from the range, not from visibility, because rangeChanged can arrive before the bar
    // is actually shown or hidden.
    const bool barShown =
        policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    // maximumViewportSize is the space without any scroll bars, so the bar's width comes off here
    // exactly once.
    const int room = view_->maximumViewportSize().width() - (barShown ? bar->sizeHint().width() : 0);
    int used = 0;
    std::size_t widest = widths.size();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (widths[i] <= 0) continue;
        used += widths[i];
        if (widest == widths.size() || widths[i] > widths[widest]) widest = i;
    }
    // Widths 100, 200 and 50 need 350; with room for 330 the 200 becomes 180. Among equals the
    // first gives way. The floor of 1 matters because a width of 0 would hide the column.
    if (used > room && widest < widths.size()) widths[widest] = std::max(1, widths[widest] - (used - room));
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // A zero-width column is a hidden key column.
        const int c = static_cast<int>(i);
        view_->setColumnHidden(c, widths[i] <= 0);
        if (widths[i] > 0) view_->setColumnWidth(c, widths[i]);
    }
}

void QtListModel::sortIndicatorChanged() {
    if (!list_) return;
    QHeaderView* h = view_->horizontalHeader();
    // Keeps the header's sortIndicatorChanged signal from going out for an arrow the model itself
    // set.
    QSignalBlocker block(h);
    int c = list_->sortedColumn();
    if (c >= 0 && c < cols_) {
        h->setSortIndicatorShown(true);
        h->setSortIndicator(c, list_->columnSortDirection(c) == ListBox::SortDescending ? Qt::DescendingOrder
                                                                                         : Qt::AscendingOrder);
    } else {
        h->setSortIndicatorShown(false);
    }
}

// The bold font is kept ready here, so data need not derive one for each bold cell; it must be
// refreshed whenever the view's font changes.
void QtListModel::fontChanged() {
    bold_ = view_->font();
    bold_.setBold(true);
    view_->horizontalHeader()->setFont(view_->font());
    if (rows_ > 0 && cols_ > 0) Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::FontRole});
}

void QtListModel::selectionChanged() {
    // A view has no selection model until setModel has run.
    if (!list_ || !view_->selectionModel()) return;
    Mirror m(*this);
    QItemSelection sel;
    const int n = std::min(rows_, list_->listCount());
    const int lastColumn = std::max(1, cols_) - 1;
    // One selected row (as in every list of one selection) is known without
    // looking at the others.
    if (list_->selCount() == 1) {
        const int r = list_->listIndex();
        if (r < n) sel.select(index(r, 0), index(r, lastColumn));
    }
    // Starts at n, skipping the loop, unless several rows are selected. Neighbouring rows are
    // joined into one range: rows 2, 3, 4 and 7 give 2 to 4 and 7 to 7.
    for (int r = list_->selCount() > 1 ? 0 : n; r < n;) {
        if (!list_->selected(r)) {
            ++r;
            continue;
        }
        int a = r;
        while (r < n && list_->selected(r)) ++r;
        sel.select(index(a, 0), index(r - 1, lastColumn));
    }
    QItemSelectionModel* model = view_->selectionModel();
    // Copied before the select call replaces it, since the rows losing their highlight need
    // painting too.
    const QItemSelection before = model->selection();
    {
        // With the signals blocked, listeners do not take this for a user's choice, but the view
        // does not hear of it either. That is why the repaint below is done by hand.
        QSignalBlocker block(model);
        model->select(sel, QItemSelectionModel::ClearAndSelect);
    }
    // Only the rows that were or are now selected are painted again.
    QRegion changed;
    const int width = view_->viewport()->width();
    for (const QItemSelection* s : {&before, static_cast<const QItemSelection*>(&sel)}) {
        for (const QItemSelectionRange& range : *s) {
            const int top = view_->rowViewportPosition(range.top());
            const int bottom = view_->rowViewportPosition(range.bottom()) + view_->rowHeight(range.bottom());
            changed += QRect(0, top, width, bottom - top);
        }
    }
    view_->viewport()->update(changed);
}

// Laying out comes before setting the value, because a scroll bar clamps to its current range: in
// a list just filled with 100 rows, the old range of 0 would turn position 40 into 0.
void QtListModel::scrollChanged() {
    if (!list_) return;
    Mirror m(*this);
    // The scroll range follows the rows only once the view laid them out.
    view_->doItemsLayout();
    // The view scrolls with its scroll bar: the bar's signals must reach it.
    view_->verticalScrollBar()->setValue(list_->scrollPosition());
}

} // namespace kb::ui
