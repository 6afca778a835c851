// Long lists on the Qt backend, driven through the top-level window as the
// window system delivers input: the table view shows the model's rows
// without copying them, a batch of rows reaches it as one insertion, a row
// found by typing is scrolled to the top of the view, and clicks on rows and
// headings keep the list's event rules.

#include "QtBackendFixture.h"
#include "QtInput.h"

#include "platform/qt/QtListModel.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/ListRows.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QWindow>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kbtest {
namespace {

using namespace kb::ui;

// A hundred thousand rows kept by the window, noting each row asked for.
class CountedRows : public ListRows {
public:
    explicit CountedRows(std::set<int>& asked) : asked_(asked) {}
    int count() const override { return 100000; }
    std::string_view text(int row, int column, std::string& scratch) const override {
        asked_.insert(row);
        return scratch = (column == 0 ? "Job " : "") + std::to_string(row);
    }

private:
    std::set<int>& asked_;
};

// A search field over a long list, as the customer finder has: typing
// selects the first row that begins with the text and scrolls it to the top.
class SearchWindow : public Window {
public:
    std::vector<std::string> log;
    TextField* search = nullptr;
    ListBox* list = nullptr;

    void layout() override {
        setTitle("Search");
        setBounds({40, 40, 400, 300});
        search = add<TextField>("search", {10, 10, 200, 22});
        list = add<ListBox>("list", {10, 40, 380, 250});
        list->setColumnCount(3);
        list->setColumnWidths("200,60,*");
        list->setHasHeading(true);
        list->setHeading(-1, "Company\tAcct.#\tCity");
        {
            ListBox::Batch batch(*list);
            for (int i = 0; i < 2000; ++i)
                list->addRow({"Company " + std::to_string(10000 + i), std::to_string((i * 7919) % 2000 + 1),
                              i % 2 ? "Laval" : "Albany"});
        }
        search->TextChange = [this] {
            int row = list->findRowStartingWith(0, search->text());
            if (row < 0) return;
            list->setListIndex(row);
            list->setScrollPosition(row);
        };
        list->Change = [this] { log.push_back("Change " + std::to_string(list->listIndex())); };
        list->DoubleClick = [this] { log.push_back("DoubleClick " + std::to_string(list->listIndex())); };
        list->SortColumn = [this](int c) {
            log.push_back("SortColumn " + std::to_string(c));
            return false;
        };
        list->CompareRows = [this](int a, int b, int c, int& result) {
            if (c != 1) return false;
            double x = list->cellValue(a, 1), y = list->cellValue(b, 1);
            result = x < y ? -1 : (x > y ? 1 : 0);
            return true;
        };
    }
};

class QtListViewTest : public QtBackendTest {
protected:
    SearchWindow& w = app->openNew<SearchWindow>();
    QTableView* view() { return static_cast<QTableView*>(widget(*w.list)); }
    // Input goes to the top-level window, as the window system delivers it.
    QWindow* topWindow() { return frame(w)->window()->windowHandle(); }
    QPoint cellPoint(int row, int column) {
        return input::inWindow(view()->viewport(), view()->visualRect(view()->model()->index(row, column)).center());
    }
    void typeInSearch(const char* text) {
        w.search->setFocus();
        input::type(frame(w), text);
    }
    int topRow() { return view()->rowAt(0); }
};

TEST_F(QtListViewTest, TheViewReadsTheModelsRowsAndABatchArrivesAsOneInsertion) {
    QAbstractItemModel* m = view()->model();
    ASSERT_NE(QtListModel::of(view()), nullptr);
    EXPECT_EQ(m->rowCount(), 2000);
    EXPECT_EQ(m->index(1999, 0).data().toString(), QString("Company 11999"));
    EXPECT_TRUE(view()->isColumnHidden(1) == false);

    QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(m, &QAbstractItemModel::modelReset);
    {
        ListBox::Batch batch(*w.list);
        for (int i = 0; i < 500; ++i) {
            w.list->addRow({"Late " + std::to_string(i), "1", ""});
            // A cell of a row not yet shown goes with its row.
            w.list->setCell(w.list->lastIndex(), 2, "Quebec");
        }
        EXPECT_EQ(m->rowCount(), 2000) << "nothing shown until the batch ends";
    }
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 2000);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2499);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(m->index(2499, 2).data().toString(), QString("Quebec"));

    // A change of an earlier row inside a batch shows the waiting rows first.
    {
        ListBox::Batch batch(*w.list);
        w.list->addRow({"Later", "2", ""});
        w.list->setCell(0, 0, "First");
        EXPECT_EQ(m->rowCount(), 2501);
        EXPECT_EQ(m->index(0, 0).data().toString(), QString("First"));
    }
    EXPECT_EQ(m->rowCount(), 2501);
    EXPECT_EQ(inserted.count(), 2);
}

// The view scrolls with the model's scroll position: the row found by typing
// is the top row of the view, not only the value of its scroll bar.
TEST_F(QtListViewTest, ARowFoundByTypingIsScrolledToTheTopOfTheView) {
    QCoreApplication::processEvents();
    typeInSearch("company 1150");
    EXPECT_EQ(w.search->text(), "company 1150");
    EXPECT_EQ(w.list->listIndex(), 1500);
    EXPECT_EQ(w.list->scrollPosition(), 1500);
    EXPECT_EQ(view()->verticalScrollBar()->value(), 1500);
    EXPECT_EQ(topRow(), 1500);
    ASSERT_EQ(view()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view()->selectionModel()->selectedRows().front().row(), 1500);

    // Backspace finds an earlier row and brings it up as well.
    input::key(frame(w), Qt::Key_Backspace);
    input::key(frame(w), Qt::Key_Backspace);
    EXPECT_EQ(w.list->listIndex(), 1000);
    EXPECT_EQ(topRow(), 1000);
    // The view's own scrolling (here by its scroll bar) reaches the model.
    view()->verticalScrollBar()->setValue(40);
    EXPECT_EQ(w.list->scrollPosition(), 40);
    EXPECT_EQ(topRow(), 40);
}

TEST_F(QtListViewTest, HeadingClicksOnTheWindowSortByTextAndByNumber) {
    QCoreApplication::processEvents();
    w.list->setListIndex(3);
    const std::string chosen = w.list->cell(3, 0);
    w.log.clear();
    QHeaderView* h = view()->horizontalHeader();
    auto clickHeading = [&](int column) {
        QPoint p = input::inWindow(h->viewport(), QPoint(h->sectionViewportPosition(column) + 10, h->height() / 2));
        QTest::mouseClick(topWindow(), Qt::LeftButton, {}, p);
    };
    clickHeading(1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"SortColumn 1"}));
    EXPECT_EQ(w.list->cell(0, 1), "1");
    EXPECT_EQ(w.list->cell(1, 1), "2");
    EXPECT_EQ(view()->model()->index(1, 1).data().toString(), QString("2"));
    EXPECT_EQ(h->sortIndicatorSection(), 1);
    // The selected row moved with the sort, and the view shows it there.
    ASSERT_EQ(view()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(w.list->cell(view()->selectionModel()->selectedRows().front().row(), 0), chosen);

    clickHeading(1);   // again: descending
    EXPECT_EQ(w.list->cell(0, 1), "2000");
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeading(2);   // by text, stable: Albany rows keep their order
    EXPECT_EQ(w.list->cell(0, 2), "Albany");
    EXPECT_EQ(view()->model()->index(999, 2).data().toString(), QString("Albany"));
    EXPECT_EQ(view()->model()->index(1000, 2).data().toString(), QString("Laval"));
    EXPECT_EQ(w.log, (std::vector<std::string>{"SortColumn 1", "SortColumn 1", "SortColumn 2"}));
}

TEST_F(QtListViewTest, ClicksOnTheWindowSelectAndDoubleClickARow) {
    QCoreApplication::processEvents();
    QTest::mouseClick(topWindow(), Qt::LeftButton, {}, cellPoint(2, 0));
    EXPECT_EQ(w.list->listIndex(), 2);
    EXPECT_TRUE(w.list->hasFocus());
    QTest::mouseDClick(topWindow(), Qt::LeftButton, {}, cellPoint(4, 0));
    EXPECT_EQ(w.list->listIndex(), 4);
    EXPECT_EQ(w.log, (std::vector<std::string>{"Change 2", "Change 4", "DoubleClick 4"}));
    ASSERT_EQ(view()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(view()->selectionModel()->selectedRows().front().row(), 4);
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtListViewTest, ContextualClickCellEditAndRowDragOnTheWindow) {
    QCoreApplication::processEvents();
    w.list->setColumnType(2, ListBox::ColumnType::Editable);
    w.list->MouseDown = [this](int, int) {
        w.log.push_back("MouseDown");
        return false;
    };
    w.list->CellClick = [this](int r, int c, int, int) {
        w.log.push_back("CellClick " + std::to_string(r) + "," + std::to_string(c));
        return false;
    };
    w.list->CellTextChange = [this](int r, int c) { w.log.push_back("CellTextChange " + std::to_string(r) + "," + std::to_string(c)); };
    w.list->CellAction = [this](int r, int c) { w.log.push_back("CellAction " + std::to_string(r) + "," + std::to_string(c)); };
    w.list->DragReorderRows = [this](int from, int to) {
        w.log.push_back("Drag " + std::to_string(from) + ">" + std::to_string(to));
        return false;
    };

    QTest::mouseClick(topWindow(), Qt::RightButton, {}, cellPoint(5, 0));
    EXPECT_EQ(w.log, (std::vector<std::string>{"MouseDown", "CellClick 5,0", "Change 5"}));

    // A click on the selected row's editable cell opens its editor; typing
    // and Return go through the window to the editor.
    w.log.clear();
    QTest::mouseClick(topWindow(), Qt::LeftButton, {}, cellPoint(5, 2));
    ASSERT_EQ(w.list->editRow(), 5);
    ASSERT_EQ(w.list->editColumn(), 2);
    input::type(frame(w), "Q");
    input::key(frame(w), Qt::Key_Return);
    EXPECT_EQ(w.list->editRow(), -1);
    EXPECT_EQ(w.list->cell(5, 2), "Q");
    EXPECT_EQ(view()->model()->index(5, 2).data().toString(), QString("Q"));
    EXPECT_EQ(w.log, (std::vector<std::string>{"MouseDown", "CellClick 5,2", "CellTextChange 5,2", "CellAction 5,2"}));

    // A row dragged to another place moves in the model and on screen.
    w.list->enableDragReorder = true;
    w.log.clear();
    const std::string moved = w.list->cell(0, 0);
    QTest::mousePress(topWindow(), Qt::LeftButton, {}, cellPoint(0, 0));
    QTest::mouseRelease(topWindow(), Qt::LeftButton, {}, cellPoint(3, 0));
    EXPECT_EQ(w.log.back(), "Drag 0>3");
    EXPECT_EQ(w.list->cell(3, 0), moved);
    EXPECT_EQ(view()->model()->index(3, 0).data().toString().toStdString(), moved);
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// The view asks for the rows it shows and for no others: a list of rows
// kept by the window formats only those, however long it is.
TEST_F(QtListViewTest, TheViewAsksOnlyForTheRowsItShows) {
    std::set<int> asked;
    w.list->setRows(std::make_unique<CountedRows>(asked));
    QCoreApplication::processEvents();
    EXPECT_EQ(view()->model()->rowCount(), 100000);
    const int shown = view()->viewport()->height() / 18 + 2;
    EXPECT_FALSE(asked.empty());
    EXPECT_LE(static_cast<int>(asked.size()), shown);
    EXPECT_LE(*asked.rbegin(), shown);

    asked.clear();
    view()->verticalScrollBar()->setValue(view()->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.list->scrollPosition(), view()->verticalScrollBar()->maximum());
    EXPECT_LE(static_cast<int>(asked.size()), shown);
    EXPECT_GE(*asked.begin(), 100000 - shown);
    QTest::mouseClick(topWindow(), Qt::LeftButton, {}, cellPoint(99999, 0));
    EXPECT_EQ(w.list->listIndex(), 99999);
    EXPECT_EQ(w.list->cell(99999, 0), "Job 99999");
}

} // namespace
} // namespace kbtest
