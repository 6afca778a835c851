// Binary and text streams and atomic whole-file replacement.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/AtomicFile.h"
#include "support/ChildProcess.h"
#include "platform/runtime/BinaryStream.h"
#include "platform/runtime/TextInputStream.h"
#include "platform/runtime/TextOutputStream.h"
#include "support/TempFolder.h"
#include "support/FileBytes.h"

namespace kb {
namespace {

// Drives the binary and text streams and the whole-file replacement functions against real files
// in a temporary folder, then checks the bytes, modes and names left on disk. The streams hold on
// to a failure for the caller to ask for, while the replacement functions return a
// std::error_code, so EXPECT_FALSE on one of those means success. Cases that need a killed,
// stopped or limited writer fork a child and learn the outcome from its exit status or through
// pipes. The umask belongs to the whole process, so the cases that change it restore it at the
// end.
std::string slurp(const std::filesystem::path& p) { return test::fileBytes(p); }
void spit(const std::filesystem::path& p, const std::string& bytes) { test::putFileBytes(p, bytes); }

TEST(BinaryStream, WritesBigEndianAndReadsBack) {
    test::TempFolder dir;
    auto path = dir / "data";
    {
        BinaryStream s = BinaryStream::create(path);
        ASSERT_TRUE(s.isOpen());
        s.writeInt8(-2);
        s.writeUInt8(200);
        s.writeInt16(0x1234);
        s.writeInt32(-2);
        s.writeUInt32(0xDEADBEEF);
        s.writeInt64(0x0102030405060708);
        s.writeSingle(2.5f);
        s.writeDouble(-0.1);
        s.writeCurrency(Currency::fromRaw(199900));
        s.write("abc");
        EXPECT_TRUE(s.ok());
        EXPECT_TRUE(s.flush());
        // These are the widths in writing order, 43 bytes in all, with no padding and no length
        // mark before "abc".
        EXPECT_EQ(s.position(), 1 + 1 + 2 + 4 + 4 + 8 + 4 + 8 + 8 + 3);
    }
    std::string raw = slurp(path);
    ASSERT_EQ(raw.size(), 43u);
    // Lengths are passed because a string built from a literal alone would stop at its first zero
    // byte, as in the 2.5f check. Here -2 is FE, 200 is C8, and 0x1234 goes out high byte first.
    EXPECT_EQ(raw.substr(0, 4), std::string("\xFE\xC8\x12\x34", 4));
    EXPECT_EQ(raw.substr(4, 4), std::string("\xFF\xFF\xFF\xFE", 4));
    EXPECT_EQ(raw.substr(8, 4), std::string("\xDE\xAD\xBE\xEF", 4));
    EXPECT_EQ(raw.substr(12, 8), std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
    // 2.5 is 1.25 times 2: sign 0, exponent 127 + 1 = 128 and fraction 0x200000 make 0x40200000.
    EXPECT_EQ(raw.substr(20, 4), std::string("\x40\x20\x00\x00", 4));  // 2.5f

    BinaryStream s = BinaryStream::open(path, BinaryStream::Mode::Read);
    ASSERT_TRUE(s.isOpen());
    EXPECT_EQ(s.readInt8(), -2);
    EXPECT_EQ(s.readUInt8(), 200);
    EXPECT_EQ(s.readInt16(), 0x1234);
    EXPECT_EQ(s.readInt32(), -2);
    EXPECT_EQ(s.readUInt32(), 0xDEADBEEFu);
    EXPECT_EQ(s.readInt64(), 0x0102030405060708);
    EXPECT_EQ(s.readSingle(), 2.5f);
    EXPECT_EQ(s.readDouble(), -0.1);
    EXPECT_EQ(s.readCurrency().raw(), 199900);
    EXPECT_EQ(s.read(3), "abc");
    EXPECT_TRUE(s.ok());
    // The end shows once the last byte is taken, without a failed read first, so ok() still holds.
    EXPECT_TRUE(s.eof());
}

TEST(BinaryStream, FailuresAreKeptNotSilent) {
    test::TempFolder dir;
    auto path = dir / "short";
    spit(path, std::string("\x00\x01", 2));

    BinaryStream s = BinaryStream::open(path, BinaryStream::Mode::Read);
    // Only two of the four bytes exist. The caller gets 0 and must ask lastError() to tell this
    // from a stored zero.
    EXPECT_EQ(s.readInt32(), 0) << "a partial number reads as zero";
    EXPECT_EQ(s.lastError(), endOfFileError());
    s.clearError();
    s.setPosition(0);
    EXPECT_EQ(s.readInt16(), 1);
    EXPECT_TRUE(s.ok());
    EXPECT_EQ(s.read(10), "");
    EXPECT_FALSE(s.ok());

    s.clearError();
    s.writeInt32(5);
    EXPECT_EQ(s.lastError(), std::errc::permission_denied) << "write on a read-only stream";
    s.clearError();
    s.setLength(0);
    EXPECT_FALSE(s.ok());

    BinaryStream missing = BinaryStream::open(dir / "nope", BinaryStream::Mode::ReadWrite);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.lastError(), std::errc::no_such_file_or_directory);
    // Clearing the error doesn't make an unopened stream usable; the next write fails anew.
    missing.clearError();
    missing.writeInt8(1);
    EXPECT_FALSE(missing.ok());

    // The first failure is the one kept.
    BinaryStream t = BinaryStream::open(path, BinaryStream::Mode::Read);
    // Position 2 is the end of the two-byte file, so the read fails first. The write is refused
    // too, on a read-only stream, but its permission_denied must not replace the earlier error.
    t.setPosition(2);
    t.readInt8();
    t.writeInt8(1);
    EXPECT_EQ(t.lastError(), endOfFileError());
}

TEST(BinaryStream, LengthPositionAndOpenOrCreate) {
    test::TempFolder dir;
    auto path = dir / "grow";
    BinaryStream s = BinaryStream::openOrCreate(path);
    ASSERT_TRUE(s.isOpen());
    EXPECT_EQ(s.length(), 0);
    // Moving past the end is allowed; the write there makes the length 10 + 2 = 12.
    s.setPosition(10);
    s.writeInt16(7);  // writing past the end grows the file with zeros
    EXPECT_EQ(s.length(), 12);
    s.setPosition(0);
    EXPECT_EQ(s.readInt64(), 0);
    // The eight-byte read left the position at 8, which the cut to 4 pulls back.
    s.setLength(4);
    EXPECT_EQ(s.length(), 4);
    EXPECT_EQ(s.position(), 4) << "a position past the new end moves back";
    s.setLength(100);
    EXPECT_EQ(s.length(), 100);
    s.setPosition(99);
    EXPECT_EQ(s.readUInt8(), 0);
    EXPECT_TRUE(s.ok());
    s.setPosition(-1);
    EXPECT_FALSE(s.ok());
    // close() answers true although the error from the negative position is still set, so its
    // result doesn't stand in for ok().
    EXPECT_TRUE(s.close());

    // openOrCreate keeps what is there; create empties it.
    BinaryStream again = BinaryStream::openOrCreate(path);
    EXPECT_EQ(again.length(), 100);
    BinaryStream emptied = BinaryStream::create(path);
    EXPECT_EQ(emptied.length(), 0);
}

TEST(TextInputStream, ReadsLinesWithAnyEnding) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\rb\rc", {"a", "b", "c"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\n", {""}},
    };
    // Only CR followed by LF counts as one ending; LF followed by CR is two, with an empty line
    // between. An ending at the very end of the text closes the last line and doesn't start
    // another, so the second row has two lines, not three.
    for (const auto& c : cases) {
        TextInputStream t = TextInputStream::fromText(c.text);
        std::vector<std::string> got;
        while (!t.eof()) got.push_back(t.readLine());
        EXPECT_EQ(got, c.lines) << c.text;
    }
    TextInputStream t = TextInputStream::fromText("one\rtwo\rthree");
    t.readLine();
    EXPECT_EQ(t.readAll(), "two\rthree");
    EXPECT_TRUE(t.eof());
}

TEST(TextStreams, FileRoundTripAndErrors) {
    test::TempFolder dir;
    auto path = dir / "footer";
    {
        TextOutputStream out = TextOutputStream::create(path);
        ASSERT_TRUE(out.isOpen());
        out.writeLine("Terms: net 30");
        // The new ending holds for lines written after it; the first keeps the default LF. write()
        // adds no ending, so the text appended below joins on to "end".
        out.setLineEnding("\r");
        out.writeLine("Thank you");
        out.write("end");
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(slurp(path), "Terms: net 30\nThank you\rend");
    {
        TextOutputStream out = TextOutputStream::append(path);
        out.write("!");
        EXPECT_TRUE(out.close());
    }
    TextInputStream in = TextInputStream::open(path);
    ASSERT_TRUE(in.isOpen());
    EXPECT_EQ(in.readLine(), "Terms: net 30");
    EXPECT_EQ(in.readLine(), "Thank you");
    EXPECT_EQ(in.readLine(), "end!");

    TextInputStream missing = TextInputStream::open(dir / "none");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.lastError(), std::errc::no_such_file_or_directory);
    TextOutputStream bad = TextOutputStream::create(dir / "no" / "such" / "folder");
    EXPECT_FALSE(bad.isOpen());
    // Writing to a stream that failed to open is tolerated, and close() still gives the failure to
    // a caller who checks only there.
    bad.write("x");
    EXPECT_FALSE(bad.close());
}

TEST(AtomicFile, ReplacesWholeOrLeavesTheOldFile) {
    test::TempFolder dir;
    auto path = dir / "KB14digitalstds";
    EXPECT_FALSE(writeFileAtomically(path, "first"));
    EXPECT_EQ(slurp(path), "first");
    ::chmod(path.c_str(), 0640);
    EXPECT_FALSE(writeFileAtomically(path, std::string(100000, 'x')));
    EXPECT_EQ(slurp(path), std::string(100000, 'x'));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file keeps its permissions";
    // Nothing is left beside it: no temporary, no lock file (only the
    // folder's making lock, where temporaries are made under their names).
    auto countFiles = [&] {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename() != ".making") ++n;
        return n;
    };
    int count = countFiles();
    EXPECT_EQ(count, 1);

    // A folder that refuses the temporary: an error, and the old file stays.
    if (::geteuid() != 0) {
        ::chmod(dir.path().c_str(), 0500);
        // Mode 0500 takes away the right to make names in the folder, and it is put back before
        // the checks so that a failed one can't leave the folder locked. Root gets past such
        // modes, hence the test for the user above.
        std::error_code ec = writeFileAtomically(path, "second");
        ::chmod(dir.path().c_str(), 0700);
        EXPECT_TRUE(ec);
        EXPECT_EQ(slurp(path), std::string(100000, 'x'));
    }
    // A write the disk refuses (here: a file size limit) leaves the old file.
    pid_t pid = ::fork();
    // The limit is set in a child so that it can't hamper the test process. With SIGXFSZ ignored,
    // writing past 4096 bytes gives an error in place of ending the process. _exit runs no
    // destructors, so the child's copy of dir doesn't touch the parent's folder.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        std::error_code ec = writeFileAtomically(path, std::string(10000, 'y'));
        ::_exit(ec ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write is reported";
    EXPECT_EQ(slurp(path), std::string(100000, 'x'));
    count = countFiles();
    EXPECT_EQ(count, 1) << "the temporary is removed after a failure";

    // The target is a folder: rename fails, nothing else changes.
    std::filesystem::create_directory(dir / "sub");
    spit(dir / "sub" / "keep", "k");
    EXPECT_TRUE(writeFileAtomically(dir / "sub", "x"));
    EXPECT_EQ(slurp(dir / "sub" / "keep"), "k");
    EXPECT_TRUE(writeFileAtomically(dir / "missing" / "file", "x"));

    spit(dir / "newquotes", "new");
    EXPECT_FALSE(replaceFileWith(dir / "newquotes", dir / "quotes"));
    EXPECT_EQ(slurp(dir / "quotes"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "newquotes"));
    // The first call moved the source away, so this one fails, and the target must keep what it
    // has.
    EXPECT_TRUE(replaceFileWith(dir / "newquotes", dir / "quotes"));
    EXPECT_EQ(slurp(dir / "quotes"), "new");
}

// A replacement gets the old file's mode, group and owner before it is
// renamed over it; a new file its folder's bits, whatever the umask.
TEST(AtomicFile, ReplacementKeepsModeGroupAndOwnerAndNewFilesFollowTheFolder) {
    test::TempFolder dir;
    auto path = dir / "setup.mac";
    spit(path, "old");
    // Giving a file to another owner takes root's rights on Linux, so the test gets past this
    // assertion only where it runs with them.
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    EXPECT_FALSE(writeFileAtomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);

    // The same for a file written under a temporary name by its caller.
    spit(dir / "newquotes", "purged");
    ::chmod((dir / "newquotes").c_str(), 0600);
    EXPECT_FALSE(replaceFileWith(dir / "newquotes", path));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(slurp(path), "purged");
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(st.st_uid, 65534u);

    // A umask of 077 strips the group and other bits from a plainly created file, so such bits
    // seen below must come from the folder.
    const mode_t oldMask = ::umask(077);
    for (mode_t folder : {0777u, 0770u, 0750u, 0700u}) {
        ::chmod(dir.path().c_str(), folder);
        std::filesystem::remove(dir / "fresh");
        EXPECT_FALSE(writeFileAtomically(dir / "fresh", "x"));
        EXPECT_EQ(::stat((dir / "fresh").c_str(), &st), 0);
        // The folder's execute bits are dropped and the owner can read and write in all cases:
        // 0777 gives 0666, 0750 gives 0640, 0700 gives 0600.
        EXPECT_EQ(st.st_mode & 07777, (folder & 0666) | 0600) << std::oct << folder;
    }
    ::umask(oldMask);
}

// Data files and documents made by the streams take their read/write bits
// from their folder, not from the umask of the workstation that made them;
// a file that is there keeps its mode.
TEST(FileStreams, NewFilesFollowTheFolderAndExistingOnesKeepTheirMode) {
    test::TempFolder dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0770), 0);
    const mode_t oldMask = ::umask(077);
    const struct {
        const char* name;
        std::function<bool(const std::filesystem::path&)> make;
    } makers[] = {
        {"BinaryStream::create", [](const auto& p) { return BinaryStream::create(p).isOpen(); }},
        {"BinaryStream::openOrCreate", [](const auto& p) { return BinaryStream::openOrCreate(p).isOpen(); }},
        {"TextOutputStream::create", [](const auto& p) { return TextOutputStream::create(p).isOpen(); }},
        {"TextOutputStream::append", [](const auto& p) { return TextOutputStream::append(p).isOpen(); }},
    };
    struct stat st {};
    // Each maker runs twice on one path: first with the file gone, then with it there in mode
    // 0604, which must stay even when create() empties the file.
    for (const auto& m : makers) {
        auto fresh = dir / "fresh";
        std::filesystem::remove(fresh);
        EXPECT_TRUE(m.make(fresh)) << m.name;
        ASSERT_EQ(::stat(fresh.c_str(), &st), 0) << m.name;
        EXPECT_EQ(st.st_mode & 07777, 0660u) << m.name;

        ASSERT_EQ(::chmod(fresh.c_str(), 0604), 0);
        EXPECT_TRUE(m.make(fresh)) << m.name;
        ASSERT_EQ(::stat(fresh.c_str(), &st), 0) << m.name;
        EXPECT_EQ(st.st_mode & 07777, 0604u) << m.name;
    }
    ::umask(oldMask);
}

// A writer killed between writing its temporary and renaming it leaves the
// temporary behind; the next write of that file removes it, even one that
// takes no replace lock (a new document). A writer still at work (another
// workstation's save, stopped there for the moment) keeps its temporary
// through both, and its save then completes.
TEST(AtomicFile, AKilledWritersTemporaryGoesWithTheNextWriteALiveOnesStays) {
    test::TempFolder dir;
    const auto path = dir / "p1234.rtf";
    spit(dir / ".p1234.rtf.tmp", "not of our naming");
    spit(dir / ".p1234.rtf.tmp-12345", "not of our naming");
    const auto temporaries = [&] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string n = e.path().filename().string();
            // The prefix has 15 characters and the names looked for have 6 more, 21 in all; the
            // planted name ending in 12345 has 20 and is left out. The list is sorted because a
            // folder is read in no set order.
            if (n.rfind(".p1234.rtf.tmp-", 0) == 0 && n.size() == 21) out.push_back(n);
        }
        std::sort(out.begin(), out.end());
        return out;
    };

    // The live writer, stopped before its rename until told to go on.
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t live = ::fork();
    if (live == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        // Set in the child, the hook works only there. Its read on go blocks until the parent
        // closes the other end, which keeps the writer between writing and renaming for as long as
        // the test needs.
        beforeReplaceRenameForTesting = [&](const std::filesystem::path&) {
            char c = 'r';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(go[0], &c, 1);
        };
        ::_exit(replaceWhole(path, "live's save") ? 1 : 0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    struct Reap {
        pid_t pid;
        int go;
        int status = -1;
        // go is closed before the wait, or both processes would wait for each other. A second call
        // does nothing and gives the same status, so the destructor can follow an explicit
        // finish(); it also frees the writer when an assertion leaves the test early.
        int finish() {
            if (go >= 0) ::close(go);  // lets the writer go on, or end
            go = -1;
            if (pid > 0) ::waitpid(pid, &status, 0);
            pid = -1;
            return status;
        }
        ~Reap() { finish(); }
    } reap{live, go[1]};
    ASSERT_GT(live, 0);
    char c = 0;
    // If the writer dies first, this gives 0 bytes rather than hanging, since the parent has
    // closed its own copy of the write end.
    ASSERT_EQ(::read(ready[0], &c, 1), 1) << "the live writer has written its temporary";
    ::close(ready[0]);
    const std::vector<std::string> alive = temporaries();
    ASSERT_EQ(alive.size(), 1u);

    const int killed = test::inChild([&] {
        // SIGKILL can't be caught, so the writer gets no chance to clean up and its temporary
        // stays, complete but never renamed.
        beforeReplaceRenameForTesting = [](const std::filesystem::path&) { ::raise(SIGKILL); };
        (void)replaceWhole(path, "killed", Replace::NewOnly);
        return 0;
    });
    ASSERT_EQ(killed, -1) << "the writer was killed";
    std::vector<std::string> dead = temporaries();
    ASSERT_EQ(dead.size(), 2u) << "the live writer's temporary stays through the killed one's write";
    dead.erase(std::find(dead.begin(), dead.end(), alive[0]));
    EXPECT_EQ(slurp(dir / dead[0]), "killed");

    // Neither writer got to its rename, so path doesn't exist yet and a new-only write is allowed.
    EXPECT_FALSE(replaceWhole(path, "the document", Replace::NewOnly));
    EXPECT_EQ(slurp(path), "the document");
    EXPECT_EQ(temporaries(), alive) << "the dead writer's temporary is gone, the live one's stays";
    EXPECT_EQ(slurp(dir / alive[0]), "live's save");
    EXPECT_EQ(slurp(dir / ".p1234.rtf.tmp"), "not of our naming");
    EXPECT_EQ(slurp(dir / ".p1234.rtf.tmp-12345"), "not of our naming");

    // Ends the live writer's wait. Its replacement is not new-only, so its rename puts its text
    // over the document just made.
    const int status = reap.finish();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the live writer's save went through";
    EXPECT_EQ(slurp(path), "live's save");
    EXPECT_TRUE(temporaries().empty());
}

// Every save has a temporary name of its own: a leftover of a crashed save
// (or a link planted under such a name) never blocks one and is removed by
// the next writer; a new-only replacement never
// replaces a file that is there.
TEST(AtomicFile, LeftoversBlockNothingAndAreCleanedUp) {
    test::TempFolder dir;
    auto path = dir / "KB14digitalstds";
    spit(path, "old");
    spit(dir / "victim", "precious");
    std::filesystem::create_symlink(dir / "victim", dir / ".KB14digitalstds.tmp-aaaaaa");
    spit(dir / ".KB14digitalstds.tmp-bbbbbb", "half");
    std::filesystem::create_directory(dir / ".KB14digitalstds.tmp-cccccc");  // not a file: left alone
    // This name carries another target's prefix, so a write of KB14digitalstds must pass it by.
    spit(dir / ".other.tmp-dddddd", "another file's");
    EXPECT_FALSE(writeFileAtomically(path, "new"));
    EXPECT_EQ(slurp(path), "new");
    EXPECT_EQ(slurp(dir / "victim"), "precious");
    // symlink_status looks at the link itself, where a plain exists() would follow it to victim.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir / ".KB14digitalstds.tmp-aaaaaa")));
    EXPECT_FALSE(std::filesystem::exists(dir / ".KB14digitalstds.tmp-bbbbbb"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / ".KB14digitalstds.tmp-cccccc"));
    EXPECT_TRUE(std::filesystem::exists(dir / ".other.tmp-dddddd"));

    std::error_code ec;
    // The lock is held to the end of the test, yet the new-only calls below go through, as they
    // don't wait for it.
    auto lock = ReplaceLock::acquire(path, ec);
    ASSERT_TRUE(lock);
    EXPECT_EQ(replaceWhole(path, "again", Replace::NewOnly), std::errc::file_exists);
    EXPECT_EQ(slurp(path), "new");
    EXPECT_FALSE(replaceWhole(dir / "made", "made", Replace::NewOnly));
    EXPECT_EQ(slurp(dir / "made"), "made");
    // A second writer finds the lock taken until the first lets go.
    std::error_code ec2;
    // The child's result keeps three outcomes apart: 0 is busy without an error, 1 a lock
    // obtained, 2 a failure. A broken attempt therefore can't pass as a busy one.
    int busy = test::inChild([&] {
        std::error_code e;
        return ReplaceLock::tryAcquire(path, e) ? 1 : (e ? 2 : 0);
    });
    EXPECT_EQ(busy, 0);
    EXPECT_FALSE(ec2);
}

} // namespace
} // namespace kb
