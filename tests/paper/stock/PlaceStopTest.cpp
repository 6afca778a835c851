// A placement stopped anywhere: killed while it waits for its files, or cut
// off after any of its posting's steps. Every requirement is afterwards
// either still required or in its order, never lost and never in both; and
// requirements an earlier placement left aside are listed again.

#include "PaperStockTestSupport.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <thread>

#include "paper/stock/PaperPostings.h"
#include "platform/runtime/Clock.h"
#include "records/store/DataOpener.h"
#include "records/store/Posting.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

class PlaceStopTest : public PaperStockTest {
protected:
    // Every file of paperOrders, dot-files included, with its bytes.
    Folder snapshot() const {
        Folder out;
        for (const auto& e : fs::directory_iterator(orders()))
            out[e.path().filename().string()] = kb::test::fileBytes(e.path());
        return out;
    }
    void restore(const Folder& folder) const {
        for (const auto& e : fs::directory_iterator(orders())) fs::remove(e.path());
        for (const auto& [name, bytes] : folder) kb::test::putFileBytes(orders() / name, bytes);
    }
    std::vector<fs::path> records() const {
        std::vector<fs::path> out;
        if (fs::is_directory(kb::postingFolder()))
            for (const auto& e : fs::directory_iterator(kb::postingFolder())) out.push_back(e.path());
        return out;
    }
    // What a posting cut off after its first k steps has done.
    static void applySteps(const std::vector<kb::Posting::Step>& steps, std::size_t k) {
        for (std::size_t i = 0; i < k; ++i) {
            const kb::Posting::Step& s = steps[i];
            const fs::path file = kb::DataFolder::path() / s.file;
            switch (s.kind) {
            case kb::Posting::Step::Write: {
                std::string bytes = kb::test::fileBytes(file);
                bytes.resize(std::max(bytes.size(), static_cast<std::size_t>(s.offset) + s.after.size()));
                bytes.replace(static_cast<std::size_t>(s.offset), s.after.size(), s.after);
                kb::test::putFileBytes(file, bytes);
                break;
            }
            case kb::Posting::Step::Remove: fs::remove(file); break;
            case kb::Posting::Step::Rename: fs::rename(kb::DataFolder::path() / s.other, file); break;
            }
        }
    }
    static std::vector<std::string> stockNumbers(const std::vector<kb::nragRec>& recs) {
        std::vector<std::string> out;
        for (const auto& r : recs) out.push_back(r.stockNum());
        return out;
    }
};

TEST_F(PlaceStopTest, APlacementCutOffAfterAnyStepIsCompletedWhole) {
    writePapers(required(), {
        paper("10001", "A", "KP", 23, 35, {{1, "O", 10}}),
        paper("10002", "B", "SP", 23, 35, {{2, "O", 20}}),
        paper("10003", "C", "KP", 23, 35, {{3, "O", 30}}),
        paper("10004", "D", "SP", 23, 35, {{4, "O", 40}}),
    });
    const kb::RecordQuantities quantities{{0, 100}, {1, 0}, {2, 300}, {3, 400}};
    std::vector<kb::Posting::Step> steps;
    std::string text;
    {
        kb::Posting p("Paper order 9");
        ASSERT_TRUE(kb::planPaperOrder(p, quantities, 9));
        steps = p.steps();
        text = p.recordText();
    }  // the workstation stops before the commit: nothing is written
    const Folder planned = snapshot();
    EXPECT_EQ(recordsIn<kb::nragRec>(required()).size(), 4u) << "every requirement is still required";
    ASSERT_GE(steps.size(), 3u) << "two order files and the requirements";

    std::optional<Folder> whole;
    for (std::size_t k = 0; k <= steps.size(); ++k) {
        SCOPED_TRACE(k);
        restore(planned);
        fs::create_directories(kb::postingFolder());
        kb::test::putFileBytes(kb::postingFolder() / "ws-1-1.posting", text);
        applySteps(steps, k);
        const kb::PostingCompletion done = kb::completeLeftOverPostings(false);
        EXPECT_EQ(done.completed, std::vector<std::string>{"Paper order 9"});
        EXPECT_TRUE(records().empty());
        const Folder after = snapshot();
        if (!whole) whole = after;
        EXPECT_EQ(after, *whole);
    }
    // Each paper is in its order or still required, once.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : *whole) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"PaperRequired", "p9KP", "p9SP"})) << "no temporary is left";
    EXPECT_EQ(stockNumbers(recordsIn<kb::nragRec>(orders() / "p9KP")), (std::vector<std::string>{"10001", "10003"}));
    EXPECT_EQ(stockNumbers(recordsIn<kb::nragRec>(orders() / "p9SP")), (std::vector<std::string>{"10004"}));
    EXPECT_EQ(stockNumbers(recordsIn<kb::nragRec>(required())), (std::vector<std::string>{"10002"}));
    EXPECT_EQ(recordsIn<kb::nragRec>(required())[0].lineJobNum(1), 2);
}

// Another workstation holds an order file of the number this placement
// draws (as a slow disk might); the placement is killed while it waits.
// The requirements stay where they were, whole, and are listed.
TEST_F(PlaceStopTest, APlacementKilledWhileItWaitsLosesNoRequirement) {
    writePapers(required(), {paper("20001", "A", "KP", 23, 35, {{1, "O", 10}}),
                             paper("20002", "B", "KP", 23, 35, {{2, "O", 20}})});
    const std::string before = kb::test::fileBytes(required());
    auto busy = kb::openDataStream(true, orders() / "p1KP");   // the number the placement will draw is 1
    ASSERT_TRUE(busy);
    const pid_t pid = ::fork();
    if (pid == 0) {
        kb::SystemClock real;
        kb::ScopedClock useReal(real);
        kb::placePaperOrder({{0, 100}, {1, 200}});
        ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the placement was still waiting";
    busy.reset();
    fs::remove(orders() / "p1KP");

    kb::completeLeftOverPostings(false);
    EXPECT_EQ(kb::test::fileBytes(required()), before);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired"})) << "nothing is left aside";
    kb::paperManage& w = show("PaperRequired");
    EXPECT_EQ(w.sPapersList->listCount(), 2);
}

// Requirements taken aside by a placement that stopped before it wrote
// its orders come back when the window opens, after those recorded since.
TEST_F(PlaceStopTest, RequirementsLeftAsideAreListedAgain) {
    writePapers(orders() / ".PaperRequired-placing-4242-1",
                {paper("30001", "A", "KP", 23, 35, {{1, "O", 10}}), paper("30002", "B", "SP", 23, 35, {{2, "O", 20}})});
    writePapers(required(), {paper("30003", "C", "KP", 23, 35, {{3, "O", 30}})});
    kb::paperManage& w = show("PaperRequired");
    EXPECT_EQ(column(*w.sPapersList, 1), (std::vector<std::string>{"30003", "30001", "30002"}));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"PaperRequired"}));
    EXPECT_TRUE(records().empty());
}

} // namespace
} // namespace kbtest
