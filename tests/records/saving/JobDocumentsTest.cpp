// Job status, the papers booked once a ticket printed, the written quotation
// documents of a quote, and the second line of an older misc job.

#include "SavingFixture.h"

#include <fstream>

#include "platform/runtime/Date.h"
#include "records/store/jobs/JobDocuments.h"
#include "records/store/stock/PaperAvailability.h"

namespace kb::test {
namespace {

using Steps = std::vector<std::string>;

// The tests set up app.grec, the job in hand, call one function and compare what it left in memory
// with what is on disk. Records come back through stored() and whole files through fileBytes(), so
// a change to one side alone shows up. The windows that would open next arrive as words in
// next.steps.
class JobDocuments : public SavingTest {};

// The stage is the position of the last flag that is set, counted from 1. Flag 5 alone gives 6,
// and flags 0 and 1 together give 2, so the later one wins; with no flag set the stage is 0.
TEST_F(JobDocuments, StatusStageFollowsTheWindowsOrder) {
    std::array<bool, 9> none{};
    EXPECT_EQ(statusStageOf(none), 0);
    std::array<bool, 9> press{};
    press[5] = true;
    EXPECT_EQ(statusStageOf(press), 6);
    std::array<bool, 9> artAndDtp{};
    artAndDtp[0] = artAndDtp[1] = true;
    EXPECT_EQ(statusStageOf(artAndDtp), 2);
}

TEST_F(JobDocuments, SaveStatusStoresStageAndDate) {
    store(80, JobStore::kJobs);
    app.grec = stored(80, JobStore::kJobs);
    // A starting stage of 1 differs from the 6 passed below, so the 6 on file can only come from
    // the call.
    app.grec.set_status(1);
    EXPECT_TRUE(saveStatus(app, "12/24/2026", 6));
    EXPECT_EQ(lastMessage(), "Job has been updated");
    EXPECT_EQ(notes.messages.back().style, msg::kOK);
    EXPECT_EQ(app.pendingAction, "STATUS");
    const njobRec onFile = stored(80, JobStore::kJobs);
    EXPECT_EQ(onFile.status(), 6);
    EXPECT_EQ(Date::fromStored(onFile.dueDate()).shortDate(), "12/24/2026");
}

TEST_F(JobDocuments, BadDateChangesNothing) {
    store(81, JobStore::kJobs);
    app.grec = stored(81, JobStore::kJobs);
    app.grec.set_status(3);
    // 5000 is just a recognisable value. The date has to be checked before the record is touched,
    // or the old stage and due date in memory would be lost even though the file was spared.
    app.grec.set_dueDate(5000);
    const std::string before = fileBytes(data / "jobfile");
    EXPECT_FALSE(saveStatus(app, "13/45/2026", 6));
    EXPECT_EQ(lastMessage(), "Bad start date format!");
    EXPECT_EQ(notes.messages.back().title, "Important");
    EXPECT_EQ(app.grec.status(), 3);
    EXPECT_EQ(app.grec.dueDate(), 5000u);
    EXPECT_EQ(fileBytes(data / "jobfile"), before);
}

// Unlike a bad date, a job that is not found is noticed only after the new stage has been set in
// app.grec. A false result from saveStatus therefore does not mean that the record in memory is
// unchanged.
TEST_F(JobDocuments, StatusOfAQuoteNotInTheJobFile) {
    store(82, JobStore::kQuotes);
    app.grec = stored(82, JobStore::kQuotes);
    EXPECT_FALSE(saveStatus(app, "1/5/2027", 7));
    EXPECT_EQ(lastMessage(), "Job cannot be found!");
    EXPECT_EQ(app.grec.status(), 7) << "the current job holds the new stage";
    EXPECT_TRUE(numbers(JobStore::kJobs).empty());
}

TEST_F(JobDocuments, JacketFilesLeadsOn) {
    struct Case {
        const char* type;
        std::int32_t combined;
        Steps steps;
    } cases[] = {
        {"O", 0, {"close summary", "main menu"}},
        {"M", 0, {"main menu"}},
        {"C", 151, {"close summary", "combined ticket"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        next.steps.clear();
        app.grec.set_jobType(c.type);
        // app.grec is carried from case to case, so the combined number is set again each time. A
        // number in slot 2 sends the user on to the combined ticket instead of the main menu; a
        // misc job has no summary to close.
        app.grec.set_combinedJobNums(2, c.combined);
        jacketfiles(app, next);
        EXPECT_EQ(next.steps, c.steps);
    }
}

// 1000 press sheets at 2 out need 500 parent sheets, so 2000 on hand become 1500. The second call
// finds those 500 already booked for job 90 and takes nothing more; without that check the stock
// would fall to 1000.
TEST_F(JobDocuments, JacketFilesBooksTheJobOnce) {
    app.grec.set_jobNumber(90);
    app.grec.set_supplierStockNum(1, "ST-1");
    app.grec.set_paperSupplier(1, "PM");
    app.grec.set_paperDesc(1, "Gloss");
    app.grec.set_parentWidth(1, 23);
    app.grec.set_pressSheets(1, 1000);
    app.grec.set_numberOut(1, 2.0f);
    materialRec m;
    m.set_stockNum("ST-1");
    m.set_supplier("PM");
    m.set_desc("Gloss");
    m.set_sheetsAvail(2000);
    {
        // The block closes the stream before jacketfiles has to open the same stock file.
        auto s = openDataStream(true, data / "stdstock");
        ASSERT_TRUE(RecordFile::write(*s, m, 0));
    }
    jacketfiles(app, next);
    jacketfiles(app, next);  // the ticket printed a second time
    auto s = openDataStream(false, data / "stdstock");
    materialRec after;
    RecordFile::read(*s, after, 0);
    EXPECT_EQ(after.sheetsAvail(), 1500);
    EXPECT_EQ(paperAlreadyBooked(app, 1), 500);
}

TEST_F(JobDocuments, DeleteQuoteDocRemovesBothNames) {
    app.std.set_wpextension(".rtf");
    // The document of quote 57 may be called q57.rtf or plain q57. The other two names are near
    // misses: a match on the beginning of the name would also take q570, and one on the extension
    // would take q5.rtf.
    for (const char* name : {"q57.rtf", "q57", "q570", "q5.rtf"}) std::ofstream(data / "KBtext" / name) << "x";
    DeleteQuoteDoc(app, 57);
    EXPECT_FALSE(std::filesystem::exists(data / "KBtext" / "q57.rtf"));
    EXPECT_FALSE(std::filesystem::exists(data / "KBtext" / "q57"));
    EXPECT_TRUE(std::filesystem::exists(data / "KBtext" / "q570"));
    EXPECT_TRUE(std::filesystem::exists(data / "KBtext" / "q5.rtf"));
    DeleteQuoteDoc(app, 58);  // nothing there: nothing said
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(JobDocuments, DeleteQuoteDocNeverLeavesKBtext) {
    std::ofstream(data / "q57victim") << "keep";
    std::ofstream(root / "q57victim") << "keep";
    // With this folder in place, "q57" followed by "/../../q57victim" is a path that really leads
    // up to the file in the data folder. The folder also bears the bare document name, and
    // std::filesystem::remove would delete it while it is empty, so its survival shows that
    // folders are left alone.
    std::filesystem::create_directories(data / "KBtext" / "q57");
    for (const char* ext : {"/../../q57victim", "/../victim", "\\..\\victim", "..", "/x"}) {
        SCOPED_TRACE(ext);
        EXPECT_FALSE(isPlainExtension(ext));
        app.std.set_wpextension(ext);
        DeleteQuoteDoc(app, 57);
    }
    EXPECT_TRUE(std::filesystem::exists(data / "q57victim"));
    EXPECT_TRUE(std::filesystem::exists(root / "q57victim"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "KBtext" / "q57")) << "a folder is not a document";
    // An empty extension and one without a dot are accepted too; what rules an extension out is a
    // path separator or "..".
    for (const char* ext : {"", ".rtf", ".doc", "rtf", ".docx"}) EXPECT_TRUE(isPlainExtension(ext)) << ext;
}

TEST_F(JobDocuments, FixMiscJobRecordOnlyForOlderMiscJobs) {
    app.grec.set_paperDesc(0, "");
    app.grec.set_paperDesc(1, "Second line of the job");
    app.grec.set_jobType("M");
    app.grec.set_lfColor(0, 100);
    fixMiscJobRecord(app);
    EXPECT_EQ(app.grec.paperDesc(0), "");
    app.grec.set_jobType("O");
    app.grec.set_lfColor(0, 0);
    fixMiscJobRecord(app);
    EXPECT_EQ(app.grec.paperDesc(0), "");
    app.grec.set_jobType("M");
    fixMiscJobRecord(app);
    EXPECT_EQ(app.grec.paperDesc(0), "Second line of the job");
    EXPECT_EQ(app.grec.paperDesc_len(0), 22);
}

} // namespace
} // namespace kb::test
