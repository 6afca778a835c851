#include "jobs/ScheduleReport.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/copy/CopyJob.h"
#include "engine/EngineNotifier.h"
#include "engine/EngineOutputs.h"
#include "engine/JobPriceRefresh.h"
#include "engine/largeformat/LargeFormatJob.h"
#include "engine/PricingContext.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"
#include "records/TextFormat.h"
#include "records/store/DataStream.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

constexpr char kLineEnd = '\r';
constexpr int kPressStage = 6;
constexpr int kOffsetPresses = 12;
constexpr int kDigitalPrinters = 6;
constexpr int kLargeFormatPrinters = 10;
// A machine whose name is shorter than this has no section.
constexpr int kShortestMachineName = 3;

// A column: text (stored bytes, Mac Roman) followed by blanks up to the
// width. A cut column keeps at least one blank; an uncut text longer than
// the width is written whole and moves the rest of the line right.
void column(std::string& line, std::string stored, std::size_t width, bool cut) {
    if (cut && stored.size() > width - 1) stored.resize(width - 1);
    const std::size_t used = stored.size();
    line += macRomanToUtf8(stored);
    if (used < width) line.append(width - used, ' ');
}

// The first (length byte) stored bytes of a text field.
std::string cutToLength(std::string bytes, std::uint8_t len) {
    if (bytes.size() > len) bytes.resize(len);
    return bytes;
}

std::string pressName(const AppState& app, int p) { return app.mitem(2, p); }
std::string digitalPrinterName(const AppState& app, int p) { return app.mitem(5, p); }
std::string largeFormatPrinterName(const AppState& app, int p) {
    // The length byte is signed here: 0 or less is no name.
    if (static_cast<std::int8_t>(app.extraStds.lfPrinterName_len(p)) <= 0) return {};
    return app.extraStds.lfPrinterName(p);
}

bool hasSection(const std::string& name) { return Len(name) >= kShortestMachineName; }

// One live job of the file as the report needs it.
struct Entry {
    std::uint32_t due = 0;
    std::int32_t record = 0;
    std::int8_t status = 0;
    char type = 0;           // the job type letter ('\0' for none or a longer text)
    std::int8_t press = 0;   // offset press of paper 1
    std::int16_t printer = 0;
    std::int32_t line = -1;  // index of its job line, -1 when it is listed nowhere
};

char typeLetter(const njobRec& job) {
    const std::string t = job.jobType();
    return t.size() == 1 ? t[0] : '\0';
}

// Whether a job is listed, and so repriced: every job of a stage other than
// press; in the press stage an offset job on a named press, a digital job on
// a named digital printer and a large-format job on a named large-format
// printer.
bool isListed(const Entry& e, const std::array<bool, 13>& press, const std::array<bool, 7>& digital,
              const std::array<bool, 11>& largeFormat) {
    if (e.status < 1 || e.status > 9) return false;
    if (e.status != kPressStage) return true;
    switch (e.type) {
    case 'O': return e.press >= 1 && e.press <= kOffsetPresses && press[static_cast<std::size_t>(e.press)];
    case 'D':
    case 'X': return e.printer >= 1 && e.printer <= kDigitalPrinters && digital[static_cast<std::size_t>(e.printer)];
    case 'L':
        return e.printer >= 1 && e.printer <= kLargeFormatPrinters && largeFormat[static_cast<std::size_t>(e.printer)];
    default: return false;
    }
}

// The money text of a total: rounded to cents, halves away from zero, then
// through the shop's money pattern.
std::string moneyText(const AppState& app, Currency total) {
    std::int64_t raw = total.raw();
    std::int64_t cents = raw / 100;
    const std::int64_t rest = raw % 100;
    if (rest >= 50) ++cents;
    else if (rest <= -50) --cents;
    return Format(static_cast<double>(cents) / 100.0, formatMoney(app, 6, true));
}

} // namespace

const std::string& scheduleStageHeading(int stage) {
    static const std::array<std::string, 10> headings = {
        "",
        "JOBS WAITING ART" + std::string(46, ' ') + "DUE" + std::string(7, ' ') + "INK" + std::string(12, ' ') +
            "PAPER" + std::string(12, ' ') + "GPR" + std::string(6, ' ') + "PRSTM",
        "JOBS IN DESIGN/DTP/IMAGESETTING DEPT.",
        "JOBS IN THE PREPRESS DEPT.",
        "JOBS WAITING CUSTOMER PROOF APPROVAL",
        "JOBS WAITING PAPER",
        "JOBS IN PRESS DEPT FOR ",
        "JOBS IN BINDERY DEPT",
        "JOBS SENT OUT FOR FINISHING",
        "MISC JOBS (jobs sent out or master jackets)",
    };
    return headings.at(static_cast<std::size_t>(stage));
}

std::string scheduleJobLine(const njobRec& job, const std::string& pressTime) {
    const bool noPress = job.jobType() == "M" || job.jobType() == "C";
    std::string line;
    line.reserve(140);
    column(line, Str(job.jobNumber()), 6, false);
    column(line, Str(job.quantity(1)), 7, false);
    column(line, cutToLength(job.description_bytes(), job.description_len()), 27, true);
    column(line, cutToLength(job.companyName_bytes(), job.companyName_len()), 21, true);
    column(line, utf8ToMacRoman(Date::fromStored(job.dueDate()).shortDate()), 11, false);
    column(line, noPress ? std::string() : cutToLength(job.inkSides_bytes(1), job.inkSides_len(1)), 15, true);
    column(line, cutToLength(job.paperDesc_bytes(1), job.paperDesc_len(1)), 17, true);
    column(line, Str(job.pressGripper(1)), 9, false);
    if (!noPress) line += pressTime;
    return line;
}

std::optional<ScheduleReport> buildScheduleReport(DataStream& jobfile, AppState& app, const Date& now,
                                                  const std::function<void()>& yield) {
    ScheduleReport report;
    report.heading = "Schedule Report of " + now.shortDate() + "  " + now.shortTime() + " ";

    std::array<bool, 13> pressNamed{};
    std::array<bool, 7> digitalNamed{};
    std::array<bool, 11> largeFormatNamed{};
    for (int p = 1; p <= kOffsetPresses; ++p) pressNamed[p] = hasSection(pressName(app, p));
    for (int p = 1; p <= kDigitalPrinters; ++p) digitalNamed[p] = hasSection(digitalPrinterName(app, p));
    for (int p = 1; p <= kLargeFormatPrinters; ++p) largeFormatNamed[p] = hasSection(largeFormatPrinterName(app, p));

    // The pricing works in records of its own; the working quantity and
    // prices it moves are put back when the report is done.
    const std::int32_t keepCurQty = app.curQty;
    const auto keepQty = app.qty;
    const auto keepPrice = app.price;
    njobRec job;
    rateRec time, cost;
    EngineOutputs outputs;
    RecordingEngineNotifier failures;
    PricingContext ctx{job, app.std, app.dig, app, time, cost, outputs, failures, app.custdata.discount()};

    std::array<bool, 10> marked{};
    marked[1] = true;
    std::vector<Entry> entries;
    std::vector<std::string> lines;
    const std::int64_t count = RecordFile::count(jobfile, njobRec::kSize);
    entries.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
    std::int64_t seen = 0;
    RecordFile::scan(jobfile, njobRec::kSize, count, [&](const std::uint8_t* image, std::int64_t i) {
        ++seen;
        if (yield && (i & 511) == 511) yield();
        std::memcpy(job.data(), image, njobRec::kSize);
        if (job.jobNumber() <= 0) return false;
        Entry e;
        e.due = job.dueDate();
        e.record = static_cast<std::int32_t>(i);
        e.status = job.status();
        e.type = typeLetter(job);
        e.press = job.press(1);
        e.printer = job.printer();
        if (e.status >= 1 && e.status <= 9) marked[static_cast<std::size_t>(e.status)] = true;
        if (job.category() < 19) report.salesPending = report.salesPending + job.price(1);
        if (e.status != 9) ++report.inProduction;
        if (isListed(e, pressNamed, digitalNamed, largeFormatNamed)) {
            time = rateRec();
            cost = rateRec();
            const std::int32_t q = job.quantity(1);
            std::optional<PriceResult> priced;
            switch (e.type) {
            case 'L': priced = calcLargeFormatJob(ctx, q); break;
            case 'O':
            case 'D': priced = calcSheetJobPrice(ctx, q); break;
            case 'X': priced = calcCopyJob(ctx, q); break;
            default: break;
            }
            if (priced && !priced->ok) report.pricingFailures.push_back(priced->failure);
            e.line = static_cast<std::int32_t>(lines.size());
            lines.push_back(scheduleJobLine(job, formatHours(time.press())));
        }
        entries.push_back(e);
        return false;
    });
    app.curQty = keepCurQty;
    app.qty = keepQty;
    app.price = keepPrice;
    if (seen != count) return std::nullopt;

    // Earliest due date first; jobs due together stay in file order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.due < b.due; });

    std::string& out = report.body;
    out.reserve(lines.size() * 130 + 4096);
    out += kLineEnd;
    out += "There are " + std::to_string(report.inProduction) + " jobs in production";
    out += kLineEnd;
    out += kLineEnd;
    if (app.std.showSellPrice() > 0) {
        out += "Sales pending (not invoiced) " + moneyText(app, report.salesPending);
        out += kLineEnd;
    }
    auto heading = [&out](const std::string& text) {
        out += kLineEnd;
        out += text;
        out += kLineEnd;
    };
    auto listWhere = [&](auto&& selected) {
        for (const Entry& e : entries) {
            if (e.line < 0 || !selected(e)) continue;
            out += lines[static_cast<std::size_t>(e.line)];
            out += kLineEnd;
        }
    };
    for (int s = 1; s <= 9; ++s) {
        if (yield) yield();
        if (!marked[static_cast<std::size_t>(s)]) continue;
        if (s != kPressStage) {
            heading(scheduleStageHeading(s));
            listWhere([s](const Entry& e) { return e.status == s; });
            continue;
        }
        const std::string& press = scheduleStageHeading(kPressStage);
        for (int p = 1; p <= kOffsetPresses; ++p) {
            if (!pressNamed[p]) continue;
            heading(press + pressName(app, p));
            listWhere([p](const Entry& e) { return e.status == kPressStage && e.type == 'O' && e.press == p; });
        }
        for (int p = 1; p <= kDigitalPrinters; ++p) {
            if (!digitalNamed[p]) continue;
            heading(press + digitalPrinterName(app, p));
            listWhere([p](const Entry& e) {
                return e.status == kPressStage && (e.type == 'D' || e.type == 'X') && e.printer == p;
            });
        }
        for (int p = 1; p <= kLargeFormatPrinters; ++p) {
            if (!largeFormatNamed[p]) continue;
            heading(press + largeFormatPrinterName(app, p));
            listWhere([p](const Entry& e) { return e.status == kPressStage && e.type == 'L' && e.printer == p; });
        }
    }
    return report;
}

} // namespace kb
