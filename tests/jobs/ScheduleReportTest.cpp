// The production schedule report: its heading and counts, the sales pending,
// the sections by stage and machine in due-date order, the columns of a job
// line, its two text styles, and that building it leaves the estimator's job
// exactly as it was.

#include "support/AppTestFixture.h"
#include "jobs/JobsTestSupport.h"

#include <algorithm>
#include <fstream>

#include "app/MainMenu.h"
#include "platform/ui/controls/ProgressWheel.h"

#include "jobs/ScheduleReport.h"
#include "jobs/schedule.h"
#include "platform/runtime/Date.h"
#include "platform/ui/controls/TextArea.h"
#include "records/TextFormat.h"

namespace kbtest {
namespace {

using kb::Date;

// Tests fill the job file, call run() and compare the lines of the window's text area. Sell prices
// are shown from the start, and a test that wants them hidden turns them off itself.
class ScheduleReportTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.std.set_showSellPrice(1);
    }
    // Runs "Schedule" as the main menu does; the report's lines.
    std::vector<std::string> run() {
        kb::scheduleInstance().showdates();
        return reportLines(ef().text());
    }
    kb::ui::TextArea& ef() { return *kb::scheduleInstance().ef; }
    std::string heading() const {
        const Date now = Date::now();
        // The closing blank is part of the line: the style test below counts on it when it looks
        // for the place where the styles change.
        return "Schedule Report of " + now.shortDate() + "  " + now.shortTime() + " ";
    }
    // The job numbers listed under the heading, up to the next empty line.
    static std::vector<std::string> numbersUnder(const std::vector<std::string>& lines, const std::string& head) {
        std::vector<std::string> out;
        // A heading that is absent gives a marker entry instead of an empty list, so a missing
        // section cannot pass for one without jobs.
        auto it = std::find(lines.begin(), lines.end(), head);
        if (it == lines.end()) return {"<no heading " + head + ">"};
        // The number ends at the first blank. That holds for up to five digits; a six-digit number
        // touches the quantity, as in "1234561234567".
        for (++it; it != lines.end() && !it->empty(); ++it) out.push_back(it->substr(0, it->find(' ')));
        return out;
    }
};

TEST_F(ScheduleReportTest, AnEmptyJobFileGivesTheHeadingCountAndStageOne) {
    // Stage 1 keeps its heading even without jobs. The text ends in a return, which becomes the
    // last empty entry.
    const std::vector<std::string> want = {heading(),
                                           "There are 0 jobs in production",
                                           "",
                                           "Sales pending (not invoiced) $0.00",
                                           "",
                                           kb::scheduleStageHeading(1),
                                           ""};
    EXPECT_EQ(run(), want);
    EXPECT_EQ(kb::scheduleStageHeading(1).size(), 118u);
    EXPECT_EQ(kb::scheduleStageHeading(1).find("DUE"), 62u);
    // A job line puts the press time in the same column: 6 places for the number, 7 for quantity,
    // 27 for description, 21 for company, 11 for date, 15 for ink, 17 for paper and 9 for gripper
    // make 113. PRSTM fills the last five of the 118.
    EXPECT_EQ(kb::scheduleStageHeading(1).find("PRSTM"), 113u);

    // Without sell prices the sales line is gone: two empty lines before stage 1.
    app.std.set_showSellPrice(0);
    const std::vector<std::string> without = {heading(), "There are 0 jobs in production", "", "",
                                              kb::scheduleStageHeading(1), ""};
    EXPECT_EQ(run(), without);
}

TEST_F(ScheduleReportTest, CountsTotalsAndStagesFromLiveJobsOnly) {
    writeJobFile({
        makeJob({.number = 10, .status = 2, .category = 1, .price = 100.125}),
        makeJob({.number = 11, .status = 9, .category = 18, .price = 0.01}),
        makeJob({.number = 12, .status = 9, .category = 19, .price = 1000}),   // not in sales
        makeJob({.number = 13, .status = 3, .category = 20, .price = 1000}),   // not in sales
        makeJob({.number = 0, .status = 4, .category = 1, .price = 500}),      // a freed place
        makeJob({.number = -5, .status = 5, .category = 1, .price = 500}),     // no job
        makeJob({.number = 14, .status = 0, .category = 1, .price = 2}),       // no stage
        makeJob({.number = 15, .status = 12, .category = 1, .price = 3}),      // no stage
    });
    const std::vector<std::string> lines = run();
    // Counted are 10, 11, 14 and 15. Jobs 12 and 13 are left out because of categories 19 and 20,
    // and the records numbered 0 and -5 are no jobs.
    EXPECT_EQ(lines[1], "There are 4 jobs in production") << "every live job but the misc jobs, stage or none";
    // 100.125 + 0.01 + 2 + 3, summed exactly and rounded half away from zero.
    EXPECT_EQ(lines[3], "Sales pending (not invoiced) $105.14");
    std::vector<std::string> headings;
    for (int s = 1; s <= 9; ++s)
        if (std::find(lines.begin(), lines.end(), kb::scheduleStageHeading(s)) != lines.end()) headings.push_back(std::to_string(s));
    // Job 13 brings up stage 3 although it is not counted. The records with status 4 and 5 are no
    // jobs, so those headings are absent.
    EXPECT_EQ(headings, (std::vector<std::string>{"1", "2", "3", "9"}));
    EXPECT_EQ(numbersUnder(lines, kb::scheduleStageHeading(9)), (std::vector<std::string>{"11", "12"}));
    EXPECT_TRUE(numbersUnder(lines, kb::scheduleStageHeading(1)).empty());
    for (const std::string& l : lines) {
        // With position 0, rfind tests the start of the line alone, so "0 " does not match the
        // line of job 10. Jobs 14 and 15 are counted but listed nowhere.
        for (const char* gone : {"14 ", "15 ", "0 ", "-5 "}) EXPECT_NE(l.rfind(gone, 0), 0u) << l;
    }
}

TEST_F(ScheduleReportTest, DueDateOrderWithinEverySectionNoDateFirst) {
    writeJobFile({
        makeJob({.number = 21, .status = 7, .due = 3900000000u}),
        makeJob({.number = 22, .status = 7, .due = 3800000000u}),
        makeJob({.number = 23, .status = 7, .due = 0}),
        makeJob({.number = 24, .status = 7, .due = 3800000000u}),  // due with 22: after it, as filed
        makeJob({.number = 25, .status = 1, .due = 3950000000u}),
        makeJob({.number = 26, .status = 1, .due = 3700000000u}),
    });
    const std::vector<std::string> lines = run();
    // A due date of 0 sorts before the others, and equal dates must stay in file order, so the
    // sort may not swap 22 and 24.
    EXPECT_EQ(numbersUnder(lines, kb::scheduleStageHeading(7)), (std::vector<std::string>{"23", "22", "24", "21"}));
    EXPECT_EQ(numbersUnder(lines, kb::scheduleStageHeading(1)), (std::vector<std::string>{"26", "25"}));
}

TEST_F(ScheduleReportTest, OnlyWholeRecordsAreJobs) {
    // A file cut short inside its third record: the cut record is no job,
    // whether more or less than half of it is there.
    for (double records : {2.6, 2.4}) {
        SCOPED_TRACE(records);
        writeJobFile({makeJob({.number = 31, .status = 2}), makeJob({.number = 32, .status = 2}),
                      makeJob({.number = 33, .status = 3})});
        // Rounding 2.6 would give three records and rounding 2.4 two; cutting off the fraction
        // gives two both times. The index file keeps its three entries, so a count taken from it
        // would be wrong here.
        std::filesystem::resize_file(h.kbdata() / "jobfile", static_cast<std::uintmax_t>(records * kb::njobRec::kSize));
        const std::vector<std::string> lines = run();
        EXPECT_EQ(lines[1], "There are 2 jobs in production");
        // Job 33 was the one job in stage 3, so that heading would show that the cut record had
        // been read.
        EXPECT_EQ(std::find(lines.begin(), lines.end(), kb::scheduleStageHeading(3)), lines.end());
    }
}

TEST_F(ScheduleReportTest, JobLineColumns) {
    const std::string due = Date::fromStored(3870000000u).shortDate();
    const std::string duePad = due + std::string(due.size() < 11 ? 11 - due.size() : 0, ' ');
    // The gripper stands beside the spec because makeJob sets 12.5 for every job. The press time
    // is handed in as ready text, so the misc and combined cases pass "9:99", which must not show
    // up in their lines.
    struct Case {
        const char* what;
        JobSpec job;
        double gripper;
        std::string pressTime;
        std::string want;
    } cases[] = {
        {"4-digit number, cuts",
         {.number = 1234, .type = "O", .quantity = 5000, .description = "Annual report covers, two sided",
          .company = "Northwind Traders International"},
         12.5, kb::formatHours(2.25),
         "1234  5000   Annual report covers, two  Northwind Traders In " + duePad + "4/4            80# Gloss Text   12.5     2:15"},
        {"6-digit number, 7-digit quantity, short texts, gripper 0",
         {.number = 123456, .type = "D", .quantity = 1234567, .description = "Cards", .company = "Bo"},
         0, kb::formatHours(0.25),
         "1234561234567Cards" + std::string(22, ' ') + "Bo" + std::string(19, ' ') + duePad +
             "4/4            80# Gloss Text   0         :15"},
        {"7-digit number moves the line right",
         {.number = 1234567, .type = "X", .quantity = 10, .description = "Booklets", .company = "Acme"},
         8.5, kb::formatHours(1),
         "123456710     Booklets" + std::string(19, ' ') + "Acme" + std::string(17, ' ') + duePad +
             "4/4            80# Gloss Text   8.5      1:00"},
        {"misc job: no ink, no press time",
         {.number = 77, .type = "M", .quantity = 1, .description = "Bought-out", .company = "Acme"},
         0, "9:99",
         "77    1      Bought-out" + std::string(17, ' ') + "Acme" + std::string(17, ' ') + duePad +
             std::string(15, ' ') + "80# Gloss Text   0        "},
        {"combined job: no ink, no press time",
         {.number = 78, .type = "C", .quantity = 1, .description = "Set", .company = "Acme"},
         0, "9:99",
         "78    1      Set" + std::string(24, ' ') + "Acme" + std::string(17, ' ') + duePad + std::string(15, ' ') +
             "80# Gloss Text   0        "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kb::njobRec j = makeJob(c.job);
        j.set_pressGripper(1, c.gripper);
        EXPECT_EQ(kb::scheduleJobLine(j, c.pressTime), c.want);
    }
    // The description's length byte is the text: what lies behind it is not shown.
    kb::njobRec j = makeJob({.description = "Postcards"});
    j.set_description_len(4);
    // The description column begins at 13, after 6 places for the number and 7 for the quantity,
    // and is 27 wide: four letters and 23 blanks.
    EXPECT_EQ(kb::scheduleJobLine(j, "").substr(13, 27), "Post" + std::string(23, ' '));
}

TEST_F(ScheduleReportTest, PressSectionsByMachine) {
    // The job's type picks the list its machine comes from: O uses its press and the names under
    // 2, D and X use their printer and the names under 5, L uses its printer and the names in
    // extraStds. A name needs at least three characters, blanks included, to get a section.
    app.mitem(2, 1) = "Heidelberg";
    app.mitem(2, 2) = "AB";        // too short: no section
    app.mitem(2, 3) = "   ";       // three blanks: a section
    app.mitem(5, 1) = "iGen";
    app.mitem(5, 2) = "";
    app.extraStds.set_lfPrinterName(1, "HP Latex");
    app.extraStds.set_lfPrinterName(2, "XY");
    writeJobFile({
        [] { auto j = makeJob({.number = 41, .type = "O", .status = 6, .due = 3900000000u}); j.set_press(1, 1); return j; }(),
        [] { auto j = makeJob({.number = 42, .type = "O", .status = 6, .due = 3800000000u}); j.set_press(1, 1); return j; }(),
        [] { auto j = makeJob({.number = 43, .type = "O", .status = 6}); j.set_press(1, 2); return j; }(),   // unnamed press
        [] { auto j = makeJob({.number = 44, .type = "O", .status = 6}); j.set_press(1, 0); return j; }(),   // no press
        [] { auto j = makeJob({.number = 45, .type = "D", .status = 6}); j.set_press(1, 1); j.set_printer(1); return j; }(),
        [] { auto j = makeJob({.number = 46, .type = "X", .status = 6}); j.set_printer(1); return j; }(),
        [] { auto j = makeJob({.number = 47, .type = "X", .status = 6}); j.set_printer(7); return j; }(),     // out of range
        [] { auto j = makeJob({.number = 48, .type = "L", .status = 6}); j.set_printer(1); return j; }(),
        [] { auto j = makeJob({.number = 49, .type = "L", .status = 6}); j.set_printer(2); return j; }(),     // short name
        [] { auto j = makeJob({.number = 50, .type = "M", .status = 6}); j.set_printer(1); return j; }(),     // never here
        [] { auto j = makeJob({.number = 51, .type = "O", .status = 5}); j.set_press(1, 1); return j; }(),    // not on press
    });
    const std::vector<std::string> lines = run();
    // A machine's section is headed by the stage 6 heading with the machine's name straight after
    // it, so this prefix finds all of them.
    const std::string press = kb::scheduleStageHeading(6);
    EXPECT_EQ(numbersUnder(lines, press + "Heidelberg"), (std::vector<std::string>{"42", "41"}));
    EXPECT_TRUE(numbersUnder(lines, press + "   ").empty());
    // Job 45 also has press 1, but type D goes by its printer and lands here, not under
    // Heidelberg.
    EXPECT_EQ(numbersUnder(lines, press + "iGen"), (std::vector<std::string>{"45", "46"}));
    EXPECT_EQ(numbersUnder(lines, press + "HP Latex"), (std::vector<std::string>{"48"}));
    // Job 51 has a press too, but its status is 5, and a machine section takes jobs in stage 6.
    EXPECT_EQ(numbersUnder(lines, kb::scheduleStageHeading(5)), (std::vector<std::string>{"51"}));
    // The machines in order, each heading after one empty line; nothing for short names.
    std::vector<std::string> machines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(press, 0) == 0) {
            EXPECT_EQ(lines[i - 1], "") << lines[i];
            machines.push_back(lines[i].substr(press.size()));
        }
    EXPECT_EQ(machines, (std::vector<std::string>{"Heidelberg", "   ", "iGen", "HP Latex"}));
    // Jobs whose machine has no section are listed nowhere, not even under a bare stage 6 heading.
    for (const std::string& l : lines)
        for (const char* gone : {"43 ", "44 ", "47 ", "49 ", "50 "}) EXPECT_NE(l.rfind(gone, 0), 0u) << l;
}

TEST_F(ScheduleReportTest, TwoStylesAndTheCaretAtTheStart) {
    app.propFontReg = "Helvetica";
    app.monofont = "Monaco";
    writeJobFile({makeJob({.number = 5, .status = 2})});
    run();
    const std::string text = ef().text();
    // L is the place of the return after the heading. Places 0 to L - 2 have the large heading
    // style, L - 1 is the closing blank, and from L on the text has the style of the job lines.
    const int L = static_cast<int>(heading().size());
    const kb::ui::StyledText& st = ef().styledText();
    EXPECT_EQ(st.styleAt(0).font, "Helvetica");
    EXPECT_EQ(st.styleAt(0).size, 18);
    EXPECT_EQ(st.styleAt(L - 2).size, 18);
    EXPECT_EQ(st.styleAt(L - 1).font, "Courier") << "the heading's last blank keeps the area's style";
    EXPECT_EQ(st.styleAt(L - 1).size, 12);
    EXPECT_EQ(st.styleAt(L).font, "Monaco");
    EXPECT_EQ(st.styleAt(L).size, 10);
    EXPECT_EQ(st.styleAt(static_cast<int>(text.size()) - 1).font, "Monaco");
    EXPECT_EQ(ef().selStart(), 0);
    EXPECT_EQ(ef().selLength(), 0);
    // Run again: the same report, not the first one's lines twice.
    run();
    EXPECT_EQ(ef().text(), text);
}

TEST_F(ScheduleReportTest, TheEstimatorsJobIsLeftAsItWas) {
    // An open job with its own figures; the schedule prices other jobs.
    app.grec = makeJob({.number = 900, .type = "O", .status = 0, .description = "Open estimate"});
    app.grec.set_price(1, kb::Currency::fromDouble(123.45));
    app.time.set_press(3.5);
    app.cost.set_press(210);
    app.curQty = 2500;
    app.qty(2) = 700;
    app.price(1) = 99.5;
    // Whole copies are taken before the run, so a change to any field of these records is noticed,
    // not just to the ones set above.
    const kb::njobRec grec = app.grec;
    const kb::rateRec time = app.time, cost = app.cost;
    // Without these names the stage 6 jobs would get no section and would not be listed.
    app.mitem(2, 1) = "Heidelberg";
    app.mitem(5, 1) = "iGen";
    app.extraStds.set_lfPrinterName(1, "HP Latex");
    std::vector<kb::njobRec> jobs;
    int n = 100;
    // Four types in two stages make eight jobs, 100 to 107. Press 1 and printer 1 are both set, so
    // each type finds its machine whichever field it goes by.
    for (const char* type : {"O", "D", "X", "L"})
        for (std::int8_t stage : {1, 6}) {
            kb::njobRec j = makeJob({.number = n++, .type = type, .status = stage, .quantity = 1000});
            j.set_press(1, 1);
            j.set_printer(1);
            jobs.push_back(j);
        }
    writeJobFile(jobs);
    run();
    EXPECT_TRUE(app.grec == grec) << "the open job was replaced by job " << app.grec.jobNumber();
    EXPECT_TRUE(app.time == time);
    EXPECT_TRUE(app.cost == cost);
    EXPECT_EQ(app.curQty, 2500);
    EXPECT_EQ(app.qty(2), 700);
    EXPECT_EQ(app.price(1), 99.5);
}

TEST_F(ScheduleReportTest, NoCustomerFileNoReport) {
    writeJobFile({makeJob({.number = 5, .status = 2})});
    run();
    const std::string before = ef().text();
    // The file now holds another job in another stage, so a report built in spite of the missing
    // customer file would differ from the first one. With the same job the test could not tell.
    writeJobFile({makeJob({.number = 6, .status = 3})});
    std::filesystem::remove(h.kbdata() / "customers");
    run();
    EXPECT_EQ(ef().text(), before);
}

TEST_F(ScheduleReportTest, OneWindowForEveryRun) {
    kb::MainMenuInstance();
    // The schedule is asked for twice, by key and by button, and both must end up in one window.
    drv.key("S");
    drv.click(kb::MainMenuInstance(), "scheduleBtn");
    int windows = 0;
    for (kb::ui::Window* w : app.windows()) windows += dynamic_cast<kb::schedule*>(w) != nullptr;
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(app.pendingAction, "DUEDATE");
    EXPECT_FALSE(kb::scheduleInstance().ProgressWheel1->visible());
    EXPECT_EQ(reportLines(ef().text())[1], "There are 0 jobs in production");
}

} // namespace
} // namespace kbtest
