// Lists on the Qt backend: QTableWidget rows follow the model; dragging and
// scrolling by the user reach the model, its own changes never come back.

#include "ParityWindow.h"
#include "QtBackendFixture.h"

#include <QScrollBar>
#include <QTableWidget>

namespace kbtest {
namespace {

using namespace kb::ui;

QTableWidget* table(ListBox& l) { return static_cast<QTableWidget*>(QtBackend::Impl::widgetOf(l)); }

TEST_F(QtBackendTest, ARowDraggedToANewPlaceMovesInTheModel) {
    auto& w = app->openNew<ParityWindow>();
    w.list->enableDragReorder = true;
    std::vector<std::string> drags;
    w.list->DragReorderRows = [&](int from, int to) {
        drags.push_back(std::to_string(from) + ">" + std::to_string(to));
        return false;
    };
    QTableWidget* t = table(*w.list);
    QPoint from = t->visualRect(t->model()->index(0, 0)).center();
    QPoint to = t->visualRect(t->model()->index(2, 0)).center();
    QTest::mousePress(t->viewport(), Qt::LeftButton, {}, from);
    QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(drags, (std::vector<std::string>{"0>2"}));
    EXPECT_EQ(w.list->cell(2, 0), "Zeta Press");
    EXPECT_EQ(t->item(2, 0)->text(), QString("Zeta Press"));
    EXPECT_EQ(t->item(0, 0)->text(), QString("alpha Print"));
}

TEST_F(QtBackendTest, ScrollingReachesTheModelButEmptyingTheListDoesNotComeBack) {
    auto& w = app->openNew<ParityWindow>();
    for (int i = 0; i < 100; ++i) w.list->addRow(std::vector<std::string>{"Row " + std::to_string(i), "", ""});
    QTableWidget* t = table(*w.list);
    ASSERT_EQ(t->rowCount(), 103);
    t->verticalScrollBar()->setValue(10);
    EXPECT_EQ(w.list->scrollPosition(), 10);
    w.list->setScrollPosition(20);
    EXPECT_EQ(t->verticalScrollBar()->value(), 20);
    w.list->setListIndex(50);
    w.log.clear();
    w.list->deleteAllRows();
    EXPECT_EQ(t->rowCount(), 0);
    EXPECT_EQ(w.list->scrollPosition(), 0);
    EXPECT_EQ(w.log, (std::vector<std::string>{"list.Change -1"}));
}

TEST_F(QtBackendTest, ACheckBoxColumnAndBoldCellsShowTheModel) {
    auto& w = app->openNew<ParityWindow>();
    w.list->setColumnType(1, ListBox::ColumnType::CheckBox);
    w.list->setColumnWidths("120,20,*");
    w.list->setCellCheck(1, 1, true);
    w.list->setCellBold(0, 0, true);
    QTableWidget* t = table(*w.list);
    EXPECT_FALSE(t->isColumnHidden(1));
    EXPECT_EQ(t->item(1, 1)->checkState(), Qt::Checked);
    EXPECT_EQ(t->item(0, 1)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(t->item(0, 0)->font().bold());
    EXPECT_FALSE(t->item(1, 0)->font().bold());
    // A click on the check cell toggles it in the model.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 1)).center());
    EXPECT_TRUE(w.list->cellCheck(0, 1));
    EXPECT_EQ(t->item(0, 1)->checkState(), Qt::Checked);
}

} // namespace
} // namespace kbtest
