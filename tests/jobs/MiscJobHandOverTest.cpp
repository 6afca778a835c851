// A misc job saved as a job or sent out with its purchase order goes to
// production with its paper booked, as one posting: a workstation killed at
// any file it opens, or cut off after any step of the posting, leaves the
// job in production with its stock and requirement booked, or none of the
// three. The purchase order is written whole.

#include "support/AppTestFixture.h"
#include "support/FileBytes.h"
#include "quoting/QuotingTestSupport.h"
#include "customers/CustomerTestSupport.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>

#include "app/MainMenu.h"
#include "jobs/miscJob.h"
#include "jobs/miscJobHandOver.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/runtime/AtomicFile.h"
#include "records/materialRec.h"
#include "records/nragRec.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/Posting.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::optional<std::string>>;

const char* const kWritten[] = {"quotes", "quotesx", "jobfile", "jobfilex", "stdstock", "paperOrders/PaperRequired"};
constexpr std::int32_t kOnHand = 5000;
constexpr std::int32_t kSheets = 1200;

class MiscJobHandOverTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.std.set_wpextension("");
        app.mitem(20, 4) = "";
        kb::test::putFileBytes(kb::DataFolder::file("KBtext", "POTemplate"),
                               "{\\rtf1 PO [ponum x] for [company x]\\par}");
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
        kb::ncompanyRec vendor = makeCustomer({-42, "Ink Supply", "Shelbyville", "Moe"});
        vendor.set_company(1, "Ink Supply Shipping");
        appendCustomer(vendor);
        kb::materialRec m;
        m.set_stockNum("MJ-100");
        m.set_supplier("PM");
        m.set_desc("Label stock");
        m.set_sheetsAvail(kOnHand);
        kb::test::putFileBytes(file("stdstock"), std::string(reinterpret_cast<const char*>(m.data()), m.kSize));

        // A misc job of the customer, its vendor and stocked paper, saved
        // as a quote.
        drv.click(*kb::MainMenuInstance().miscJktBtn);
        findCustomerNumber(drv, "1234");
        ASSERT_NE(window(), nullptr);
        number = app.grec.jobNumber();
        app.grec.set_vendorNumber(-42);
        app.grec.set_supplierStockNum(1, "MJ-100");
        app.grec.set_paperSupplier(1, "PM");
        typeOver(drv, *window()->desc, "Bought-out labels");
        typeOver(drv, *window()->numShts, std::to_string(kSheets));
        ASSERT_TRUE(kb::saveAny(app, number, false, kb::JobStore::kQuotes));
    }

    kb::miscJob* window() { return app.findWindow<kb::miscJob>(); }
    fs::path file(const std::string& name) const { return h.kbdata() / name; }
    fs::path purchases() const { return kb::DataFolder::file("KBtext", "Purchases"); }

    Files snapshot() const {
        Files out;
        for (const char* name : kWritten) {
            if (fs::exists(file(name))) out[name] = kb::test::fileBytes(file(name));
            else out[name] = std::nullopt;
        }
        return out;
    }
    void restore(const Files& files) const {
        for (const auto& [name, bytes] : files) {
            if (bytes) kb::test::putFileBytes(file(name), *bytes);
            else fs::remove(file(name));
        }
        fs::remove_all(purchases());
        fs::remove_all(kb::postingFolder());
    }

    // What the files say of the job: in production, its stock booked, its
    // requirement recorded.
    struct State {
        bool inJobs = false, quoteFreed = false, stockBooked = false, required = false;
        std::int32_t onHand = 0, requiredValue = 0;
    };
    State state() {
        State s;
        kb::njobRec job;
        s.inJobs = kb::JobStore::find(job, number, kb::JobStore::kJobs);
        s.quoteFreed = !kb::JobStore::find(job, number, kb::JobStore::kQuotes);
        kb::materialRec m;
        const std::string stock = kb::test::fileBytes(file("stdstock"));
        std::memcpy(m.data(), stock.data(), m.kSize);
        s.onHand = m.sheetsAvail();
        s.stockBooked = s.onHand != kOnHand;
        const std::string req = kb::test::fileBytes(kb::PaperOrders::requirementsFile());
        for (std::size_t at = 0; at + kb::nragRec::kSize <= req.size(); at += kb::nragRec::kSize) {
            kb::nragRec r;
            std::memcpy(r.data(), req.data() + at, r.kSize);
            for (int l = 1; l <= kb::PaperOrders::kLines; ++l)
                if (r.lineJobNum(l) == number) {
                    s.required = true;
                    s.requiredValue = r.lineValue(l);
                }
        }
        return s;
    }
    void expectWhole(const State& s) {
        EXPECT_TRUE(s.inJobs && s.quoteFreed && s.stockBooked && s.required);
        EXPECT_EQ(s.onHand, kOnHand - kSheets);
        EXPECT_EQ(s.requiredValue, kSheets);
    }

    std::int32_t number = 0;
};

// Save job and Print PO, each in a workstation killed at the first, second,
// third ... file it opens, until one runs to its end.
TEST_F(MiscJobHandOverTest, KilledAtAnyFileItOpensTheJobAndItsPaperGoTogether) {
    const Files before = snapshot();
    for (const char* button : {"Save job", "Print PO"}) {
        bool finished = false;
        for (int k = 1; k <= 60 && !finished; ++k) {
            SCOPED_TRACE(std::string(button) + ", killed at open " + std::to_string(k));
            restore(before);
            const pid_t pid = ::fork();
            if (pid == 0) {
                int opens = 0;
                kb::DataOpener::beforeLockForTesting = [&opens, k](const fs::path&) {
                    if (++opens == k) ::kill(::getpid(), SIGKILL);
                };
                kb::miscJob& w = *window();
                drv.click(button[0] == 'S' ? *w.SaveJobBtn : *w.printPOBtn);
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
            finished = WIFEXITED(status);
            kb::completeLeftOverPostings(false);   // the next start
            const State s = state();
            EXPECT_EQ(s.inJobs, s.stockBooked) << "job in production, stock booked";
            EXPECT_EQ(s.inJobs, s.required) << "job in production, requirement recorded";
            EXPECT_EQ(s.inJobs, s.quoteFreed);
            if (finished) expectWhole(s);
        }
        EXPECT_TRUE(finished);
    }
}

// The posting cut off after any of its steps is completed whole at the next
// start.
TEST_F(MiscJobHandOverTest, CutOffAfterAnyStepTheHandOverIsCompletedWhole) {
    ASSERT_TRUE(window()->saveMiscJob());
    const Files before = snapshot();
    std::vector<kb::Posting::Step> steps;
    std::string text;
    {
        kb::Posting p("Job to production");
        ASSERT_EQ(kb::planMiscJobHandOver(app, false, true, p), kb::JobHandOver::Added);
        steps = p.steps();
        text = p.recordText();
    }
    EXPECT_EQ(snapshot(), before) << "nothing is written before the commit";
    ASSERT_GE(steps.size(), 5u) << "job record and index, quote record and index, stock, requirements";
    for (std::size_t k = 0; k <= steps.size(); ++k) {
        SCOPED_TRACE(k);
        restore(before);
        fs::create_directories(kb::postingFolder());
        kb::test::putFileBytes(kb::postingFolder() / "ws-1-1.posting", text);
        for (std::size_t i = 0; i < k; ++i) {
            ASSERT_EQ(steps[i].kind, kb::Posting::Step::Write);
            std::string bytes = kb::test::fileBytes(kb::DataFolder::path() / steps[i].file);
            bytes.resize(std::max(bytes.size(), static_cast<std::size_t>(steps[i].offset) + steps[i].after.size()));
            bytes.replace(static_cast<std::size_t>(steps[i].offset), steps[i].after.size(), steps[i].after);
            kb::test::putFileBytes(kb::DataFolder::path() / steps[i].file, bytes);
        }
        EXPECT_EQ(kb::completeLeftOverPostings(false).completed, std::vector<std::string>{"Job to production"});
        expectWhole(state());
    }
}

// An empty purchase order, as a write stopped half way used to leave, is
// no order: the next Print PO makes it whole instead of recalling it.
TEST_F(MiscJobHandOverTest, AnEmptyPurchaseOrderIsMadeAgain) {
    fs::create_directories(purchases());
    const fs::path doc = purchases() / ("p" + std::to_string(number));
    kb::test::putFileBytes(doc, "");
    drv.click(*window()->printPOBtn);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(kb::test::fileBytes(doc), "{\\rtf1 PO " + std::to_string(number) + " for Ink Supply Shipping\\par}");
    EXPECT_EQ(app.awaitedDocNumber, number) << "armed for the vendor's e-mail";
    expectWhole(state());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(purchases())) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{doc.filename().string()}) << "no temporary is left";
}

// A workstation killed while it writes the purchase order leaves the
// order's temporary in the Purchases folder; the next Print PO of the job
// writes the order and takes the temporary away.
TEST_F(MiscJobHandOverTest, ATemporaryLeftByAKilledPrintPOGoesWithTheNextOne) {
    const std::string name = "p" + std::to_string(number);
    // (Not the folder's making lock, which the removal of leftovers makes.)
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(purchases())) {
            if (e.path().filename() != ".making") out.push_back(e.path().filename().string());
        }
        return out;
    };
    const pid_t pid = ::fork();
    if (pid == 0) {
        kb::beforeReplaceRenameForTesting = [this](const fs::path& temporary) {
            if (temporary.parent_path() == purchases()) ::kill(::getpid(), SIGKILL);
        };
        drv.click(*window()->printPOBtn);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed while the order was written";
    const std::vector<std::string> left = names();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind("." + name + ".tmp-", 0), 0u) << left[0];
    expectWhole(state());

    backend.dialogs.expectMsgBox("Not Saved! A job with number " + std::to_string(number) + " already exists.");
    backend.dialogs.expectMsgBox("You already have a job by that number.", kb::ui::mb::AnswerOK);
    backend.dialogs.expectMsgBox("Job has been saved.");
    drv.click(*window()->printPOBtn);
    EXPECT_EQ(kb::test::fileBytes(purchases() / name),
              "{\\rtf1 PO " + std::to_string(number) + " for Ink Supply Shipping\\par}");
    EXPECT_EQ(names(), std::vector<std::string>{name}) << "the killed writer's temporary is gone";
}

} // namespace
} // namespace kbtest
