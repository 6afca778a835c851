// Lists given their rows as ListRows: the rows read, sort, search, select
// and change exactly as rows added with their texts, while a cell is
// formatted only when something reads or shows it, and a sort by the
// numbers the rows give asks the window's compare of neighbours only.

#include "UiFixture.h"

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/controls/ListRows.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

using namespace kbtest;
namespace ui = kb::ui;

namespace {

using Table = std::vector<std::vector<std::string>>;

// Rows kept as a table, counting the cells asked for. Column 2's numbers
// are given straight (as a record's field would be), column 3's are read
// from its text by the default.
class TableRows : public ui::ListRows {
public:
    explicit TableRows(Table t, int* asked = nullptr) : table_(std::move(t)), asked_(asked) {
        for (const auto& r : table_) numbers_.push_back(r.size() > 2 ? kb::Val(r[2]) : 0.0);
    }
    int count() const override { return static_cast<int>(table_.size()); }
    std::string_view text(int row, int column, std::string& scratch) const override {
        if (asked_) ++*asked_;
        const auto& r = table_.at(static_cast<std::size_t>(row));
        if (column == 1) {
            // Made in the scratch, as a record's text converted would be.
            scratch = column < static_cast<int>(r.size()) ? r[1] : std::string();
            return scratch;
        }
        return column < static_cast<int>(r.size()) ? std::string_view(r[static_cast<std::size_t>(column)]) : std::string_view();
    }
    bool hasNumbers(int column) const override { return column == 2 || column == 3; }
    double number(int row, int column) const override {
        if (column == 2) return numbers_.at(static_cast<std::size_t>(row));
        return ListRows::number(row, column);
    }

private:
    Table table_;
    std::vector<double> numbers_;
    int* asked_;
};

// Two lists alike: one filled with addRow, one with setRows.
class TwoLists : public ui::Window {
public:
    Log log;
    ui::ListBox* plain = nullptr;
    ui::ListBox* kept = nullptr;
    bool numericCompare = true;
    int compares = 0;
    void layout() override {
        plain = add<ui::ListBox>("plain", {0, 0, 300, 200});
        kept = add<ui::ListBox>("kept", {0, 210, 300, 200});
        for (ui::ListBox* l : {plain, kept}) {
            l->setColumnCount(4);
            l->setHasHeading(true);
            l->setColumnType(1, ui::ListBox::ColumnType::Editable);
            l->Change = [this, l] { log.push_back(l->name() + ".Change " + std::to_string(l->listIndex())); };
            // The window's compare, as the lists of the program have it:
            // columns 2 and 3 by their numbers.
            l->CompareRows = [this, l](int a, int b, int column, int& result) {
                ++compares;
                if (!numericCompare || (column != 2 && column != 3)) return false;
                const double x = l->cellValue(a, column), y = l->cellValue(b, column);
                result = x > y ? 1 : (x < y ? -1 : 0);
                return true;
            };
        }
    }
    void fill(const Table& t) {
        plain->deleteAllRows();
        for (const auto& r : t) plain->addRow(r);
        kept->setRows(std::make_unique<TableRows>(t));
    }
};

class ListRowsTest : public UiTest {
protected:
    TwoLists& w = app.openNew<TwoLists>();

    static std::string snapshot(const ui::ListBox& l) {
        std::string out = "count " + std::to_string(l.listCount()) + " index " + std::to_string(l.listIndex()) +
                          " selected " + std::to_string(l.selCount()) + " sorted " + std::to_string(l.sortedColumn()) +
                          " last " + std::to_string(l.lastIndex()) + "\n";
        for (int r = 0; r < l.listCount(); ++r) {
            for (int c = 0; c < l.columnCount(); ++c) out += l.cell(r, c) + "|";
            out += l.selected(r) ? "*" : "";
            out += " tag " + l.rowTag(r) + " value " + kb::Str(l.cellValue(r, 2)) + "\n";
        }
        for (const char* prefix : {"", "a", "AL", "job desc", "z", "\xc3\xa9"})
            for (int c = 0; c < l.columnCount(); ++c)
                out += std::to_string(l.findRowStartingWith(c, prefix)) + ",";
        return out;
    }
    // Change events of both lists, as one list would have them.
    static Log changesOf(const Log& log, const std::string& list) {
        Log out;
        for (const std::string& e : log)
            if (e.rfind(list + ".", 0) == 0) out.push_back(e.substr(list.size()));
        return out;
    }
};

Table randomTable(std::mt19937& rng, int rows) {
    static const char* const names[] = {"alpha", "Alpha", "beta", "Job description 12", "Job description 3",
                                        "JOB DESCRIPTION 3", "\xc3\x89" "cole", "zeta", "", "ab"};
    static const char* const amounts[] = {"10", "9.5", "100", "-3", "", "abc", "0", ".50", "2.00", "10"};
    static const char* const codes[] = {"A-100", "7", "007", "", "12x", "7"};
    Table t;
    for (int i = 0; i < rows; ++i)
        t.push_back({"r" + std::to_string(i), names[rng() % std::size(names)], amounts[rng() % std::size(amounts)],
                     codes[rng() % std::size(codes)]});
    return t;
}

// Every operation a window or a user may apply, in a random run, leaves the
// two lists alike in every cell, selection, tag, number, search and event.
TEST_F(ListRowsTest, RowsKeptByTheWindowBehaveAsRowsGivenTheirTexts) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        w.log.clear();
        w.fill(randomTable(rng, static_cast<int>(rng() % 12)));
        if (seed % 3 == 0) {
            w.plain->setSelectionType(ui::ListBox::SelectionType::Multiple);
            w.kept->setSelectionType(ui::ListBox::SelectionType::Multiple);
        }
        std::string done;
        for (int step = 0; step < 60; ++step) {
            const int n = w.plain->listCount();
            const int op = static_cast<int>(rng() % 15);
            const int row = n > 0 ? static_cast<int>(rng() % static_cast<unsigned>(n)) : 0;
            const int column = static_cast<int>(rng() % static_cast<unsigned>(w.plain->columnCount()));
            const std::string text = randomTable(rng, 1)[0][static_cast<std::size_t>(1 + rng() % 3)];
            done += std::to_string(op) + "@" + std::to_string(row) + "," + std::to_string(column) + " ";
            w.numericCompare = rng() % 4 != 0;
            const bool on = rng() % 2 == 0;
            for (ui::ListBox* l : {w.plain, w.kept}) {
                switch (op) {
                case 0:
                case 1:
                    l->setColumnSortDirection(column, op == 0 ? ui::ListBox::SortAscending : ui::ListBox::SortDescending);
                    l->setSortedColumn(column);
                    l->sort();
                    break;
                case 2: drv.clickHeading(*l, column); break;
                case 3: if (n > 0) l->setCell(row, column, text); break;
                case 4: l->insertRow(row, text); break;
                case 5: if (n > 0) l->removeRow(row); break;
                case 6: l->addRow({text, text, "5"}); break;
                case 7: if (n > 0) l->setListIndex(row); break;
                case 8: if (n > 0) l->setSelected(row, on); break;
                case 9: if (n > 0) l->setRowTag(row, text); break;
                case 10: if (n > 0) drv.clickCell(*l, row, column, {}); break;
                case 11: if (n > 1) { l->enableDragReorder = true; drv.dragRow(*l, row, n - 1 - row); } break;
                case 12: if (n > 0) drv.editCell(*l, row, 1, text); break;
                case 13: l->setColumnCount(column == 0 ? 3 : 4); break;
                case 14: if (n > 0) (void)l->cellText(row, column); break;
                }
            }
            ASSERT_EQ(snapshot(*w.plain), snapshot(*w.kept)) << "seed " << seed << ": " << done;
            ASSERT_EQ(changesOf(w.log, "plain"), changesOf(w.log, "kept")) << "seed " << seed << ": " << done;
        }
    }
}

// A list of many rows formats only the cells read or shown, once each row
// shown; replacing the rows raises Change for a selection as emptying does.
TEST_F(ListRowsTest, OnlyTheCellsReadAreFormatted) {
    int asked = 0;
    Table t;
    for (int i = 0; i < 100000; ++i) t.push_back({"r" + std::to_string(i), "name " + std::to_string(i % 7), std::to_string(i % 1000), ""});
    w.kept->setRows(std::make_unique<TableRows>(t, &asked));
    EXPECT_EQ(w.kept->listCount(), 100000);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(w.kept->cell(70000, 1), "name 0");
    EXPECT_EQ(asked, 1);
    // The screen's read keeps the row's texts: a second read asks no more.
    EXPECT_EQ(w.kept->cellText(5, 0), "r5");
    const int afterShown = asked;
    EXPECT_LE(afterShown, 1 + 4);
    EXPECT_EQ(w.kept->cellText(5, 1), "name 5");
    EXPECT_EQ(asked, afterShown);
    // Numbers given straight are read without a text.
    EXPECT_EQ(w.kept->cellValue(99999, 2), 999);
    EXPECT_EQ(asked, afterShown);

    w.kept->setListIndex(3);
    w.log.clear();
    w.kept->setRows(std::make_unique<TableRows>(Table{{"x", "y", "1", ""}}));
    EXPECT_EQ(w.log, Log{"kept.Change -1"});
    EXPECT_EQ(w.kept->cell(0, 0), "x");
    w.kept->setRows(nullptr);
    EXPECT_EQ(w.kept->listCount(), 0);
}

// A sort by a column whose numbers the rows give, already in the order or
// in the reverse one, puts them in order by those numbers and asks the
// window's compare only of neighbours; the text order and ties keep their
// rules, and a compare that decides otherwise still has the last word.
TEST_F(ListRowsTest, SortByGivenNumbersAsksTheCompareOfNeighboursOnly) {
    const int n = 5000;
    Table t;
    for (int i = 0; i < n; ++i) t.push_back({"r" + std::to_string(i), "n", std::to_string(i / 2), ""});
    w.fill(t);
    for (int direction : {ui::ListBox::SortDescending, ui::ListBox::SortAscending}) {
        for (ui::ListBox* l : {w.plain, w.kept}) {
            l->setColumnSortDirection(2, direction);
            l->setSortedColumn(2);
        }
        w.compares = 0;
        w.kept->sort();
        EXPECT_LE(w.compares, 2 * n) << direction;
        w.plain->sort();
        EXPECT_EQ(snapshot(*w.plain), snapshot(*w.kept)) << direction;
    }
    // The window's compare orders column 2 by text now: the rows follow it.
    w.numericCompare = false;
    w.kept->sort();
    w.plain->sort();
    EXPECT_EQ(snapshot(*w.plain), snapshot(*w.kept));
    EXPECT_EQ(w.kept->cell(1, 2), "0") << "equal texts keep their order";
    EXPECT_EQ(w.kept->cell(2, 2), "1");
    EXPECT_EQ(w.kept->cell(4, 2), "10");
}

// A sort by a text column whose texts agree in their first bytes (names of
// one pattern, as many shops' customers have) orders them as the list's
// case-insensitive compare does, equal texts in their order, in either
// direction, and reads each row's text a few times in all, never at every
// comparison.
TEST_F(ListRowsTest, SortByTextsAlikeAtTheStartReadsEachRowFewTimes) {
    const int n = 20000;
    std::mt19937 rng(7);
    Table t;
    for (int i = 0; i < n; ++i) {
        const unsigned k = rng() % 5000;
        std::string name = (i % 3 ? "Customer " : "CUSTOMER ") + std::to_string(k) + " Printing";
        if (i % 11 == 0) name = "Customer \xc3\x89" "cole " + std::to_string(k);   // E acute, folded to e acute
        if (i % 13 == 0) name = "customer";
        if (i % 17 == 0) name = std::string("Customer 12\0\0", 13 + i % 2);   // alike but for 0 bytes at the end
        t.push_back({"r" + std::to_string(i), name, "", ""});
    }
    for (int direction : {ui::ListBox::SortAscending, ui::ListBox::SortDescending}) {
        int asked = 0;
        w.kept->setRows(std::make_unique<TableRows>(t, &asked));
        w.kept->setColumnSortDirection(1, direction);
        w.kept->setSortedColumn(1);
        w.kept->sort();
        EXPECT_LE(asked, 3 * n) << direction;
        std::vector<int> want(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) want[static_cast<std::size_t>(i)] = i;
        std::stable_sort(want.begin(), want.end(), [&](int a, int b) {
            return kb::compareText(t[static_cast<std::size_t>(a)][1], t[static_cast<std::size_t>(b)][1]) * direction < 0;
        });
        for (int r = 0; r < n; ++r)
            ASSERT_EQ(w.kept->cell(r, 0), "r" + std::to_string(want[static_cast<std::size_t>(r)])) << r << " " << direction;
    }
}

// Mixed-case texts alike in their first bytes, a word of every letter of
// the alphabet in upper and lower case after the shared head (and deeper,
// after a longer one), sort as the one text comparison orders them: a
// letter left upper case would sort "Customer Zeta" before "Customer apple".
// A few rows are compared, many go by their bytes eight at a time: both
// ways are taken, in either direction, by rows given their texts and rows
// kept by the window.
TEST_F(ListRowsTest, SortByMixedCaseTextsAfterASharedHeadFollowsTheTextComparison) {
    std::vector<std::string> names;
    for (char i = 0; i < 26; ++i) {
        const std::string upper(1, static_cast<char>('A' + i)), lower(1, static_cast<char>('a' + i));
        names.push_back("Customer " + upper + "eta");
        names.push_back("Customer " + lower + "pple");
        names.push_back("CUSTOMER " + lower + upper + "x");
        names.push_back("customer " + upper + lower + "X");
        names.push_back("Customer Printing House " + (i % 2 ? upper : lower) + "ane");
    }
    std::vector<std::vector<std::string>> tables = {{"Customer Zeta", "Customer apple"}, names};
    tables.emplace_back(names.begin(), names.begin() + 20);
    std::mt19937 rng(11);
    std::shuffle(names.begin(), names.end(), rng);
    tables.push_back(names);
    for (const auto& texts : tables) {
        Table t;
        for (std::size_t i = 0; i < texts.size(); ++i) t.push_back({"r" + std::to_string(i), texts[i], "", ""});
        w.fill(t);
        for (int direction : {ui::ListBox::SortAscending, ui::ListBox::SortDescending}) {
            std::vector<std::size_t> want(texts.size());
            std::iota(want.begin(), want.end(), std::size_t{0});
            std::stable_sort(want.begin(), want.end(), [&](std::size_t a, std::size_t b) {
                return kb::compareText(texts[a], texts[b]) * direction < 0;
            });
            for (ui::ListBox* l : {w.plain, w.kept}) {
                SCOPED_TRACE(l->name() + " " + std::to_string(texts.size()) + " rows, direction " +
                             std::to_string(direction));
                l->setColumnSortDirection(1, direction);
                l->setSortedColumn(1);
                l->sort();
                std::vector<std::string> got, expected;
                for (int r = 0; r < l->listCount(); ++r) got.push_back(l->cell(r, 1));
                for (std::size_t i : want) expected.push_back(texts[i]);
                EXPECT_EQ(got, expected);
            }
        }
    }
}

// The backend hears of rows given at once as of rows added: one insertion,
// with the batch when one is open.
TEST_F(ListRowsTest, TheBackendHearsOfTheRowsAsOneInsertion) {
    backend.recordNotifications = true;
    backend.notifications.clear();
    w.kept->setRows(std::make_unique<TableRows>(Table{{"a"}, {"b"}}));
    EXPECT_EQ(backend.notifications, (Log{"rows kept 2", "rows kept 0"}));
    backend.notifications.clear();
    {
        ui::ListBox::Batch batch(*w.kept);
        w.kept->setRows(std::make_unique<TableRows>(Table{{"c"}, {"d"}}));
        w.kept->addRow("e");
        w.kept->setCell(0, 1, "x");
        EXPECT_EQ(backend.notifications, Log{"rows kept 2"});
    }
    EXPECT_EQ(backend.notifications, (Log{"rows kept 2", "rows kept 0"}));
    EXPECT_EQ(w.kept->cell(0, 1), "x");
    EXPECT_EQ(w.kept->cell(2, 0), "e");
}

} // namespace
