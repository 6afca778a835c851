// Several workstations saving the standards at once, and savers killed in
// the middle of a save: every save that says "saved" is whole in the file
// for as long as no later one replaced it, the file is never missing, empty
// or cut at any moment, and what a dead saver left behind blocks nothing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "StdsFixture.h"
#include "platform/runtime/Clock.h"
#include "support/ChildProcess.h"

namespace kb {
namespace {

namespace fs = std::filesystem;
using test::sampleStandards;

class StandardsSaveRaceTest : public test::StdsFixture {
protected:
    void SetUp() override {
        StdsFixture::SetUp();
        put(stdsFile, imageOf(*sampleStandards()));
    }

    // Saves standards whose markup is `markup` `times` times with the real
    // clock; 0 when every save said it was saved and nothing was shown.
    int saveAsWorkstation(float markup, int times) {
        SystemClock real;
        ScopedClock useReal(real);
        RecordingNotifier mine;
        ScopedNotifier useMine(mine);
        auto d = sampleStandards();
        d->std.set_markup(markup);
        auto t = StandardsTables::of(*d);
        for (int i = 0; i < times; ++i) {
            const StdsProgram p = i % 2 ? StdsProgram::KBSetup14 : StdsProgram::Kestrelbid;
            if (!saveRates(data, t, p)) return 1;
        }
        return mine.messages.empty() ? 0 : 2;
    }

    // The markup of the file as it stands; -1 when it is not a whole file.
    float markupOnDisk() {
        std::string bytes = bytesOf(stdsFile);
        if (bytes.size() != 287598) return -1;
        auto d = std::make_unique<StandardsData>();
        readStandardsImage(bytes, *d);
        return d->std.markup();
    }

    // Every name in the data folder other than the file and its lock.
    std::vector<std::string> strays() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(data)) {
            const std::string n = e.path().filename().string();
            if (n != stdsfile::kFileName && n != ".KB14digitalstds.lock") out.push_back(n);
        }
        return out;
    }
};

// Watches the file in a child until told to stop: 0 when it was always
// there and whole.
pid_t startWatcher(const fs::path& file, int stopFd, int writingEnd) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(writingEnd);
        int bad = 0;
        for (;;) {
            struct stat st {};
            if (::stat(file.c_str(), &st) != 0 || st.st_size != 287598) bad = 1;
            char c;
            if (::read(stopFd, &c, 1) == 0) break;  // the writing end closed
        }
        ::_exit(bad);
    }
    return pid;
}

TEST_F(StandardsSaveRaceTest, SixteenSaversAtOnceNeverLeaveTheFileEmptyOrMixed) {
    int stop[2];
    ASSERT_EQ(::pipe(stop), 0);
    ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
    pid_t watcher = startWatcher(stdsFile, stop[0], stop[1]);
    constexpr int kSavers = 16, kSaves = 4;
    std::vector<pid_t> savers;
    for (int i = 0; i < kSavers; ++i) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(stop[1]);
            ::_exit(saveAsWorkstation(10.0f + static_cast<float>(i), kSaves));
        }
        savers.push_back(pid);
    }
    for (pid_t p : savers) {
        int status = 0;
        ::waitpid(p, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a saver was refused or told something";
    }
    ::close(stop[1]);
    int status = 0;
    ::waitpid(watcher, &status, 0);
    ::close(stop[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the file was missing or cut at some moment";

    const float m = markupOnDisk();
    EXPECT_GE(m, 10.0f);
    EXPECT_LT(m, 10.0f + kSavers);
    EXPECT_TRUE(strays().empty()) << strays().front();
}

TEST_F(StandardsSaveRaceTest, SaversKilledMidSaveLeaveAWholeFileAndBlockNothing) {
    int stop[2];
    ASSERT_EQ(::pipe(stop), 0);
    ::fcntl(stop[0], F_SETFL, O_NONBLOCK);
    pid_t watcher = startWatcher(stdsFile, stop[0], stop[1]);
    std::mt19937 random(12);
    std::set<float> written{35.0f};
    // Three workstations save over and over; one of them dies at a random
    // moment while the others go on, then the rest stop the same way.
    for (int round = 0; round < 20; ++round) {
        std::vector<pid_t> savers;
        for (int k = 0; k < 3; ++k) {
            const float markup = 100.0f + static_cast<float>(round * 3 + k);
            written.insert(markup);
            pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::close(stop[1]);
                for (;;) saveAsWorkstation(markup, 1);
            }
            savers.push_back(pid);
        }
        for (pid_t pid : savers) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 15000));
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        const float m = markupOnDisk();
        EXPECT_TRUE(written.count(m)) << "round " << round << ": the file is not a whole save (" << m << ")";
    }
    ::close(stop[1]);
    int status = 0;
    ::waitpid(watcher, &status, 0);
    ::close(stop[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the file was missing or cut at some moment";

    // Whatever the dead savers left, the next save goes through and clears it.
    auto d = sampleStandards();
    d->std.set_markup(7.0f);
    auto t = StandardsTables::of(*d);
    EXPECT_TRUE(saveRates(data, t, StdsProgram::KBSetup14));
    EXPECT_EQ(markupOnDisk(), 7.0f);
    EXPECT_TRUE(strays().empty()) << strays().front();
}

// What a crashed save left, even another user's file that this one may not
// open, never blocks a save and is cleaned up.
TEST_F(StandardsSaveRaceTest, LeftoverTemporariesOfAnotherUserBlockNothing) {
    ::chmod(root.c_str(), 0755);
    ::chmod(data.c_str(), 0777);
    ::chmod(stdsFile.c_str(), 0666);
    for (const char* n : {stdsfile::kSavingName, ".KB14digitalstds.tmp-Ab12Cd"}) {
        put(data / n, "half a save");
        ::chmod((data / n).c_str(), 0600);
    }
    put(data / ".KB14digitalstds.lock", "");
    ::chmod((data / ".KB14digitalstds.lock").c_str(), 0666);
    int status = test::asOrdinaryUser([&] { return saveAsWorkstation(61.0f, 2); });
    if (status == test::kChildCannot) GTEST_SKIP() << "cannot run as an ordinary user here";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(markupOnDisk(), 61.0f);
    EXPECT_EQ(test::fileMode(stdsFile), 0666u);
    EXPECT_TRUE(strays().empty()) << strays().front();
}

} // namespace
} // namespace kb
