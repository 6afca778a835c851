// File items: queries, create, delete, rename, move, copy and folder listing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/runtime/Clock.h"
#include "platform/runtime/FolderItem.h"
#include "support/TempFolder.h"

namespace kb {
namespace {

// Checks file items against a real disk: each test makes its own temporary folder, fills it
// through the small byte-writing helper and builds items from paths inside it. An item only names
// a path, so it can exist before its file does. The tests compare the returned results with what
// is then on disk, since a refused call must leave things as they were. Steps within a test build
// on each other: later checks rely on the files and paths left by earlier ones.
void spit(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

TEST(FolderItem, QueriesOnFilesFoldersAndMissingItems) {
    test::TempFolder dir;
    FolderItem root(dir.path());
    FolderItem file = root.child("quotes");
    spit(file.path(), "12345");
    FolderItem missing = root.child("none");

    EXPECT_TRUE(root.exists());
    EXPECT_TRUE(root.isFolder());
    EXPECT_TRUE(file.exists());
    EXPECT_FALSE(file.isFolder());
    EXPECT_EQ(file.length(), 5);
    EXPECT_EQ(root.length(), 0);
    EXPECT_TRUE(file.isReadable());
    EXPECT_TRUE(file.isWritable());
    EXPECT_EQ(file.name(), "quotes");
    EXPECT_EQ(file.parent().path(), dir.path());

    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.length(), 0);
    EXPECT_TRUE(missing.lastError());
    // No set of permission bits is -1, so a missing item cannot be mistaken for one whose mode is
    // 0.
    EXPECT_EQ(missing.permissions(), -1);
    EXPECT_FALSE(missing.modificationDate());
    EXPECT_FALSE(missing.isReadable());

    EXPECT_TRUE(file.setPermissions(0444));
    EXPECT_EQ(file.permissions(), 0444);
    // Root may write whatever the mode bits say, so this check holds only for an ordinary user.
    if (::geteuid() != 0) {
        EXPECT_FALSE(file.isWritable());
    }
    EXPECT_TRUE(file.setPermissions(0644));
    EXPECT_TRUE(file.isWritable());
}

TEST(FolderItem, ModificationDateIsLocalWallClock) {
    test::TempFolder dir;
    FolderItem file(dir / "f");
    spit(file.path(), "x");
    std::time_t now = std::time(nullptr);
    auto d = file.modificationDate();
    ASSERT_TRUE(d);
    // The few seconds allow for the time between writing and reading the clock. In a zone away
    // from UTC, a date left in UTC would miss by far more.
    EXPECT_LE(std::llabs(d->totalSeconds() - Date::fromTimeT(now).totalSeconds()), 5);
}

TEST(FolderItem, CreateRemoveRename) {
    test::TempFolder dir;
    FolderItem folder(dir / "KBtext");
    EXPECT_TRUE(folder.createFolder());
    EXPECT_TRUE(folder.createFolder()) << "an existing folder is fine";
    FolderItem nested(dir / "a" / "b");
    // The parent "a" does not exist, and createFolder makes only the last level of a path.
    EXPECT_FALSE(nested.createFolder());
    EXPECT_TRUE(nested.lastError());

    FolderItem file = folder.child("q1.rtf");
    spit(file.path(), "x");
    EXPECT_FALSE(FolderItem(file.path() / "x").createFolder()) << "a file is in the way";
    EXPECT_FALSE(folder.remove()) << "a folder with items is not deleted";
    EXPECT_TRUE(folder.exists());

    EXPECT_TRUE(file.rename("q2.rtf"));
    // A successful rename also changes the item's own path, so the calls below act on q2.rtf.
    EXPECT_EQ(file.name(), "q2.rtf");
    EXPECT_TRUE(file.exists());
    EXPECT_FALSE(FolderItem(folder.path() / "q1.rtf").exists());
    // A new name must be one plain name: a separator would turn the rename into a move out of the
    // folder.
    EXPECT_FALSE(file.rename("../escape"));
    EXPECT_FALSE(file.rename(""));

    EXPECT_TRUE(file.remove());
    EXPECT_FALSE(file.exists());
    EXPECT_FALSE(file.remove());
    EXPECT_TRUE(file.lastError());
    EXPECT_TRUE(folder.remove());
}

TEST(FolderItem, MoveAndCopy) {
    test::TempFolder dir;
    FolderItem src(dir / "src");
    ASSERT_TRUE(src.createFolder());
    spit(src.path() / "one", "1");
    ASSERT_TRUE(src.child("inner").createFolder());
    spit(src.path() / "inner" / "two", "22");

    // Copy a whole folder into an existing folder.
    FolderItem backup(dir / "backup");
    ASSERT_TRUE(backup.createFolder());
    EXPECT_TRUE(src.copyTo(backup));
    // The target was an existing folder, so the copy went inside it under the source's own name,
    // with its subfolders.
    EXPECT_EQ(backup.child("src").child("inner").child("two").length(), 2);
    EXPECT_TRUE(src.child("one").exists()) << "copying keeps the original";

    // Copy a file to a new name, then over an existing file.
    FolderItem one = src.child("one");
    // Nothing exists at this target, so its path becomes the copy's own name.
    EXPECT_TRUE(one.copyTo(FolderItem(dir / "copy")));
    EXPECT_EQ(FolderItem(dir / "copy").length(), 1);
    // Six bytes replaced by one: a length of 1 afterwards shows that no tail of the old content
    // stays.
    spit(dir / "copy", "longer");
    EXPECT_TRUE(one.copyTo(FolderItem(dir / "copy")));
    EXPECT_EQ(FolderItem(dir / "copy").length(), 1);
    EXPECT_FALSE(one.copyTo(one)) << "copying onto itself must not empty the file";
    EXPECT_EQ(one.length(), 1);
    EXPECT_FALSE(FolderItem(dir / "ghost").copyTo(backup));
    EXPECT_FALSE(src.copyTo(src.child("inner"))) << "a folder is not copied into itself";
    // The refusal must come before anything is written, so no partial copy is left behind.
    EXPECT_FALSE(src.child("inner").child("src").exists());

    // Move into a folder, then to a path.
    FolderItem trash(dir / "Trash");
    ASSERT_TRUE(trash.createFolder());
    EXPECT_TRUE(one.moveTo(trash));
    // Moving updates the item's path too, which lets the next move start from Trash.
    EXPECT_EQ(one.path(), trash.path() / "one");
    EXPECT_TRUE(one.exists());
    EXPECT_FALSE(FolderItem(src.path() / "one").exists());
    EXPECT_TRUE(one.moveTo(FolderItem(dir / "renamed")));
    EXPECT_TRUE(FolderItem(dir / "renamed").exists());
    EXPECT_FALSE(FolderItem(dir / "ghost").moveTo(trash));
}

TEST(FolderItem, ItemsSortedByNameIgnoringCase) {
    test::TempFolder dir;
    for (const char* n : {"b", "C", "a", "B2", "c1"}) spit(dir / n, "");
    std::vector<std::string> names;
    for (const auto& item : FolderItem(dir.path()).items()) names.push_back(item.name());
    // Plain byte order would put B2 and C before a. With case ignored, b comes before B2 because
    // it is the shorter prefix.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "B2", "C", "c1"}));
    FolderItem missing(dir / "none");
    EXPECT_TRUE(missing.items().empty());
    // An empty list alone could also mean an empty folder; lastError tells the two apart.
    EXPECT_TRUE(missing.lastError());
}

} // namespace
} // namespace kb
