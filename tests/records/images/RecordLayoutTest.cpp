// Every stored and in-memory record type: field offsets against the layouts,
// both image orders, the text rules, Booleans and bounds-checked elements.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "platform/runtime/NumConvert.h"
#include "records/aaMiscrec.h"
#include "records/bpriceQty.h"
#include "records/extraStdsRec.h"
#include "records/inkRec.h"
#include "records/lateinvRec.h"
#include "records/materialRec.h"
#include "records/myDigRec.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"
#include "records/njobRec.h"
#include "records/nragRec.h"
#include "records/payRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"
#include "records/xCompany.h"
#include "records/xnJobRec.h"
#include "support/FileBytes.h"

namespace kb {
namespace {

using test::hexAt;

// Starts from a default-constructed record, so the fill callback decides which field differs from
// the defaults. The false argument asks for the big-endian image, the order in which the expected
// bytes are written.
template <typename R>
std::string imageOf(const std::function<void(R&)>& fill) {
    R r;
    fill(r);
    return r.StringValue(false);
}

// One row of the offset table. The image is kept as a callable that takes no argument, which hides
// the record type and lets rows for different records share one array.
struct ImageCheck {
    const char* what;
    std::function<std::string()> image;
    std::size_t offset;
    const char* bytes;  // expected, most significant first
};

// R cannot be deduced from a lambda passed as a std::function, so each row has to name its record
// type explicitly.
template <typename R>
ImageCheck check(const char* what, std::function<void(R&)> fill, std::size_t offset, const char* bytes) {
    // The fill function is captured by value because the returned row runs it later, in the test's
    // loop, when this parameter no longer exists. A capture by reference would dangle.
    return {what, [fill] { return imageOf<R>(fill); }, offset, bytes};
}

// Each row fills a fresh record and compares just the bytes at its offset, so rows do not depend
// on one another and may stand in any order.
TEST(RecordLayout, FieldsLandAtTheirOffsetsBigEndian) {
    // Array texts keep their length bytes in one run and their characters in another, hence two
    // rows for such a field. For company(6) the lengths start at 8 and the 45-byte texts at 15,
    // giving 8 + 6 = 14 and 15 + 6 * 45 = 285. Numbers are expected in their stored scale: a price
    // of 125.50 is held in ten-thousandths as 1255000, which is 00 13 26 58 in its low bytes.
    const ImageCheck checks[] = {
        // njobRec
        check<njobRec>("njobRec.jobNumber", [](njobRec& r) { r.set_jobNumber(1234); }, 2802, "00 00 04 D2"),
        check<njobRec>("njobRec.salesmaker", [](njobRec& r) { r.set_salesmaker(7); }, 1057, "00 07"),
        check<njobRec>("njobRec.customerNumber", [](njobRec& r) { r.set_customerNumber(0x01020304); }, 2151,
                       "01 02 03 04"),
        check<njobRec>("njobRec.jobType", [](njobRec& r) { r.set_jobType("L"); }, 1162, "01 4C"),
        check<njobRec>("njobRec.finishedWidth", [](njobRec& r) { r.set_finishedWidth(8.5f); }, 2900, "41 08 00 00"),
        check<njobRec>("njobRec.price(1)", [](njobRec& r) { r.set_price(1, toCurrency(125.50)); }, 1783,
                       "00 00 00 00 00 13 26 58"),
        check<njobRec>("njobRec.instructions length", [](njobRec& r) { r.set_instructions(std::string(250, 'i')); },
                       109, "FA"),
        check<njobRec>("njobRec.paperDesc(2) length", [](njobRec& r) { r.set_paperDesc(2, "Gloss"); }, 378, "05"),
        check<njobRec>("njobRec.paperDesc(2) text", [](njobRec& r) { r.set_paperDesc(2, "Gloss"); }, 523, "47"),
        check<njobRec>("njobRec.inkSides(2)", [](njobRec& r) { r.set_inkSides(2, "4/4"); }, 1006, "34 2F 34"),
        check<njobRec>("njobRec.miscLineDesc(8) length", [](njobRec& r) { r.set_miscLineDesc(8, "Adj"); }, 1270, "03"),
        check<njobRec>("njobRec.miscLineDesc(8) text", [](njobRec& r) { r.set_miscLineDesc(8, "Adj"); }, 1551,
                       "41 64 6A"),
        check<njobRec>("njobRec.supplierStockNum(6)", [](njobRec& r) { r.set_supplierStockNum(6, "AB"); }, 2441,
                       "02"),
        check<njobRec>("njobRec.supplierStockNum(6) text", [](njobRec& r) { r.set_supplierStockNum(6, "AB"); }, 2538,
                       "41 42"),
        check<njobRec>("njobRec.dueDate", [](njobRec& r) { r.set_dueDate(0xFFFFFFFEu); }, 1739, "FF FF FF FE"),
        check<njobRec>("njobRec.pressLength(2)", [](njobRec& r) { r.set_pressLength(2, 1.0); }, 1847,
                       "3F F0 00 00 00 00 00 00"),
        check<njobRec>("njobRec.aaCharges(12).date",
                       [](njobRec& r) {
                           aaMiscrec a;
                           // Four different byte values make a reversed or shifted date visible.
                           // Date is the first field of the line, so this row also shows that slot
                           // 12 begins at byte 6344.
                           a.set_date(0xA1B2C3D4u);
                           a.set_reserved274(0x0102);
                           r.set_aaCharges(12, a);
                       },
                       6344, "A1 B2 C3 D4"),
        check<njobRec>("njobRec.aaCharges(12) ends at 6619",
                       [](njobRec& r) {
                           aaMiscrec a;
                           a.set_reserved274(0x0102);
                           r.set_aaCharges(12, a);
                       },
                       6618, "01 02"),
        check<njobRec>("njobRec.originals", [](njobRec& r) { r.set_originals(-1); }, 6620, "FF FF FF FF"),
        check<njobRec>("njobRec.artFile", [](njobRec& r) { r.set_artFile("/a"); }, 6932, "02 2F 61"),
        check<njobRec>("njobRec.contact", [](njobRec& r) { r.set_contact(3); }, 7013, "03"),
        check<njobRec>("njobRec.vendorNumber", [](njobRec& r) { r.set_vendorNumber(-2); }, 7163, "FF FF FF FE"),
        check<njobRec>("njobRec.versions", [](njobRec& r) { r.set_versions(1); }, 7167, "01"),
        check<njobRec>("njobRec.reserved7176", [](njobRec& r) { r.set_reserved7176(1); }, 7176,
                       "00 00 00 00 00 00 00 01"),
        // xnJobRec
        check<xnJobRec>("xnJobRec.dueDate", [](xnJobRec& r) { r.set_dueDate(0x11223344u); }, 124, "11 22 33 44"),
        check<xnJobRec>("xnJobRec.priceCents", [](xnJobRec& r) { r.set_priceCents(1235); }, 140, "00 00 04 D3"),
        check<xnJobRec>("xnJobRec.jobNumber", [](xnJobRec& r) { r.set_jobNumber(9); }, 144, "00 00 00 09"),
        check<xnJobRec>("xnJobRec.status", [](xnJobRec& r) { r.set_status(5); }, 149, "05"),
        check<xnJobRec>("xnJobRec.jobType", [](xnJobRec& r) { r.set_jobType("O"); }, 150, "01 4F"),
        check<xnJobRec>("xnJobRec.inkSides", [](xnJobRec& r) { r.set_inkSides("4/0"); }, 152, "03 34 2F 30"),
        // ncompanyRec
        check<ncompanyRec>("ncompanyRec.number", [](ncompanyRec& r) { r.set_number(-25); }, 0, "FF FF FF E7"),
        check<ncompanyRec>("ncompanyRec.company(6)", [](ncompanyRec& r) { r.set_company(6, "Acme"); }, 14, "04"),
        check<ncompanyRec>("ncompanyRec.company(6) text", [](ncompanyRec& r) { r.set_company(6, "Acme"); }, 285,
                           "41 63 6D 65"),
        check<ncompanyRec>("ncompanyRec.cellPhone(0)", [](ncompanyRec& r) { r.set_cellPhone(0, "5"); }, 2612, "35"),
        check<ncompanyRec>("ncompanyRec.markupDesc(0)", [](ncompanyRec& r) { r.set_markupDesc(0, "m"); }, 2906,
                           "6D"),
        check<ncompanyRec>("ncompanyRec.custCode", [](ncompanyRec& r) { r.set_custCode("C"); }, 3186, "01 43"),
        check<ncompanyRec>("ncompanyRec.tax1Code", [](ncompanyRec& r) { r.set_tax1Code(12); }, 3189, "00 0C"),
        check<ncompanyRec>("ncompanyRec.markupValue(6)", [](ncompanyRec& r) { r.set_markupValue(6, 40); }, 3328,
                           "00 00 00 28"),
        check<ncompanyRec>("ncompanyRec.instructions2", [](ncompanyRec& r) { r.set_instructions2("x"); }, 3459,
                           "01 78"),
        check<ncompanyRec>("ncompanyRec.email(6)", [](ncompanyRec& r) { r.set_email(6, "a@b"); }, 3947,
                           "61 40 62"),
        check<ncompanyRec>("ncompanyRec.website", [](ncompanyRec& r) { r.set_website("w"); }, 4007, "01 77"),
        check<ncompanyRec>("ncompanyRec.startDate", [](ncompanyRec& r) { r.set_startDate(0x0A0B0C0Du); }, 4088,
                           "0A 0B 0C 0D"),
        check<ncompanyRec>("ncompanyRec.interestRate", [](ncompanyRec& r) { r.set_interestRate(15); }, 4102,
                           "00 0F"),
        // xCompany
        check<xCompany>("xCompany.number", [](xCompany& r) { r.set_number(-25); }, 37, "FF FF FF E7"),
        check<xCompany>("xCompany.phone", [](xCompany& r) { r.set_phone("555"); }, 100, "03 35 35 35"),
        // nbillRec
        check<nbillRec>("nbillRec.taxAmount(2)", [](nbillRec& r) { r.set_taxAmount(2, Currency::fromRaw(-1)); }, 20,
                        "FF FF FF FF FF FF FF FF"),
        check<nbillRec>("nbillRec.taxCode(2)", [](nbillRec& r) { r.set_taxCode(2, 13); }, 30, "0D"),
        check<nbillRec>("nbillRec.amount", [](nbillRec& r) { r.set_amount(Currency::fromCents(1)); }, 31,
                        "00 00 00 00 00 00 00 64"),
        check<nbillRec>("nbillRec.lineQty(10)", [](nbillRec& r) { r.set_lineQty(10, 2); }, 79, "00 00 00 02"),
        check<nbillRec>("nbillRec.invoiceNumber", [](nbillRec& r) { r.set_invoiceNumber(70000); }, 159,
                        "00 01 11 70"),
        check<nbillRec>("nbillRec.statusLen", [](nbillRec& r) { r.set_statusLen(1); }, 163, "01"),
        check<nbillRec>("nbillRec.lineDesc(10)", [](nbillRec& r) { r.set_lineDesc(10, "z"); }, 174, "01"),
        check<nbillRec>("nbillRec.lineDesc(10) text", [](nbillRec& r) { r.set_lineDesc(10, "z"); }, 685, "7A"),
        check<nbillRec>("nbillRec.status", [](nbillRec& r) { r.set_status("y"); }, 736, "79"),
        check<nbillRec>("nbillRec.poNumber", [](nbillRec& r) { r.set_poNumber("INTEREST"); }, 737, "08 49"),
        check<nbillRec>("nbillRec.creditedInvoice(0)", [](nbillRec& r) { r.set_creditedInvoice(0, 5); }, 827,
                        "00 00 00 05"),
        check<nbillRec>("nbillRec.reserved898(12)", [](nbillRec& r) { r.set_reserved898(12, Currency::fromRaw(1)); },
                        994, "00 00 00 00 00 00 00 01"),
        // materialRec
        check<materialRec>("materialRec.supplier", [](materialRec& r) { r.set_supplier("  "); }, 72, "02 20 20"),
        check<materialRec>("materialRec.parentWidth", [](materialRec& r) { r.set_parentWidth(toCurrency(1.0)); }, 84,
                           "00 00 00 00 00 00 27 10"),
        check<materialRec>("materialRec.price(4)", [](materialRec& r) { r.set_price(4, Currency::fromRaw(2)); }, 124,
                           "00 00 00 00 00 00 00 02"),
        check<materialRec>("materialRec.factor(4)", [](materialRec& r) { r.set_factor(4, 3); }, 148, "00 00 00 03"),
        check<materialRec>("materialRec.paperKind", [](materialRec& r) { r.set_paperKind(3); }, 154, "00 03"),
        check<materialRec>("materialRec.mediaKind", [](materialRec& r) { r.set_mediaKind(2); }, 218, "02"),
        check<materialRec>("materialRec.stockNum", [](materialRec& r) { r.set_stockNum("S1"); }, 250, "02 53 31"),
        check<materialRec>("materialRec.digDifficulty", [](materialRec& r) { r.set_digDifficulty(1); }, 282,
                           "00 00 00 01"),
        check<materialRec>("materialRec.sheetsCol8", [](materialRec& r) { r.set_sheetsCol8(-1); }, 330,
                           "FF FF FF FF"),
        // nragRec
        check<nragRec>("nragRec.qty(4)", [](nragRec& r) { r.set_qty(4, 1); }, 60, "00 00 00 01"),
        check<nragRec>("nragRec.jobFlag", [](nragRec& r) { r.set_jobFlag(1); }, 64, "01"),
        check<nragRec>("nragRec.lineFinSize1(60)", [](nragRec& r) { r.set_lineFinSize1(60, Currency::fromRaw(1)); },
                       545, "00 00 00 00 00 00 00 01"),
        check<nragRec>("nragRec.lineJobType(60)", [](nragRec& r) { r.set_lineJobType(60, "L"); }, 1101, "4C"),
        check<nragRec>("nragRec.lineJobNum(60)", [](nragRec& r) { r.set_lineJobNum(60, 7); }, 1342, "00 00 00 07"),
        check<nragRec>("nragRec.lineValue(60)", [](nragRec& r) { r.set_lineValue(60, 7); }, 1830, "00 00 00 07"),
        check<nragRec>("nragRec.desc", [](nragRec& r) { r.set_desc("d"); }, 1850, "01 64"),
        check<nragRec>("nragRec.paperKind", [](nragRec& r) { r.set_paperKind(3); }, 1954, "00 03"),
        check<nragRec>("nragRec.orderQty", [](nragRec& r) { r.set_orderQty(500); }, 1956, "00 00 01 F4"),
        // ink, payments, quotation prices
        check<inkRec>("inkRec Black", [](inkRec& r) { r.set_name("Black"); }, 0, "05 42 6C 61 63 6B 00"),
        check<payRec>("payRec.amount", [](payRec& r) { r.set_amount(1.0); }, 32, "3F F0 00 00 00 00 00 00"),
        check<payRec>("payRec.line(9)", [](payRec& r) { r.set_line(9, "q"); }, 49, "01"),
        check<payRec>("payRec.line(9) text", [](payRec& r) { r.set_line(9, "q"); }, 509, "71"),
        check<lateinvRec>("lateinvRec.invoice(20)", [](lateinvRec& r) { r.set_invoice(20, 1); }, 88, "00 00 00 01"),
        check<lateinvRec>("lateinvRec.customer", [](lateinvRec& r) { r.set_customer(2); }, 176, "00 00 00 02"),
        check<lateinvRec>("lateinvRec.company", [](lateinvRec& r) { r.set_company("Co"); }, 180, "43 6F 00"),
        check<lateinvRec>("lateinvRec.checkNumber", [](lateinvRec& r) { r.set_checkNumber("12"); }, 217, "31 32"),
        check<lateinvRec>("lateinvRec.invoiceNo", [](lateinvRec& r) { r.set_invoiceNo(3); }, 232, "00 00 00 03"),
        check<bpriceQty>("bpriceQty.price", [](bpriceQty& r) { r.set_price("$1"); }, 1, "24 31"),
        check<bpriceQty>("bpriceQty.qty", [](bpriceQty& r) { r.set_qty(500); }, 46, "00 00 01 F4"),
        // aaMiscrec: 2.5 h at 40.00 each, extended 100.00
        check<aaMiscrec>("aaMiscrec.qty100", [](aaMiscrec& r) { r.set_qty100(scaleTo<std::int32_t>(2.5, 100)); }, 4,
                         "00 00 00 FA"),
        check<aaMiscrec>("aaMiscrec.sell500", [](aaMiscrec& r) { r.set_sell500(scaleTo<std::int32_t>(40.0, 500)); },
                         8, "00 00 4E 20"),
        check<aaMiscrec>("aaMiscrec.amount16x500", [](aaMiscrec& r) { r.set_amount16x500(scaleTo<std::int32_t>(100.0, 500)); },
                         16, "00 00 C3 50"),
        check<aaMiscrec>("aaMiscrec.notes", [](aaMiscrec& r) { r.set_notes(std::string(150, 'n')); }, 66, "96 6E"),
        check<aaMiscrec>("aaMiscrec.timeText", [](aaMiscrec& r) { r.set_timeText("1:30"); }, 218, "04 31"),
        check<aaMiscrec>("aaMiscrec.reserved228", [](aaMiscrec& r) { r.set_reserved228(" "); }, 228, "01 20"),
        check<aaMiscrec>("aaMiscrec.isAA", [](aaMiscrec& r) { r.set_isAA(1); }, 270, "00 01"),
        check<rateRec>("rateRec slot 0", [](rateRec& r) { r.set_cut(1.0); }, 0, "3F F0 00 00 00 00 00 00"),
    };
    for (const ImageCheck& c : checks) {
        std::string img = c.image();
        // The number of bytes to compare comes from the expected text itself. Two digits per byte
        // and a space between bytes make 3n - 1 characters, so "00 00 04 D2" with 11 characters
        // gives (11 + 1) / 3 = 4.
        std::size_t n = (std::string(c.bytes).size() + 1) / 3;
        // The comparison is between texts, so the expected bytes must be written as hexAt writes
        // them: upper-case pairs with single spaces. A mismatch does not end the loop, and the
        // remaining rows are still checked.
        EXPECT_EQ(hexAt(img, c.offset, n), c.bytes) << c.what;
    }
}

// ---- Round trips of every record type, both orders -----------------------

// Checks that the little-endian image is the big-endian one with exactly the
// multi-byte numbers reversed, walking the field table (nested records too).
void expectSwappedByTable(const std::string& be, const std::string& le, std::size_t base, const FieldDesc* fields,
                          std::size_t count, const std::string& path) {
    // The first call covers the whole record with base 0 and an empty path. A nested record is
    // handled by the same loop with its own field table, the start of its element as base, and a
    // longer path for the failure text.
    for (std::size_t f = 0; f < count; ++f) {
        const FieldDesc& d = fields[f];
        // Offsets in a table count from the start of the record that owns the table, so the base
        // has to be added to find a nested field in the outer image.
        std::size_t at = base + d.offset;
        std::string name = path + d.name;
        // Nested records are taken first because their bytes follow no single rule: numbers inside
        // them are reversed while texts stay as they are. The width of the field is the distance
        // from one element to the next.
        if (d.kind == FieldKind::Record) {
            for (std::uint32_t i = 0; i < d.count; ++i) {
                expectSwappedByTable(be, le, at + i * d.width, d.nested, d.nestedCount, name + ".");
            }
        } else if (d.swaps()) {
            // Array elements are reversed one by one, never the array as a whole. Two 16-bit
            // values 00 01 00 02 must become 01 00 02 00; reversing the full run would give 02 00
            // 01 00 and exchange the elements.
            for (std::uint32_t i = 0; i < d.count; ++i) {
                std::string a = be.substr(at + i * d.width, d.width);
                std::string b = le.substr(at + i * d.width, d.width);
                std::reverse(b.begin(), b.end());
                // A failed ASSERT returns from this call alone. If it happens inside a nested
                // record, the calling loop still goes on with the next element.
                ASSERT_EQ(a, b) << name << " element " << i;
            }
        } else {
            // Fields that do not swap must match byte for byte in both images, so the whole field
            // is compared at once without going through its elements.
            ASSERT_EQ(be.substr(at, d.size()), le.substr(at, d.size())) << name << " must not be swapped";
        }
    }
}

// An empty fixture is enough, since the typed test needs the template just to receive the record
// type under test.
template <typename R>
class RoundTrip : public ::testing::Test {};

using AllRecords = ::testing::Types<njobRec, xnJobRec, ncompanyRec, xCompany, nbillRec, materialRec, nragRec, inkRec,
                                    aaMiscrec, productionRec, myDigRec, extraStdsRec, rateRec, payRec, lateinvRec,
                                    bpriceQty>;
// A record type joins the round trip by being added to AllRecords. It then has to offer kSize,
// kFields, StringValue, setStringValue, byteSwap and equality, because the test body below is
// compiled for each listed type.
TYPED_TEST_SUITE(RoundTrip, AllRecords);

TYPED_TEST(RoundTrip, EveryByteSurvivesBothOrders) {
    // The fixed seed makes a failure repeatable, and adding the record's size gives records of
    // different sizes different byte sequences.
    std::mt19937 gen(20261216u + static_cast<unsigned>(TypeParam::kSize));
    std::string image(TypeParam::kSize, '\0');
    // Random bytes can hold values that the setters would not store, such as a length above the
    // field's width or a Boolean byte of 3. Loading and imaging therefore have to move raw bytes;
    // clamping or normalizing on the way would fail the next comparison.
    for (char& c : image) c = static_cast<char>(gen() & 0xFF);

    TypeParam r;
    r.setStringValue(false, image);
    EXPECT_EQ(r.StringValue(false), image) << "reserved and unused bytes travel unchanged";

    std::string le = r.StringValue(true);
    // The walk looks just at bytes described by the field table. Bytes outside the table are
    // covered by the big-endian comparison above and by the reload below.
    expectSwappedByTable(image, le, 0, TypeParam::kFields, std::size(TypeParam::kFields), "");

    TypeParam back;
    // The flag must state the order the image was written in. Loading with true undoes the
    // reversal made by StringValue(true), so the record comes back equal to the original.
    back.setStringValue(true, le);
    EXPECT_TRUE(back == r);
    EXPECT_EQ(r.StringValue(false), image) << "taking an image leaves the record unchanged";

    // Swapping works in place, so it is done on a copy and r stays available as the reference for
    // the last comparison.
    TypeParam swapped = r;
    swapped.byteSwap();
    // A swapped record read out without conversion must equal the converted image of the unswapped
    // one, which ties byteSwap and StringValue(true) to the same set of fields.
    EXPECT_EQ(swapped.StringValue(false), le);
    // Reversing an element twice restores it, so a second swap must return to the original record.
    swapped.byteSwap();
    EXPECT_TRUE(swapped == r);
}

// An image shorter than the record replaces the leading bytes and leaves the rest of the target as
// it was. The two numbers set here lie far behind the cut, at 2802 and 7163, and serve as markers.
TEST(RecordImageShort, ShortImageFillsOnlyLeadingBytesInEitherOrder) {
    njobRec r;
    r.set_jobNumber(1234);
    r.set_vendorNumber(-2);
    njobRec src;
    src.set_companyName("New Co");
    // The little-endian case is the delicate one. If the whole record were swapped after a short
    // load, numbers the image never reached would be reversed too: a job number stored as 00 00 04
    // D2 would turn into D2 04 00 00.
    for (bool little : {false, true}) {
        // Each order starts from its own copy, so the second pass cannot succeed on what the first
        // one left behind.
        njobRec t = r;
        // The first 52 bytes are enough to carry the company name. The source never sets a job or
        // vendor number, so copying more than the given bytes would overwrite the markers and show
        // up below.
        t.setStringValue(little, src.StringValue(little).substr(0, 52));
        EXPECT_EQ(t.companyName(), "New Co");
        EXPECT_EQ(t.jobNumber(), 1234) << "little " << little;
        EXPECT_EQ(t.vendorNumber(), -2) << "little " << little;
    }
}

// ---- Texts ---------------------------------------------------------------

TEST(RecordText, SettingCutsToWidthAndSetsTheLengthByte) {
    payRec p;
    // Forty characters go in and 31 stay. The amount starts at byte 32 and is still zero, so a 'P'
    // found there would mean that the text had run over its field.
    p.set_payer(std::string(40, 'P'));
    EXPECT_EQ(p.payer_len(), 31);
    EXPECT_EQ(p.payer(), std::string(31, 'P'));
    EXPECT_EQ(p.StringValue(false)[32], '\0') << "the amount after the name is untouched";

    materialRec m;
    m.set_desc(std::string(80, 'd'));
    EXPECT_EQ(m.descLen(), 71);
    EXPECT_EQ(m.desc(), std::string(71, 'd'));

    njobRec j;
    // A length of 250 does not fit a signed byte, where it would read as -6, so this checks that
    // the length is handled as unsigned.
    j.set_instructions(std::string(250, 'x'));
    EXPECT_EQ(j.instructions_len(), 250);
    EXPECT_EQ(j.instructions().size(), 250u);
}

// A stored length is not trusted to fit its field: reading takes the smaller of the length byte
// and the field's width. A length of 40 on the 25-byte inkSides yields 25 characters, while 3 on
// "Black" yields "Bla".
TEST(RecordText, LengthByteLimitsWhatIsRead) {
    struct Case {
        std::uint8_t len;
        const char* stored;
        const char* reads;
    };
    const Case cases[] = {
        {40, "0123456789012345678901234", "0123456789012345678901234"},  // above the width: the width
        {51, "Process black ink and PMS 185 red", "Process black ink and PMS"},
        {0, "ignored", ""},
        {3, "Black", "Bla"},
    };
    for (const Case& c : cases) {
        xnJobRec x;  // inkSides is 25 bytes wide
        // Text and length are stored through separate setters because set_inkSides would derive
        // the length from the text and could not produce a pair that disagrees.
        x.set_inkSides_bytes(c.stored);
        x.set_inkSides_len(c.len);
        // The cast makes the failure text show a number, since an 8-bit integer would be printed
        // as a character.
        EXPECT_EQ(x.inkSides(), c.reads) << int(c.len);
        // Limiting happens while reading and does not correct the stored byte, so a length of 40
        // is still reported as 40.
        EXPECT_EQ(x.inkSides_len(), c.len) << "the length byte travels as copied";
    }

    inkRec ink;
    // The same limit on a different record: 51 bytes and a length of 51 are given, and 49 come
    // back.
    ink.set_name_bytes(std::string(51, 'k'));
    ink.set_nameLen(51);
    EXPECT_EQ(ink.name(), std::string(49, 'k'));
}

TEST(RecordText, StoredAsMacRomanCountedInStoredBytes) {
    ncompanyRec c;
    // The text has 10 characters but 12 bytes in UTF-8, because both accented letters take two
    // bytes there and one in the record. The length byte must count the stored form.
    c.set_company(0, "Caf\u00e9 Cr\u00e8me");
    EXPECT_EQ(c.companyLen(0), 10);
    EXPECT_EQ(c.company(0), "Caf\u00e9 Cr\u00e8me");
    // The cast is needed where char is signed, because the byte would otherwise compare as a
    // negative number.
    EXPECT_EQ(static_cast<unsigned char>(c.company_bytes(0)[3]), 0x8E) << "é is 0x8E in Mac Roman";

    payRec q;
    // The text is 33 characters, or 41 bytes in UTF-8. Conversion has to come before cutting: 31
    // stored bytes hold the 25 letters and six accented ones, whereas a cut at 31 UTF-8 bytes
    // would keep just three of those.
    q.set_payer(std::string(25, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
    EXPECT_EQ(q.payer_len(), 31) << "31 stored bytes, not 31 UTF-8 bytes";
    EXPECT_EQ(q.payer(), std::string(25, 'a') + "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
}

TEST(RecordText, TextsWithoutLengthByteReadToTheFirstZero) {
    lateinvRec l;
    // The company area runs from byte 180 to the check number at 217, which is 37 bytes. A longer
    // text fills it completely and leaves no terminating zero, so reading must also stop at the
    // field's width.
    l.set_company(std::string(40, 'c'));
    EXPECT_EQ(l.company(), std::string(37, 'c'));
    // The check number starts right behind the full company text. If reading looked for a zero
    // alone, the company would now come back with "1001" attached.
    l.set_checkNumber("1001");
    EXPECT_EQ(l.checkNumber(), "1001");
    EXPECT_EQ(l.company(), std::string(37, 'c')) << "neighbouring field untouched";
}

// ---- Numbers -------------------------------------------------------------

TEST(RecordNumbers, BooleansReadBitZeroAndStoreBitZero) {
    njobRec j;
    // The bytes are planted in an image because set_rerun and set_specialCut keep bit zero alone
    // and could not store a 3 or a 2.
    std::string img = j.StringValue(false);
    img[1068] = 3;  // rerun
    img[1069] = 2;  // specialCut(0)
    j.setStringValue(false, img);
    EXPECT_TRUE(j.rerun());
    EXPECT_FALSE(j.specialCut(0));
    // The setter does not follow the C++ rule that any nonzero value is true. Bit zero of 2 is
    // clear, so false is stored; callers have to pass an odd value, normally 1, to set the flag.
    j.set_rerun(2);
    EXPECT_FALSE(j.rerun());
    EXPECT_EQ(j.StringValue(false)[1068], 0);
    // Bit zero of 5 is set, so exactly 1 is stored and the other bits are dropped. Slot 6 lies at
    // 1069 + 6 = 1075.
    j.set_specialCut(6, 5);
    EXPECT_EQ(j.StringValue(false)[1075], 1);
}

TEST(RecordNumbers, CurrencyHoldsTenThousandths) {
    nbillRec b;
    // One cent is 0.01 * 10000 = 100 raw units. The balance below uses all four decimals and a
    // negative sign, so lost digits or a lost sign would show after the round trip.
    b.set_amount(toCurrency(0.01));
    EXPECT_EQ(b.amount().raw(), 100);
    b.set_balance(toCurrency(-12345.6789));
    EXPECT_EQ(b.balance().raw(), -123456789);
    nbillRec back;
    back.setStringValue(false, b.StringValue(false));
    EXPECT_EQ(back.balance().raw(), -123456789);
}

// ---- Bounds --------------------------------------------------------------

TEST(RecordBounds, ElementsOutsideTheirRangeThrowAndChangeNothing) {
    njobRec j;
    j.set_quantity(0, 1);
    // Index 6 is the last valid quantity. Both ends of the range are written first, so the failing
    // calls further down start from a record that holds real data.
    j.set_quantity(6, 2);
    EXPECT_EQ(j.quantity(6), 2);
    aaMiscrec line;
    line.set_desc("Line 12");
    j.set_aaCharges(12, line);
    EXPECT_EQ(j.aaCharges(12).desc(), "Line 12");
    // The snapshot is taken after the valid writes and before the first invalid call. Comparing
    // whole images at the end also reveals a stray write into a neighbouring field.
    const std::string before = j.StringValue(false);

    // The calls are wrapped in functions so that they run inside EXPECT_THROW and not while the
    // array is built. They share one record by reference, which lets a single comparison
    // afterwards cover them together. Indexes are -1 or the first one past the end, where an
    // off-by-one limit would be noticed.
    const std::function<void()> outOfRange[] = {
        [&] { j.quantity(7); },
        [&] { j.quantity(-1); },
        [&] { j.set_quantity(7, 9); },
        [&] { j.aaCharges(13); },
        [&] { j.set_aaCharges(13, line); },
        [&] { j.set_aaCharges(-1, line); },
        [&] { j.set_paperDesc(7, "x"); },
        [&] { j.set_paperDesc_len(7, 1); },
        [&] { j.set_inkSides(3, "x"); },
        [&] { j.set_miscLineDesc(9, "x"); },
        [&] { j.set_proofQty(2, 1); },
        [&] { j.set_specialCut(7, 1); },
        [&] { j.set_reserved7050(13, 1); },
        [&] { j.editAaCharge(13, [](aaMiscrec& a) { a.set_qty100(1); }); },
    };
    for (std::size_t k = 0; k < std::size(outOfRange); ++k) {
        // The case number counts from 0 in the order of the list, so case 3 is aaCharges(13).
        EXPECT_THROW(outOfRange[k](), OutOfBoundsException) << "case " << k;
    }
    EXPECT_EQ(j.StringValue(false), before);

    ncompanyRec c;
    EXPECT_THROW(c.company(7), OutOfBoundsException);
    EXPECT_THROW(c.set_companyLen(-1, 1), OutOfBoundsException);
    EXPECT_THROW(c.markupValue(7), OutOfBoundsException);
    nbillRec b;
    EXPECT_THROW(b.taxAmount(3), OutOfBoundsException);
    EXPECT_THROW(b.lineQty(11), OutOfBoundsException);
    EXPECT_THROW(b.lineDesc(11), OutOfBoundsException);
    EXPECT_THROW(b.creditedInvoice(7), OutOfBoundsException);
    // This array has 13 elements: with 8-byte values from byte 898, index 12 lies at 898 + 12 * 8
    // = 994.
    EXPECT_NO_THROW(b.reserved898(12));
    materialRec m;
    EXPECT_THROW(m.price(5), OutOfBoundsException);
    EXPECT_THROW(m.set_factor(5, 1), OutOfBoundsException);
    nragRec n;
    // Order lines run from 0 to 60, which makes 61 slots. Testing 60 and 61 side by side fixes the
    // limit from both sides.
    EXPECT_NO_THROW(n.lineJobNum(60));
    EXPECT_THROW(n.lineJobNum(61), OutOfBoundsException);
    EXPECT_THROW(n.set_lineJobType(61, "O"), OutOfBoundsException);
    payRec p;
    EXPECT_THROW(p.line(10), OutOfBoundsException);
    lateinvRec l;
    EXPECT_THROW(l.paid(21), OutOfBoundsException);
}

TEST(JobRecord, AlterationLinesAreEditedInPlace) {
    njobRec j;
    j.editAaCharge(3, [](aaMiscrec& a) {
        a.set_desc("Author's alteration");
        a.set_isAA(1);
    });
    EXPECT_EQ(j.aaCharges(3).desc(), "Author's alteration");
    EXPECT_EQ(j.aaCharges(3).isAA(), 1);
    EXPECT_EQ(j.aaCharges(2).desc(), "");
}

TEST(JobRecord, JobTypeTestReadsTheLengthByte) {
    njobRec j;
    EXPECT_FALSE(j.isJobType('O')) << "no type";
    j.set_jobType("x");
    EXPECT_TRUE(j.isJobType('X')) << "letters compare without case";
    // Just the length is cleared here. The answer has to come from the length byte first, since a
    // leftover letter in the text byte does not count as a job type.
    j.set_jobType_len(0);
    EXPECT_FALSE(j.isJobType('X')) << "a zero length byte means no type";
}

} // namespace
} // namespace kb
