// The rows of the outstanding quotes and jobs list from a fixture index:
// live entries only, the texts of each column, the first order of quotes and
// jobs, numeric columns, the search, and a recalled quote's due date.

#include "quoting/summary/QuoteListRows.h"

#include "platform/runtime/Date.h"
#include "platform/runtime/LocaleInfo.h"
#include "platform/runtime/NumberText.h"
#include "records/store/DataOpener.h"
#include "platform/ui/controls/ListRows.h"
#include "records/xnJobRec.h"
#include "support/ListRowsChecks.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kbtest {
namespace {

// One record to write to the fixture index. Records numbered zero or below are freed entries that
// the reader must drop. The price is in cents and the due date is in the stored form that toStored
// gives.
struct Entry {
    std::int32_t number;
    const char* description;
    const char* company;
    std::int32_t quantity;
    std::int32_t cents;
    std::int8_t status;
    std::uint32_t due;
};

class QuoteListRowsTest : public ::testing::Test {
protected:
    // Must stay above locale, which is initialised from it, because members are built in the order
    // they are declared. The expected date texts such as 12/20/2026 rest on this locale.
    kb::LocaleInfo us;
    kb::ScopedLocale locale{us};
    kb::test::TempFolder tmp;

    // Writes the records back to back, with no header or separator, then the tail bytes as they
    // are. The stream closes when the function returns, so the caller can open the path at once. A
    // second call in the same test replaces the file, since the path is fixed.
    std::filesystem::path write(std::initializer_list<Entry> entries, const std::string& tail = "") {
        std::filesystem::path p = tmp.path() / "quotesx";
        std::ofstream out(p, std::ios::binary);
        for (const Entry& e : entries) {
            kb::xnJobRec r;
            r.set_jobNumber(e.number);
            r.set_description(e.description);
            r.set_companyName(e.company);
            r.set_quantity(e.quantity);
            r.set_priceCents(e.cents);
            r.set_status(e.status);
            r.set_dueDate(e.due);
            out << r.StringValue(false);
        }
        out << tail;
        return p;
    }
    std::vector<kb::QuoteListRow> rows(const std::filesystem::path& p, bool quotes) {
        auto s = kb::openDataStream(false, p);
        EXPECT_TRUE(s.has_value());
        return kb::readQuoteListRows(*s, quotes);
    }
};

TEST_F(QuoteListRowsTest, LiveEntriesWithTheirTextsInTheirFirstOrder) {
    const std::uint32_t d1 = *kb::Date::fromParts(2026, 12, 20, 9).toStored();
    const std::uint32_t d2 = *kb::Date::fromParts(2026, 12, 18, 9).toStored();
    auto p = write({{7, "Letterhead", "Acme Press", 1000, 25000, 1, d1},
                    {0, "freed", "gone", 1, 1, 0, d1},
                    {12, "Business cards", "Beta Print", 500, 250, 0, d2},
                    {-3, "freed too", "gone", 1, 1, 0, d1},
                    {9, "Flyers", "Acme Press", 999, -300, 42, d2}},
                   std::string(100, '\0'));  // a part entry at the end is no entry
    // Five records go in, but numbers 0 and -3 are freed and the 100 tail bytes make no whole
    // record, so three rows remain in file order: 7, 12 and 9.
    auto q = rows(p, true);
    ASSERT_EQ(q.size(), 3u);
    // The first column keeps the stored date as a plain number beside the readable one. The status
    // here is 1, yet a quote row says "outstanding".
    EXPECT_EQ(q[0], (kb::QuoteListRow{std::to_string(d1), "12/20/2026", "1000", "Letterhead", "Acme Press", "7",
                                      "250.00", "outstanding", "0"}));
    EXPECT_EQ(q[1][6], "2.50");
    EXPECT_EQ(q[2][6], "-3.00");
    // The last column is the record's position in the file with freed entries counted: quote 9 is
    // the third row but the fifth record, so it holds 4.
    EXPECT_EQ(q[2][8], "4");

    kb::sortQuoteListRows(q, true);
    EXPECT_EQ(q[0][5], "12");
    EXPECT_EQ(q[1][5], "9");
    EXPECT_EQ(q[2][5], "7");

    // Read again from the file, so the rows are back in file order. Statuses 1, 0 and 42 give a
    // stage name, nothing and nothing.
    auto j = rows(p, false);
    EXPECT_EQ(j[0][7], "waiting art");
    EXPECT_EQ(j[1][7], "");
    EXPECT_EQ(j[2][7], "") << "a status outside the table shows nothing";
    kb::sortQuoteListRows(j, false);
    EXPECT_EQ(j[0][0], std::to_string(d2)) << "earliest due date first";
    EXPECT_EQ(j[2][5], "7");
}

// The price and date texts are made without the general pattern and once a
// day: they read as the pattern and the date would write them.
TEST_F(QuoteListRowsTest, PricesAndDatesAsThePatternsWriteThem) {
    // Midnight at the start of the 20th, so that adding or taking away seconds crosses a day at a
    // known point.
    const std::uint32_t morning = *kb::Date::fromParts(2026, 12, 20, 0).toStored();
    // Covers amounts under one unit, where leading zeros matter, and both ends of the 32-bit
    // range. The lowest value is written as a subtraction because 2147483648 does not fit an int
    // before it is negated.
    const std::int32_t cents[] = {0, 1, 9, 10, 99, 100, 101, 12345, 99999, 100000, 9999999, 2147483647,
                                  -1, -99, -100, -12345, -2147483647 - 1};
    std::vector<Entry> entries;
    // Numbering starts at 1 because a record numbered 0 would be dropped and shift every row after
    // it.
    std::int32_t number = 1;
    for (std::int32_t c : cents) entries.push_back({number++, "d", "c", 1, c, 0, morning});
    // The last second of the 20th, the first of the 21st and the last of the 19th. The day moves
    // forward and then back, so a date text kept from the row before must be replaced both ways.
    const std::uint32_t times[] = {morning + 86399, morning + 86400, morning - 1};
    for (std::uint32_t t : times) entries.push_back({number++, "d", "c", 1, 0, 0, t});
    std::filesystem::path p = tmp.path() / "quotesx";
    {
        std::ofstream out(p, std::ios::binary);
        for (const Entry& e : entries) {
            kb::xnJobRec r;
            r.set_jobNumber(e.number);
            r.set_priceCents(e.cents);
            r.set_dueDate(e.due);
            out << r.StringValue(false);
        }
    }
    auto q = rows(p, true);
    // Stops the test on a wrong count, because the checks below index the rows by position.
    ASSERT_EQ(q.size(), entries.size());
    for (std::size_t i = 0; i < std::size(cents); ++i)
        EXPECT_EQ(q[i][6], kb::Format(cents[i] / 100.0, "-#####.00")) << cents[i];
    EXPECT_EQ(q[0][1], "12/20/2026");
    // The time cases were added after the 17 price cases, so their rows begin at this index.
    const std::size_t t = std::size(cents);
    EXPECT_EQ(q[t][1], "12/20/2026");
    EXPECT_EQ(q[t + 1][1], "12/21/2026");
    EXPECT_EQ(q[t + 2][1], "12/19/2026");
}

// The rows the list formats as it shows them are the rows read whole, and
// their numbers are their texts'.
TEST_F(QuoteListRowsTest, RowsFormattedWhenShownReadAsTheRowsReadWhole) {
    const std::uint32_t d1 = *kb::Date::fromParts(2026, 12, 20, 9).toStored();
    // The accented letters are written as UTF-8 bytes. The last live record holds the highest
    // number, empty texts, a negative quantity and a zero due date, and the 177 tail bytes are not
    // zero this time.
    auto p = write({{7, "Letterhead", "Acme Press", 1000, 25000, 1, d1},
                    {0, "freed", "gone", 1, 1, 0, d1},
                    {12, "Caf\xc3\xa9 cards", "B\xc3\xa9ta Print", 500, 250, 0, d1 - 86400},
                    {9, "Flyers", "Acme Press", 999, -2147483647 - 1, 42, d1 + 1},
                    {2147483647, "", "", -5, -1, 9, 0}},
                   std::string(177, '\1'));
    for (bool quotes : {true, false}) {
        const auto whole = rows(p, quotes);
        // A stream of its own, since rows opened and read another one; this one is still at its
        // start.
        auto s = kb::openDataStream(false, p);
        const auto shown = kb::quoteListRows(*s, quotes);
        // The count must agree first, because the loop uses each shown row number to index the
        // whole rows.
        ASSERT_EQ(shown->count(), static_cast<int>(whole.size()));
        for (int r = 0; r < shown->count(); ++r) {
            const auto& w = whole[static_cast<std::size_t>(r)];
            EXPECT_EQ(kb::test::rowTexts(*shown, r, 9), std::vector<std::string>(w.begin(), w.end())) << r;
        }
        kb::test::expectNumbersReadAsTheirTexts(*shown, 9);
    }
}

// A file of no bytes and a file holding just one freed record both give an empty list.
TEST_F(QuoteListRowsTest, EmptyIndexGivesNoRows) {
    EXPECT_TRUE(rows(write({}), true).empty());
    EXPECT_TRUE(rows(write({{0, "x", "y", 1, 1, 0, 0}}), false).empty());
}

// Column 2 compares as numbers, so 999 comes before 1000; in column 3 the character 9 sorts after
// 1 and the result turns round. The search ignores case, takes the first row whose text begins
// with the words, finds row 0 for an empty text and gives -1 when nothing matches.
TEST_F(QuoteListRowsTest, NumericColumnsAndSearch) {
    EXPECT_EQ(kb::compareQuoteListCells("999", "1000", 2), -1);
    EXPECT_EQ(kb::compareQuoteListCells("999", "1000", 3), 1) << "text columns compare as text";
    EXPECT_EQ(kb::compareQuoteListCells("2.50", "2.5", 6), 0);
    std::vector<kb::QuoteListRow> r(3);
    r[0][3] = "Letterhead";
    r[1][3] = "Business cards";
    r[2][3] = "business forms";
    EXPECT_EQ(kb::findQuoteListRow(r, 3, "BUSINESS"), 1);
    EXPECT_EQ(kb::findQuoteListRow(r, 3, "business f"), 2);
    EXPECT_EQ(kb::findQuoteListRow(r, 3, ""), 0);
    EXPECT_EQ(kb::findQuoteListRow(r, 3, "cards"), -1) << "only the beginning matches";
}

// The days are calendar days, and a result on a weekend moves to Monday. From Wednesday the 16th,
// 3 days is Saturday the 19th and 4 is Sunday the 20th, so both become the 21st, while 6 days is
// plainly the 22nd. The time of day is kept.
TEST_F(QuoteListRowsTest, RecalledQuoteDueDateSkipsTheWeekend) {
    // Wednesday 16 December 2026, 10:30.
    const std::int64_t wed = kb::Date::fromParts(2026, 12, 16, 10, 30).totalSeconds();
    struct Case {
        int days;
        int day;
    } cases[] = {{1, 17}, {2, 18}, {3, 21}, {4, 21}, {5, 21}, {6, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        kb::Date due = kb::Date::fromStored(kb::recalledQuoteDueDate(wed, c.days));
        EXPECT_EQ(due.day(), c.day);
        EXPECT_EQ(due.hour(), 10);
        EXPECT_EQ(due.minute(), 30);
    }
}

// The match ignores case and accepts "bquote" too; the other two actions list jobs.
TEST(QuoteListMode, QuotesOrJobsByAction) {
    EXPECT_TRUE(kb::quoteListShowsQuotes("QUOTE"));
    EXPECT_TRUE(kb::quoteListShowsQuotes("bquote"));
    EXPECT_FALSE(kb::quoteListShowsQuotes("JOB"));
    EXPECT_FALSE(kb::quoteListShowsQuotes("STATUS"));
}

} // namespace
} // namespace kbtest
