/*
 * Tests the customer store, which keeps full records in one file and a short index entry for each
 * in another, at the same position. The store helper writes both files; the tests then look
 * customers up by number, rebuild the index from the records and compare the results. Other tests
 * cover the address block built from the current customer and the search for the customer of the
 * current job. Lookups work on app.custdata and app.grec, and warnings are read from notes.
 */
#include <vector>

#include "StoreFixture.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"

namespace kb::test {
namespace {

class CustomerStoreTest : public StoreFixture {
protected:
    // Fills slot 0 of the company and city arrays, the slot the index entry is made from.
    static ncompanyRec customer(std::int32_t number, const std::string& name) {
        ncompanyRec c;
        c.set_number(number);
        c.set_company(0, name);
        c.set_city(0, "Halifax");
        return c;
    }
    // The loop index is the position in both files, and lookups depend on the two staying in step.
    // Opening with true lets the files be created, since the folder may have none yet.
    void store(const std::vector<ncompanyRec>& all) {
        auto rec = openDataStream(true, data / "customers");
        auto idx = openDataStream(true, data / "customersx");
        ASSERT_TRUE(rec && idx);
        for (std::size_t i = 0; i < all.size(); ++i) {
            ASSERT_TRUE(writeCustomer(*rec, all[i], static_cast<std::int32_t>(i)));
            ASSERT_TRUE(writeCustIndexEntry(*idx, all[i], static_cast<std::int32_t>(i)));
        }
    }
};

TEST_F(CustomerStoreTest, IndexEntryCutsEachTextToItsWidth) {
    ncompanyRec c = customer(42, std::string(45, 'C'));
    c.set_city(0, std::string(30, 'T'));
    c.set_st(0, "Nova Scotia Province");
    c.set_contact(0, std::string(30, 'P'));
    c.set_phone(0, "902-555-0100 ext 12");
    c.set_company(1, "Ship-to name is not indexed");
    store({c});
    std::string e = bytesOf(data / "customersx");
    // Each text has a length byte in front: company 1 + 36, then the four-byte number at 37, city
    // 1 + 20 from 41, st 1 + 10 from 62, contact 1 + 26 from 73 and phone 1 + 15 from 100, which
    // ends at 116.
    ASSERT_EQ(e.size(), 116u);
    EXPECT_EQ(static_cast<unsigned char>(e[0]), 36);
    EXPECT_EQ(e.substr(1, 36), std::string(36, 'C'));
    EXPECT_EQ(e.substr(37, 4), std::string("\x00\x00\x00\x2A", 4));
    EXPECT_EQ(static_cast<unsigned char>(e[41]), 20);
    EXPECT_EQ(static_cast<unsigned char>(e[62]), 10);
    EXPECT_EQ(e.substr(63, 10), "Nova Scoti");
    EXPECT_EQ(static_cast<unsigned char>(e[73]), 26);
    EXPECT_EQ(static_cast<unsigned char>(e[100]), 15);
    EXPECT_EQ(e.substr(101, 15), "902-555-0100 ex");
    // Short texts leave zero bytes behind them, whatever the record held there.
    ncompanyRec d = customer(7, "Short");
    // Leaves 40 stray letters behind the five valid ones in the record. The index entry must hold
    // "Short" and 31 zero bytes, 36 in all, with none of them copied.
    d.set_company_bytes(0, std::string("Short") + std::string(40, 'Z'));
    EXPECT_EQ(CustomerStore::indexEntry(d).company_bytes(), std::string("Short") + std::string(31, '\0'));
    // The record keeps all 45 characters.
    ncompanyRec back;
    auto s = openDataStream(false, data / "customers");
    readCustomer(*s, back, 0);
    EXPECT_EQ(back.company(0), std::string(45, 'C'));
}

TEST_F(CustomerStoreTest, VendorsAndCustomersAreTwoNumbers) {
    // Vendors have negative numbers, so 25 and -25 must not match each other. The second customer
    // 25 tests the order of the search.
    store({customer(25, "Customer 25"), customer(-25, "Vendor 25"), customer(25, "Second 25")});
    loadCustomerByNumber(app, -25);
    EXPECT_EQ(app.custdata.company(0), "Vendor 25");
    loadCustomerByNumber(app, 25);
    EXPECT_EQ(app.custdata.company(0), "Customer 25");  // the lower position wins
}

TEST_F(CustomerStoreTest, UnknownNumberOrMissingIndexLeavesTheCurrentCustomer) {
    app.custdata = customer(9, "Current");
    // The lookup must neither create the index nor show a message.
    loadCustomerByNumber(app, 25);  // no index at all
    EXPECT_FALSE(std::filesystem::exists(data / "customersx"));
    store({customer(0, "Deleted"), customer(3, "Three")});
    loadCustomerByNumber(app, 25);
    // Number 0 marks a free slot, here at position 0, so asking for it must not load the deleted
    // record.
    loadCustomerByNumber(app, 0);  // would match the free slot
    EXPECT_EQ(app.custdata.company(0), "Current");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(CustomerStoreTest, IndexIsReadWholeAndRebuiltFromTheRecords) {
    store({customer(1, "One"), customer(2, "Two"), customer(3, "Three")});
    std::string before = bytesOf(data / "customersx");
    std::filesystem::remove(data / "customersx");
    // Rebuilding from the records must give the same bytes that writeCustIndexEntry produced one
    // by one.
    ASSERT_TRUE(CustomerStore::rebuildIndex());
    EXPECT_EQ(bytesOf(data / "customersx"), before);
    auto all = CustomerStore::readIndex();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].company(), "Three");
    EXPECT_EQ(all[1].number(), 2);
}

struct AddressCase {
    // Becomes part of the test name, so it may contain only letters and digits.
    const char* name;
    const char* line2;
    const char* phone;
    const char* fax;
    // Lines are separated by a carriage return alone.
    const char* expected;
};

class AddressTextTest : public StoreFixture, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressTextTest, Block) {
    // Uses slot 2 instead of 0, so a function that ignored its slot argument would find empty
    // fields. The country is filled in too, but no expected text contains it.
    const auto& c = GetParam();
    ncompanyRec r;
    r.set_company(2, "Acme");
    r.set_addressLine1(2, "1 Main St");
    r.set_addressLine2(2, c.line2);
    r.set_city(2, "Halifax");
    r.set_st(2, "NS");
    r.set_zip(2, "B3H 1A1");
    r.set_phone(2, c.phone);
    r.set_fax(2, c.fax);
    r.set_country(2, "Canada");
    app.custdata = r;
    EXPECT_EQ(custAddressText(app, 2), c.expected);
}

// An empty second address line leaves no blank line. A phone of two characters is dropped and one
// of three is shown. The fax keeps its four leading spaces even when no phone comes before it, and
// without either number the block still ends in a carriage return.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressTextTest,
    ::testing::Values(
        AddressCase{"PhoneAndFax", "", "555-1234", "555-9876",
                    "Acme\r1 Main St\rHalifax, NS  B3H 1A1\rPh. 555-1234    Fx. 555-9876"},
        AddressCase{"SecondLine", "Suite 4", "", "", "Acme\r1 Main St\rSuite 4\rHalifax, NS  B3H 1A1\r"},
        AddressCase{"TwoCharacterPhoneLeftOut", "", "55", "", "Acme\r1 Main St\rHalifax, NS  B3H 1A1\r"},
        AddressCase{"ThreeCharacterPhoneShown", "", "555", "", "Acme\r1 Main St\rHalifax, NS  B3H 1A1\rPh. 555"},
        AddressCase{"FaxOnly", "", "", "555-9876", "Acme\r1 Main St\rHalifax, NS  B3H 1A1\r    Fx. 555-9876"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomerStoreTest, EmptyAddressSlotAndBounds) {
    // The separators stay when all fields are empty: two line ends, then a comma, one space before
    // the state and two before the zip, which makes three spaces in a row. Slots run from 0 to 6.
    EXPECT_EQ(custAddressText(app, 6), "\r\r,   \r");
    EXPECT_THROW(custAddressText(app, 7), OutOfBoundsException);
    EXPECT_THROW(custAddressText(app, -1), OutOfBoundsException);
}

TEST_F(CustomerStoreTest, JobCustomerFoundQuietlyWhenCurrent) {
    store({customer(4, "Four"), customer(5, "Five")});
    app.grec.set_customerNumber(5);
    // The same number in the job and in the current customer is what keeps the search quiet.
    app.custdata = customer(5, "Five");
    ncompanyRec r = findJobCustomer(app);
    EXPECT_EQ(r.company(0), "Five");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(CustomerStoreTest, JobCustomerWarnsWhenAnotherIsCurrent) {
    store({customer(4, "Four"), customer(-5, "Vendor Five")});
    app.grec.set_customerNumber(-5);
    app.custdata = customer(4, "Four");
    // The record is returned even though the message appears, and the message carries the job's
    // number, not that of the current customer.
    ncompanyRec r = findJobCustomer(app);
    EXPECT_EQ(r.company(0), "Vendor Five");
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Customer number -5 could not be found! Please select a customer.");
    EXPECT_EQ(notes.messages[0].title, "Important");
}

TEST_F(CustomerStoreTest, JobCustomerNotOnFileGivesAnEmptyRecordAndAWarning) {
    store({customer(4, "Four"), customer(6, "Six")});
    app.grec.set_customerNumber(5);
    // Being current is not enough: the number is searched for on file, where only 4 and 6 exist,
    // so the result is an empty record.
    app.custdata = customer(5, "Five");  // current, but not on file
    ncompanyRec r = findJobCustomer(app);
    EXPECT_EQ(r, ncompanyRec());  // not the last record read
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, "Customer number 5 could not be found! Please select a customer.");
}

} // namespace
} // namespace kb::test
