// The hand-over of a new job to production and the combined job's move, each
// one posting: the files the hand-over leaves are those of the direct road
// (booking, requirements, ink entry, freed quote), a busy quotes file leaves
// every file as it was, and a hand-over or a move stopped after any of its
// steps is completed whole at the next start.

#include "support/AppTestFixture.h"

#include <cmath>
#include <fstream>
#include <map>
#include <optional>

#include "app/MainMenu.h"
#include "jobs/JobTicketHandOver.h"
#include "records/materialRec.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/InkFile.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperAvailability.h"
#include "records/store/Posting.h"
#include "records/store/RecordFile.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::JobStore;
using Files = std::map<std::string, std::optional<std::string>>;

const char* const kWritten[] = {"quotes", "quotesx", "jobfile", "jobfilex", "stdstock", "paperOrders/PaperRequired",
                                "ink"};

class HandOverTest : public AppTest {
protected:
    void SetUp() override { startApp(); }

    fs::path file(const std::string& name) const { return h.kbdata() / name; }

    Files snapshot() const {
        Files out;
        for (const char* name : kWritten) {
            std::ifstream in(file(name), std::ios::binary);
            if (in) out[name] = std::string(std::istreambuf_iterator<char>(in), {});
            else out[name] = std::nullopt;
        }
        return out;
    }
    void restore(const Files& files) const {
        for (const auto& [name, bytes] : files) {
            if (!bytes) {
                fs::remove(file(name));
                continue;
            }
            std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
            out << *bytes;
        }
    }
    std::vector<fs::path> records() const {
        std::vector<fs::path> out;
        if (!fs::is_directory(kb::postingFolder())) return out;
        for (const auto& e : fs::directory_iterator(kb::postingFolder())) out.push_back(e.path());
        return out;
    }

    // Job 77 of the given type, stored as a quote and (as the ticket request
    // does first) in the jobs pair; its paper stocked, one ink entry there.
    void prepare(const char* type, int papers) {
        kb::njobRec& g = app.grec;
        g.set_jobType(type);
        g.set_jobNumber(77);
        g.set_description("Letterhead");
        g.set_quantity(1, 1000);
        g.set_numPapers(static_cast<std::int8_t>(papers));
        g.set_inkSides(1, "2/0");
        auto stock = kb::openDataStream(true, file("stdstock"));
        ASSERT_TRUE(stock);
        // Every paper of the job is one stocked paper, so the second
        // booking must see what the first one planned.
        for (int p = 1; p <= papers; ++p) {
            g.set_supplierStockNum(p, "ST-1");
            g.set_paperSupplier(p, "PM");
            g.set_paperDesc(p, "Gloss");
            g.set_parentWidth(p, 23);
            g.set_parentLength(p, 35);
            g.set_pressSheets(p, 1000 * p);
            g.set_numberOut(p, 2.0f);
        }
        kb::materialRec m;
        m.set_stockNum("ST-1");
        m.set_supplier("PM");
        m.set_desc("Gloss");
        m.set_sheetsAvail(2000);
        ASSERT_TRUE(kb::RecordFile::write(*stock, m, 1));
        stock.reset();
        {
            // Another quote first, so the freed one is not the only record.
            const kb::njobRec job = g;
            g.set_jobNumber(12);
            ASSERT_TRUE(kb::saveAny(app, 12, false, JobStore::kQuotes));
            g = job;
        }
        ASSERT_TRUE(kb::saveAny(app, 77, false, JobStore::kQuotes));
        ASSERT_TRUE(kb::saveAny(app, 77, false, JobStore::kJobs));
        auto ink = kb::openInkFile(true);
        ASSERT_TRUE(ink && kb::writeInkRec(*ink, 3, "4/4", 0));
    }

    // What the direct road (booking, then ink and quote) leaves.
    Files directRoad() {
        const Files before = snapshot();
        const kb::njobRec start = app.grec;
        kb::materialRec work;
        kb::checkPaperAvailability(app, work, true);
        kb::updateInkandQuotefile(app);
        const Files after = snapshot();
        grecAfter = app.grec;
        restore(before);
        app.grec = start;
        return after;
    }

    static void applySteps(const std::vector<kb::Posting::Step>& steps, std::size_t k) {
        for (std::size_t i = 0; i < k; ++i) {
            ASSERT_EQ(steps[i].kind, kb::Posting::Step::Write);
            auto s = kb::openDataStream(true, kb::DataFolder::path() / steps[i].file);
            ASSERT_TRUE(s);
            s->setPosition(steps[i].offset);
            ASSERT_TRUE(s->write(steps[i].after));
        }
    }
    // A step's write stopped between pages: only its first page (4096-byte
    // block) of the file reached the disk.
    static void tearAfterFirstPage(const kb::Posting::Step& s) {
        auto f = kb::openDataStream(true, kb::DataFolder::path() / s.file);
        ASSERT_TRUE(f);
        const auto firstPage = static_cast<std::size_t>((s.offset / 4096 + 1) * 4096 - s.offset);
        f->setPosition(s.offset);
        ASSERT_TRUE(f->write(std::string_view(s.after).substr(0, std::min(firstPage, s.after.size()))));
    }
    void placeRecord(const std::string& text) const {
        fs::create_directories(kb::postingFolder());
        std::ofstream(kb::postingFolder() / "ws-1-1.posting", std::ios::binary) << text;
    }
    static bool inFile(std::int32_t number, std::int32_t fileSel) {
        kb::njobRec r;
        return JobStore::find(r, number, fileSel);
    }

    kb::njobRec grecAfter;
};

TEST_F(HandOverTest, LeavesTheFilesOfTheDirectRoad) {
    struct Case {
        const char* type;
        int papers;
    } cases[] = {{"O", 1}, {"X", 2}};
    const Files fresh = snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        prepare(c.type, c.papers);
        const Files before = snapshot();
        const Files expected = directRoad();
        EXPECT_NE(expected.at("stdstock"), before.at("stdstock")) << "the papers are booked";
        EXPECT_NE(expected.at("quotesx"), before.at("quotesx")) << "the quote is freed";
        EXPECT_EQ(expected.at("ink") != before.at("ink"), c.type[0] == 'O');
        EXPECT_TRUE(handOverToProduction(app));
        EXPECT_EQ(snapshot(), expected);
        EXPECT_EQ(app.grec.StringValue(false), grecAfter.StringValue(false));
        EXPECT_EQ(app.grec.jobNumber(), 0);
        EXPECT_TRUE(records().empty());
        EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());
        restore(fresh);
        app.grec = kb::njobRec();
    }
}

TEST_F(HandOverTest, BusyQuotesWritesNothingAndSaysSo) {
    prepare("O", 1);
    const Files before = snapshot();
    auto other = kb::openDataStream(true, file("quotes"));  // another workstation's save
    ASSERT_TRUE(other);
    // One box: what is stored and how to finish, then the opener's reason
    // naming the busy file.
    const std::size_t earlier = backend.dialogs.shown().size();
    backend.dialogs.expectMsgBox("Job 77 is stored in the jobs file, but it was not handed over to production");
    EXPECT_FALSE(handOverToProduction(app));
    ASSERT_EQ(backend.dialogs.shown().size(), earlier + 1);
    const std::string told = backend.dialogs.shown().back().text;
    EXPECT_EQ(told.rfind("Job 77 is stored in the jobs file", 0), 0u) << told;
    EXPECT_NE(told.find("finishes the hand-over. Unable to open file quotes"), std::string::npos) << told;
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(app.grec.jobNumber(), 77) << "the job stays as it was, to be handed over again";
}

// A job whose record holds a size that is no number books no paper; the
// rest of the hand-over (the ink entry, the freed quote) waits with it, and
// the one box says why.
TEST_F(HandOverTest, ADamagedJobWritesNothingAndSaysWhy) {
    prepare("O", 1);
    app.grec.set_parentWidth(1, std::nan(""));
    const Files before = snapshot();
    const std::size_t earlier = backend.dialogs.shown().size();
    backend.dialogs.expectMsgBox("Job 77 is stored in the jobs file, but it was not handed over to production");
    EXPECT_FALSE(handOverToProduction(app));
    ASSERT_EQ(backend.dialogs.shown().size(), earlier + 1);
    EXPECT_NE(backend.dialogs.shown().back().text.find("(the record is damaged)"), std::string::npos)
        << backend.dialogs.shown().back().text;
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(records().empty());
}

TEST_F(HandOverTest, StoppedAfterAnyStepIsCompletedWhole) {
    prepare("O", 1);
    const Files before = snapshot();
    const Files expected = directRoad();
    std::vector<kb::Posting::Step> steps;
    std::string text;
    {
        kb::Posting p("Job 77 to production");
        ASSERT_TRUE(kb::planHandOver(app, p));
        steps = p.steps();
        text = p.recordText();
    }  // the program stops: nothing of it written
    EXPECT_EQ(snapshot(), before);
    ASSERT_GE(steps.size(), 5u) << "stock, requirements, ink, quote record and index";
    // Stopped after step k, or inside it: its write torn after the first
    // page of its file (the quote record spans pages).
    for (std::size_t k = 0; k <= steps.size(); ++k) {
        for (bool torn : {false, true}) {
            if (torn && k == steps.size()) continue;
            SCOPED_TRACE(std::to_string(k) + (torn ? " torn" : ""));
            restore(before);
            placeRecord(text);
            applySteps(steps, k);
            if (torn) tearAfterFirstPage(steps[k]);
            const kb::PostingCompletion done = kb::completeLeftOverPostings(false);
            EXPECT_EQ(done.completed, std::vector<std::string>{"Job 77 to production"});
            EXPECT_EQ(snapshot(), expected);
            EXPECT_TRUE(records().empty());
        }
    }
}

TEST_F(HandOverTest, CombinedMoveStoppedHalfWayIsCompletedWhole) {
    kb::njobRec& q = app.grec;
    q.set_jobType("C");
    q.set_jobNumber(517);
    q.set_description("Annual report set");
    ASSERT_TRUE(kb::saveAny(app, 517, false, JobStore::kQuotes));
    const kb::njobRec combined = q;
    // Fresh, and left half done by a move that stored the job only.
    for (bool halfDone : {false, true}) {
        SCOPED_TRACE(halfDone);
        const Files start = snapshot();
        if (halfDone) ASSERT_TRUE(kb::saveAny(app, 517, false, JobStore::kJobs));
        std::vector<kb::Posting::Step> steps;
        std::string text;
        {
            kb::Posting p("Combined job 517 to production");
            ASSERT_EQ(kb::planCombinedMove(app, p), kb::CombinedMove::Planned);
            steps = p.steps();
            text = p.recordText();
        }
        EXPECT_TRUE(inFile(517, JobStore::kQuotes));
        placeRecord(text);
        applySteps(steps, 1);
        kb::completeLeftOverPostings(false);
        EXPECT_FALSE(inFile(517, JobStore::kQuotes));
        kb::njobRec stored;
        ASSERT_TRUE(JobStore::find(stored, 517, JobStore::kJobs));
        EXPECT_EQ(stored.description(), "Annual report set");
        EXPECT_TRUE(records().empty());
        restore(start);
        app.grec = combined;
    }
}

TEST_F(HandOverTest, CombinedMoveWithBusyJobsWritesNothing) {
    app.grec.set_jobType("C");
    app.grec.set_jobNumber(517);
    ASSERT_TRUE(kb::saveAny(app, 517, false, JobStore::kQuotes));
    const Files before = snapshot();
    auto other = kb::openDataStream(true, file("jobfilex"));
    ASSERT_TRUE(other);
    backend.dialogs.expectMsgBox("jobfilex");
    kb::moveCombinedToProduction(app);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(app.grec.jobNumber(), 517) << "nothing moved: the quote can be moved again";
}

} // namespace
} // namespace kbtest
