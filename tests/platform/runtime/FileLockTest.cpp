// Open-file-description locks: exclusion between processes and between
// descriptors, and survival when another descriptor of the file is closed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/runtime/FileLock.h"
#include "support/TempFolder.h"

namespace kb {
namespace {

class Fd {
public:
    Fd(const std::filesystem::path& p, int flags) : fd_(::open(p.c_str(), flags | O_CLOEXEC)) {}
    ~Fd() { close(); }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Runs f in a child process; returns its exit status (0..255), or -1.
template <typename F>
int inChild(F f) {
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = f();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child: 1 when the lock of that kind could be taken, 0 when busy.
int childCanLock(const std::filesystem::path& p, LockKind kind, LockRange range = {}) {
    return inChild([&] {
        auto l = FileLock::tryLockFile(p, kind, range);
        return l ? 1 : 0;
    });
}

class FileLockTest : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(file_) << "data"; }
    test::TempFolder dir_;
    std::filesystem::path file_ = dir_ / "jobnum";
};

TEST_F(FileLockTest, ExclusionBetweenProcesses) {
    const struct {
        LockKind held;
        LockKind wanted;
        int expected;
    } cases[] = {
        {LockKind::Shared, LockKind::Shared, 1},
        {LockKind::Shared, LockKind::Exclusive, 0},
        {LockKind::Exclusive, LockKind::Shared, 0},
        {LockKind::Exclusive, LockKind::Exclusive, 0},
    };
    for (const auto& c : cases) {
        Fd fd(file_, c.held == LockKind::Shared ? O_RDONLY : O_RDWR);
        auto held = FileLock::tryLock(fd.get(), c.held);
        ASSERT_TRUE(held);
        EXPECT_EQ(childCanLock(file_, c.wanted), c.expected)
            << "held " << int(c.held) << " wanted " << int(c.wanted);
        held->unlock();
        EXPECT_EQ(childCanLock(file_, c.wanted), 1) << "free again after unlock";
    }
}

TEST_F(FileLockTest, SurvivesClosingAnotherDescriptorOfTheFile) {
    Fd locked(file_, O_RDWR);
    auto lock = FileLock::tryLock(locked.get(), LockKind::Exclusive);
    ASSERT_TRUE(lock);
    {
        // The same process opens and closes the file elsewhere (a reader of
        // another store); a classic POSIX lock would be dropped right here.
        Fd other(file_, O_RDONLY);
        ASSERT_GE(other.get(), 0);
        other.close();
    }
    EXPECT_EQ(childCanLock(file_, LockKind::Shared), 0);
    EXPECT_EQ(childCanLock(file_, LockKind::Exclusive), 0);
}

TEST_F(FileLockTest, TwoDescriptorsInOneProcessExcludeEachOther) {
    Fd a(file_, O_RDWR), b(file_, O_RDWR);
    auto first = FileLock::tryLock(a.get(), LockKind::Exclusive);
    ASSERT_TRUE(first);
    EXPECT_FALSE(FileLock::tryLock(b.get(), LockKind::Shared));
    first.reset();  // released by the destructor
    EXPECT_TRUE(FileLock::tryLock(b.get(), LockKind::Exclusive));
}

TEST_F(FileLockTest, RangesAndWaiting) {
    // A byte beyond the end guards the file without covering its contents.
    const LockRange guard{1 << 30, 1};
    Fd fd(file_, O_RDWR);
    auto g = FileLock::tryLock(fd.get(), LockKind::Exclusive, guard);
    ASSERT_TRUE(g);
    EXPECT_EQ(childCanLock(file_, LockKind::Exclusive, {0, 4}), 1);
    EXPECT_EQ(childCanLock(file_, LockKind::Shared, guard), 0);
    EXPECT_EQ(childCanLock(file_, LockKind::Exclusive), 0) << "a whole-file lock overlaps the guard byte";

    // A waiting lock goes through once the holder lets go.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        int code = 1;
        try {
            Fd mine(file_, O_RDWR);
            auto l = FileLock::lock(mine.get(), LockKind::Exclusive, guard);
            char c = 'x';
            code = ::write(pipeFds[1], &c, 1) == 1 ? 0 : 2;
        } catch (...) {
        }
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    ::usleep(50000);
    g->unlock();
    char c = 0;
    EXPECT_EQ(::read(pipeFds[0], &c, 1), 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(FileLockTest, MisuseIsAnErrorNotBusy) {
    Fd ro(file_, O_RDONLY);
    EXPECT_THROW(FileLock::tryLock(ro.get(), LockKind::Exclusive), std::system_error);
    EXPECT_THROW(FileLock::tryLock(-1, LockKind::Shared), std::system_error);
    EXPECT_THROW(FileLock::tryLockFile(dir_ / "missing", LockKind::Shared), std::system_error);
    // Moving a lock keeps it held once.
    auto l = FileLock::tryLockFile(file_, LockKind::Exclusive);
    ASSERT_TRUE(l);
    FileLock moved = std::move(*l);
    l.reset();
    EXPECT_EQ(childCanLock(file_, LockKind::Shared), 0);
}

} // namespace
} // namespace kb
