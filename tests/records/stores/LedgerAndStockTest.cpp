/*
 * Checks the customer ledgers, the stock paper files and the ink list, each a file of fixed-size
 * records: 1002 bytes for an entry, 584 for a paper and 50 for an ink. Tests write through the
 * store functions and compare the raw bytes, or put damaged bytes in place and read them through
 * the store. Partial tails are treated as absent throughout, but a ledger read then keeps the
 * caller's entry while a paper read returns an empty one. The last test joins the ink list to the
 * quote files of JobStore.
 */
#include <vector>

#include "StoreFixture.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/InkFile.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/StockPapers.h"

namespace kb::test {
namespace {

using LedgerTest = StoreFixture;
using StockTest = StoreFixture;
using InkTest = StoreFixture;

// The entry is written twice, at 0 and at the count, so reading back entry 1 also proves that the
// append landed behind the first.
TEST_F(LedgerTest, EntryRoundTripsAndImagesAtItsOffsets) {
    nbillRec e;
    e.set_entryDate(3786912000u);
    e.set_amount(Currency::fromRaw(-1234567));
    e.set_balance(Currency::fromRaw(-99));
    e.set_invoiceNumber(70000);
    e.set_statusLen(1);
    e.set_status("P");
    e.set_lineDesc(0, std::string(51, 'L'));
    e.set_lineDesc(1, "Check# 1001");
    e.set_poNumber("INTEREST");
    e.set_reserved758(-7);
    e.set_reserved898(12, Currency::fromRaw(5));
    e.set_creditedInvoice(0, 69999);
    auto s = AccountFiles::open(125, true);
    ASSERT_TRUE(s);
    ASSERT_TRUE(writeAccountRec(*s, e, 0));
    ASSERT_TRUE(writeAccountRec(*s, e, 1));  // appends at the count
    EXPECT_EQ(AccountFiles::count(*s), 2);
    nbillRec back;
    readAccountRec(*s, back, 1);
    EXPECT_EQ(back, e);
    s->close();

    std::string img = bytesOf(data / "accounts" / "a125");
    ASSERT_EQ(img.size(), 2004u);
    EXPECT_EQ(img.substr(159, 4), std::string("\x00\x01\x11\x70", 4));  // 70000
    // The amount is stored as its raw eight-byte value, high byte first: -1234567 is
    // 0xFFFFFFFFFFED2979.
    EXPECT_EQ(img.substr(31, 8), std::string("\xFF\xFF\xFF\xFF\xFF\xED\x29\x79", 8));
    EXPECT_EQ(img.substr(175, 51), std::string(51, 'L'));  // a full line has no zero byte
    // Lines are 51 bytes apart from offset 175, and a shorter text is filled with zeros: 11
    // characters and 40 zero bytes.
    EXPECT_EQ(img.substr(175 + 51, 51), std::string("Check# 1001") + std::string(40, '\0'));
    EXPECT_EQ(img[736], 'P');
}

TEST_F(LedgerTest, BytesBehindATextAreWrittenAsZero) {
    nbillRec e;
    // The length of 4, not the zero byte, marks where the text ends. Writing must clear what lies
    // behind it, so the line reads back as 4 characters and 47 zeros.
    e.set_lineDesc_bytes(2, std::string("Paid") + '\0' + "stale bytes");
    e.set_lineDesc_len(2, 4);
    auto s = AccountFiles::open(7, true);
    ASSERT_TRUE(writeAccountRec(*s, e, 0));
    nbillRec back;
    readAccountRec(*s, back, 0);
    EXPECT_EQ(back.lineDesc_bytes(2), std::string("Paid") + std::string(47, '\0'));
}

TEST_F(LedgerTest, OnlyWholeEntriesCount) {
    // 2304 is two entries and 300 bytes, 2706 is two and 702. The second tail is more than half an
    // entry, so rounding the division would count three.
    struct { std::size_t length; std::int64_t entries; } cases[] = {{0, 0}, {1001, 0}, {2004, 2}, {2304, 2}, {2706, 2}};
    for (const auto& c : cases) {
        put(data / "accounts" / "a9", std::string(c.length, '\0'));
        auto s = AccountFiles::open(9, false);
        EXPECT_EQ(AccountFiles::count(*s), c.entries) << c.length;
    }
    // Appending to a damaged ledger writes over the partial entry, not past it.
    auto s = AccountFiles::open(9, true);
    // The file still holds the 2706 bytes of the last case. The count is 2, so the entry starts at
    // byte 2004, covers the 702 left over and ends at 3006.
    nbillRec e;
    e.set_invoiceNumber(5);
    ASSERT_TRUE(writeAccountRec(*s, e, static_cast<std::int32_t>(AccountFiles::count(*s))));
    EXPECT_EQ(s->length(), 3 * 1002);
}

TEST_F(LedgerTest, ReadingPastTheEndKeepsTheEntry) {
    // An entry the ledger does not hold whole is never read: past the end, or
    // the partial tail of a damaged ledger (one whole entry and 500 bytes).
    nbillRec first;
    first.set_invoiceNumber(5);
    struct { std::string file; std::int32_t n; } cases[] = {
        {"", 3}, {first.StringValue(false) + std::string(500, '\x7F'), 1}};
    for (const auto& c : cases) {
        put(data / "accounts" / "a9", c.file);
        auto s = AccountFiles::open(9, false);
        ASSERT_TRUE(s);
        nbillRec e;
        // The 77 is a marker that must survive the read. The entry date must stay 0 as well, which
        // shows that none of the 0x7F bytes were loaded before the read gave up.
        e.set_invoiceNumber(77);
        readAccountRec(*s, e, c.n);
        EXPECT_EQ(e.invoiceNumber(), 77) << c.n;
        EXPECT_EQ(e.entryDate(), 0u) << c.n;
    }
}

TEST_F(LedgerTest, ClearInvoiceResetsWhatANewInvoiceNeeds) {
    nbillRec& inv = app.invoice;
    inv.set_deposit(Currency::fromCents(500));
    inv.set_entryDate(123);
    inv.set_status("N");
    inv.set_statusLen(1);
    inv.set_amount(Currency::fromCents(999));
    inv.set_taxAmount(0, Currency::fromCents(1));
    inv.set_taxAmount(1, Currency::fromCents(2));
    inv.set_taxCode(2, 13);
    for (int i = 0; i <= 10; ++i) {
        inv.set_lineJob(i, 100 + i);
        inv.set_lineDesc(i, "job");
    }
    inv.set_poNumber("PO-1");
    inv.set_creditedInvoice(0, 55);
    inv.set_creditedInvoice(1, 66);
    inv.set_invoiceNumber(42);
    clearInvoice(app);
    EXPECT_EQ(inv.deposit(), Currency::fromCents(500));
    EXPECT_EQ(inv.entryDate(), 123u);
    // Only the length is reset; the letter itself stays. Code that reads the status after a clear
    // gets "N" from status() and 0 from statusLen().
    EXPECT_EQ(inv.status(), "N");
    EXPECT_EQ(inv.statusLen(), 0);
    EXPECT_EQ(inv.amount(), Currency());
    EXPECT_EQ(inv.taxAmount(0), Currency::fromCents(1));
    EXPECT_EQ(inv.taxAmount(1), Currency());
    EXPECT_EQ(inv.taxCode(2), 0);
    EXPECT_EQ(inv.lineJob(9), 0);
    EXPECT_EQ(inv.lineDesc(9), "");
    EXPECT_EQ(inv.lineJob(10), 110);
    EXPECT_EQ(inv.lineDesc(10), "job");
    EXPECT_EQ(inv.poNumber(), "");
    EXPECT_EQ(inv.creditedInvoice(0), 0);
    EXPECT_EQ(inv.creditedInvoice(1), 66);
    EXPECT_EQ(inv.invoiceNumber(), 0);
}

TEST_F(LedgerTest, StatusLettersIgnoreCase) {
    EXPECT_TRUE(isPaidStatus("y"));
    EXPECT_TRUE(isPaidStatus("Y"));
    EXPECT_FALSE(isOpenStatus("y"));
    EXPECT_FALSE(isPaymentStatus("y"));
    EXPECT_TRUE(isOpenStatus("n"));
    EXPECT_TRUE(isPaymentStatus("p"));
    EXPECT_FALSE(isPaidStatus(""));
    nbillRec pay;
    pay.set_status("p");
    pay.set_amount(Currency::fromCents(3000));
    nbillRec inv;
    inv.set_status("y");
    inv.set_amount(Currency::fromCents(5000));
    // A payment carries a positive amount and is subtracted because of its status: 0 + 50.00 -
    // 30.00 = 20.00. The lower-case letters show that the sign doesn't depend on case.
    EXPECT_EQ(balanceAfter(balanceAfter(Currency(), inv), pay), Currency::fromCents(2000));
}

TEST_F(StockTest, SlotsAppendAtTheCountAndReadEmptyPastTheEnd) {
    auto s = openStdPaperFile(true);
    ASSERT_TRUE(s);
    materialRec paper;
    // Longer than the field on purpose: the description is cut to 71 characters, and its length is
    // set to what was kept, not to 80.
    paper.set_desc(std::string(80, 'D'));
    paper.set_parentWidth(Currency::fromRaw(230000));
    ASSERT_TRUE(writeMaterialRec(*s, paper, 0));
    EXPECT_EQ(s->length(), 584);
    ASSERT_TRUE(writeMaterialRec(*s, paper, 3));  // past the end: slots 1 and 2 read as empty
    EXPECT_EQ(s->length(), 4 * 584);
    materialRec back;
    // Old contents show that reading an empty slot clears the record; a read that merely did
    // nothing would leave this text behind.
    back.set_desc("left over");
    readMaterialRec(*s, back, 1);
    EXPECT_EQ(back, materialRec());
    readMaterialRec(*s, back, 3);
    EXPECT_EQ(back.desc(), std::string(71, 'D'));
    EXPECT_EQ(back.descLen(), 71);
    // Reading far past the end gives an empty paper and must not lengthen the file.
    readMaterialRec(*s, back, 799);
    EXPECT_EQ(back, materialRec());
    EXPECT_EQ(s->length(), 4 * 584);
    // The partial tail of a damaged file reads as an empty slot too, and a
    // paper stored further out leaves that slot empty, not half filled.
    s.reset();
    // The stream is released first so that the file isn't replaced while still open. The new file
    // holds one whole paper and 300 bytes of a second.
    put(data / "stdstock", paper.StringValue(false) + std::string(300, '\x55'));
    s = openStdPaperFile(true);
    back.set_desc("left over");
    readMaterialRec(*s, back, 1);
    EXPECT_EQ(back, materialRec());
    // Slot 2 starts at byte 1168, beyond the 884 bytes present. The write must also blank slot 1,
    // or its first 300 bytes would turn into part of a readable paper.
    ASSERT_TRUE(writeMaterialRec(*s, paper, 2));
    EXPECT_EQ(s->length(), 3 * 584);
    readMaterialRec(*s, back, 1);
    EXPECT_EQ(back, materialRec());
    readMaterialRec(*s, back, 2);
    EXPECT_EQ(back, paper);
}

TEST_F(StockTest, PaperWindowStoresIntoTheJobsStandardPaperSlot) {
    // Paper numbers count from 1 and slots from 0, so 250 goes to slot 249. Number 0 also goes to
    // slot 0 instead of a negative one.
    struct { std::int16_t number; std::int64_t slot; } cases[] = {{1, 0}, {250, 249}, {0, 0}};
    for (const auto& c : cases) {
        std::filesystem::remove(data / "stdstock");
        app.grec.set_stdPaperNum(1, c.number);
        materialRec paper;
        paper.set_desc("70lb Opaque");
        paper.set_sheetsAvail(1000);
        ASSERT_TRUE(saveNewStdPaper(app, paper));
        std::string img = bytesOf(data / "stdstock");
        // The file was removed first, so its size shows the slot used: number 250 gives 250 * 584
        // = 146000 bytes.
        ASSERT_EQ(img.size(), static_cast<std::size_t>((c.slot + 1) * 584));
        EXPECT_EQ(img.substr(static_cast<std::size_t>(c.slot * 584), 584), paper.StringValue(false));
    }
}

TEST_F(StockTest, FilesAreTheirOwn) {
    ASSERT_TRUE(openSupplierPaperFile(true));
    // A reader still gets a usable stream when the file doesn't exist, so success here doesn't
    // mean the file is there.
    ASSERT_TRUE(openLFMediaFile(false));
    EXPECT_TRUE(std::filesystem::exists(data / "Splrstock"));
    EXPECT_FALSE(std::filesystem::exists(data / "LFstock")) << "a reader makes no file";
}

TEST_F(InkTest, RecordsAreFiftyZeroFilledBytes) {
    auto s = openInkFile(true);
    ASSERT_TRUE(s);
    ASSERT_TRUE(writeInkRec(*s, 5, "Black", 0));
    // Passing the count as the position appends. The length byte is stored as given, 51, though
    // only 49 characters fit behind it.
    ASSERT_TRUE(writeInkRec(*s, 51, std::string(51, 'P'), static_cast<std::int32_t>(InkFile::count(*s))));
    s->close();
    std::string img = bytesOf(data / "ink");
    ASSERT_EQ(img.size(), 100u);
    EXPECT_EQ(img.substr(0, 50), std::string("\x05" "Black") + std::string(44, '\0'));
    EXPECT_EQ(static_cast<unsigned char>(img[50]), 51);
    EXPECT_EQ(img.substr(51, 49), std::string(49, 'P'));
    s = openInkFile(false);
    std::uint8_t len = 0;
    std::string name;
    readInkRec(*s, len, name, 1);
    EXPECT_EQ(len, 51);
    // Whoever reads an ink must limit the length to 49, as here, because the stored one can be
    // larger than the name.
    EXPECT_EQ(name.substr(0, std::min<std::size_t>(len, 49)), std::string(49, 'P'));
}

TEST_F(InkTest, ResetLeavesAnEmptyList) {
    put(data / "ink", std::string(120, 'x'));
    ASSERT_TRUE(resetInkFile());
    EXPECT_EQ(sizeOf(data / "ink"), 0u);
    // The reset must also work when there is no list yet: it then creates an empty one, open to
    // owner and group only.
    std::filesystem::remove(data / "ink");
    ASSERT_TRUE(resetInkFile());
    EXPECT_EQ(sizeOf(data / "ink"), 0u);
    EXPECT_EQ(modeOf(data / "ink"), 0660u);
}

TEST_F(InkTest, ProductionAddsSheetFedInksAndFreesTheQuote) {
    // Only type O adds its ink to the list, in either case; D and M leave it empty. The quote is
    // freed for all four.
    struct { const char* type; bool addsInk; } cases[] = {{"O", true}, {"o", true}, {"D", false}, {"M", false}};
    for (const auto& c : cases) {
        // Each case starts without files, so the ink and the single quote found afterwards can
        // only come from this pass.
        std::filesystem::remove(data / "ink");
        std::filesystem::remove(data / "quotes");
        std::filesystem::remove(data / "quotesx");
        app.grec = njobRec();
        app.grec.set_jobType(c.type);
        app.grec.set_inkSides(1, "Black");
        app.grec.set_jobNumber(700);
        app.grec.set_description("Letterhead");
        ASSERT_TRUE(saveAny(app, 700, false, JobStore::kQuotes));
        updateInkandQuotefile(app);
        EXPECT_EQ(app.grec.jobNumber(), 0) << c.type;
        EXPECT_EQ(bytesOf(data / "ink"), c.addsInk ? std::string("\x05" "Black") + std::string(44, '\0') : "")
            << c.type;
        // The quote is freed in place: record and entry keep their place with number 0.
        ASSERT_EQ(sizeOf(data / "quotesx"), 178u);
        xnJobRec entry;
        entry.setStringValue(false, bytesOf(data / "quotesx"));
        EXPECT_EQ(entry.jobNumber(), 0) << c.type;
        // Freeing changes the number but keeps the rest, so the description is still there in the
        // freed entry.
        EXPECT_EQ(entry.description(), "Letterhead");
        njobRec record;
        record.setStringValue(false, bytesOf(data / "quotes"));
        EXPECT_EQ(record.jobNumber(), 0) << c.type;
    }
    // A job whose number is not among the quotes leaves the quote files alone.
    const std::string quotes = bytesOf(data / "quotes");
    const std::string index = bytesOf(data / "quotesx");
    // The quote left from the last case has number 0, so 701 matches nothing. The job in memory
    // still loses its number, while both quote files must stay the same byte for byte.
    app.grec.set_jobNumber(701);
    updateInkandQuotefile(app);
    EXPECT_EQ(app.grec.jobNumber(), 0);
    EXPECT_EQ(bytesOf(data / "quotes"), quotes);
    EXPECT_EQ(bytesOf(data / "quotesx"), index);
}

} // namespace
} // namespace kb::test
