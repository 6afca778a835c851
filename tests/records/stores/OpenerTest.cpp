#include <fcntl.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "records/store/DataFolderCheck.h"
#include "records/store/DataOpener.h"

namespace kb::test {
namespace {

using OpenerTest = StoreFixture;

TEST_F(OpenerTest, MissingFileIsCreatedEmptyGroupSharedAndOpensAtZero) {
    auto s = openDataStream(false, data / "quotes");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->length(), 0);
    EXPECT_EQ(s->position(), 0);
    EXPECT_EQ(modeOf(data / "quotes"), 0660u);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(OpenerTest, WorldSharedModeIsASetting) {
    DataFolder::modes() = DataFileModes::worldShared();
    ASSERT_TRUE(openDataStream(true, data / "ink"));
    EXPECT_EQ(modeOf(data / "ink"), 0666u);
}

TEST_F(OpenerTest, StreamIsBigEndian) {
    put(data / "jobnum", std::string("\x00\x00\x04\xD2", 4));
    auto s = openDataStream(false, data / "jobnum");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->readInt32(), 1234);
}

TEST_F(OpenerTest, NeverCreatesAFolder) {
    auto s = openDataStream(true, data / "paperOrders" / "PaperRequired");
    EXPECT_FALSE(s);
    EXPECT_FALSE(std::filesystem::exists(data / "paperOrders"));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(clock.ticks(), 0);  // no point waiting for a folder to appear
}

TEST_F(OpenerTest, BusyFileGivesUpOnceAfter180Seconds) {
    auto holder = openDataStream(true, data / "quotes");
    ASSERT_TRUE(holder);
    auto s = openDataStream(false, data / "quotes");
    EXPECT_FALSE(s);
    EXPECT_GT(clock.ticks(), DataOpener::kGiveUpTicks);
    EXPECT_LE(clock.ticks(), DataOpener::kGiveUpTicks + 2 * DataOpener::kRetryTicks);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text,
              "Unable to open file quotes Check if file has been moved or in use and try again");
    EXPECT_EQ(notes.messages[0].style, msg::kStop);
    EXPECT_EQ(notes.messages[0].title, "");
}

TEST_F(OpenerTest, ReadersShareWritersExclude) {
    auto r1 = openDataStream(false, data / "quotes");
    auto r2 = DataOpener::tryOpen(false, data / "quotes");
    EXPECT_TRUE(r1 && r2);
    EXPECT_FALSE(DataOpener::tryOpen(true, data / "quotes"));
    r1->close();
    r2->close();
    auto w = DataOpener::tryOpen(true, data / "quotes");
    ASSERT_TRUE(w);
    EXPECT_FALSE(DataOpener::tryOpen(false, data / "quotes"));
}

TEST_F(OpenerTest, LockSurvivesClosingAnotherDescriptorOfTheFile) {
    auto w = openDataStream(true, data / "jobnum");
    ASSERT_TRUE(w);
    int other = ::open((data / "jobnum").c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    ::close(other);  // a classic process-wide lock would be dropped here
    EXPECT_FALSE(DataOpener::tryOpen(true, data / "jobnum"));
    EXPECT_FALSE(DataOpener::tryOpen(false, data / "jobnum"));
}

TEST_F(OpenerTest, SomethingThatIsNotAFileEndsInTheMessage) {
    std::filesystem::create_directory(data / "customers");
    EXPECT_FALSE(openDataStream(true, data / "customers"));
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_GT(clock.ticks(), DataOpener::kGiveUpTicks);
}

TEST_F(OpenerTest, ReadOnlyFileOpensForReadingButNotForWriting) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    put(data / "stdstock", "x");
    ::chmod((data / "stdstock").c_str(), 0440);
    EXPECT_TRUE(openDataStream(false, data / "stdstock"));
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_FALSE(openDataStream(true, data / "stdstock"));
    EXPECT_EQ(notes.messages.size(), 1u);
}

struct CheckCase {
    const char* name;
    bool folder, customers, index;
    const char* message;  // nullptr: passes
};

class CheckDataFilesTest : public StoreFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckDataFilesTest, Outcome) {
    const CheckCase& c = GetParam();
    ncompanyRec one;
    one.set_number(3);
    if (c.customers) put(data / "customers", one.StringValue(false));
    if (c.index) put(data / "customersx", "");
    if (!c.folder) std::filesystem::remove_all(data);
    ModuleState& state = app;
    bool ok = checkDataFiles(state);
    EXPECT_EQ(state.zeroPad, std::string(256, '\0'));
    if (!c.message) {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(notes.messages.empty());
        EXPECT_EQ(notes.quitRequests, 0);
        EXPECT_EQ(state.customersFile, data / "customers");
        EXPECT_EQ(state.customersIndexFile, data / "customersx");
        return;
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0].text, c.message);
    EXPECT_EQ(notes.messages[0].title, "Important");
    EXPECT_EQ(notes.messages[0].style, msg::kCaution);
    EXPECT_EQ(notes.quitRequests, 1);
    if (c.customers && !c.index) {
        // Rebuilt from the customer file, so the next start passes.
        ASSERT_EQ(sizeOf(data / "customersx"), 116u);
        EXPECT_EQ(bytesOf(data / "customersx").substr(37, 4), std::string("\x00\x00\x00\x03", 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckDataFilesTest,
    ::testing::Values(
        CheckCase{"AllThere", true, true, true, nullptr},
        CheckCase{"NoFolder", false, false, false,
                  "Cannot find the KBdata folder. You may have been disconnecteed from the server ot the KBdata folder "
                  "has been moved from the same folder as the application!"},
        CheckCase{"NoCustomers", true, false, true, "Cannot find customers file which should be in the KBdata folder!"},
        CheckCase{"NoIndex", true, true, false,
                  "Cannot find customers index file which should be in the KBdata folder!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpenerTest, DataFolderMayBeALink) {
    auto elsewhere = root / "shared";
    std::filesystem::rename(data, elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, data);
    put(elsewhere / "customers", "");
    put(elsewhere / "customersx", "");
    EXPECT_TRUE(checkDataFiles(app));
}

} // namespace
} // namespace kb::test
