#pragma once
// A fresh data folder with the quote and job files and a job counter, an
// application object whose current job is a sheet-fed quote, and a record of
// the windows and documents a save leads on to.

#include <filesystem>
#include <string>
#include <vector>

#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/jobs/QuoteSaving.h"
#include "records/store/RecordFile.h"
#include "support/DataFolderTest.h"
#include "support/FileBytes.h"

namespace kb::test {

class RecordingFollowUps : public SaveFollowUps {
public:
    void makeWrittenQuote() override { steps.push_back("written quote"); }
    void printOrEmailEstimate() override { steps.push_back("estimate"); }
    void closeCalcSummary() override { steps.push_back("close summary"); }
    void showMainMenu() override { steps.push_back("main menu"); }
    void showCombinedTicket() override { steps.push_back("combined ticket"); }
    std::vector<std::string> steps;
};

class SavingTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        for (const char* sub : {"oldjobs", "paperOrders", "KBtext"}) std::filesystem::create_directories(data / sub);
        setCounter(0);
        app.grec.set_jobType("O");
        app.grec.set_description("Letterhead");
    }
    void setCounter(std::int32_t last) {
        putFileBytes(data / "jobnum", std::string{static_cast<char>(last >> 24), static_cast<char>(last >> 16),
                                                   static_cast<char>(last >> 8), static_cast<char>(last)});
    }
    // Stores a record in the quote (-1) or job (-2) files without a message.
    void store(std::int32_t number, std::int32_t fileSel, const char* type = "O", const char* desc = "Stored") {
        const njobRec kept = app.grec;
        app.grec = njobRec{};
        app.grec.set_jobNumber(number);
        app.grec.set_jobType(type);
        app.grec.set_description(desc);
        ASSERT_TRUE(saveAny(app, number, false, fileSel));
        app.grec = kept;
    }
    // The job numbers of the records and of the index entries, in file order.
    std::vector<std::int32_t> numbers(std::int32_t fileSel, bool index = false) {
        std::vector<std::int32_t> out;
        auto pair = JobStore::pair(fileSel);
        auto s = openDataStream(false, index ? pair.index : pair.records);
        if (index) {
            for (std::int64_t i = 0; i < RecordFile::count(*s, xnJobRec::kSize); ++i) {
                xnJobRec e;
                RecordFile::read(*s, e, i);
                out.push_back(e.jobNumber());
            }
        } else {
            for (std::int64_t i = 0; i < RecordFile::count(*s, njobRec::kSize); ++i) {
                njobRec r;
                RecordFile::read(*s, r, i);
                out.push_back(r.jobNumber());
            }
        }
        return out;
    }
    njobRec stored(std::int32_t number, std::int32_t fileSel) {
        njobRec r;
        EXPECT_TRUE(JobStore::find(r, number, fileSel)) << number;
        return r;
    }
    std::string lastMessage() const { return notes.messages.empty() ? "" : notes.messages.back().text; }

    RecordingFollowUps next;
};

} // namespace kb::test
