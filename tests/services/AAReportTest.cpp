// File > "Print AA Report...": the page setup on the report printer setup,
// the print dialog, and what reaches the paper.

#include "support/AppTestFixture.h"

#include "controls/MenuBar1.h"
#include "services/PrinterSettings.h"
#include "platform/runtime/Date.h"
#include "platform/ui/drawing/PrinterSetup.h"

#include <string>

namespace kbtest {
namespace {

// Drives the print command through a headless backend that answers the dialogs by script and
// records print jobs as draw operations. Each test starts from a job record with five filled
// charge lines, of which two print and three are dropped for different reasons. A test must queue
// its dialog answers before it calls printReport. It then reads backend.printJobs for what was
// printed, or app.ReportSettings and app.reportPrinter for what was kept of the page setup.
class AAReportTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        kb::njobRec& g = app.grec;
        g.set_jobNumber(4711);
        g.set_companyName("Acme Printing");
        // Quantities are given in hundredths and amounts in five-hundredths, so 150 prints as 1.50
        // and 12345 as 24.69 (12345 / 500).
        auto line = [&g](int k, std::int32_t qty100, const char* desc, std::int32_t ext500, int isAA,
                         const char* notes, const char* time) {
            g.editAaCharge(k, [&](kb::aaMiscrec& a) {
                a.set_qty100(qty100);
                a.set_desc(desc);
                a.set_amount16x500(ext500);
                a.set_isAA(isAA);
                a.set_notes(notes);
                a.set_timeText(time);
                a.set_date(kb::Date::fromParts(2026, 3, 14).toStored().value());
            });
        };
        for (int k = 0; k <= 12; ++k) line(k, 0, " ", 0, 0, " ", "");
        line(3, 150, "Retouch photo", 12345, 1, "Client moved the logo", "1:30");
        line(7, 0, "Not charged", 5000, 1, "nothing", "0:10");
        line(10, 200, "Extra proof", 5000, 0, "", "0:45");
        line(12, -100, "Credit line", -500, 0, "", "");
        line(0, 300, "Line zero", 500, 1, "", "");
    }
    // The result tells only that the menu command ran. It is true after a cancelled dialog as
    // well, so the outcome has to be read from printJobs.
    bool printReport() { return drv.chooseMenu(kb::menu::FilePrintAAReport); }
};

TEST_F(AAReportTest, PrintsEveryChargedLineFromTwelveDownToOne) {
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    EXPECT_TRUE(printReport());
    ASSERT_EQ(backend.printJobs.size(), 1u);
    const auto& job = backend.printJobs[0];
    EXPECT_TRUE(job.finished);
    ASSERT_EQ(job.pages.size(), 1u);
    const auto& page = job.pages[0];

    const auto* title = page.findText("Additional DTP and Pre-press Work on job 4711");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->size, 18);
    EXPECT_NE(page.findText(kb::Date::now().shortDate()), nullptr);
    EXPECT_NE(page.findText("For Acme Printing"), nullptr);
    for (const char* head : {"Qty          Description", "Date  Time", "Amount"}) {
        const auto* op = page.findText(head);
        ASSERT_NE(op, nullptr) << head;
        EXPECT_EQ(op->size, 10) << head;
    }

    const std::string text = page.text();
    // The offsets in the page text stand for the printing order, so the line with the higher
    // number must have the smaller offset.
    const auto proof = text.find("2.00   Extra proof");
    const auto retouch = text.find("1.50   Retouch photo");
    ASSERT_NE(proof, std::string::npos) << text;
    ASSERT_NE(retouch, std::string::npos) << text;
    EXPECT_LT(proof, retouch) << "line 10 comes before line 3";
    EXPECT_NE(text.find("Client moved the logo"), std::string::npos);
    EXPECT_NE(text.find("24.69"), std::string::npos);
    EXPECT_NE(text.find("10.00"), std::string::npos);
    const std::string when = kb::Date::fromParts(2026, 3, 14).shortDate();
    EXPECT_NE(text.find(when + "  1:30"), std::string::npos);
    EXPECT_NE(text.find(when + "  0:45"), std::string::npos);
    // No quantity, a negative one, and line 0 are left out.
    EXPECT_EQ(text.find("Not charged"), std::string::npos);
    EXPECT_EQ(text.find("Credit line"), std::string::npos);
    EXPECT_EQ(text.find("Line zero"), std::string::npos);

    // "AA" stands in the margin of the author's alteration only, on its row.
    int aaMarks = 0;
    const auto* retouchOp = page.findText("Retouch photo");
    for (const auto& op : page.ops)
        if (op.kind == kb::headless::DrawOp::Text && op.text == "AA") {
            ++aaMarks;
            EXPECT_EQ(op.y, retouchOp->y);
            EXPECT_LT(op.x, retouchOp->x);
        }
    EXPECT_EQ(aaMarks, 1);
}

TEST_F(AAReportTest, EitherDialogCancelledPrintsNothing) {
    // No print answer is queued here, because cancelling the page setup ends the command before
    // the print dialog.
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(printReport());
    EXPECT_TRUE(backend.printJobs.empty());

    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    EXPECT_TRUE(printReport());
    // A job that was begun but not finished passes too. The empty check comes first, so index 0 is
    // read only when a job exists.
    EXPECT_TRUE(backend.printJobs.empty() || !backend.printJobs[0].finished);
}

TEST_F(AAReportTest, AChangedPageSetupIsKeptAsTheReportSetup) {
    const std::string before = app.ReportSettings;
    kb::ui::PrinterSetup landscape;
    landscape.landscape = true;
    backend.pageSetupChoice = landscape;
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(true);
    EXPECT_TRUE(printReport());
    EXPECT_NE(app.ReportSettings, before);
    // The kept text is an encoded form and must be decoded before it can be compared with the
    // printer's own setup string.
    EXPECT_EQ(kb::setupStringOf(app.ReportSettings), app.reportPrinter->setupString());
    ASSERT_EQ(backend.printJobs.size(), 1u);
    EXPECT_TRUE(backend.printJobs[0].setup.landscape);
}

} // namespace
} // namespace kbtest
