// Reading a file's records for a list: whole records only, in file order,
// across block ends, their text fields read in place as the records'
// accessors read them; the packed texts the lists keep of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/MacRoman.h"
#include "records/store/DataOpener.h"
#include "records/store/PackedTexts.h"
#include "records/store/RecordBlocks.h"
#include "records/store/RecordFields.h"
#include "records/xnJobRec.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using kb::xnJobRec;

std::string entries(int n) {
    std::string bytes;
    xnJobRec r;
    for (int i = 0; i < n; ++i) {
        r.set_jobNumber(i + 1);
        r.set_description(i % 7 ? "Job " + std::to_string(i) : "Caf\xc3\xa9 " + std::to_string(i));
        r.set_dueDate(4000000000u + static_cast<std::uint32_t>(i));
        r.set_quantity(-i);
        bytes += r.StringValue(false);
    }
    return bytes;
}

struct ReadCase {
    const char* name;
    int records;
    std::size_t tail;   // bytes of a torn last record
};

class RecordBlocksTest : public ::testing::TestWithParam<ReadCase> {
protected:
    kb::test::TempFolder tmp;
};

// Every whole record once, in order, a text field's bytes read in place as
// the accessor reads them; a torn tail is no record. 2,000 entries span
// several blocks.
TEST_P(RecordBlocksTest, EveryWholeRecordInFileOrder) {
    const auto file = tmp / "index";
    kb::test::putFileBytes(file, entries(GetParam().records) + std::string(GetParam().tail, '\x01'));
    auto s = kb::openDataStream(false, file);
    ASSERT_TRUE(s);
    static constexpr kb::FieldDesc kDescription = kb::recordField<xnJobRec>("description");
    std::vector<std::int64_t> seen;
    const std::int64_t visited = kb::forEachRecord<xnJobRec>(*s, [&](const xnJobRec& r, std::int64_t i) {
        EXPECT_EQ(kb::macRomanToUtf8(kb::imageText(r.data(), kDescription)), r.description());
        EXPECT_EQ(r.jobNumber(), i + 1);
        seen.push_back(i);
    });
    EXPECT_EQ(visited, GetParam().records);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(GetParam().records));
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<std::int64_t>(i));
}

INSTANTIATE_TEST_SUITE_P(Files, RecordBlocksTest,
                         ::testing::Values(ReadCase{"Empty", 0, 0}, ReadCase{"TornOnly", 0, 100},
                                           ReadCase{"One", 1, 0}, ReadCase{"SeveralBlocks", 2000, 0},
                                           ReadCase{"SeveralBlocksTornTail", 2000, 177}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each block of records is read into memory that starts on a page (where
// the kernel copies a file's pages fastest), the same memory read after
// read; a read made while another visits its records reads into memory of
// its own and leaves the other's records as they were.
TEST(RecordBlockBuffer, BlocksStartOnAPageAndAreUsedAgain) {
    kb::test::TempFolder tmp;
    kb::test::putFileBytes(tmp / "outer", entries(3000));
    kb::test::putFileBytes(tmp / "inner", entries(700));
    auto outer = kb::openDataStream(false, tmp / "outer");
    auto inner = kb::openDataStream(false, tmp / "inner");
    ASSERT_TRUE(outer && inner);
    const auto perBlock = static_cast<std::int64_t>(kb::kRecordBlockBytes / xnJobRec::kSize);
    auto address = [](const xnJobRec& r) { return reinterpret_cast<std::uintptr_t>(&r); };

    std::uintptr_t firstRead = 0;
    kb::forEachRecord<xnJobRec>(*outer, [&](const xnJobRec& r, std::int64_t i) {
        if (i % perBlock == 0) EXPECT_EQ(address(r) % kb::kPageBytes, 0u) << "record " << i;
        if (i == 0) firstRead = address(r);
    });
    std::int64_t innerSeen = 0;
    kb::forEachRecord<xnJobRec>(*outer, [&](const xnJobRec& r, std::int64_t i) {
        if (i == 0) EXPECT_EQ(address(r), firstRead) << "the buffer is used again";
        if (i != 1500) return;
        kb::forEachRecord<xnJobRec>(*inner, [&](const xnJobRec& in, std::int64_t k) {
            if (k % perBlock == 0) EXPECT_EQ(address(in) % kb::kPageBytes, 0u) << "inner record " << k;
            EXPECT_EQ(in.jobNumber(), k + 1);
            ++innerSeen;
        });
        EXPECT_EQ(r.jobNumber(), 1501) << "the outer record is left as it was";
        EXPECT_EQ(r.description(), "Job 1500");
    });
    EXPECT_EQ(innerSeen, 700);
}

// A length byte beyond the field's width is cut to the width, and a zero
// byte ends the text, as the accessor reads it.
TEST(RecordImageText, CutAsTheAccessorCutsIt) {
    xnJobRec r;
    r.set_poNumber("PO-12");
    r.set_poNumber_len(200);
    static constexpr kb::FieldDesc kPO = kb::recordField<xnJobRec>("poNumber");
    EXPECT_EQ(kb::imageText(r.data(), kPO), r.poNumber_bytes().substr(0, 5));
    EXPECT_EQ(kb::macRomanToUtf8(kb::imageText(r.data(), kPO)), r.poNumber());
}

// Texts come back as added, one after another from a row's first, short
// and long (a length of two bytes), converted from Mac Roman; room made for
// the rows to come does not change them, nor growing past it.
TEST(PackedTextsTest, TextsComeBackAsAdded) {
    kb::PackedTexts t;
    std::vector<std::uint32_t> first;
    std::vector<std::string> want;
    const std::string longText(300, 'x');
    const std::size_t rows = 5000;
    for (std::size_t r = 0; r < rows; ++r) {
        first.push_back(t.end());
        // Later rows take more room than the first ones, past what was made.
        const std::string text = r < 2000 ? "Job " + std::to_string(r) : longText + std::to_string(r);
        t.add(text);
        t.addStored("Caf\x8e");   // Mac Roman e acute
        t.add("");
        want.push_back(text);
        t.rowsDone(r + 1, rows);
    }
    for (std::size_t r = 0; r < rows; ++r) {
        std::uint32_t at = first[r];
        ASSERT_EQ(t.next(at), want[r]) << r;
        EXPECT_EQ(t.next(at), "Caf\xc3\xa9");
        EXPECT_EQ(t.next(at), "");
        EXPECT_EQ(t.at(first[r], 1), "Caf\xc3\xa9");
        if (r + 1 < rows) EXPECT_EQ(at, first[r + 1]);
    }
}

} // namespace
