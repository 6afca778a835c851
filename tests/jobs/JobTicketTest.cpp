// The summary's job ticket as the estimator asks for it: which jacket the
// shop's setting and the job type choose and on which page setup, the
// landscape rule and the stored setup text, the questions in their words,
// the new job handed over to production or left a quote, the reprint of a
// stored job, and the mended roads (a cancelled new job, a save that failed,
// a job stored by an earlier request whose quote is still waiting).

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "app/PendingAction.h"
#include "jobs/printCombined.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "quoting/summary/calcSummary.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/InkFile.h"
#include "records/store/jobs/JobStore.h"

#include <filesystem>

namespace kbtest {
namespace {

using kb::calcSummary;
using kb::JobStore;
namespace mb = kb::ui::mb;

class JobTicketTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        appendCustomer(makeCustomer({1234, "Acme Press", "Springfield", "Wile"}));
        kb::loadCustomerByNumber(app, 1234);
        kb::njobRec& g = app.grec;
        g.set_jobType("O");
        g.set_jobNumber(77);
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_description("Letterhead");
        g.set_quantity(1, 1000);
        g.set_parts(10);
        g.set_numPapers(1);
        g.set_inkSides(1, "2/0");
        g.set_pressGripper(1, 12.5);
        g.set_pressLength(1, 19);
        g.set_finishedWidth(8.5f);
        g.set_finishedLength(11);
    }

    calcSummary* window() { return app.findWindow<calcSummary>(); }
    calcSummary& reach() {
        app.pendingAction = "SUMMARY";
        kb::runPendingAction();
        EXPECT_NE(window(), nullptr);
        return *window();
    }
    // The current job stored as the quote it was made as.
    void storeQuote() { ASSERT_TRUE(kb::saveAny(app, 77, false, JobStore::kQuotes)); }
    static bool inFile(std::int32_t number, std::int32_t fileSel) {
        kb::njobRec r;
        return JobStore::find(r, number, fileSel);
    }
    // The text of the jacket drawn last.
    std::string drawn() { return backend.printJobs.back().pages.front().text(); }
    void expectPrinted() {
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
    }
};

TEST_F(JobTicketTest, JacketByTheShopsSettingAndTheJobType) {
    struct Case { float style; const char* type; const char* marker; bool booklet; };
    // The standalone sections are at x 14 with their short banners, the form
    // headings are long; a form jacket draws the job number at x 660.
    const Case cases[] = {
        {1, "O", "------- PRESSWORK -------", false},  {1, "D", "--  DIGITAL PRINTING  --", false},
        {1, "L", "LARGE FORMAT PRINTING", false},      {1, "X", "DIGITAL BOOKLET", true},
        {1, "", "------- PRESSWORK -------", false},   {0, "O", " PRESSWORK ", false},
        {0.5f, "D", "DIGITAL PRINTING", false},       {2, "L", "LARGE FORMAT PRINTING", false},
        {0, "X", "DIGITAL BOOKLET", true},            {2, "", " PRESSWORK ", false},
    };
    calcSummary& w = reach();
    for (const Case& c : cases) {
        app.std.set_jobTicketStyle(c.style);
        app.grec.set_jobType(c.type);
        app.pendingAction.clear();
        expectPrinted();
        ASSERT_TRUE(w.myJobPrint());
        const auto& page = backend.printJobs.back().pages;
        ASSERT_EQ(page.size(), 1u);
        const bool formStyle = c.style == 1 && !c.booklet;
        const kb::headless::DrawOp* number = page[0].findText("77");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->x, formStyle ? 660 : 450) << c.style << c.type;
        EXPECT_NE(page[0].findText(c.marker), nullptr) << c.style << " " << c.type << "\n" << page[0].text();
        EXPECT_EQ(app.pendingAction, c.booklet ? "DBKLT" : "") << c.type;
    }
}

TEST_F(JobTicketTest, LandscapeRuleAndTheStoredSetupText) {
    calcSummary& w = reach();
    app.jobTickPrinter = std::make_shared<kb::ui::PrinterSetup>();
    for (const char* stored : {"", "YWJj"}) {
        app.jobTickPrinter->setLandscape(false);
        app.jobTickSettings = stored;
        expectPrinted();
        ASSERT_TRUE(w.myJobPrint());
        EXPECT_TRUE(backend.printJobs.back().setup.landscape) << stored;
    }
    // A setup confirmed without a change keeps its stored text byte for byte
    // (here with a line break the encoder would not write).
    const std::string kept = app.jobTickSettings + "\r\n";
    app.jobTickSettings = kept;
    app.jobTickPrinter->setLandscape(true);
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    EXPECT_FALSE(w.myJobPrint());
    EXPECT_EQ(app.jobTickSettings, kept);
    // Five characters or more that decode: the orientation is the stored one.
    app.jobTickPrinter->setLandscape(false);
    app.jobTickSettings = kb::encodeBase64("portrait setup", 76);
    expectPrinted();
    ASSERT_TRUE(w.myJobPrint());
    EXPECT_FALSE(backend.printJobs.back().setup.landscape);
    EXPECT_EQ(app.jobTickSettings, kb::encodeBase64(app.jobTickPrinter->setupString(), 76))
        << "a changed setup is stored even so";
    // Booklets print on their own setup, never turned.
    app.grec.set_jobType("X");
    app.digBookletSettings.clear();
    expectPrinted();
    ASSERT_TRUE(w.myJobPrint());
    EXPECT_FALSE(backend.printJobs.back().setup.landscape);
    // Page setup cancelled: no print dialog, nothing drawn.
    const auto jobs = backend.printJobs.size();
    backend.dialogs.expectPageSetup(false);
    EXPECT_FALSE(w.myJobPrint());
    EXPECT_EQ(backend.printJobs.size(), jobs);
}

TEST_F(JobTicketTest, PrintedNewJobGoesIntoProduction) {
    storeQuote();
    calcSummary& w = reach();
    expectPrinted();
    drv.click(*w.jobTicketBtn);
    EXPECT_TRUE(inFile(77, JobStore::kJobs));
    EXPECT_FALSE(inFile(77, JobStore::kQuotes)) << "the quote is freed";
    EXPECT_EQ(app.grec.jobNumber(), 0);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());
    auto ink = kb::openInkFile(false);
    ASSERT_TRUE(ink);
    EXPECT_EQ(kb::InkFile::count(*ink), 1);
}

TEST_F(JobTicketTest, UnprintedNewJobAsksAndGoesOnOnOK) {
    storeQuote();
    calcSummary& w = reach();
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    backend.dialogs.expectMsgBox("Did the job ticket print correctly?", mb::AnswerOK);
    drv.click(*w.jobTicketBtn);
    const auto& box = backend.dialogs.shown().back();
    EXPECT_EQ(box.title, "Printing Complete");
    EXPECT_EQ(box.style, mb::OKCancel | mb::Caution);
    EXPECT_TRUE(inFile(77, JobStore::kJobs));
    EXPECT_FALSE(inFile(77, JobStore::kQuotes));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(JobTicketTest, UnprintedNewJobAnsweredCancelStaysAQuote) {
    storeQuote();
    calcSummary& w = reach();
    backend.dialogs.expectPageSetup(false);
    backend.dialogs.expectMsgBox("Did the job ticket print correctly?", mb::AnswerCancel);
    drv.click(*w.jobTicketBtn);
    EXPECT_FALSE(inFile(77, JobStore::kJobs)) << "a job neither printed nor confirmed is not in production";
    EXPECT_TRUE(inFile(77, JobStore::kQuotes));
    EXPECT_EQ(app.grec.jobNumber(), 77);
    EXPECT_NE(window(), nullptr);
    // Asked again, it is still a new job: no reprint question.
    expectPrinted();
    drv.click(*w.jobTicketBtn);
    EXPECT_TRUE(inFile(77, JobStore::kJobs));
    EXPECT_FALSE(inFile(77, JobStore::kQuotes));
}

TEST_F(JobTicketTest, JobStoredWhileItsQuoteWaitsTakesTheNewJobRoad) {
    storeQuote();
    ASSERT_TRUE(kb::saveAny(app, 77, false, JobStore::kJobs));  // left so by an earlier request
    calcSummary& w = reach();
    expectPrinted();
    drv.click(*w.jobTicketBtn);
    EXPECT_FALSE(inFile(77, JobStore::kQuotes));
    EXPECT_EQ(window(), nullptr);
    for (const auto& d : backend.dialogs.shown()) EXPECT_EQ(d.text.find("already have a job"), std::string::npos);
}

TEST_F(JobTicketTest, StoredJobOffersAReprint) {
    ASSERT_TRUE(kb::saveAny(app, 77, false, JobStore::kJobs));
    calcSummary& w = reach();
    backend.dialogs.expectMsgBox("You already have a job by that number.\rWould you like to reprint this job ticket?",
                                 mb::AnswerCancel);
    drv.click(*w.jobTicketBtn);
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    EXPECT_EQ(backend.printJobs.size(), 0u);
    // OK, print cancelled: nothing more.
    backend.dialogs.expectMsgBox("You already have a job by that number.", mb::AnswerOK);
    backend.dialogs.expectPageSetup(false);
    drv.click(*w.jobTicketBtn);
    EXPECT_NE(window(), nullptr);
    // OK and printed: the job is stored again.
    app.grec.set_description("Letterhead, second run");
    backend.dialogs.expectMsgBox("You already have a job by that number.", mb::AnswerOK);
    expectPrinted();
    backend.dialogs.expectMsgBox("Job has been saved.");
    drv.click(*w.jobTicketBtn);
    kb::njobRec stored;
    ASSERT_TRUE(JobStore::find(stored, 77, JobStore::kJobs));
    EXPECT_EQ(stored.description(), "Letterhead, second run");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(JobTicketTest, FailedSaveStopsAfterItsOwnMessage) {
    storeQuote();
    calcSummary& w = reach();
    // A jobs file that cannot be opened for writing.
    const auto jobfile = kb::DataFolder::file("jobfile");
    std::filesystem::remove(jobfile);
    std::filesystem::create_directory(jobfile);
    backend.dialogs.expectMsgBox("");
    drv.click(*w.jobTicketBtn);
    for (const auto& d : backend.dialogs.shown()) {
        EXPECT_EQ(d.text.find("already have a job"), std::string::npos) << d.text;
        EXPECT_NE(d.kind, kb::headless::DialogKind::PageSetup);
    }
    EXPECT_TRUE(inFile(77, JobStore::kQuotes));
    EXPECT_NE(window(), nullptr);
}

// The head job of a combined quote: its printed ticket hands it over and
// opens the combined ticket window, whose OK then prints the combined ticket
// and moves the combined job into production.
TEST_F(JobTicketTest, HeadJobOfACombinedQuoteLeadsOnToTheCombinedTicket) {
    const kb::njobRec head = app.grec;
    app.grec.set_jobType("C");
    app.grec.set_jobNumber(2001);
    app.grec.set_description("Annual report set");
    app.grec.set_combinedJobNums(0, 77);
    ASSERT_TRUE(kb::saveAny(app, 2001, false, JobStore::kQuotes));
    app.grec = head;
    app.grec.set_combinedJobNums(2, 2001);
    storeQuote();
    calcSummary& w = reach();
    expectPrinted();
    drv.click(*w.jobTicketBtn);
    EXPECT_FALSE(inFile(77, JobStore::kQuotes)) << "the head job is handed over";
    kb::printCombined* combined = app.findWindow<kb::printCombined>();
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(app.frontWindow(), combined);

    expectPrinted();
    backend.dialogs.expectMsgBox("Did the combined ticket print OK?", mb::AnswerYes);
    drv.click(*combined->OK);
    for (const auto& d : backend.dialogs.shown()) EXPECT_EQ(d.text.find("another job"), std::string::npos) << d.text;
    EXPECT_NE(backend.printJobs.back().pages.front().findText("Annual report set"), nullptr);
    kb::njobRec moved;
    ASSERT_TRUE(JobStore::find(moved, 2001, JobStore::kJobs)) << "the combined job reaches production";
    EXPECT_EQ(moved.description(), "Annual report set");
    EXPECT_FALSE(inFile(2001, JobStore::kQuotes));
    EXPECT_EQ(app.findWindow<kb::printCombined>(), nullptr);
}

// A hand-over whose files are busy writes nothing of its own and keeps the
// summary: nothing follows as after a success. What it says is what the disk
// holds (the job stored by the request, its paper, ink and quote untouched)
// and how to finish, and the next request does finish the job's road.
TEST_F(JobTicketTest, HandOverWithABusyFileSaysSoAndKeepsTheSummary) {
    app.grec.set_combinedJobNums(2, 2001);  // would lead on to the combined ticket
    storeQuote();
    calcSummary& w = reach();
    {
        auto other = kb::openDataStream(true, kb::DataFolder::file("quotes"));  // another workstation's save
        ASSERT_TRUE(other);
        expectPrinted();
        backend.dialogs.expectMsgBox("Job 77 is stored in the jobs file");
        const std::size_t earlier = backend.dialogs.messages().size();
        drv.click(*w.jobTicketBtn);
        // One box, the opener's reason after the hand-over's own words.
        EXPECT_EQ(backend.dialogs.messages().size(), earlier + 1);
    }
    EXPECT_EQ(backend.dialogs.shown().back().text,
              "Job 77 is stored in the jobs file, but it was not handed over to production: its paper was not "
              "booked, its ink was not added to the ink list and its quote is still in the quotes file. Ask for its "
              "job ticket again once the files are free; that finishes the hand-over. Unable to open file quotes "
              "Check if file has been moved or in use and try again");
    EXPECT_EQ(backend.dialogs.shown().back().title, "Important");
    EXPECT_TRUE(inFile(77, JobStore::kJobs)) << "as the message says, the job is stored";
    auto ink = kb::openInkFile(false);
    ASSERT_TRUE(ink);
    EXPECT_EQ(kb::InkFile::count(*ink), 0) << "its ink is not listed";
    ink.reset();
    EXPECT_TRUE(inFile(77, JobStore::kQuotes)) << "the quote still waits";
    EXPECT_EQ(app.grec.jobNumber(), 77);
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(app.findWindow<kb::printCombined>(), nullptr);
    EXPECT_NE(app.frontWindow(), &kb::MainMenuInstance());

    // Once the file is free, the same request finishes the hand-over.
    app.grec.set_combinedJobNums(2, 0);
    expectPrinted();
    drv.click(*w.jobTicketBtn);
    EXPECT_FALSE(inFile(77, JobStore::kQuotes));
    EXPECT_TRUE(inFile(77, JobStore::kJobs));
    ink = kb::openInkFile(false);
    ASSERT_TRUE(ink);
    EXPECT_EQ(kb::InkFile::count(*ink), 1);
    EXPECT_EQ(app.frontWindow(), &kb::MainMenuInstance());
}

} // namespace
} // namespace kbtest
