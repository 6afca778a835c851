// The rows of the customer finder from a fixture index: customers or
// vendors by the mode, a vendor's number without its sign, the texts of
// each column, a torn last entry left out, and numbers that read as the
// texts shown.

#include <gtest/gtest.h>

#include "customers/CustomerRows.h"
#include "platform/ui/controls/ListRows.h"
#include "records/ncompanyRec.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataOpener.h"
#include "support/FileBytes.h"
#include "support/ListRowsChecks.h"
#include "support/TempFolder.h"

namespace {

std::string entry(std::int32_t number, const char* company, const char* city) {
    kb::ncompanyRec c;
    c.set_number(number);
    c.set_company(0, company);
    c.set_city(0, city);
    c.set_st(0, "QC");
    c.set_contact(0, "Zed");
    c.set_phone(0, "555-1234");
    const kb::xCompany e = kb::CustomerStore::indexEntry(c);
    return std::string(reinterpret_cast<const char*>(e.data()), kb::xCompany::kSize);
}

TEST(CustomerRowsTest, CustomersOrVendorsWithTheirTexts) {
    kb::test::TempFolder tmp;
    const auto file = tmp / "customersx";
    kb::test::putFileBytes(file, entry(12, "Zeta Printing", "Qu\xc3\xa9" "bec") + entry(0, "deleted", "") +
                                     entry(-7, "Paper Merchant", "Laval") + entry(2147483647, "Big", "") +
                                     entry(-2147483647 - 1, "Least", "") + entry(5, "torn", "").substr(0, 60));
    auto rows = [&](bool vendors) {
        auto s = kb::openDataStream(false, file);
        EXPECT_TRUE(s.has_value());
        return kb::readCustomerRows(*s, vendors);
    };
    auto customers = rows(false);
    ASSERT_EQ(customers->count(), 2);
    EXPECT_EQ(kb::test::rowTexts(*customers, 0, 6),
              (std::vector<std::string>{"Zeta Printing", "12", "Qu\xc3\xa9" "bec", "QC", "Zed", "555-1234"}));
    EXPECT_EQ(kb::test::rowTexts(*customers, 1, 6)[1], "2147483647");
    kb::test::expectNumbersReadAsTheirTexts(*customers, 6);

    auto vendors = rows(true);
    ASSERT_EQ(vendors->count(), 2);
    EXPECT_EQ(kb::test::rowTexts(*vendors, 0, 6)[0], "Paper Merchant");
    EXPECT_EQ(kb::test::rowTexts(*vendors, 0, 6)[1], "7") << "shown without the sign";
    EXPECT_EQ(kb::test::rowTexts(*vendors, 1, 6)[1], "2147483648");
    kb::test::expectNumbersReadAsTheirTexts(*vendors, 6);
}

} // namespace
