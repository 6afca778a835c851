// The data reset starts the paper requirements again: the old ones kept in
// the reset's folder, an empty file in their place. A workstation killed at
// any point leaves "PaperRequired" there, old or new, never missing.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/Posting.h"

namespace kb::test {
namespace {

namespace fs = std::filesystem;

class PaperRequirementsAgainTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        keep = data / "KBtext" / "Before reset";
        fs::create_directories(PaperOrders::folder());
        fs::create_directories(keep);
        put(PaperOrders::requirementsFile(), old);
    }
    // The names in paperOrders and the postings folder.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const fs::path& folder : {PaperOrders::folder(), postingFolder()})
            if (fs::is_directory(folder))
                for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Runs the restart in a workstation of its own, which `stop` kills.
    void killedAt(const std::function<void(const Posting&)>& stop) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            startPaperRequirementsAgain(keep, stop);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    const std::string old = std::string(nragRec::kSize, 'r');
    fs::path keep;
};

TEST_F(PaperRequirementsAgainTest, LeavesAnEmptyFileAndKeepsTheOld) {
    ASSERT_TRUE(startPaperRequirementsAgain(keep));
    EXPECT_EQ(sizeOf(PaperOrders::requirementsFile()), 0u);
    EXPECT_EQ(bytesOf(keep / "PaperRequired"), old);
    EXPECT_EQ(names(), std::vector<std::string>{"PaperRequired"});
}

TEST_F(PaperRequirementsAgainTest, KilledBeforeItsPostingLeavesTheOldRequirements) {
    killedAt([](const Posting&) { ::kill(::getpid(), SIGKILL); });
    EXPECT_EQ(bytesOf(PaperOrders::requirementsFile()), old);
    completeLeftOverPostings(false);
    EXPECT_EQ(bytesOf(PaperOrders::requirementsFile()), old);
    // The reset is run again: the empty file made by the killed one goes.
    ASSERT_TRUE(startPaperRequirementsAgain(keep));
    EXPECT_EQ(sizeOf(PaperOrders::requirementsFile()), 0u);
    EXPECT_EQ(names(), std::vector<std::string>{"PaperRequired"});
}

TEST_F(PaperRequirementsAgainTest, KilledAfterItsRecordIsCompletedAtTheNextStart) {
    killedAt([](const Posting& p) {
        fs::create_directories(postingFolder());
        putFileBytes(postingFolder() / "ws-9-1.posting", p.recordText());
        ::kill(::getpid(), SIGKILL);
    });
    EXPECT_EQ(bytesOf(PaperOrders::requirementsFile()), old) << "still there until the rename";
    EXPECT_EQ(completeLeftOverPostings(false).completed,
              std::vector<std::string>{"Paper requirements started again in the data reset"});
    EXPECT_EQ(sizeOf(PaperOrders::requirementsFile()), 0u);
    EXPECT_EQ(bytesOf(keep / "PaperRequired"), old);
    EXPECT_EQ(names(), std::vector<std::string>{"PaperRequired"});
}

} // namespace
} // namespace kb::test
