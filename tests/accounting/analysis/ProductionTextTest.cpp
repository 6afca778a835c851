// The written forms of the production totals: the export file line by line
// (full and short machine rows, which machines are listed, quoted fields,
// hours and money as written) and the viewer's report text.

#include "accounting/analysis/ProductionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "records/TextFormat.h"

namespace kbtest {
namespace {

using kb::Currency;
using kb::Date;
using kb::ProductionTotals;

// Checks the text built from production totals, both the comma-separated export and the viewer's
// report, along with the helpers for design hours and quoted fields. The fixture begins with zero
// totals and a context holding the money pattern, rates and machine names; a test fills in only
// what it needs and compares whole texts or telling pieces of them. A machine's name in the
// context and its figures in the totals share one index. Lines end in a carriage return alone, in
// both forms.
Currency money(double v) { return Currency::fromDouble(v); }

// The selling rate follows from the markup as a share of the selling price: 1 / (1 - 0.20) = 1.25,
// and 40 * 1.25 = 50.
kb::ProductionTextContext context() {
    kb::ProductionTextContext c;
    c.moneyPattern = kb::formatMoney("$", true, 8, true);
    c.markupPercent = 20;  // F = 1.25
    c.dtpRate = 40;        // sells at 50 an hour
    return c;
}

class ProductionText : public ::testing::Test {
protected:
    ProductionTotals t;
    kb::ProductionTextContext c = context();
    // A fixed time of printing, so the expected title can be built exactly.
    const Date now = Date::fromParts(2026, 12, 17, 9, 30);
    const Date start = Date::fromParts(2026, 11, 1);
    const Date end = Date::fromParts(2026, 11, 30, 23, 59, 59);
};

TEST_F(ProductionText, ExportWritesEveryLineAsTheSpreadsheetExpectsIt) {
    c.digitalName[1] = "Press One";
    // The average is taken from the unrounded sales: 1000.005 / 3 = 333.335, which is written as
    // $333.34.
    t.copyjobtot[1] = money(1000.005);  // rounds half away from zero
    t.numcopyjobs[1] = 3;
    t.copyPaperSell[1] = money(99.5);
    t.numclicks[1] = 12345;
    // A machine is listed when its name has more than two characters or its sales are above zero.
    // Of the names below, HP fails both and AB with -1 does too, while ABC with -5 gets in by its
    // name and the empty name by its 50.
    c.digitalName[2] = "HP";            // two characters, no sales: left out
    c.digitalName[3] = "";              // no name, but sales: listed, short row
    // No jobs are counted here, so there is no average to work out and the row stops after the
    // sales.
    t.copyjobtot[3] = money(50);
    c.digitalName[4] = "Big, \"Fast\"";  // a comma and quotes: one quoted field
    t.copyjobtot[4] = money(10);
    t.numcopyjobs[4] = 1;
    // Hours are written with one decimal and without a needless zero on either side of the point,
    // so zero is a lone point. Further down 12.04 becomes "12.", 0.5 becomes ".5", 0.25 becomes
    // ".3" and 1.96 becomes "2.".
    t.ProgramTime = 0;
    c.pressName[1] = "ABC";             // three characters and negative sales
    t.jobtotal[1] = money(-5);
    c.pressName[2] = "AB";
    t.jobtotal[2] = money(-1);
    c.pressName[5] = "Heidelberg";
    t.jobtotal[5] = money(300);
    t.numberjobs[5] = 2;
    t.pprsell[5] = money(40);
    t.impressions[5] = 5000;
    t.cameraplates[5] = 1;
    t.fileplates[5] = 2;
    t.metalplates[5] = 3;
    t.cregisters[5] = 4;
    t.washups[5] = 5;
    t.offsetInk[5] = money(6.25);
    t.TotalPlateTime = 12.04;
    t.TotalStripTime = 0.5;
    t.filmcost = money(0);
    t.filmTime = 12.34;
    t.offsetProofTime = 12;
    c.largeFormatName[2] = "Roll";
    // For large format this flag decides whether a machine counts as named, not the text; the
    // Flatbed below has a name but no flag and no sales, and is left out.
    c.largeFormatNamed[2] = true;
    t.LFtotal[2] = money(75);
    t.numberLFjobs[2] = 3;
    t.LFpaperSell[2] = money(30);
    t.LFinkSell[2] = money(15);
    c.largeFormatName[3] = "Flatbed";   // named by its text, but its stored length says no
    t.typecost = money(100);            // 2 hours at 50
    t.miscprepCharges = money(12.5);
    t.dtpProofTime = 0.25;
    t.myFileHandleTime = 1.96;
    t.foldshts = 2500;
    t.foldtime = 0.04;
    t.cutime = 3;
    t.myDelivery = money(-20);

    const std::string title = "Production Report for 11/1/2026  to 11/30/2026 printed " + now.shortDate() + " " +
                              now.shortTime();
    // The layout is uneven and has to stay so: program hours share a field with their label while
    // plate, strip and film figures get the next field, and the large-format and closing blocks
    // have fewer commas than the two before them.
    const std::string expected =
        title + ",,,,,,,,,,,,\r"
        ",-------- DIGITAL PRINTING --------,,,,,,,,,,,\r"
        ",,Sales,Number of jobs,Avg Price/job,Paper Sold,Clicks,,,,,,\r"
        ",Press One,$1000.01,3,$333.34,$99.50,12345,,,,,\r"
        ",,$50.00,,,,,,,,,,\r"
        ",\"Big, \"\"Fast\"\"\",$10.00,1,$10.00,$0.00,0,,,,,\r"
        ",Total program hours = .,,,,,,,,,,,\r"
        ",,,,,,,,,,,,\r"
        ",-------- OFFSET PRINTING --------,,,,,,,,,,,\r"
        ",,Sales,Number of jobs,Avg price/job,Paper Sold,Impressions,Direct plates- cc,Direct plates-file,"
        "metal plates,close reg,Washups,Ink sold\r"
        ",ABC,-$5.00,,,,,,,,,,\r"
        ",Heidelberg,$300.00,2,$150.00,$40.00,5000,1,2,3,4,5,$6.25\r"
        ",Total plate hours = ,12.,,,,,,,,,,\r"
        ",Total strip hours = ,.5,,,,,,,,,,\r"
        ",Film sold = ,$0.00,,,,,,,,,,\r"
        ",Total film making hours = ,12.3,,,,,,,,,,\r"
        ",Offset proof hours = ,12.,,,,,,,,,,\r"
        ",,,,,,,,,,,,\r"
        ",-------- LARGE FORMAT PRINTING --------,,,,,,,,,,,\r"
        ",,Sales,Number of jobs,Avg price/job,Paper sold,Ink sold\r"
        ",Roll,$75.00,3,$25.00,$30.00,$15.00\r"
        "\r"
        ",-------- OTHER PRODUCTION --------,,,,,\r"
        ",Layout and design sold = $100.00,,,,\r"
        ",Layout and design hours = 2.,,,,\r"
        ",Misc pre-press sold = $12.50,,,,\r"
        ",DTP proof hours = .3,,,,\r"
        ",File handling hours = 2.,,,,\r"
        ",Sheets folded = 2500,,,,\r"
        ",Fold hours = .,,,,\r"
        ",Cut hours = 3.,,,,\r"
        ",Delivery sold = -$20.00,,,,\r";
    EXPECT_EQ(kb::productionExportText(t, c, "11/1/2026", "11/30/2026", now), expected);
}

TEST_F(ProductionText, ExportOfZeroTotalsListsTheNamedMachinesWithShortRows) {
    c.digitalName[6] = "Laser";
    c.pressName[12] = "Press";
    c.largeFormatName[10] = "Wide";
    c.largeFormatNamed[10] = true;
    // The export takes the period as ready text and puts it in the title unread, so any letters
    // will do here.
    const std::string s = kb::productionExportText(t, c, "a", "b", now);
    EXPECT_NE(s.find("\r,Laser,$0.00,,,,,,,,,,\r"), std::string::npos);
    EXPECT_NE(s.find("\r,Press,$0.00,,,,,,,,,,\r"), std::string::npos);
    EXPECT_NE(s.find("\r,Wide,$0.00,,,,\r"), std::string::npos);
    EXPECT_EQ(s.find('\n'), std::string::npos);
    // With no machine listed the export has 26 lines, and the three named machines add one each,
    // which makes 29.
    EXPECT_EQ(std::count(s.begin(), s.end(), '\r'), 29 - 3 + 3) << "one row per named machine";
}

TEST(ProductionTextHours, DesignHoursNeedAPositiveSellingRate) {
    // 40 / (1 - 0.20) = 50 an hour, so 100 of design work is 2 hours. The cases below would divide
    // by zero or by a negative rate, and give zero hours instead.
    EXPECT_DOUBLE_EQ(kb::layoutDesignHours(100, 20, 40), 2.0);
    EXPECT_EQ(kb::layoutDesignHours(100, 20, 0), 0.0);
    EXPECT_EQ(kb::layoutDesignHours(100, 100, 40), 0.0) << "a markup of 100 % sells at no finite rate";
    EXPECT_EQ(kb::layoutDesignHours(100, 150, 40), 0.0);
    EXPECT_EQ(kb::layoutDesignHours(0, 20, 0), 0.0);
}

TEST_F(ProductionText, ReportHasItsTitleBlocksAndClosingReturns) {
    c.digitalName[1] = "Laser";
    t.copyjobtot[1] = money(90);
    t.numcopyjobs[1] = 2;
    t.copyPaperSell[1] = money(10);
    t.numclicks[1] = 800;
    c.pressName[2] = "GTO";
    // With no job to divide by, the block must go straight from the sales to the total plate
    // hours, as checked below.
    t.jobtotal[2] = money(50);          // sales but no job: name and sales only
    c.pressName[3] = "AB";              // left out
    c.largeFormatName[1] = "";          // sales above zero, no name: a lone tab
    t.LFtotal[1] = money(1);
    t.numberLFjobs[1] = 1;
    c.dtpRate = 0;                      // design hours shown as a lone point

    const kb::ProductionReportText r = kb::productionReportText(t, c, start, end, now);
    const std::string head = "\r\tProduction Report for " + start.shortDate() + "  to " + end.shortDate();
    EXPECT_EQ(r.text.substr(0, head.size()), head);
    // The title length counts the leading return and tab and stops before " printed ", the same
    // split that the viewer shows in two sizes.
    EXPECT_EQ(r.titleLength, static_cast<int>(head.size()));
    EXPECT_EQ(r.text.substr(head.size(), 9), " printed ");

    const std::string digital =
        "\t-------- DIGITAL PRINTING --------\r\r"
        "\tLaser\r\r\t\tSales  = $90.00\r\r\t\tNumber of jobs = 2\r\r\t\tAverage price of a job = $45.00\r\r"
        "\t\tPaper sold  = $10.00\r\r\t\tClicks = 800\r\r"
        "\tTotal program hours = .\r\r\r";
    EXPECT_NE(r.text.find(digital), std::string::npos);
    EXPECT_NE(r.text.find("\tGTO\r\r\t\tSales  = $50.00\r\r\tTotal plate hours = .\r\r"), std::string::npos);
    EXPECT_EQ(r.text.find("\tAB\r"), std::string::npos);
    // The unnamed machine keeps its tab and blank line, so its sales still stand under a heading
    // of their own.
    EXPECT_NE(r.text.find("\tOffset proof hours = .\r\r\r\t-------- LARGE FORMAT PRINTING --------\r\r\t\r\r"
                          "\t\tSales  = $1.00\r\r"),
              std::string::npos);
    EXPECT_NE(r.text.find("\t\tInk sold = $0.00\r\r\r\t-------- OTHER PRODUCTION --------\r\r"), std::string::npos);
    EXPECT_NE(r.text.find("\tLayout and design hours = .\r\r"), std::string::npos);
    const std::string tail = "\tDelivery sold = $0.00\r\r";
    EXPECT_EQ(r.text.substr(r.text.size() - tail.size()), tail);
    EXPECT_EQ(r.text.find('\n'), std::string::npos);
}

// A comma, a quote or a return makes a field quoted, and quotes inside are doubled; a space alone
// or an empty field changes nothing.
TEST(ProductionTextCsv, OnlyFieldsThatNeedItAreQuoted) {
    EXPECT_EQ(kb::csvField("Press 1"), "Press 1");
    EXPECT_EQ(kb::csvField(""), "");
    EXPECT_EQ(kb::csvField("A,B"), "\"A,B\"");
    EXPECT_EQ(kb::csvField("12\" wide"), "\"12\"\" wide\"");
    EXPECT_EQ(kb::csvField("two\rlines"), "\"two\rlines\"");
}

// Totals at the very ends of money's range (damaged jobs that still add up)
// are written rounded to cents like any other, never turned round.
TEST_F(ProductionText, TotalsAtTheEndsOfMoneysRangeKeepTheirSign) {
    c.pressName[1] = "Heidelberg";
    // Only ten raw units remain below the limit, while half a cent is 50 units of a
    // ten-thousandth. Rounding by first adding half a cent would overflow and turn the sign.
    t.jobtotal[1] = Currency::fromRaw(std::numeric_limits<std::int64_t>::max() - 10);
    t.numberjobs[1] = 1;
    // The same distance from the lower end, where rounding away from zero could overflow
    // downwards.
    t.pprsell[1] = Currency::fromRaw(std::numeric_limits<std::int64_t>::min() + 10);
    const std::string report = kb::productionReportText(t, c, start, end, now).text;
    // Only the leading digits are compared, which is enough to show the sign and the size.
    EXPECT_NE(report.find("\t\tSales  = $92233720368547"), std::string::npos) << report;
    EXPECT_NE(report.find("\t\tPaper sold  = -$92233720368547"), std::string::npos) << report;
    EXPECT_NE(kb::productionExportText(t, c, "11/1/2026", "11/30/2026", now).find(",Heidelberg,$92233720368547"),
              std::string::npos);
}

} // namespace
} // namespace kbtest
