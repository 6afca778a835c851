// A file replaced whole, or taken aside, while a workstation waits for its
// lock: once the lock is held the opener makes sure the path still names the
// file it opened, and opens again when it does not, so nobody goes on
// reading or writing a file the path no longer names.

#include "StoreFixture.h"
#include "records/store/DataOpener.h"

namespace kb::test {
namespace {

using OpenerReplacedFileTest = StoreFixture;

struct HookGuard {
    ~HookGuard() { DataOpener::beforeLockForTesting = nullptr; }
};

TEST_F(OpenerReplacedFileTest, AFileRenamedOverBeforeTheLockIsOpenedAgain) {
    put(data / "Splrstock", "old");
    put(data / "Splrstock.new", "new list");
    HookGuard guard;
    int replaced = 0;
    DataOpener::beforeLockForTesting = [&](const std::filesystem::path&) {
        if (replaced++ == 0) std::filesystem::rename(data / "Splrstock.new", data / "Splrstock");
    };
    auto s = openDataStream(false, data / "Splrstock");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->read(100), "new list") << "the stream must be the file the path names now";
    EXPECT_EQ(replaced, 2);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(OpenerReplacedFileTest, AFileTakenAsideBeforeTheLockIsMadeAnewForAWriter) {
    put(data / "PaperRequired", std::string(1960, 'r'));
    HookGuard guard;
    bool aside = false;
    DataOpener::beforeLockForTesting = [&](const std::filesystem::path& f) {
        if (aside || f.filename() != "PaperRequired") return;
        aside = true;
        std::filesystem::rename(f, data / ".aside");
    };
    auto s = openDataStream(true, data / "PaperRequired");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->length(), 0) << "a new requirements file, not the one taken aside";
    ASSERT_TRUE(s->write(std::string("new")));
    s->close();
    EXPECT_EQ(bytesOf(data / ".aside"), std::string(1960, 'r')) << "the file taken aside is never written";
    EXPECT_EQ(bytesOf(data / "PaperRequired"), "new");
}

} // namespace
} // namespace kb::test
