#pragma once
// A list box on Qt: a table view over the list's own rows. The view asks for
// the cells it paints, so a list of any length costs the backend only what
// is on screen; a change of the model is announced to the view as what it is
// (rows inserted or removed, cells changed, everything anew), never by
// copying the rows.
//
// The model's selection and scroll position are shown here too. While a
// change of ours is being shown, the scroll bar's moves are ours, not the
// user's (mirroring()); the view itself is never kept from scrolling with it.

#include <QAbstractTableModel>
#include <QFont>

class QTableView;
class QWidget;

namespace kb::ui {

class ListBox;
struct RowChange;

class QtListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // A view set up as the framework's list boxes look (rows of 18 pixels,
    // no grid, clickable headings) with its model; the model is the view's child.
    static QTableView* makeView(ListBox& list, QWidget* parent);
    // The model of a view made by makeView (null for any other widget).
    static QtListModel* of(const QWidget* view);

    QtListModel(ListBox& list, QTableView* view);

    // The list is going away: the view shows no rows from now on.
    void detach();

    // --- mirroring
    void rowsChanged(const RowChange& rc);
    // Column count, headings, widths (zero: hidden), sort indicator.
    void columnsChanged();
    void sortIndicatorChanged();
    // The widths again, fitted beside the vertical scroll bar when it shows.
    void fitColumns();
    void fontChanged();
    void selectionChanged();
    void scrollChanged();
    bool mirroring() const { return mirroring_ > 0; }

    // --- QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    class Mirror;
    // Everything anew: rows, columns, selection and scroll position.
    void reset();
    void applyColumns();

    ListBox* list_;
    QTableView* view_;
    int rows_ = 0;   // the rows the view knows of
    int cols_ = 1;
    QFont bold_;
    int mirroring_ = 0;
};

} // namespace kb::ui
