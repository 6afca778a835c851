// The production data viewer: its controls, its own Page Setup (the report
// page setup) and Print (the schedule page setup, pages numbered from 1, no
// empty page), closing it with and without the production analysis pending,
// and Export through the accounting report window, also after that window
// was closed.

#include "accounting/analysis/PData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "accounting/analysis/ProductionAnalysis.h"
#include "controls/MenuBar1.h"
#include "platform/runtime/Base64.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/controls/TextArea.h"
#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"
#include "support/FileBytes.h"

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;

// Stands in for the accounting report window: it holds the analysis and the
// texts of its two date fields.
class ReportWindow : public kb::ui::Window {
public:
    kb::ProductionAnalysis analysis;
    std::string startText = "11/1/2026";
    std::string endText = "11/30/2026";
    void layout() override {
        setTitle("Accounting Reports");
        setBounds({0, 0, 400, 200});
    }
};

class PDataTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.mitem(2, 1) = "Heidelberg";
        kb::setReportWindowAccess(
            {[] {
                 ReportWindow& r = kb::ui::Application::current().instance<ReportWindow>();
                 r.analysis.PDexport(r.startText, r.endText);
             },
             [] { kb::ui::Application::current().closeIfOpen<ReportWindow>(); }});
        v = &kb::PDataInstance();
    }
    void TearDown() override {
        kb::setReportWindowAccess({});
        AppTest::TearDown();
    }
    // Lines "Line 1" .. "Line n" at 10 points (12 points of line height).
    void setLines(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r" : "") + std::string("Line ") + std::to_string(i);
        v->ef->setTextSize(10);
        v->ef->setText(text);
    }
    const kb::headless::PrintJob& printOnce() {
        backend.dialogs.expectPageSetup(true);
        backend.dialogs.expectPrint(true);
        EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
        return backend.printJobs.back();
    }
    kb::PData* v = nullptr;
};

TEST_F(PDataTest, ControlsOfTheViewer) {
    EXPECT_EQ(v->title(), "Production Data");
    EXPECT_EQ(v->width(), 778);
    EXPECT_EQ(v->height(), 593);
    EXPECT_TRUE(v->resizable());
    EXPECT_TRUE(v->hasCloseBox());
    EXPECT_TRUE(v->hasMinimizeBox());
    expectInventory(*v, {
                            {"Rectangle1", K::Rectangle, std::nullopt, 0, 588, 778, 5},
                            {"Rectangle2", K::Rectangle, std::nullopt, 773, 0, 5, 590},
                            {"ef", K::TextArea, std::nullopt, 11, 18, 756, 522},
                            {"xport", K::BevelButton, "Export", 349, 552, 80, 22},
                        });
    EXPECT_TRUE(v->ef->styled());
    EXPECT_TRUE(v->ef->acceptTabs);
    EXPECT_TRUE(v->ef->text().empty());
    EXPECT_EQ(v->ef->textFont(), "Courier");
    EXPECT_FALSE(v->xport->takesFocus());

    // The text area grows with the window; the bands follow the edges; the
    // Export button stays where it is.
    kb::ui::UserInput::resized(*v, 878, 693);
    EXPECT_EQ(v->ef->width(), 856);
    EXPECT_EQ(v->ef->height(), 622);
    EXPECT_EQ(v->Rectangle1->top(), 688);
    EXPECT_EQ(v->Rectangle2->left(), 873);
    EXPECT_EQ(v->xport->left(), 349);
    EXPECT_EQ(v->xport->top(), 552);
    // Dragged no smaller than 64 by 64.
    drv.resize(*v, 10, 10);
    EXPECT_EQ(v->width(), 64);
    EXPECT_EQ(v->height(), 64);
}

TEST_F(PDataTest, PageSetupEditsTheReportSetupAndPrintUsesTheScheduleSetup) {
    app.ReportSettings.clear();
    const std::string scheduleBefore = app.scheduleSetup;
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::pageSetupItem));
    EXPECT_TRUE(app.ReportSettings.empty()) << "cancelled";
    backend.dialogs.expectPageSetup(true);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::pageSetupItem));
    EXPECT_EQ(kb::decodeBase64(app.ReportSettings).value_or("?"), app.reportPrinter->setupString());
    EXPECT_EQ(app.scheduleSetup, scheduleBefore);

    // Print: the schedule's setup is asked for and stored, even when the
    // print dialog is then cancelled.
    setLines(3);
    app.scheduleSetup.clear();
    backend.dialogs.expectPageSetup(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_TRUE(app.scheduleSetup.empty());
    backend.dialogs.expectPageSetup(true);
    backend.dialogs.expectPrint(false);
    EXPECT_TRUE(drv.chooseMenu(kb::menu::printItem));
    EXPECT_TRUE(backend.printJobs.empty());
    EXPECT_EQ(kb::decodeBase64(app.scheduleSetup).value_or("?"), app.schedulePrinter->setupString());
}

TEST_F(PDataTest, PrintNumbersItsPagesAndBeginsNoEmptyPage) {
    // 720 points of printable height hold exactly 60 lines of 12 points.
    struct Case {
        int lines;
        std::size_t pages;
    } cases[] = {{60, 1}, {61, 2}, {120, 2}, {121, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        setLines(c.lines);
        const kb::headless::PrintJob& job = printOnce();
        ASSERT_EQ(job.pages.size(), c.pages);
        EXPECT_TRUE(job.finished);
        for (std::size_t p = 0; p < job.pages.size(); ++p) {
            const auto& ops = job.pages[p].ops;
            ASSERT_GE(ops.size(), 2u) << "a page number and text";
            EXPECT_EQ(ops[0].text, std::to_string(p + 1)) << "numbered from 1 at every print";
            EXPECT_EQ(ops[0].x, job.setup.width - 30);
            EXPECT_EQ(ops[0].y, job.setup.height - 15);
        }
        EXPECT_EQ(job.pages.back().ops.back().text, std::to_string(c.lines)) << "the last line on the last page";
    }

    // Line ends after the last line begin no page of their own.
    setLines(60);
    v->ef->setText(v->ef->text() + "\r\r\r");
    EXPECT_EQ(printOnce().pages.size(), 1u);

    // Text typed by the user is printed as it stands.
    setLines(2);
    v->ef->setText(v->ef->text() + "\rTyped");
    EXPECT_NE(printOnce().pages.back().findText("Typed"), nullptr);

    // An empty text prints neither a number nor any text.
    v->ef->setText("");
    const kb::headless::PrintJob& empty = printOnce();
    for (const auto& page : empty.pages) EXPECT_TRUE(page.ops.empty());
}

TEST_F(PDataTest, ClosingTakesTheReportWindowAlongOnlyWhileTheAnalysisIsPending) {
    ReportWindow& r = app.instance<ReportWindow>();
    (void)r;
    app.pendingAction = "PANAL";
    drv.closeBox(*v);
    EXPECT_EQ(app.findWindow<ReportWindow>(), nullptr);

    v = &kb::PDataInstance();
    app.instance<ReportWindow>();
    app.pendingAction = "STATUS";
    drv.closeBox(*v);
    EXPECT_NE(app.findWindow<ReportWindow>(), nullptr) << "another action replaced the analysis";

    // The report window already closed: none is opened by closing the viewer.
    app.closeIfOpen<ReportWindow>();
    v = &kb::PDataInstance();
    app.pendingAction = "PANAL";
    drv.closeBox(*v);
    EXPECT_EQ(app.findWindow<ReportWindow>(), nullptr);
}

TEST_F(PDataTest, ExportWritesTheReportWindowsFiguresWhole) {
    const std::filesystem::path file = h.root() / "export.csv";
    ReportWindow& r = app.instance<ReportWindow>();
    r.analysis.totals.jobtotal[1] = kb::Currency::fromDouble(250);
    r.analysis.totals.numberjobs[1] = 2;
    v->ef->setText("edited by the user");

    // Cancelled: nothing written.
    backend.dialogs.expectSaveFile(std::nullopt);
    drv.click(*v->xport);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(backend.dialogs.shown().back().suggestedName, "kbProdutionExp.csv");

    kb::test::putFileBytes(file, "an older export");
    backend.dialogs.expectSaveFile(file.string());
    drv.click(*v->xport);
    const std::string bytes = kb::test::fileBytes(file);
    const std::string title = "Production Report for " + kb::Date::parse("11/1/2026")->shortDate() + "  to " +
                              kb::Date::parse("11/30/2026")->shortDate() + " printed ";
    EXPECT_EQ(bytes.substr(0, title.size()), title);
    EXPECT_NE(bytes.find("\r,Heidelberg,$250.00,2,$125.00,$0.00,0,0,0,0,0,0,$0.00\r"), std::string::npos);
    EXPECT_EQ(bytes.find("edited"), std::string::npos);
    EXPECT_EQ(bytes.back(), '\r');
    for (const auto& e : std::filesystem::directory_iterator(h.root()))
        EXPECT_TRUE(e.path() == file || e.is_directory()) << "left behind: " << e.path();

    // After the report window was closed, Export writes a new window's zeros.
    app.closeIfOpen<ReportWindow>();
    backend.dialogs.expectSaveFile(file.string());
    drv.click(*v->xport);
    EXPECT_NE(kb::test::fileBytes(file).find("\r,Heidelberg,$0.00,,,,,,,,,,\r"), std::string::npos);
}

TEST_F(PDataTest, AnExportThatCannotReplaceTheOldFileSaysSo) {
    // A folder where the file should be cannot be deleted.
    const std::filesystem::path file = h.root() / "busy.csv";
    std::filesystem::create_directories(file / "inside");
    app.instance<ReportWindow>();
    backend.dialogs.expectSaveFile(file.string());
    backend.dialogs.expectMsgBox("Existing file cannot be deleted because it is in use. Please close file to proceed.",
                                 kb::ui::mb::AnswerCancel);
    drv.click(*v->xport);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));

    backend.dialogs.expectSaveFile(file.string());
    backend.dialogs.expectMsgBox("in use", kb::ui::mb::AnswerOK);
    backend.dialogs.expectMsgBox("could not be exported");
    drv.click(*v->xport);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside")) << "nothing written over it";
}

TEST_F(PDataTest, ExportWithoutAReportWindowWritesNothing) {
    kb::setReportWindowAccess({});
    drv.click(*v->xport);
    EXPECT_TRUE(backend.dialogs.shown().empty());
}

} // namespace
} // namespace kbtest
