// The rows of the job history list from a fixture index: the texts of each
// column (a combined ticket's blank ink, the Sell pattern's unsigned
// amounts), the search on the description, freed entries left out, and
// numbers that read as the texts shown.

#include <gtest/gtest.h>

#include <fstream>

#include "jobs/history/HistoryRows.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/ListRows.h"
#include "records/store/DataOpener.h"
#include "records/xnJobRec.h"
#include "support/ListRowsChecks.h"
#include "support/TempFolder.h"

namespace {

// Writes a small history index to a temporary folder and reads it back with readHistoryRows(),
// with no window involved. An Entry holds the fields of one index record; write() stores the
// entries one after another, and rows() opens that file and returns the rows that match a search
// text. write() therefore has to come before rows().
struct Entry {
    std::int32_t number;
    const char* type;
    const char* description;
    const char* ink;
    const char* po;
    std::int32_t quantity, cents;
    std::uint32_t due;
};

class HistoryRowsTest : public ::testing::Test {
protected:
    kb::test::TempFolder tmp;
    std::filesystem::path index = tmp / "c1234x";

    // Opening the stream replaces earlier contents, and binary mode keeps the record bytes
    // unchanged. The stream closes on return, so the file is complete when rows() opens it.
    void write(std::initializer_list<Entry> entries) {
        std::ofstream out(index, std::ios::binary);
        for (const Entry& e : entries) {
            kb::xnJobRec r;
            r.set_jobNumber(e.number);
            r.set_jobType(e.type);
            r.set_description(e.description);
            r.set_inkSides(e.ink);
            r.set_poNumber(e.po);
            r.set_quantity(e.quantity);
            r.set_priceCents(e.cents);
            r.set_dueDate(e.due);
            out << r.StringValue(false);
        }
    }
    std::unique_ptr<kb::ui::ListRows> rows(const std::string& search) {
        auto s = kb::openDataStream(false, index);
        EXPECT_TRUE(s.has_value());
        return kb::readHistoryRows(*s, search);
    }
};

TEST_F(HistoryRowsTest, TextsOfEachColumnAndNumbersThatReadAsThem) {
    const std::uint32_t due = *kb::Date::fromParts(2010, 1, 2, 10).toStored();
    // Five entries give four rows, because the one numbered 0 counts as freed; "Combined"
    // therefore becomes row 1. The last entry takes number and cents to the limits of 32 bits, and
    // its lowest value is written as a subtraction because 2147483648 does not fit an int.
    write({{10, "O", "Business Cards", "4/0 process", "A-100", 500, 123450, due},
           {0, "O", "freed", "", "", 1, 1, due},
           {11, "C", "Combined", "1/1 black", "7", 1000, 0, due + 86400},
           {12, "O", "Caf\xc3\xa9 menu", "1/0 black", "", 250, -1250, due - 1},
           {2147483647, "O", "", "", "12x", -3, -2147483647 - 1, 0}});
    auto r = rows("");
    ASSERT_EQ(r->count(), 4);
    const std::string day = kb::Date::fromStored(due).shortDate();
    // Column 0 holds the stored date as a plain number beside the readable date in column 1. The
    // cents become an amount with two decimals: 123450 reads "1234.50".
    EXPECT_EQ(kb::test::rowTexts(*r, 0, 8),
              (std::vector<std::string>{std::to_string(due), day, "500", "Business Cards", "4/0 process", "10", "A-100",
                                        "1234.50"}));
    EXPECT_EQ(kb::test::rowTexts(*r, 1, 8)[4], " ") << "a combined ticket has no inks";
    EXPECT_EQ(kb::test::rowTexts(*r, 1, 8)[7], ".00");
    EXPECT_EQ(kb::test::rowTexts(*r, 2, 8)[3], "Caf\xc3\xa9 menu");
    EXPECT_EQ(kb::test::rowTexts(*r, 2, 8)[7], "12.50") << "the pattern writes no sign";
    kb::test::expectNumbersReadAsTheirTexts(*r, 8);
    EXPECT_EQ(r->number(0, 6), 0) << "a purchase-order number that begins with no digit";
}

TEST_F(HistoryRowsTest, ASearchKeepsTheJobsWhoseDescriptionHoldsIt) {
    // Job 3 has "card" only in its purchase-order number and must be left out; job 2 matches only
    // if letter case is ignored.
    write({{1, "O", "Business Cards", "", "card", 1, 1, 1},
           {2, "O", "CARD STOCK", "", "", 1, 1, 2},
           {3, "O", "Letterhead", "", "card", 1, 1, 3},
           {4, "O", "Caf\xc3\xa9 cards", "", "", 1, 1, 4}});
    auto r = rows("card");
    ASSERT_EQ(r->count(), 3);
    std::string scratch;
    EXPECT_EQ(r->text(0, 5, scratch), "1");
    EXPECT_EQ(r->text(1, 5, scratch), "2");
    EXPECT_EQ(r->text(2, 5, scratch), "4");
    // The search is a capital E with acute accent in UTF-8, and the only match is the small one in
    // job 4.
    EXPECT_EQ(rows("\xc3\x89")->count(), 1) << "letter case ignored beyond ASCII too";
    EXPECT_EQ(rows("")->count(), 4);
}

} // namespace
