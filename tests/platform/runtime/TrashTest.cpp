// Files go to the Trash of the file system they are on, with their trash
// info, and a file that cannot be moved stays where it was.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>

#include "platform/runtime/Trash.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

std::string infoOf(const fs::path& trash, const std::string& name) {
    return test::fileBytes(trash / "info" / (name + ".trashinfo"));
}

TEST(Trash, AFileOnTheHomeFileSystemGoesToTheHomeTrash) {
    test::TempFolder dir;
    const fs::path folder = dir / "KBdata" / "KBtext" / "Email to Customer";
    fs::create_directories(folder);
    test::putFileBytes(folder / "Quote 12.pdf", "q");
    test::putFileBytes(dir / "Quote 12.pdf", "other");
    TrashPlaces places{dir / "home" / ".local" / "share" / "Trash", ::getuid()};
    ASSERT_FALSE(moveToTrash(folder / "Quote 12.pdf", places));
    ASSERT_FALSE(moveToTrash(dir / "Quote 12.pdf", places));
    EXPECT_FALSE(fs::exists(folder / "Quote 12.pdf"));
    EXPECT_EQ(test::fileBytes(places.homeTrash / "files" / "Quote 12.pdf"), "q");
    EXPECT_EQ(test::fileBytes(places.homeTrash / "files" / "Quote 12.2.pdf"), "other");
    const std::string info = infoOf(places.homeTrash, "Quote 12.pdf");
    const std::string escaped = (dir / "KBdata" / "KBtext" / "Email%20to%20Customer" / "Quote%2012.pdf").string();
    EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + escaped + "\nDeletionDate=", 0), 0u)
        << info;
    EXPECT_EQ(test::fileMode(places.homeTrash / "files"), 0700u);
    EXPECT_TRUE(fs::exists(places.homeTrash / "info" / "Quote 12.2.pdf.trashinfo"));
    EXPECT_TRUE(moveToTrash(dir / "missing", places)) << "nothing to move is an error";
}

// The other file systems are tmpfs volumes mounted in a mount namespace of
// the child's own.
template <typename F>
int onAnotherVolume(const fs::path& mountPoint, bool readOnly, F f) {
    return test::inChild([&] {
        if (::unshare(CLONE_NEWNS) != 0) return test::kChildCannot;
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return test::kChildCannot;
        if (::mount("kbtest", mountPoint.c_str(), "tmpfs", 0, "mode=0777") != 0) return test::kChildCannot;
        fs::create_directories(mountPoint / "KBdata" / "KBtext");
        test::putFileBytes(mountPoint / "KBdata" / "KBtext" / "q 7.pdf", "7");
        if (readOnly && ::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            return test::kChildCannot;
        }
        return f();
    });
}

TEST(Trash, AFileOnAnotherVolumeGoesToThatVolumesTrash) {
    test::TempFolder dir;
    const fs::path vol = dir / "volume";
    fs::create_directory(vol);
    const TrashPlaces places{dir / "home" / "Trash", 0};
    const fs::path file = vol / "KBdata" / "KBtext" / "q 7.pdf";

    // No shared Trash on the volume: $topdir/.Trash-$uid, path relative to the top.
    int status = onAnotherVolume(vol, false, [&] {
        if (moveToTrash(file, places)) return 1;
        if (fs::exists(file) || test::fileBytes(vol / ".Trash-0" / "files" / "q 7.pdf") != "7") return 2;
        if (infoOf(vol / ".Trash-0", "q 7.pdf").find("\nPath=KBdata/KBtext/q%207.pdf\n") == std::string::npos) return 3;
        if (test::fileMode(vol / ".Trash-0") != 0700) return 4;
        return fs::exists(places.homeTrash) ? 5 : 0;
    });
    if (status == test::kChildCannot) GTEST_SKIP() << "cannot mount a volume here";
    EXPECT_EQ(status, 0);

    // The administrator's shared Trash (sticky) is used; one without the sticky bit is not.
    status = onAnotherVolume(vol, false, [&] {
        fs::create_directory(vol / ".Trash");
        ::chmod((vol / ".Trash").c_str(), 01777);
        if (moveToTrash(file, places)) return 1;
        if (test::fileBytes(vol / ".Trash" / "0" / "files" / "q 7.pdf") != "7") return 2;
        test::putFileBytes(file, "again");
        ::chmod((vol / ".Trash").c_str(), 0777);
        if (moveToTrash(file, places)) return 3;
        return test::fileBytes(vol / ".Trash-0" / "files" / "q 7.pdf") == "again" ? 0 : 4;
    });
    EXPECT_EQ(status, 0);

    // A volume that will not take a Trash: the file stays, and the reason comes back.
    status = onAnotherVolume(vol, true, [&] {
        std::error_code ec = moveToTrash(file, places);
        if (ec != std::errc::read_only_file_system) return 1;
        return test::fileBytes(file) == "7" ? 0 : 2;
    });
    EXPECT_EQ(status, 0);
}

} // namespace
} // namespace kb
