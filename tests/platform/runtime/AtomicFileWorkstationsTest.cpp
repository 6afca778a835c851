// Two workstations write the same document at the same moment, each in a
// process of its own (two users printing one purchase order). A writer
// clears away the temporaries that dead writers left before it writes; a
// temporary that a live writer has only just made is never among them,
// however long that writer is held up right after making it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/runtime/AtomicFile.h"
#include "support/FileBytes.h"
#include "support/FileMakings.h"
#include "support/TempFolder.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

using test::Making;
using test::makings;

// Whether this folder's file system makes files without a name at all: where
// it does not, both ways are the second.
bool makesUnnamedFiles(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// The temporaries of target in its folder.
std::vector<std::string> temporariesOf(const fs::path& target) {
    const std::string prefix = "." + target.filename().string() + ".tmp-";
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(target.parent_path())) {
        const std::string n = e.path().filename().string();
        if (n.starts_with(prefix)) out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// What a writer's replaceWhole came to, as its exit status tells it.
enum Result { Written = 0, Exists = 1, Failed = 2 };

int resultOf(std::error_code ec) {
    if (!ec) return Written;
    return ec == std::errc::file_exists ? Exists : Failed;
}

// A writer in a process of its own; killed and reaped if a test leaves it
// behind.
struct Writer {
    pid_t pid = -1;
    ~Writer() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    // The writer's status once it has stopped or ended.
    int wait(int options = 0) {
        int status = 0;
        if (::waitpid(pid, &status, options) != pid) return -1;
        if (!WIFSTOPPED(status)) pid = -1;
        return status;
    }
    // Whether it ended with status 0 within the time (else it is left
    // running, for the destructor to end).
    bool doneWithin(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            ::usleep(10000);
        }
        return false;
    }
};

// The writer in a child process: `before` arranges its hooks, then it
// writes (write() -> its error code); it exits with its Result.
template <typename F, typename W>
Writer startWriterOf(const Making& m, F before, W write) {
    Writer w;
    w.pid = ::fork();
    if (w.pid == 0) {
        namedTemporariesOnlyForTesting = m.namedOnly;
        before();
        ::_exit(resultOf(write()));
    }
    return w;
}

// The same writer replacing target with bytes.
template <typename F>
Writer startWriter(const Making& m, const fs::path& target, const std::string& bytes, Replace how, F before) {
    return startWriterOf(m, before, [&] { return replaceWhole(target, bytes, how); });
}

class AtomicFileWorkstations : public ::testing::Test {
protected:
    void TearDown() override {
        namedTemporariesOnlyForTesting = false;
        temporaryMadeForTesting = nullptr;
        beforeReplaceRenameForTesting = nullptr;
    }
};

// The first workstation stops right after its temporary is made; the second
// writes the same document and is done; then the first goes on. Its
// temporary was never the second's to remove: a replacement goes through,
// and a new document that the second made meanwhile is found there (as the
// purchase order is, which is then recalled), not a failure to write.
TEST_F(AtomicFileWorkstations, AFreshTemporaryIsNeverTakenForAbandoned) {
    const struct Case {
        const char* what;
        Replace how;
        bool leftover;  // an empty document is there to be written over
        int firstResult;
        const char* finalBytes;
    } cases[] = {
        {"replacing", Replace::Any, true, Written, "first workstation's"},
        {"making a new document", Replace::NewOnly, false, Exists, "second workstation's"},
    };
    if (!makesUnnamedFiles(fs::temp_directory_path())) std::cerr << "(this file system makes no unnamed files)\n";
    for (const Making& m : makings) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.what) + ", " + c.what);
            test::TempFolder purchases;
            const fs::path po = purchases / "p1";
            if (c.leftover) test::putFileBytes(po, "");
            Writer first = startWriter(m, po, "first workstation's", c.how, [] {
                temporaryMadeForTesting = [](const fs::path&) { ::raise(SIGSTOP); };
            });
            ASSERT_GT(first.pid, 0);
            const int stopped = first.wait(WUNTRACED);
            ASSERT_TRUE(WIFSTOPPED(stopped)) << "the first workstation stopped with its temporary made";
            ASSERT_EQ(temporariesOf(po).size(), 1u);

            namedTemporariesOnlyForTesting = m.namedOnly;
            EXPECT_FALSE(replaceWhole(po, "second workstation's", c.how)) << "the second workstation wrote";
            EXPECT_EQ(test::fileBytes(po), "second workstation's");
            EXPECT_EQ(temporariesOf(po).size(), 1u) << "the first workstation's temporary stays";

            ::kill(first.pid, SIGCONT);
            const int status = first.wait();
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), c.firstResult)
                << "the first workstation's write (0 written, 1 found there, 2 failed)";
            EXPECT_EQ(test::fileBytes(po), c.finalBytes);
            EXPECT_TRUE(temporariesOf(po).empty());
        }
    }
}

// A writer killed with its temporary made (before it is written, or before
// its rename) leaves it behind; the next write of that document removes it,
// in either way of making temporaries, and goes through.
TEST_F(AtomicFileWorkstations, AKilledWritersTemporaryGoesWithTheNextWrite) {
    const struct KillPoint {
        const char* what;
        std::function<void(const fs::path&)>* hook;
    } points[] = {
        {"killed once its temporary is made", &temporaryMadeForTesting},
        {"killed before its rename", &beforeReplaceRenameForTesting},
    };
    for (const Making& m : makings) {
        for (const KillPoint& k : points) {
            SCOPED_TRACE(std::string(m.what) + ", " + k.what);
            test::TempFolder purchases;
            const fs::path po = purchases / "p2";
            Writer killed = startWriter(m, po, "killed", Replace::NewOnly,
                                        [&] { *k.hook = [](const fs::path&) { ::raise(SIGKILL); }; });
            ASSERT_GT(killed.pid, 0);
            const int status = killed.wait();
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was killed";
            ASSERT_EQ(temporariesOf(po).size(), 1u) << "it left its temporary";
            EXPECT_FALSE(fs::exists(po));

            namedTemporariesOnlyForTesting = m.namedOnly;
            EXPECT_FALSE(replaceWhole(po, "the document", Replace::NewOnly));
            EXPECT_EQ(test::fileBytes(po), "the document");
            EXPECT_TRUE(temporariesOf(po).empty()) << "the dead writer's temporary is gone";
        }
    }
}

// Two workstations save one document whole at the same moment (an invoice
// printed twice, a customer list exported twice into one folder). Neither
// waits for the other: the second finishes while the first is held up with
// its temporary made, the first then finishes too, the document holds the
// whole of the last one renamed, and the folder holds the document alone
// (with the folder's making lock where temporaries are made under their
// names): no lock file or temporary beside it.
TEST_F(AtomicFileWorkstations, TwoSaversOfOneDocumentBothFinishAndLeaveNothingBesideIt) {
    const std::string firstBytes(200000, 'f'), secondBytes(150000, 's');
    for (const Making& m : makings) {
        SCOPED_TRACE(m.what);
        test::TempFolder invoices;
        const fs::path doc = invoices / "i1042.rtf";
        auto saver = [&](const std::string& bytes, bool holdUp) {
            return startWriterOf(
                m, [&] { if (holdUp) temporaryMadeForTesting = [](const fs::path&) { ::raise(SIGSTOP); }; },
                [&] { return writeFileAtomically(doc, bytes); });
        };
        Writer first = saver(firstBytes, true);
        ASSERT_GT(first.pid, 0);
        ASSERT_TRUE(WIFSTOPPED(first.wait(WUNTRACED))) << "the first saver is held up with its temporary made";

        Writer second = saver(secondBytes, false);
        ASSERT_GT(second.pid, 0);
        EXPECT_TRUE(second.doneWithin(std::chrono::seconds(20))) << "the second saver finished meanwhile";
        EXPECT_EQ(test::fileBytes(doc), secondBytes);

        ::kill(first.pid, SIGCONT);
        const int status = first.wait();
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first saver finished too";
        EXPECT_EQ(test::fileBytes(doc), firstBytes);

        EXPECT_EQ(test::folderNames(invoices.path(), ".making"), std::vector<std::string>{"i1042.rtf"})
            << "nothing is left beside the document";
    }
}

} // namespace
} // namespace kb
