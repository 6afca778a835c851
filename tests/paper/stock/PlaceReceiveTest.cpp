// Placing the requirements as orders and receiving an order into stock:
// the files each leaves, by the record each row names, and what is kept
// when a paper cannot be placed or booked.

#include "PaperStockTestSupport.h"

#include <signal.h>

#include <limits>

#include "paper/stock/PaperPostings.h"
#include "paper/stock/PaperStock.h"
#include "records/store/Posting.h"
#include "support/ChildProcess.h"

namespace kbtest {
namespace {

using kb::paperManage;
namespace fs = std::filesystem;

// The number is stored high byte first, so 00 00 00 1a reads as 26. Each byte goes through
// unsigned char because a plain char of 0x80 or more may be negative and would set the higher bits
// too. The file must hold at least four bytes, since the length is not checked here.
std::int32_t counter(const fs::path& p) {
    const std::string b = kb::test::fileBytes(p);
    return (static_cast<unsigned char>(b[0]) << 24) | (static_cast<unsigned char>(b[1]) << 16) |
           (static_cast<unsigned char>(b[2]) << 8) | static_cast<unsigned char>(b[3]);
}

class PlaceTest : public PaperStockTest {
protected:
    // Create, type the quantities into the rows, Place with the detail
    // printed.
    void place(const std::vector<std::string>& quantities) {
        // A placement that succeeds closes this window, so w must not be used after the last click
        // below.
        paperManage& w = show("PaperRequired");
        drv.click(*w.create);
        // Row r gets quantities[r]. The rows stand in file order as long as no heading has been
        // clicked, so the texts line up with the papers written. With fewer texts than rows, the
        // remaining rows keep what Create put there.
        for (std::size_t r = 0; r < quantities.size(); ++r)
            drv.editCell(*w.sPapersList, static_cast<int>(r), 7, quantities[r]);
        // Both answers are queued before the click, because the dialogs come up while Place is
        // still running.
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
        drv.click(*w.Place);
    }
};

// Seven papers cover the grouping cases: one supplier in two spellings, a supplier with nothing
// ordered, an empty code, a code starting with a dash and a code holding a slash. 10006 has a
// quantity of 9, yet its supplier "-A" gets no order file and the paper stays required.
TEST_F(PlaceTest, PapersAreGroupedBySupplierAndWhatIsNotOrderedStaysRequired) {
    writePapers(required(), {
        paper("10001", "A", "KP", 23, 35, {{1, "O", 10}}),
        paper("10002", "B", "SP", 23, 35, {{2, "O", 20}}),
        paper("10003", "C", "kp", 23, 35, {{3, "O", 30}}),
        paper("10004", "D", "KP", 23, 35, {{4, "O", 40}}),
        paper("10005", "E", "", 23, 35, {{5, "O", 50}}),
        paper("10006", "F", "-A", 23, 35, {{6, "O", 60}}),
        paper("10007", "G", "K/P", 23, 35, {{7, "O", 70}}),
    });
    // The length is given because the text begins with a zero byte; built from the literal alone,
    // the string would be empty.
    kb::test::putFileBytes(h.kbdata() / "paperNum", std::string("\0\0\0\x1a", 4));   // 26
    place({"12.7", "0", "40 sheets", "-3", "5", "9", "7"});

    EXPECT_EQ(counter(h.kbdata() / "paperNum"), 27);
    EXPECT_EQ(app.findWindow<paperManage>(), nullptr) << "placing closes the window";
    // The names are compared in byte order: capital P before small p, and "p27KP" before "p27K_P"
    // because P sorts below the underscore.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired", "p27", "p27KP", "p27K_P", "p27SP"}));
    const auto kp = recordsIn<kb::nragRec>(orders() / "p27KP");
    // An ASSERT, since the lines below index into kp. Three papers belong to KP, but 10004 was
    // given -3, which leaves 10001 and 10003.
    ASSERT_EQ(kp.size(), 2u) << "KP and kp are one supplier; a quantity below 1 orders nothing";
    EXPECT_EQ(kp[0].stockNum(), "10001");
    // "12.7" is cut to 12, not rounded to 13, and "40 sheets" further down counts as 40.
    EXPECT_EQ(kp[0].orderQty(), 12);
    EXPECT_EQ(kp[1].stockNum(), "10003");
    EXPECT_EQ(kp[1].orderQty(), 40);
    EXPECT_EQ(kp[1].lineJobNum(1), 3) << "the record is copied whole";
    EXPECT_TRUE(recordsIn<kb::nragRec>(orders() / "p27SP").empty()) << "a supplier with nothing ordered leaves an empty file";
    EXPECT_EQ(recordsIn<kb::nragRec>(orders() / "p27").size(), 1u);
    const auto slash = recordsIn<kb::nragRec>(orders() / "p27K_P");
    ASSERT_EQ(slash.size(), 1u);
    EXPECT_EQ(slash[0].supplier(), "K/P") << "the record keeps its code";

    // The papers not ordered are still required, with their jobs.
    const auto left = recordsIn<kb::nragRec>(required());
    std::vector<std::string> names;
    for (const auto& r : left) names.push_back(r.stockNum());
    // 10002 had 0 and 10004 had -3, while 10006 is held back by its supplier code in spite of its
    // 9.
    EXPECT_EQ(names, (std::vector<std::string>{"10002", "10004", "10006"}));
    EXPECT_EQ(left[1].lineJobNum(1), 4);

    // The detail printed shows what was ordered.
    const auto& job = backend.printJobs.back();
    ASSERT_FALSE(job.pages.empty());
    EXPECT_NE(job.pages[0].findText("Paper detail for PaperRequired   "), nullptr);
    EXPECT_TRUE(job.setup.landscape);

    // The next placement takes the next number.
    writePapers(required(), {paper("10001", "A", "KP", 23, 35)});
    // The file was written anew with a single paper, so one text is enough, and it lands in row 0.
    place({"5"});
    EXPECT_EQ(counter(h.kbdata() / "paperNum"), 28);
    EXPECT_TRUE(fs::exists(orders() / "p28KP"));
}

// The two papers are shown in the opposite order to the file and given different quantities. If
// Place matched rows to records by position, 20001 would be ordered with 1600 and 20002 with 100.
TEST_F(PlaceTest, AReSortedListOrdersEachPaperByItsOwnRecord) {
    writePapers(required(), {paper("20001", "100# Cover", "KP", 23, 35), paper("20002", "60# Text", "KP", 23, 35)});
    paperManage& w = show("PaperRequired");
    drv.click(*w.create);
    drv.clickHeading(*w.sPapersList, 3);
    // Without this check the test would prove nothing: had the click left the rows in file order,
    // position and record would agree.
    ASSERT_EQ(w.sPapersList->cell(0, 1), "20002");
    drv.editCell(*w.sPapersList, 0, 7, "1,600");   // 60# Text, now the first row (digit grouping typed)
    drv.editCell(*w.sPapersList, 1, 7, "100");
    backend.dialogs.expectPageSetup(false);   // printing is not needed to place
    drv.click(*w.Place);
    const auto kp = recordsIn<kb::nragRec>(orders() / "p1KP");
    ASSERT_EQ(kp.size(), 2u);
    // The order file keeps the order of the requirements file, not that of the sorted list, so
    // 20001 comes first with the quantity typed into the second row.
    EXPECT_EQ(kp[0].stockNum(), "20001");
    EXPECT_EQ(kp[0].orderQty(), 100);
    EXPECT_EQ(kp[1].stockNum(), "20002");
    EXPECT_EQ(kp[1].orderQty(), 1600);
}

// The cases sit in pairs on either side of each limit: 10 suppliers are placed and 11 refused, 101
// papers of one supplier are placed and 102 refused. A refusal has to come before anything is
// written, so the counter, the folder and the bytes of the requirements are all compared.
TEST_F(PlaceTest, TheSupplierLimitsStopThePlacementWithNothingChanged) {
    struct Case {
        int suppliers, perSupplier;
        bool placed;
    };
    for (const Case c : {Case{10, 1, true}, Case{11, 1, false}, Case{1, 101, true}, Case{1, 102, false}}) {
        SCOPED_TRACE(std::to_string(c.suppliers) + " x " + std::to_string(c.perSupplier));
        // The order files of the case before would otherwise be counted in this one.
        for (const auto& e : fs::directory_iterator(orders())) fs::remove(e.path());
        std::vector<kb::nragRec> recs;
        // Every paper gets a stock number of its own, S0-0, S0-1 and so on, so the number of
        // papers in the file is exactly suppliers times perSupplier.
        for (int s = 0; s < c.suppliers; ++s)
            for (int k = 0; k < c.perSupplier; ++k)
                recs.push_back(paper("S" + std::to_string(s) + "-" + std::to_string(k), "P", "S" + std::to_string(s), 1, 1));
        writePapers(required(), recs);
        const std::string before = kb::test::fileBytes(required());
        // The counter runs on from case to case, so each case compares with the number read just
        // before its own placement. The two refused cases must leave it where the previous one put
        // it.
        const std::int32_t number = counter(h.kbdata() / "paperNum");
        paperManage& w = show("PaperRequired");
        drv.click(*w.create);
        if (c.placed) {
            backend.dialogs.expectPageSetup(false);
        } else {
            // The refusal is the only dialog expected here; page setup is not queued, as the
            // placement stops before it gets to printing.
            backend.dialogs.expectMsgBox("The order was not placed");
        }
        drv.click(*w.Place);
        if (c.placed) {
            EXPECT_EQ(counter(h.kbdata() / "paperNum"), number + 1);
            // One order file for each supplier, plus PaperRequired. No quantities were typed, and
            // a supplier with nothing ordered still gets its file, so the count does not depend on
            // what Create proposes.
            EXPECT_EQ(static_cast<int>(folderNames().size()), c.suppliers + 1);
        } else {
            EXPECT_EQ(counter(h.kbdata() / "paperNum"), number);
            EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired"}));
            EXPECT_EQ(kb::test::fileBytes(required()), before);
            EXPECT_NE(app.findWindow<paperManage>(), nullptr) << "the window stays with the user's quantities";
            // A refused placement leaves the window open, so it is closed here before the next
            // case shows its own.
            drv.click(*w.Done);
        }
    }
}

// The list holds one paper while the file has two by the time Place is clicked. Place must take
// out just the record it showed: writing back the list's own remainder would lose 30002, and
// ordering the whole file would order a paper nobody had seen.
TEST_F(PlaceTest, ARequirementRecordedWhileTheListWasShownIsKept) {
    writePapers(required(), {paper("30001", "A", "KP", 23, 35, {{1, "O", 10}})});
    paperManage& w = show("PaperRequired");
    drv.click(*w.create);
    drv.editCell(*w.sPapersList, 0, 7, "100");
    // Another workstation records a requirement of a second job meanwhile.
    writePapers(required(), {paper("30001", "A", "KP", 23, 35, {{1, "O", 10}}),
                             paper("30002", "B", "KP", 23, 35, {{2, "O", 20}})});
    backend.dialogs.expectPageSetup(false);
    drv.click(*w.Place);
    EXPECT_EQ(recordsIn<kb::nragRec>(orders() / "p1KP").size(), 1u);
    const auto left = recordsIn<kb::nragRec>(required());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].stockNum(), "30002");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired", "p1KP"})) << "nothing is left aside";
}

// With no papers there is no supplier to write a file for, but the number is drawn all the same
// and the detail still goes through page setup and print. The emptied requirements file is removed
// as well.
TEST_F(PlaceTest, AnEmptyRequirementsFileUsesANumberAndWritesNoOrder) {
    writePapers(required(), {});
    place({});
    EXPECT_EQ(counter(h.kbdata() / "paperNum"), 1);
    EXPECT_TRUE(folderNames().empty()) << "no order file, and no requirements left";
}

// Killed once its posting record is in place: no order file shows until the
// next start completes the placement whole, the supplier with nothing
// ordered getting its empty file then.
TEST_F(PlaceTest, AnInterruptedPlacementLeavesNoEmptyOrderFile) {
    writePapers(required(), {paper("40001", "A", "KP", 23, 35, {{1, "O", 10}}),
                             paper("40002", "B", "SP", 23, 35, {{2, "O", 20}})});
    const int status = kb::test::inChild([&] {
        // The hook is set inside the child, so it does not fire in this process when the posting
        // is completed below. SIGKILL cannot be caught: no destructor runs, and what is left is
        // what had reached the disk.
        kb::Posting::afterRecordPlacedForTesting = [] { ::raise(SIGKILL); };
        place({"100", "0"});
        // Reached just when the hook did not fire; the status would then be 0 and the assertion
        // below would fail.
        return 0;
    });
    ASSERT_EQ(status, -1) << "killed";
    for (const auto& name : folderNames())
        EXPECT_NE(name.rfind("p1", 0), 0u) << name << " shows before the placement is complete";
    // This stands for the next start: it finds the posting record the child left, carries out its
    // steps and reports the posting by its title.
    EXPECT_EQ(kb::completeLeftOverPostings(false).completed, std::vector<std::string>{"Paper order 1"});
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired", "p1KP", "p1SP"}));
    ASSERT_EQ(recordsIn<kb::nragRec>(orders() / "p1KP").size(), 1u);
    EXPECT_EQ(recordsIn<kb::nragRec>(orders() / "p1KP")[0].orderQty(), 100);
    EXPECT_TRUE(recordsIn<kb::nragRec>(orders() / "p1SP").empty());
    ASSERT_EQ(recordsIn<kb::nragRec>(required()).size(), 1u);
    EXPECT_EQ(recordsIn<kb::nragRec>(required())[0].stockNum(), "40002");
}

class ReceiveTest : public PaperStockTest {};

// A delivery of 500 against 300 required fills the 300 and leaves 200 on hand; 120 against 300
// leaves 180 required and nothing on hand. In the fifth row the count starts at -20: the 100 all
// go there, giving 80, and the 50 required stay as they are.
TEST_F(ReceiveTest, DeliveriesFillWhatJobsRequireFirstThenGoOnHand) {
    struct Case {
        int avail, required, received, availAfter, requiredAfter;
    };
    const Case cases[] = {{0, 300, 500, 200, 0}, {0, 300, 300, 0, 0},   {0, 300, 120, 0, 180},
                          {40, 0, 100, 140, 0},  {-20, 50, 100, 80, 50}, {5, 5, 0, 5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.avail) + "/" + std::to_string(c.required) + " + " + std::to_string(c.received));
        // The 77 is a marker in a count that a receipt has no business with; it is read back below
        // as sheetsCol8.
        kb::materialRec m = stockPaper("12345", "80# Gloss", "KP", 23, 35, {.avail = c.avail, .required = c.required, .transit = 77});
        kb::applyReceipt(m, c.received);
        EXPECT_EQ(m.sheetsAvail(), c.availAfter);
        EXPECT_EQ(m.sheetsRequired(), c.requiredAfter);
        EXPECT_EQ(m.sheetsCol8(), 77);
    }
}

TEST_F(ReceiveTest, AnOrderIsBookedIntoItsStockFilesAndRemoved) {
    // A variable may be called std: a name in front of :: is looked up as a namespace or type
    // alone, so std::vector and std::memcmp below still mean the library.
    std::vector<kb::materialRec> std = {
        stockPaper("", "Near", "KP", 8.505, 11, {.avail = 0, .required = 300}),
        stockPaper("12345", "80# Gloss", "KP", 23, 35, {.avail = 40}),
    };
    writeStock("stdstock", std);
    writeStock("LFstock", {stockPaper("", "Vinyl", "LF", 54, 150, {.avail = 10})});
    // The first row finds "Near" although 8.5 is not quite 8.505, as sizes less than a hundredth
    // apart count as equal. The next two find their stock by number, whatever their description,
    // size or spelling of the supplier.
    writePapers(orders() / "p5KP", {
        paper("12", "Near", "KP", 8.5, 11, {{1, "O", 1}}, 500),        // two characters: by description and size
        paper("12345", "other", "kp", 1, 1, {{1, "D", 1}}, 100),
        paper("12345", "again", "KP", 1, 1, {}, 50),                   // the same stock paper twice
        paper("", "Vinyl", "LF", 54, 150, {{9, "L", 30}}, 25),
    });
    paperManage& w = show("p5KP");
    // The quantity in the row is booked, not the 500 in the record: 300 required less 120 leaves
    // 180.
    drv.editCell(*w.sPapersList, 0, 7, "120");
    drv.click(*w.Receive);
    EXPECT_FALSE(fs::exists(orders() / "p5KP"));
    const auto after = stock("stdstock");
    EXPECT_EQ(after[0].sheetsAvail(), 0);
    EXPECT_EQ(after[0].sheetsRequired(), 180);
    // Both rows of 12345 are added to the same record: 40 + 100 + 50 = 190. Booking each from the
    // count as first read would lose one of them.
    EXPECT_EQ(after[1].sheetsAvail(), 190);
    EXPECT_EQ(stock("LFstock")[0].sheetsAvail(), 35) << "large-format media are booked in LFstock";
    // Only the two counts changed.
    kb::materialRec expected = std[1];
    expected.set_sheetsAvail(190);
    // All the bytes of the record are compared, so a change to any other field shows up, including
    // fields this test does not name.
    EXPECT_EQ(std::memcmp(after[1].data(), expected.data(), kb::materialRec::kSize), 0);
    // Receive leaves the window open, unlike Place, so its lists must be brought up to date: the
    // order is gone from both.
    EXPECT_EQ(w.sPapersList->listCount(), 0);
    EXPECT_EQ(column(*w.orders, 1), (std::vector<std::string>{"PaperRequired"}));
}

// One paper has a stock record and one has none, and the list is sorted so that rows and records
// disagree. The booked paper must leave the order, or receiving it again would count it twice.
TEST_F(ReceiveTest, APaperMatchingNoStockStaysInTheOrderAndIsNamed) {
    writeStock("stdstock", {stockPaper("12345", "80# Gloss", "KP", 23, 35, {.avail = 40})});
    writePapers(orders() / "p6KP", {paper("55555", "100# Cover", "KP", 23, 35, {}, 300),
                                    paper("12345", "60# Text", "KP", 23, 35, {}, 200)});
    paperManage& w = show("p6KP");
    drv.clickHeading(*w.sPapersList, 3);   // 60# Text first now
    ASSERT_EQ(w.sPapersList->cell(0, 1), "12345");
    drv.editCell(*w.sPapersList, 0, 7, "150");
    drv.editCell(*w.sPapersList, 1, 7, "280");
    backend.dialogs.expectMsgBox("55555  100# Cover");
    drv.click(*w.Receive);
    // 40 + 150 = 190. Matching by position would have booked the 280 of the other row and given
    // 320.
    EXPECT_EQ(stock("stdstock")[0].sheetsAvail(), 190) << "each row books its own record's paper";
    const auto kept = recordsIn<kb::nragRec>(orders() / "p6KP");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].stockNum(), "55555");
    // The paper that stays keeps the quantity typed, 280, and not the 300 it was written with.
    EXPECT_EQ(kept[0].orderQty(), 280);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired", "p6KP"})) << "no temporary is left";
}

TEST_F(ReceiveTest, TheStandardListEndsAtItsEighthHundredthPlace) {
    // Index 800 is the 801st record, the first one past the end of the list. Its number matches
    // the order exactly, so its position is the one reason it is not found.
    std::vector<kb::materialRec> std(801);
    std[800] = stockPaper("77777", "Late", "KP", 1, 1, {.avail = 1});
    writeStock("stdstock", std);
    writePapers(orders() / "p8KP", {paper("77777", "Late", "KP", 1, 1, {}, 10)});
    paperManage& w = show("p8KP");
    backend.dialogs.expectMsgBox("77777");
    drv.click(*w.Receive);
    EXPECT_EQ(stock("stdstock")[800].sheetsAvail(), 1);
}

// The count starts at on hand less required plus on order, and the reorder quantity is added until
// the result is above the point. In the worked example 0 - 300 + 100 = -200, and three steps of
// 100 give 100, above 50: order 300, surplus 100. With no stock record or no reorder quantity,
// just what the job requires is ordered and nothing is left over.
TEST(PaperStockRules, CreateProposesWholeReorderQuantitiesAboveTheReorderPoint) {
    struct Case {
        const char* what;
        Counts stock;
        bool stocked, largeFormat, roll;
        double rollLength;
        int onOrder, required, order, surplus;
    };
    const Case cases[] = {
        {"above the point from the start", {120, 0, 0, 100, 250}, true, false, false, 0, 0, 10, 0, 120},
        {"worked example", {0, 300, 0, 50, 100}, true, false, false, 0, 100, 10, 300, 100},
        {"equal to the point orders once", {100, 0, 0, 100, 50}, true, false, false, 0, 0, 10, 50, 150},
        {"negative point", {0, 0, 0, -5, 50}, true, false, false, 0, 0, 10, 0, 0},
        {"no reorder quantity", {500, 0, 0, 100, 0}, true, false, false, 0, 0, 42, 42, 0},
        {"not stocked", {}, false, false, false, 0, 0, 42, 42, 0},
        {"roll steps of its length", {0, 0, 0, 100, 50}, true, true, true, 150, 0, 10, 150, 150},
        {"sheet media keep their quantity", {0, 0, 0, 100, 50}, true, true, false, 150, 0, 10, 150, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kb::materialRec m = stockPaper("1", "x", "KP", 54, c.rollLength, c.stock);
        // Here 1 marks a roll, whose length replaces the reorder quantity as the step, and 2 marks
        // sheet media. Both rows reach 150, the roll in one step and the sheets in three, because
        // 100 is equal to the point and not above it.
        m.set_mediaKind(c.roll ? 1 : 2);
        // A null record stands for a paper that is not stocked; m is built in that case too but
        // not passed.
        const auto p = kb::proposeOrder(c.stocked ? &m : nullptr, c.largeFormat, c.onOrder, c.required);
        EXPECT_EQ(p.order, c.order);
        EXPECT_EQ(p.surplus, c.surplus);
    }
    kb::materialRec sheet = stockPaper("1", "x", "KP", 54, 150, {0, 0, 0, 100, 50});
    sheet.set_mediaKind(2);
    EXPECT_EQ(kb::proposeOrder(&sheet, true, 0, 0).order, 150) << "three steps of 50";
}

TEST(PaperStockRules, SizesMatchWhenLessThanAHundredthApart) {
    EXPECT_TRUE(kb::withinHundredth(kb::toCurrency(8.5), kb::toCurrency(8.505)));
    // The limit itself is outside: 8.50 and 8.51 are exactly a hundredth apart. Currency keeps the
    // difference exact, as it does for 0.29 and 0.28 below, where binary fractions could fall on
    // either side.
    EXPECT_FALSE(kb::withinHundredth(kb::toCurrency(8.5), kb::toCurrency(8.51)));
    EXPECT_FALSE(kb::withinHundredth(kb::toCurrency(0.29), kb::toCurrency(0.28)));
    // Sizes read from a damaged record: any 64-bit value, compared without
    // leaving the range; the two ends of it are no size at all.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    // A hundredth is 100 raw units, so highest - 1 matches highest - 99, which is 98 away, but not
    // highest - 101, which is 100 away. Between -highest and highest the plain difference does not
    // fit in 64 bits, so it must not be computed as a signed subtraction.
    struct Extreme {
        std::int64_t a, b;
        bool within;
    } extremes[] = {
        {lowest, 0, false},           {0, lowest, false},
        {lowest, lowest, false},      {highest, highest, false},
        {lowest, highest, false},     {-highest, highest, false},
        {highest, -highest, false},   {lowest + 1, lowest + 2, true},
        {highest - 1, highest - 99, true}, {highest - 1, highest - 101, false},
    };
    for (const Extreme& e : extremes) {
        EXPECT_EQ(kb::withinHundredth(kb::Currency::fromRaw(e.a), kb::Currency::fromRaw(e.b)), e.within)
            << e.a << " and " << e.b;
    }
    EXPECT_EQ(kb::leadingWhole("12.7"), 12);
    EXPECT_EQ(kb::leadingWhole("40 sheets"), 40);
    EXPECT_EQ(kb::leadingWhole("  -3"), -3);
    EXPECT_EQ(kb::leadingWhole("lots"), 0);
    // A number too large for 32 bits stops at the highest value instead of wrapping round to
    // something small or negative.
    EXPECT_EQ(kb::leadingWhole("99999999999"), 2147483647);
    EXPECT_EQ(kb::orderFileName(27, "KP"), "p27KP");
    EXPECT_EQ(kb::orderFileName(27, ""), "p27");
    // Each dot and slash becomes an underscore. A slash left in would make the rest of the code a
    // name inside another folder.
    EXPECT_EQ(kb::orderFileName(27, "../"), "p27___");
}

} // namespace
} // namespace kbtest
