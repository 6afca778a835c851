/*
 * Formats one set of production totals as two texts, the tabbed report for the viewer and the
 * comma-separated export. productionTextContext first collects the machine names, money pattern
 * and rates, so that both writers work from plain values and change no state. Each writer then
 * goes through digital, offset, large format and other production in the same order, with Fmt for
 * the numbers and listed() for the choice of machines. A machine line added to one form therefore
 * usually needs its counterpart in the other.
 */
#include "accounting/analysis/ProductionText.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "quoting/combined/CombinedQuote.h"
#include "records/ModuleState.h"
#include "records/TextFormat.h"
#include "records/productionRec.h"

namespace kb {

namespace {

constexpr char kCR = '\r';
constexpr int kShortestName = 3;

// Keeps a reference to the pattern, not a copy, so the context it is built from must outlive it;
// both writers build theirs from a parameter that lasts for the whole call.
struct Fmt {
    const std::string& moneyPattern;
    // The average divides the unrounded total and rounds once: 100.00 over 3 jobs gives 33.33. It
    // does not guard against zero jobs; callers test the count first.
    std::string money(Currency c) const { return Format(toCents(c).toDouble(), moneyPattern); }
    // The average price of a job, from the exact sales total.
    std::string average(Currency total, double jobs) const { return money(toCents(total.toDouble() / jobs)); }
    static std::string hours(double h) { return Format(std::isfinite(h) ? h : 0.0, "######.#"); }
    // Counts are summed as doubles, so they are rounded to the nearest whole number, halves away
    // from zero. A value that is not finite is written as 0, because llround has no defined result
    // for it.
    static std::string count(double n) { return std::to_string(std::llround(std::isfinite(n) ? n : 0.0)); }
};

// The machines listed: sales above zero, or a name long enough to be meant.
bool listed(Currency sales, bool named) { return sales > Currency() || named; }
bool named(const std::string& name) { return Len(name) >= kShortestName; }

std::string commas(int n) { return std::string(static_cast<std::size_t>(n), ','); }

} // namespace

// Machine numbers start at 1, so entry 0 of each array keeps its default and the writers never
// read it.
ProductionTextContext productionTextContext(const ModuleState& module, const productionRec& std) {
    ProductionTextContext c;
    for (int p = 1; p <= ProductionTotals::kDigitalPrinters; ++p) c.digitalName[p] = module.mitem(5, p);
    for (int p = 1; p <= ProductionTotals::kPresses; ++p) c.pressName[p] = module.mitem(2, p);
    for (int p = 1; p <= ProductionTotals::kLargeFormatPrinters; ++p) {
        // The stored length is a signed byte: 0 or less is no name.
        const int len = static_cast<std::int8_t>(module.extraStds.lfPrinterName_len(p));
        // The length alone decides whether the printer counts as named. A stored byte of 200 reads
        // as -56, which gives an empty name and false; a length of 2 keeps its text but still
        // counts as unnamed.
        c.largeFormatNamed[p] = len >= kShortestName;
        c.largeFormatName[p] = len > 0 ? module.extraStds.lfPrinterName(p) : std::string();
    }
    c.moneyPattern = formatMoney(module, 8, true);
    c.markupPercent = std.markup();
    c.dtpRate = std.dtpRate();
    return c;
}

// The markup is a share of the selling price, not of the cost: a rate of 60 with a markup of 40
// sells at 60 / 0.6 = 100 an hour, so 250 sold is 2.5 hours. A markup of 100 divides by zero and
// one above 100 turns a positive rate negative; both end at the 0 returned below.
double layoutDesignHours(double designSold, double markupPercent, double dtpRate) {
    const double sellRate = dtpRate * (1.0 / (1.0 - markupPercent / 100.0));
    if (!std::isfinite(sellRate) || sellRate <= 0.0) return 0.0;
    const double h = designSold / sellRate;
    return std::isfinite(h) ? h : 0.0;
}

ProductionReportText productionReportText(const ProductionTotals& t, const ProductionTextContext& c,
                                          const Date& startDate, const Date& endDate, const Date& printed) {
    const Fmt f{c.moneyPattern};
    ProductionReportText r;
    std::string& s = r.text;
    s.reserve(8192);
    s += kCR;
    s += "\tProduction Report for " + startDate.shortDate() + "  to " + endDate.shortDate();
    // Measured before the printed date is added, so the larger title style stops after the end
    // date. The leading return and tab are part of the count; text put in front of this line moves
    // the split with it.
    r.titleLength = Len(s);
    s += " printed " + printed.shortDate() + " " + printed.shortTime();
    s += "\r\r";

    auto line = [&s](int tabs, const std::string& text) {
        s.append(static_cast<std::size_t>(tabs), '\t');
        s += text;
        s += "\r\r";
    };
    // A machine's block: its name and sales, and the rest when it had jobs.
    auto block = [&](const std::string& name, Currency sales, double jobs, Currency paper, auto&& rest) {
        line(1, name);
        line(2, "Sales  = " + f.money(sales));
        // A machine listed for its name alone stops after its sales line. This also keeps a zero
        // count out of the division in average; rest adds the lines particular to the kind of
        // machine.
        if (jobs <= 0) return;
        line(2, "Number of jobs = " + Fmt::count(jobs));
        line(2, "Average price of a job = " + f.average(sales, jobs));
        line(2, "Paper sold  = " + f.money(paper));
        rest();
    };

    line(1, "-------- DIGITAL PRINTING --------");
    for (int i = 1; i <= ProductionTotals::kDigitalPrinters; ++i) {
        if (!listed(t.copyjobtot[i], named(c.digitalName[i]))) continue;
        block(c.digitalName[i], t.copyjobtot[i], t.numcopyjobs[i], t.copyPaperSell[i],
              [&] { line(2, "Clicks = " + Fmt::count(t.numclicks[i])); });
    }
    line(1, "Total program hours = " + Fmt::hours(t.ProgramTime));
    s += kCR;

    line(1, "-------- OFFSET PRINTING --------");
    for (int i = 1; i <= ProductionTotals::kPresses; ++i) {
        if (!listed(t.jobtotal[i], named(c.pressName[i]))) continue;
        block(c.pressName[i], t.jobtotal[i], t.numberjobs[i], t.pprsell[i], [&] {
            line(2, "Impressions = " + Fmt::count(t.impressions[i]));
            line(2, "Direct plates from camera copy = " + Fmt::count(t.cameraplates[i]));
            line(2, "Direct plates from file = " + Fmt::count(t.fileplates[i]));
            line(2, "Conventional metal plates = " + Fmt::count(t.metalplates[i]));
            line(2, "Close registers = " + Fmt::count(t.cregisters[i]));
            line(2, "Washups = " + Fmt::count(t.washups[i]));
            line(2, "Ink sold = " + f.money(t.offsetInk[i]));
        });
    }
    line(1, "Total plate hours = " + Fmt::hours(t.TotalPlateTime));
    line(1, "Total strip hours = " + Fmt::hours(t.TotalStripTime));
    line(1, "Film sold = " + f.money(t.filmcost));
    line(1, "Total film making hours = " + Fmt::hours(t.filmTime));
    line(1, "Offset proof hours = " + Fmt::hours(t.offsetProofTime));
    s += kCR;

    line(1, "-------- LARGE FORMAT PRINTING --------");
    for (int i = 1; i <= ProductionTotals::kLargeFormatPrinters; ++i) {
        if (!listed(t.LFtotal[i], c.largeFormatNamed[i])) continue;
        block(c.largeFormatName[i], t.LFtotal[i], t.numberLFjobs[i], t.LFpaperSell[i],
              [&] { line(2, "Ink sold = " + f.money(t.LFinkSell[i])); });
    }
    s += kCR;

    line(1, "-------- OTHER PRODUCTION --------");
    line(1, "Layout and design sold = " + f.money(t.typecost));
    line(1, "Layout and design hours = " +
                Fmt::hours(layoutDesignHours(t.typecost.toDouble(), c.markupPercent, c.dtpRate)));
    line(1, "Misc pre-press sold = " + f.money(t.miscprepCharges));
    line(1, "DTP proof hours = " + Fmt::hours(t.dtpProofTime));
    line(1, "File handling hours = " + Fmt::hours(t.myFileHandleTime));
    line(1, "Sheets folded = " + Fmt::count(t.foldshts));
    line(1, "Fold hours = " + Fmt::hours(t.foldtime));
    line(1, "Cut hours = " + Fmt::hours(t.cutime));
    line(1, "Delivery sold = " + f.money(t.myDelivery));
    return r;
}

// Without the quotes, an amount such as 1,250.00 would split into two columns. The name Press "A",
// 2 becomes "Press ""A"", 2", while a text with none of the four characters passes unchanged.
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"') out += '"';
        out += ch;
    }
    out += '"';
    return out;
}

// Figures are written as formatted text, not raw numbers, so rounding matches the viewer's report.
// The two period texts go into the title as given; nothing here parses them.
std::string productionExportText(const ProductionTotals& t, const ProductionTextContext& c,
                                 const std::string& startText, const std::string& endText, const Date& exported) {
    const Fmt f{c.moneyPattern};
    std::string s;
    s.reserve(4096);
    // A line of fields (the first one empty unless given) and its trailing commas.
    auto row = [&s](std::initializer_list<std::string> fields, int trailing) {
        bool first = true;
        for (const std::string& field : fields) {
            if (!first) s += ',';
            s += csvField(field);
            first = false;
        }
        // The trailing commas pad a line with empty columns: two fields and 11 trailing commas
        // make 12 commas, or 13 columns. A field added to a call normally takes one off its
        // trailing count.
        s += commas(trailing);
        s += kCR;
    };

    row({"Production Report for " + startText + "  to " + endText + " printed " + exported.shortDate() + " " +
         exported.shortTime()},
        12);

    row({"", "-------- DIGITAL PRINTING --------"}, 11);
    // Column headings are appended directly because they already contain their separators; passed
    // to row as one field, they would be quoted into a single cell. The two leading commas put
    // Sales in the third column, where the machine rows below have it.
    s += ",,Sales,Number of jobs,Avg Price/job,Paper Sold,Clicks" + commas(6) + kCR;
    for (int i = 1; i <= ProductionTotals::kDigitalPrinters; ++i) {
        if (!listed(t.copyjobtot[i], named(c.digitalName[i]))) continue;
        // The average is worked out only with at least one job; other listed machines get just
        // their name and sales, padded with empty columns.
        if (t.numcopyjobs[i] >= 1) {
            row({"", c.digitalName[i], f.money(t.copyjobtot[i]), Fmt::count(t.numcopyjobs[i]),
                 f.average(t.copyjobtot[i], t.numcopyjobs[i]), f.money(t.copyPaperSell[i]),
                 Fmt::count(t.numclicks[i])},
                5);
        } else {
            row({"", c.digitalName[i], f.money(t.copyjobtot[i])}, 10);
        }
    }
    row({"", "Total program hours = " + Fmt::hours(t.ProgramTime)}, 11);
    s += commas(12) + kCR;

    row({"", "-------- OFFSET PRINTING --------"}, 11);
    s += ",,Sales,Number of jobs,Avg price/job,Paper Sold,Impressions,Direct plates- cc,Direct plates-file,"
         "metal plates,close reg,Washups,Ink sold";
    s += kCR;
    for (int i = 1; i <= ProductionTotals::kPresses; ++i) {
        if (!listed(t.jobtotal[i], named(c.pressName[i]))) continue;
        if (t.numberjobs[i] >= 1) {
            row({"", c.pressName[i], f.money(t.jobtotal[i]), Fmt::count(t.numberjobs[i]),
                 f.average(t.jobtotal[i], t.numberjobs[i]), f.money(t.pprsell[i]), Fmt::count(t.impressions[i]),
                 Fmt::count(t.cameraplates[i]), Fmt::count(t.fileplates[i]), Fmt::count(t.metalplates[i]),
                 Fmt::count(t.cregisters[i]), Fmt::count(t.washups[i]), f.money(t.offsetInk[i])},
                0);
        } else {
            row({"", c.pressName[i], f.money(t.jobtotal[i])}, 10);
        }
    }
    // Label and figure are separate fields here, so the figure falls in the third column under
    // Sales; the program hours above are one joined field.
    row({"", "Total plate hours = ", Fmt::hours(t.TotalPlateTime)}, 10);
    row({"", "Total strip hours = ", Fmt::hours(t.TotalStripTime)}, 10);
    row({"", "Film sold = ", f.money(t.filmcost)}, 10);
    row({"", "Total film making hours = ", Fmt::hours(t.filmTime)}, 10);
    row({"", "Offset proof hours = ", Fmt::hours(t.offsetProofTime)}, 10);
    s += commas(12) + kCR;

    row({"", "-------- LARGE FORMAT PRINTING --------"}, 11);
    s += ",,Sales,Number of jobs,Avg price/job,Paper sold,Ink sold";
    s += kCR;
    for (int i = 1; i <= ProductionTotals::kLargeFormatPrinters; ++i) {
        if (!listed(t.LFtotal[i], c.largeFormatNamed[i])) continue;
        if (t.numberLFjobs[i] >= 1) {
            row({"", c.largeFormatName[i], f.money(t.LFtotal[i]), Fmt::count(t.numberLFjobs[i]),
                 f.average(t.LFtotal[i], t.numberLFjobs[i]), f.money(t.LFpaperSell[i]), f.money(t.LFinkSell[i])},
                0);
        } else {
            // This section is narrower than the two before it: three fields and four trailing
            // commas make seven columns, the same as its headings and its full rows.
            row({"", c.largeFormatName[i], f.money(t.LFtotal[i])}, 4);
        }
    }
    s += kCR;

    row({"", "-------- OTHER PRODUCTION --------"}, 5);
    row({"", "Layout and design sold = " + f.money(t.typecost)}, 4);
    // The hours are not gathered from jobs but derived from the total design amount sold at the
    // current rate and markup, so a change in either alters them for the same totals.
    row({"", "Layout and design hours = " +
                 Fmt::hours(layoutDesignHours(t.typecost.toDouble(), c.markupPercent, c.dtpRate))},
        4);
    row({"", "Misc pre-press sold = " + f.money(t.miscprepCharges)}, 4);
    row({"", "DTP proof hours = " + Fmt::hours(t.dtpProofTime)}, 4);
    row({"", "File handling hours = " + Fmt::hours(t.myFileHandleTime)}, 4);
    row({"", "Sheets folded = " + Fmt::count(t.foldshts)}, 4);
    row({"", "Fold hours = " + Fmt::hours(t.foldtime)}, 4);
    row({"", "Cut hours = " + Fmt::hours(t.cutime)}, 4);
    row({"", "Delivery sold = " + f.money(t.myDelivery)}, 4);
    return s;
}

} // namespace kb
