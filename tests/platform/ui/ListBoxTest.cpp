// List boxes: sorting (compare callback, stability, headings), cell editing,
// row drags, selection.

#include "UiFixture.h"

#include "platform/runtime/NumberText.h"

using namespace kbtest;
namespace ui = kb::ui;

namespace {

// Drives a three-column list box through direct calls and simulated user input, then checks cells,
// selection, events and backend notifications. The window builds the list, and its log collects
// Change events next to whatever a test's own handlers push, so one comparison covers both kinds
// and their order. Tests load rows with fill and read them back with column; column 0 usually
// holds a key, so a string such as "2,3,1" shows where the rows went. Parameterised fixtures run
// one body over a table of cases. Handlers and column types must be set before the action that
// relies on them.
class ListWindow : public ui::Window {
public:
    Log log;
    ui::ListBox* list = nullptr;
    ui::TextField* field = nullptr;
    void layout() override {
        field = add<ui::TextField>("field", {0, 0, 100, 20});
        list = add<ui::ListBox>("list", {0, 30, 300, 200});
        list->setColumnCount(3);
        // The star takes what the fixed widths leave: 300 - 0 - 150 gives 150. The key column has
        // width 0, so it is hidden but still readable through cell.
        list->setColumnWidths("0,150,*");
        list->setHasHeading(true);
        // Index -1 sets all headings at once from a tab-separated text; an index from 0 up sets a
        // single one.
        list->setHeading(-1, "key\tName\tAmount");
        list->Change = [this] { log.push_back("Change"); };
    }
    // Replaces the rows but leaves the log, sorted column and handlers alone, so a test that sets
    // a selection first must clear the log itself.
    void fill(const std::vector<std::vector<std::string>>& rows) {
        list->deleteAllRows();
        for (const auto& r : rows) list->addRow(r);
    }
    // Empty cells still get their comma: two rows with empty texts give ",", and a list without
    // rows gives an empty string.
    std::string column(int c) const {
        std::string out;
        for (int r = 0; r < list->listCount(); ++r) out += (r ? "," : "") + list->cell(r, c);
        return out;
    }
};

class ListTest : public UiTest {
protected:
    // GoogleTest makes a new fixture object for each test, so every test opens its own window and
    // a column type or handler set in one does not reach the next.
    ListWindow& w = app.openNew<ListWindow>();
};

TEST_F(ListTest, ColumnWidthsKeepHiddenKeyColumns) {
    EXPECT_EQ(w.list->columnPixelWidths(), (std::vector<int>{0, 150, 150}));
    EXPECT_EQ(w.list->heading(2), "Amount");
    w.list->setHeading(1, "Customer");   // headings change at run time
    EXPECT_EQ(w.list->heading(1), "Customer");
}

struct SortCase {
    const char* name;
    int column;
    int direction;
    bool numericCompare;
    // Column 0 after the sort, top to bottom, joined with commas.
    std::string keysAfter;
};

class SortTest : public ListTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortTest, SortsStablyByTextOrTheWindowsCompare) {
    w.fill({{"1", "beta", "10"}, {"2", "Alpha", "9"}, {"3", "alpha", "100"}, {"4", "Beta", "9"}});
    if (GetParam().numericCompare)
        w.list->CompareRows = [this](int a, int b, int col, int& result) {
            // Returning false leaves the pair to the list's own text compare; result is then not
            // set here.
            if (col != 2) return false;
            double x = kb::Val(w.list->cell(a, col)), y = kb::Val(w.list->cell(b, col));
            // The result is for ascending order and the list applies the direction itself: the
            // same lambda yields 2,4,1,3 and, descending, 3,1,2,4. A tie gives 0, which keeps row
            // 2 ahead of row 4, both with 9.
            result = x < y ? -1 : (x > y ? 1 : 0);
            return true;
        };
    w.list->setSortedColumn(GetParam().column);
    // The direction is stored per column, so it has to name the same column as the line before;
    // rows move only at sort.
    w.list->setColumnSortDirection(GetParam().column, GetParam().direction);
    w.list->sort();
    EXPECT_EQ(w.column(0), GetParam().keysAfter);
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortTest,
    ::testing::Values(
        // Case-insensitive; equal names keep their order.
        SortCase{"NameAscending", 1, ui::ListBox::SortAscending, false, "2,3,1,4"},
        SortCase{"NameDescending", 1, ui::ListBox::SortDescending, false, "1,4,2,3"},
        // As text "10" < "100" < "9"; the window's compare reads numbers.
        SortCase{"AmountAsText", 2, ui::ListBox::SortAscending, false, "1,3,2,4"},
        SortCase{"AmountByCompare", 2, ui::ListBox::SortAscending, true, "2,4,1,3"},
        SortCase{"AmountByCompareDescending", 2, ui::ListBox::SortDescending, true, "3,1,2,4"}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing the column only records it. Keeping the two steps apart lets a caller set column and
// direction first and reorder the rows once.
TEST_F(ListTest, SortedColumnAloneDoesNotSort) {
    w.fill({{"1", "b"}, {"2", "a"}});
    w.list->setSortedColumn(1);
    EXPECT_EQ(w.column(0), "1,2");
    w.list->sort();
    EXPECT_EQ(w.column(0), "2,1");
}

TEST_F(ListTest, SelectionAndTagsMoveWithTheirRows) {
    w.fill({{"1", "b"}, {"2", "a"}});
    w.list->setRowTag(0, "tag-b");
    w.list->setListIndex(0);
    // Selecting the row has just raised Change; without this the final check could not tell that
    // event from one raised by the sort.
    w.log.clear();
    w.list->setSortedColumn(1);
    w.list->sort();
    EXPECT_EQ(w.list->listIndex(), 1);
    EXPECT_EQ(w.list->rowTag(1), "tag-b");
    EXPECT_EQ(w.log, Log{});   // the same row stays selected
}

struct HeadingCase {
    const char* name;
    bool headerPressedTakes, sortColumnTakes;
    std::string keysAfter;
    // -1 means no column is sorted. HeaderPressed taking the click leaves it so, while SortColumn
    // taking it stops only the reordering and the column still counts as sorted.
    int sortedColumnAfter;
};

class HeadingTest : public ListTest, public ::testing::WithParamInterface<HeadingCase> {};

TEST_P(HeadingTest, HeadingClickSortsUnlessAHandlerTakesIt) {
    w.fill({{"1", "b"}, {"2", "a"}});
    w.list->HeaderPressed = [this](int) { return GetParam().headerPressedTakes; };
    w.list->SortColumn = [this](int) { return GetParam().sortColumnTakes; };
    drv.clickHeading(*w.list, 1);
    EXPECT_EQ(w.column(0), GetParam().keysAfter);
    EXPECT_EQ(w.list->sortedColumn(), GetParam().sortedColumnAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeadingTest,
                         ::testing::Values(HeadingCase{"Sorts", false, false, "2,1", 1},
                                           HeadingCase{"HeaderPressedTakesIt", true, false, "1,2", -1},
                                           HeadingCase{"SortColumnTakesIt", false, true, "1,2", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first click sorts a, b, c as keys 2,1,3; the second on the same heading keeps the column and
// reverses the order to 3,1,2.
TEST_F(ListTest, SecondHeadingClickFlipsTheDirection) {
    w.fill({{"1", "b"}, {"2", "a"}, {"3", "c"}});
    drv.clickHeading(*w.list, 1);
    EXPECT_EQ(w.column(0), "2,1,3");
    drv.clickHeading(*w.list, 1);
    EXPECT_EQ(w.column(0), "3,1,2");
    EXPECT_EQ(w.list->columnSortDirection(1), ui::ListBox::SortDescending);
}

TEST_F(ListTest, CellEditingRaisesItsEventsInOrder) {
    w.fill({{"1", "a", "5"}, {"2", "b", "6"}});
    // The driver throws for a column that is not editable, so this must come before editCell.
    w.list->setColumnType(2, ui::ListBox::ColumnType::Editable);
    w.list->CellGotFocus = [this](int r, int c) { w.log.push_back("CellGotFocus " + std::to_string(r) + "," + std::to_string(c)); };
    w.list->CellTextChange = [this](int, int) { w.log.push_back("CellTextChange " + w.list->editText()); };
    w.list->CellLostFocus = [this](int, int) { w.log.push_back("CellLostFocus"); };
    w.list->CellAction = [this](int r, int c) { w.log.push_back("CellAction " + w.list->cell(r, c)); };
    drv.editCell(*w.list, 1, 2, "42");
    EXPECT_EQ(w.list->cell(1, 2), "42");
    // Change comes from selecting row 1. Typing goes character by character and replaces the old
    // "6", hence "4" and then "42". CellAction comes after the focus is lost and already reads the
    // new text from the cell.
    EXPECT_EQ(w.log, (Log{"Change", "CellGotFocus 1,2", "CellTextChange 4", "CellTextChange 42", "CellLostFocus", "CellAction 42"}));
    // A non-editable column opens no editor.
    EXPECT_THROW(drv.editCell(*w.list, 0, 1, "x"), std::logic_error);
}

TEST_F(ListTest, EscapeCancelsTheCellEdit) {
    w.fill({{"1", "a", "5"}});
    w.list->setColumnType(2, ui::ListBox::ColumnType::Editable);
    drv.clickCell(*w.list, 0, 2);
    drv.clickCell(*w.list, 0, 2);
    // Stops the test if no editor opened: the cell would then still read "5" at the end, and the
    // cancel would seem to work without having been tried.
    ASSERT_EQ(w.list->editRow(), 0);
    drv.type("9");
    drv.key(ui::keys::Escape);
    EXPECT_EQ(w.list->cell(0, 2), "5");
    EXPECT_EQ(w.list->editRow(), -1);
}

TEST_F(ListTest, DragReordersRowsUnlessRefused) {
    w.fill({{"1"}, {"2"}, {"3"}});
    drv.dragRow(*w.list, 0, 2);
    EXPECT_EQ(w.column(0), "1,2,3");   // dragging is off by default
    w.list->enableDragReorder = true;
    drv.dragRow(*w.list, 0, 2);
    EXPECT_EQ(w.column(0), "2,3,1");
    // True means the handler has dealt with the drag, so the list leaves its rows alone; a second
    // move would have given 3,1,2.
    w.list->DragReorderRows = [](int, int) { return true; };
    drv.dragRow(*w.list, 0, 2);
    EXPECT_EQ(w.column(0), "2,3,1");
}

TEST_F(ListTest, MultipleSelectionWithModifiers) {
    w.fill({{"1"}, {"2"}, {"3"}, {"4"}});
    w.list->setSelectionType(ui::ListBox::SelectionType::Multiple);
    drv.clickCell(*w.list, 1);
    ui::Modifiers shift;
    shift.shift = true;
    // Shift extends from the clicked row 1 to row 3, which selects three rows. The control click
    // below takes row 2 out again, leaving rows 1 and 3, and listIndex reports the first of them.
    drv.clickCell(*w.list, 3, 0, shift);
    EXPECT_EQ(w.list->selCount(), 3);
    ui::Modifiers ctrl;
    ctrl.control = true;
    drv.clickCell(*w.list, 2, 0, ctrl);
    EXPECT_FALSE(w.list->selected(2));
    EXPECT_EQ(w.list->listIndex(), 1);
}

TEST_F(ListTest, CellAccessOutOfRangeThrows) {
    w.fill({{"1"}});
    EXPECT_THROW(w.list->cell(1, 0), std::out_of_range);
    // The column limit is the list's column count of 3, so 3 is the first index past the end.
    EXPECT_THROW(w.list->cell(0, 3), std::out_of_range);
    EXPECT_THROW(w.list->setListIndex(2), std::out_of_range);
}

TEST_F(ListTest, RowsAddedInABatchReachTheBackendOnceAndInOrder) {
    w.fill({{"1", "a"}});
    // Recording starts after fill, so the insertion of row "1" is not among the notifications
    // compared below.
    backend.recordNotifications = true;
    backend.notifications.clear();
    {
        // Rows added while this object lives are held back. Its end at the closing brace sends
        // those still waiting, here row "5", so the block's scope decides when the last
        // notification comes.
        ui::ListBox::Batch batch(*w.list);
        for (const char* k : {"2", "3", "4"}) w.list->addRow({k, "x"});
        w.list->setCell(2, 1, "y");   // a row not yet shown: goes with it
        EXPECT_EQ(backend.notifications, Log{});
        w.list->setListIndex(0);       // anything else shows the waiting rows first
        w.list->addRow({"5", "z"});
    }
    // Inserted is RowChange kind 0.
    EXPECT_EQ(backend.notifications, (Log{"rows list 0", "changed list ListIndex", "rows list 0"}));
    EXPECT_EQ(w.column(0), "1,2,3,4,5");
    EXPECT_EQ(w.column(1), "a,x,y,x,z");
    EXPECT_EQ(w.log, Log{"Change"});   // events are raised as ever
}

struct PrefixCase {
    const char* name;
    const char* text;
    int row;   // the first row beginning with text, -1: none
};

class PrefixTest : public ListTest, public ::testing::WithParamInterface<PrefixCase> {};

// By reading the cells, and by the first bytes kept for the sorted column.
TEST_P(PrefixTest, FindsTheFirstRowBeginningWithTheTextInAnyCase) {
    // The accented capital is split from "cole" because c is a hex digit and would be read as part
    // of the escape. In the last row seven letters precede a two-byte character, so its bytes are
    // the eighth and ninth.
    w.fill({{"1", "Zeta"}, {"2", "\xc3\x89" "cole Print"}, {"3", "abacus"}, {"4", "ABBOTT"}, {"5", "Ab"},
            {"6", "Job description 12"}, {"7", "Job description 3"}, {"8", "abcdefg\xc3\x89tude"}});
    EXPECT_EQ(w.list->findRowStartingWith(1, GetParam().text), GetParam().row);
    // Only the column is set and no sort follows, so the rows stay in place and the same expected
    // index holds for both searches.
    w.list->setSortedColumn(1);
    EXPECT_EQ(w.list->findRowStartingWith(1, GetParam().text), GetParam().row) << "by the kept first bytes";
}

// Rows 5 and 6 both begin with "job desc", so eight equal bytes are not enough: searching for "JOB
// DESCRIPTION 3" must go on to reject "12" in row 5 and return 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixTest,
    ::testing::Values(PrefixCase{"EmptyMatchesTheFirstRow", "", 0}, PrefixCase{"IgnoresCase", "aBb", 3},
                      PrefixCase{"FirstInListOrder", "ab", 2}, PrefixCase{"AccentedCapital", "\xc3\xa9" "COLE", 1},
                      PrefixCase{"WholeCell", "ab", 2}, PrefixCase{"LongerThanEveryCell", "abbotts", -1},
                      PrefixCase{"NoneBegins", "q", -1}, PrefixCase{"InsideIsNotAtTheStart", "eta", -1},
                      PrefixCase{"SameFirstEightBytes", "JOB DESCRIPTION 3", 6},
                      PrefixCase{"SameFirstEightBytesNoneBegins", "job description 4", -1},
                      PrefixCase{"AccentAcrossTheEighthByte", "ABCDEFG\xc3\xa9", 7}),
    [](const auto& info) { return std::string(info.param.name); });

// The lower-cased texts and numbers kept for sorting and searching follow
// every change of the rows: the results are those of reading the cells.
TEST_F(ListTest, KeptSortKeysFollowEveryChangeOfTheRows) {
    w.fill({{"1", "delta", "40"}, {"2", "Bravo", "7"}, {"3", "alpha", "300"}});
    w.list->CompareRows = [this](int a, int b, int col, int& result) {
        if (col != 2) return false;
        double x = w.list->cellValue(a, col), y = w.list->cellValue(b, col);
        result = x < y ? -1 : (x > y ? 1 : 0);
        return true;
    };
    // Column 2 goes through the numeric compare above; for column 1 that compare returns false and
    // the texts decide.
    auto sortBy = [this](int col) {
        w.list->setSortedColumn(col);
        w.list->sort();
        return w.column(0);
    };
    EXPECT_EQ(sortBy(1), "3,2,1");
    EXPECT_EQ(sortBy(2), "2,1,3");
    // The keys stand at 2,1,3 here. The edits, the added row and the one inserted on top make them
    // 5,2,1,3,4, so index 3 is row "3" when it is removed. The amounts left are 2, 5000, 40 and 1,
    // which sort to 4,5,1,2.
    w.list->setCell(0, 2, "5000");     // row "2"
    w.list->setCell(1, 1, "Echo");     // row "1"
    w.list->addRow({"4", "charlie", "1"});
    w.list->insertRow(0, "5");
    w.list->setCell(0, 1, "ALPHA");
    w.list->setCell(0, 2, "2");
    w.list->removeRow(3);              // row "3"
    EXPECT_EQ(w.list->cellValue(0, 2), 2);
    EXPECT_EQ(sortBy(2), "4,5,1,2");
    EXPECT_EQ(sortBy(1), "5,2,4,1");
    EXPECT_EQ(w.list->findRowStartingWith(1, "e"), 3);
    EXPECT_EQ(sortBy(2), "4,5,1,2");
    // Index 0 held the number 1 for row "4"; the new row at that index must give its own 9, not a
    // value kept from before.
    w.list->deleteAllRows();
    w.list->addRow({"6", "x", "9"});
    EXPECT_EQ(w.list->cellValue(0, 2), 9);
    EXPECT_EQ(w.list->findRowStartingWith(1, "X"), 0);
}

// The selection is counted as it changes: the first selected row and the
// count stay right as rows come, go, move and are selected by click.
TEST_F(ListTest, SelectionFollowsItsRowsThroughEveryChange) {
    w.fill({{"1", "e"}, {"2", "d"}, {"3", "c"}, {"4", "b"}, {"5", "a"}});
    // Gives the keys of the selected rows, the first selected index and the count, as in "4 first
    // 4 of 1". With nothing selected the text begins with a space.
    auto selected = [this] {
        std::string out;
        for (int r = 0; r < w.list->listCount(); ++r)
            if (w.list->selected(r)) out += (out.empty() ? "" : ",") + w.list->cell(r, 0);
        return out + " first " + std::to_string(w.list->listIndex()) + " of " + std::to_string(w.list->selCount());
    };
    w.list->setListIndex(3);
    w.list->insertRow(0, "0");
    EXPECT_EQ(selected(), "4 first 4 of 1");
    w.list->removeRow(1);
    EXPECT_EQ(selected(), "4 first 3 of 1");
    // Row "0" has an empty name and sorts first, so the keys become 0,5,4,3,2 and the selected "4"
    // moves from index 3 to 2.
    w.list->setSortedColumn(1);
    w.list->sort();
    EXPECT_EQ(selected(), "4 first 2 of 1");
    w.list->setListIndex(1);
    EXPECT_EQ(selected(), "5 first 1 of 1");
    w.log.clear();
    // Removing the selected row does not pass the selection to a neighbour: the index falls to -1
    // and Change is raised once.
    w.list->removeRow(1);
    EXPECT_EQ(selected(), " first -1 of 0");
    EXPECT_EQ(w.log, Log{"Change"});

    w.list->setSelectionType(ui::ListBox::SelectionType::Multiple);
    ui::Modifiers ctrl;
    ctrl.control = true;
    // The clicks come out of order on purpose of the check: listIndex must give the lowest
    // selected row, 1, not the first or last one clicked.
    for (int r : {3, 1, 2}) drv.clickCell(*w.list, r, 0, ctrl);
    EXPECT_EQ(selected(), "4,3,2 first 1 of 3");
    w.list->setSelected(1, false);
    EXPECT_EQ(selected(), "3,2 first 2 of 2");
    ui::Modifiers shift;
    shift.shift = true;
    // The range covers rows 0 to 2, row 2 being the last one control-clicked, and replaces the old
    // selection, so key "2" at index 3 drops out.
    drv.clickCell(*w.list, 0, 0, shift);
    EXPECT_EQ(selected(), "0,4,3 first 0 of 3");
    // Going back to single selection keeps only the first selected row.
    w.list->setSelectionType(ui::ListBox::SelectionType::Single);
    EXPECT_EQ(selected(), "0 first 0 of 1");
    w.list->setListIndex(-1);
    EXPECT_EQ(selected(), " first -1 of 0");
    w.list->setListIndex(3);
    w.list->deleteAllRows();
    w.list->addRow("9");
    EXPECT_EQ(selected(), " first -1 of 0");
}

// Each row keeps its texts in one block: a cell set, emptied or dropped with
// its column leaves the others as they were, at any length.
TEST_F(ListTest, CellTextsThroughEveryChangeOfTheRow) {
    const std::string longText(300, 'x');
    w.fill({{"1", longText, "b"}, {"", "", ""}});
    w.list->setCellTag(0, 2, "tag");
    w.list->setCellBold(0, 1, true);
    w.list->setCell(1, 2, "c");
    // Shrinks a 300-character text to nothing while its neighbours "1" and "b" must survive; the
    // later set makes it longer than it was at first.
    w.list->setCell(0, 1, "");
    EXPECT_EQ(w.column(1), ",");
    EXPECT_EQ(w.column(2), "b,c");
    w.list->setCell(0, 1, longText + "y");
    EXPECT_EQ(w.list->cell(0, 1), longText + "y");
    // Dropping column 2 and adding it again must bring back neither its texts nor its tag, while
    // the text and bold of column 1 stay.
    w.list->setColumnCount(2);
    w.list->setColumnCount(3);
    EXPECT_EQ(w.column(2), ",") << "a column dropped takes its texts";
    EXPECT_EQ(w.list->cellTag(0, 2), "");
    EXPECT_EQ(w.list->cell(0, 1), longText + "y");
    EXPECT_TRUE(w.list->cellBold(0, 1));
    EXPECT_FALSE(w.list->cellBold(1, 1));
    // A fourth text for three columns is accepted without an exception.
    w.list->addRow({"2", "a", "b", "beyond the columns"});
    EXPECT_EQ(w.column(0), "1,,2");
}

} // namespace
