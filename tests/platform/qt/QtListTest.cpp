// Lists on the Qt backend: the table view's rows follow the model; dragging and
// scrolling by the user reach the model, its own changes never come back.

#include "ParityWindow.h"
#include "QtBackendFixture.h"
#include "QtInput.h"

#include "platform/ui/controls/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>

namespace kbtest {
namespace {

using namespace kb::ui;

// The cast is unchecked. It holds because the parameter admits only a ListBox, whose widget here
// is a table view.
QTableView* table(ListBox& l) { return static_cast<QTableView*>(QtBackend::Impl::widgetOf(l)); }
// Reads through the view's own model, so it gives what Qt would show and not what the ListBox
// stores.
QString text(QTableView* t, int row, int column) { return t->model()->index(row, column).data().toString(); }
// A cell without any check state gives 0 too, the same number as Qt::Unchecked.
int checkState(QTableView* t, int row, int column) { return t->model()->index(row, column).data(Qt::CheckStateRole).toInt(); }

TEST_F(QtBackendTest, ARowDraggedToANewPlaceMovesInTheModel) {
    auto& w = app->openNew<ParityWindow>();
    w.list->enableDragReorder = true;
    std::vector<std::string> drags;
    // The handler is told the old and the new row. Returning false lets the move go ahead, as the
    // cell checks below show.
    w.list->DragReorderRows = [&](int from, int to) {
        drags.push_back(std::to_string(from) + ">" + std::to_string(to));
        return false;
    };
    QTableView* t = table(*w.list);
    // Both points are taken before the press, while the rows are still in their first order.
    QPoint from = t->visualRect(t->model()->index(0, 0)).center();
    QPoint to = t->visualRect(t->model()->index(2, 0)).center();
    input::press(t->viewport(), from);
    input::release(t->viewport(), to);
    // One drag makes one call, and the target is the row's final index: Zeta Press goes from 0 to
    // 2, leaving alpha Print, Beta Graphics, Zeta Press.
    EXPECT_EQ(drags, (std::vector<std::string>{"0>2"}));
    EXPECT_EQ(w.list->cell(2, 0), "Zeta Press");
    EXPECT_EQ(text(t, 2, 0), QString("Zeta Press"));
    EXPECT_EQ(text(t, 0, 0), QString("alpha Print"));
}

TEST_F(QtBackendTest, ScrollingReachesTheModelButEmptyingTheListDoesNotComeBack) {
    auto& w = app->openNew<ParityWindow>();
    for (int i = 0; i < 100; ++i) w.list->addRow(std::vector<std::string>{"Row " + std::to_string(i), "", ""});
    QTableView* t = table(*w.list);
    // The window's own 3 rows and the 100 added here.
    ASSERT_EQ(t->model()->rowCount(), 103);
    // Lets the view lay out its new rows. A scroll bar limits setValue() to its current range, so
    // 10 could be cut short before that.
    QCoreApplication::processEvents();
    t->verticalScrollBar()->setValue(10);
    // The scroll bar and the model count in the same unit, so 10 on one side is 10 on the other,
    // and 20 comes back the same way below.
    EXPECT_EQ(w.list->scrollPosition(), 10);
    w.list->setScrollPosition(20);
    EXPECT_EQ(t->verticalScrollBar()->value(), 20);
    // A chosen row gives the deletion something to change: the index goes from 50 to -1.
    w.list->setListIndex(50);
    w.log.clear();
    w.list->deleteAllRows();
    EXPECT_EQ(t->model()->rowCount(), 0);
    EXPECT_EQ(w.list->scrollPosition(), 0);
    // The whole log is compared, so a second Change, or another logged event sent back by the view
    // as its rows vanish, would fail here.
    EXPECT_EQ(w.log, (std::vector<std::string>{"list.Change -1"}));
}

TEST_F(QtBackendTest, ACheckBoxColumnAndBoldCellsShowTheModel) {
    auto& w = app->openNew<ParityWindow>();
    w.list->setColumnType(1, ListBox::ColumnType::CheckBox);
    // The column has width 0 from layout(). It needs a real width to be shown and to be clicked.
    w.list->setColumnWidths("120,20,*");
    w.list->setCellCheck(1, 1, true);
    w.list->setCellBold(0, 0, true);
    QTableView* t = table(*w.list);
    EXPECT_FALSE(t->isColumnHidden(1));
    EXPECT_EQ(checkState(t, 1, 1), Qt::Checked);
    // Only row 1 was checked, so row 0 must not have changed with it.
    EXPECT_EQ(checkState(t, 0, 1), Qt::Unchecked);
    EXPECT_TRUE(t->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(t->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
    // A click on the check cell toggles it in the model.
    input::click(t->viewport(), t->visualRect(t->model()->index(0, 1)).center());
    // Row 0 began unchecked, so a single click checks it.
    EXPECT_TRUE(w.list->cellCheck(0, 1));
    EXPECT_EQ(checkState(t, 0, 1), Qt::Checked);
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, AComboBoxTakesTypingAndChoicesThroughTheModel) {
    struct ComboWindow : Window {
        ComboBox* combo = nullptr;
        std::vector<std::string> log;
        void layout() override {
            setBounds({30, 30, 240, 80});
            combo = add<ComboBox>("combo", {10, 10, 200, 24});
            combo->addRow("Gloss");
            combo->addRow("Matte");
            combo->TextChange = [this] { log.push_back("TextChange " + combo->text()); };
            combo->Change = [this] { log.push_back("Change " + std::to_string(combo->listIndex())); };
            // Returning false lets the key through to the text; the log shows that this handler
            // runs before the text changes.
            combo->KeyDown = [this](const std::string& k) {
                log.push_back("KeyDown " + k);
                return false;
            };
        }
    };
    auto& w = app->openNew<ComboWindow>();
    auto* box = static_cast<QComboBox*>(QtBackend::Impl::widgetOf(*w.combo));
    ASSERT_EQ(box->count(), 2);
    // An editable combo box takes its typing in a line edit of its own, so the click goes there
    // and not to the box.
    input::click(box->lineEdit(), QPoint(3, box->lineEdit()->height() / 2));
    ASSERT_TRUE(w.combo->hasFocus());
    input::type(w, "Si");
    EXPECT_EQ(w.combo->text(), "Si");
    // Raises the signal Qt sends when the user picks a row, here row 1, without opening the list.
    Q_EMIT box->activated(1);
    EXPECT_EQ(w.combo->text(), "Matte");
    EXPECT_EQ(box->currentText(), QString("Matte"));
    // For each typed character KeyDown comes before TextChange. A choice from the list reports the
    // new text first and the new index after it.
    EXPECT_EQ(w.log, (std::vector<std::string>{"KeyDown S", "TextChange S", "KeyDown i", "TextChange Si", "TextChange Matte",
                                               "Change 1"}));
    // Text set from code replaces what shows; the chosen row stays.
    w.combo->setText("Silk");
    EXPECT_EQ(box->currentText(), QString("Silk"));
    EXPECT_EQ(w.combo->listIndex(), 1);
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, ArrowKeysMoveTheSelectionAndTheListFollows) {
    auto& w = app->openNew<ParityWindow>();
    for (int i = 0; i < 60; ++i) w.list->addRow(std::vector<std::string>{"Row " + std::to_string(i), "", ""});
    QTableView* t = table(*w.list);
    QCoreApplication::processEvents();
    // The click gives the list the focus and sets the starting row, so 30 presses of Down end at
    // row 30 of 63.
    input::click(t->viewport(), t->visualRect(t->model()->index(0, 0)).center());
    ASSERT_TRUE(w.list->hasFocus());
    for (int i = 0; i < 30; ++i) input::key(w, Qt::Key_Down);
    EXPECT_EQ(w.list->listIndex(), 30);
    // The list is only 120 high, so row 30 is below the first page and the list must have
    // scrolled. The next check asks that model and scroll bar agree on how far.
    EXPECT_GT(w.list->scrollPosition(), 0);
    EXPECT_EQ(t->verticalScrollBar()->value(), w.list->scrollPosition());
    // It is enough that part of the row shows in the viewport.
    EXPECT_TRUE(t->viewport()->rect().intersects(t->visualRect(t->model()->index(30, 0))));
}

} // namespace
} // namespace kbtest

namespace kbtest {

// A combo box's MouseDown rebuilds its list before the list shows, as the
// setup windows do when they store the entry being edited.
TEST_F(QtBackendTest, AComboBoxsMouseDownRunsBeforeItsListOpens) {
    struct RebuildWindow : Window {
        ComboBox* combo = nullptr;
        void layout() override {
            setBounds({30, 30, 240, 80});
            combo = add<ComboBox>("combo", {10, 10, 200, 24});
            combo->addRow("Old");
            // Replaces the single row by two. Returning false afterwards lets the list open.
            combo->MouseDown = [this](int, int) {
                combo->deleteAllRows();
                for (const char* r : {"12 x 18", "13 x 19"}) combo->addRow(r);
                return false;
            };
        }
    };
    auto& w = app->openNew<RebuildWindow>();
    auto* box = static_cast<QComboBox*>(QtBackend::Impl::widgetOf(*w.combo));
    // Opens the list by a direct call. The count is read right after it, so the handler must have
    // run within showPopup().
    box->showPopup();
    // Two rows and not three, since "Old" was deleted.
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), QString("13 x 19"));
    box->hidePopup();
    // Row 1 exists only in the rebuilt list, so the choice also proves that the model and the box
    // hold the same new rows.
    Q_EMIT box->activated(1);
    EXPECT_EQ(w.combo->text(), "13 x 19");
}

} // namespace kbtest
