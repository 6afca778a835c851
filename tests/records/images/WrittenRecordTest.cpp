// A customer record and its index entry as the store writes them to disk,
// read back byte by byte at the places the customer file layout gives each
// field: what another workstation, or the previous version of the program,
// reads from the same folder.

#include "support/DataFolderTest.h"
#include "support/FileBytes.h"

#include "records/ncompanyRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kb {
namespace {

using test::hexAt;

std::string hexOf(const std::string& bytes) { return hexAt(bytes, 0, bytes.size()); }

// A text as the file holds it: its length byte where the layout puts it and
// its bytes, zero-filled to the field's width.
struct TextAt {
    const char* field;
    std::size_t lengthAt, textAt, width;
    std::string text;
};

void expectText(const std::string& file, std::size_t base, const TextAt& t) {
    SCOPED_TRACE(t.field);
    EXPECT_EQ(hexAt(file, base + t.lengthAt, 1), hexOf(std::string(1, static_cast<char>(t.text.size()))));
    std::string area = t.text;
    area.resize(t.width, '\0');
    EXPECT_EQ(hexAt(file, base + t.textAt, t.width), hexOf(area));
}

// A number (or any other run of bytes) at its place, most significant first.
struct BytesAt {
    const char* field;
    std::size_t at;
    std::string bytes;
};

class WrittenRecordTest : public test::DataFolderTest {
protected:
    static constexpr std::int32_t kPosition = 2;
    static constexpr std::size_t kRecord = 4107, kEntry = 116;

    // Every field of the record holds something of its own; the array fields
    // in slot 3, and slot 0 with texts longer than the index entry keeps.
    static ncompanyRec customer() {
        ncompanyRec r;
        r.set_number(-4321);
        r.set_tax2Code(13);
        r.set_applyTaxOnTax(1);
        r.set_company(0, "A Company Name That Is Longer Than Thirty-Six");
        r.set_city(0, "Llanfairpwllgwyngyll-town");
        r.set_st(0, "British Columbia");
        r.set_contact(0, "Bartholomew Fitzgerald-Smythe");
        r.set_phone(0, "+1 (604) 555-0199 x12");
        r.set_company(3, "Acme Press");
        r.set_addressLine1(3, "12 Main St");
        r.set_addressLine2(3, "Suite 5");
        r.set_addressLine3(3, "Bldg 7");
        r.set_city(3, "Springfield");
        r.set_st(3, "Ontario");
        r.set_zip(3, "K1A 0B1");
        r.set_country(3, "Canada");
        r.set_contact(3, "Wile E.");
        r.set_phone(3, "555-0100");
        r.set_fax(3, "555-0101");
        r.set_cellPhone(3, "555-0102");
        r.set_markupDesc(3, "Rush");
        r.set_custCode("C");
        r.set_statements(1);
        r.set_tax1Code(12);
        r.set_chargeInterest(1);
        r.set_markupValue(3, 25);
        r.set_isCustomer(1);
        r.set_discount(7);
        r.set_instructions1("Call first");
        r.set_instructions2("Net 30");
        r.set_email(3, "a@b.example");
        r.set_website("acme.example");
        r.set_startDate(0x0A0B0C0Du);
        r.set_salesman(0x00070003);
        r.set_newsletter(1);
        r.set_daysBeforeInterest(30);
        r.set_daysDue(45);
        r.set_interestRate(15);
        return r;
    }
};

TEST_F(WrittenRecordTest, CustomerRecordAndIndexEntryLieWhereTheLayoutPutsThem) {
    {
        auto recs = openDataStream(true, DataFolder::file("customers"));
        auto idx = openDataStream(true, DataFolder::file("customersx"));
        ASSERT_TRUE(recs && idx);
        ncompanyRec other;
        for (std::int32_t n = 0; n < kPosition; ++n) {
            other.set_number(n + 1);
            ASSERT_TRUE(writeCustomer(*recs, other, n));
            ASSERT_TRUE(writeCustIndexEntry(*idx, other, n));
        }
        ASSERT_TRUE(writeCustomer(*recs, customer(), kPosition));
        ASSERT_TRUE(writeCustIndexEntry(*idx, customer(), kPosition));
    }
    const std::string file = test::fileBytes(DataFolder::file("customers"));
    const std::string index = test::fileBytes(DataFolder::file("customersx"));
    ASSERT_EQ(file.size(), 3 * kRecord) << "records back to back, no header";
    ASSERT_EQ(index.size(), 3 * kEntry);
    const std::size_t base = kPosition * kRecord;

    const TextAt texts[] = {
        {"company(3)", 8 + 3, 15 + 3 * 45, 45, "Acme Press"},
        {"addressLine1(3)", 330 + 3, 337 + 3 * 45, 45, "12 Main St"},
        {"addressLine2(3)", 652 + 3, 659 + 3 * 45, 45, "Suite 5"},
        {"addressLine3(3)", 974 + 3, 981 + 3 * 45, 45, "Bldg 7"},
        {"city(3)", 1296 + 3, 1303 + 3 * 30, 30, "Springfield"},
        {"st(3)", 1513 + 3, 1520 + 3 * 30, 30, "Ontario"},
        {"zip(3)", 1730 + 3, 1737 + 3 * 15, 15, "K1A 0B1"},
        {"country(3)", 1842 + 3, 1849 + 3 * 35, 35, "Canada"},
        {"contact(3)", 2094 + 3, 2101 + 3 * 30, 30, "Wile E."},
        {"phone(3)", 2311 + 3, 2318 + 3 * 20, 20, "555-0100"},
        {"fax(3)", 2458 + 3, 2465 + 3 * 20, 20, "555-0101"},
        {"cellPhone(3)", 2605 + 3, 2612 + 3 * 20, 20, "555-0102"},
        {"markupDesc(3)", 2899 + 3, 2906 + 3 * 40, 40, "Rush"},
        {"custCode", 3186, 3187, 1, "C"},
        {"instructions1", 3338, 3339, 120, "Call first"},
        {"instructions2", 3459, 3460, 120, "Net 30"},
        {"email(3)", 3580 + 3, 3587 + 3 * 60, 60, "a@b.example"},
        {"website", 4007, 4008, 80, "acme.example"},
        {"company(0)", 8, 15, 45, "A Company Name That Is Longer Than Thirty-Six"},
        {"city(0)", 1296, 1303, 30, "Llanfairpwllgwyngyll-town"},
    };
    for (const TextAt& t : texts) expectText(file, base, t);

    const BytesAt numbers[] = {
        {"number", 0, "\xFF\xFF\xEF\x1F"},
        {"tax2Code", 4, std::string("\x00\x0D", 2)},
        {"applyTaxOnTax", 6, std::string("\x00\x01", 2)},
        {"statements", 3188, "\x01"},
        {"tax1Code", 3189, std::string("\x00\x0C", 2)},
        {"chargeInterest", 3191, "\x01"},
        {"markupValue(3)", 3304 + 3 * 4, std::string("\x00\x00\x00\x19", 4)},
        {"isCustomer", 3332, std::string("\x00\x00\x00\x01", 4)},
        {"discount", 3336, std::string("\x00\x07", 2)},
        {"startDate", 4088, "\x0A\x0B\x0C\x0D"},
        {"salesman", 4092, std::string("\x00\x07\x00\x03", 4)},
        {"newsletter", 4096, std::string("\x00\x01", 2)},
        {"daysBeforeInterest", 4098, std::string("\x00\x1E", 2)},
        {"daysDue", 4100, std::string("\x00\x2D", 2)},
        {"interestRate", 4102, std::string("\x00\x0F", 2)},
        // The other slots of an array field stay empty.
        {"companyLen(4)", 8 + 4, std::string("\x00", 1)},
        {"markupValue(4)", 3304 + 4 * 4, std::string(4, '\0')},
    };
    for (const BytesAt& b : numbers) EXPECT_EQ(hexAt(file, base + b.at, b.bytes.size()), hexOf(b.bytes)) << b.field;
    // The records before it are the other customers, at their own places.
    EXPECT_EQ(hexAt(file, 0, 4), "00 00 00 01");
    EXPECT_EQ(hexAt(file, kRecord, 4), "00 00 00 02");

    // The index entry: slot 0's texts cut to the entry's widths.
    const std::size_t e = kPosition * kEntry;
    const TextAt entry[] = {
        {"xCompany.company", 0, 1, 36, "A Company Name That Is Longer Than T"},
        {"xCompany.city", 41, 42, 20, "Llanfairpwllgwyngyll"},
        {"xCompany.st", 62, 63, 10, "British Co"},
        {"xCompany.contact", 73, 74, 26, "Bartholomew Fitzgerald-Smy"},
        {"xCompany.phone", 100, 101, 15, "+1 (604) 555-01"},
    };
    for (const TextAt& t : entry) expectText(index, e, t);
    EXPECT_EQ(hexAt(index, e + 37, 4), "FF FF EF 1F") << "xCompany.number";
    EXPECT_EQ(hexAt(index, kEntry + 37, 4), "00 00 00 02");
}

} // namespace
} // namespace kb
