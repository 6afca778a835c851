/*
 * Works out what each paper of the current job needs from stock, builds the shortage and
 * availability texts and, in record mode, books the need. For each paper the earlier booking is
 * read, the stock record is searched for, the need is computed and the difference is booked; the
 * requirement is written once the stock file is closed. The next booking reads that requirement
 * back as the earlier one, so the order of these steps matters. File access goes through a
 * RecordAccess, and the overloads without one create their own for the call.
 */
#include "records/store/stock/PaperAvailability.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/RecordNumbers.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/PaperMatch.h"
#include "records/store/stock/PaperOrders.h"
#include "records/store/RecordAccess.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

const char kCR = '\r';

// Cuts off the fraction. A value that is not finite or not above 0 becomes 0, and one too large
// becomes the highest 32-bit number, because converting a double that does not fit is undefined.
std::int32_t toNeed(double v) {
    if (!std::isfinite(v) || v <= 0) return 0;
    if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

// Halves upward.
std::int32_t roundHalfUp(double v) { return toNeed(std::floor(v + 0.5)); }

// Takes the difference between this booking and the last one of the job out
// of the stock record (or gives it back when the need fell): a shortfall goes
// into sheetsRequired; sheets given back first cancel a shortfall.
void book(materialRec& rec, std::int64_t difference) {
    // Held in 64 bits so that the sums below cannot overflow before clamp32 brings them back into
    // the range from 0 to the 32-bit maximum.
    const std::int64_t avail = rec.sheetsAvail();
    const std::int64_t required = rec.sheetsRequired();
    auto clamp32 = [](std::int64_t v) {
        return static_cast<std::int32_t>(
            std::min<std::int64_t>(std::max<std::int64_t>(v, 0), std::numeric_limits<std::int32_t>::max()));
    };
    if (difference > 0) {
        if (difference > avail) {
            // With 30 sheets available and 50 more needed, sheetsRequired grows by 20 and
            // sheetsAvail becomes 0. A negative stored count is taken as 0 here, so it does not
            // enlarge the shortfall.
            rec.set_sheetsRequired(clamp32(required + difference - std::max<std::int64_t>(avail, 0)));
            rec.set_sheetsAvail(0);
        } else {
            rec.set_sheetsAvail(clamp32(avail - difference));
        }
    } else if (difference < 0) {
        const std::int64_t back = -difference;
        // The reverse of the case above: 50 sheets given back against a shortfall of 20 cancel the
        // 20, and the other 30 become available again.
        const std::int64_t cancelled = std::min(std::max<std::int64_t>(required, 0), back);
        rec.set_sheetsRequired(clamp32(required - cancelled));
        rec.set_sheetsAvail(clamp32(avail + back - cancelled));
    }
}

} // namespace

std::int32_t paperAlreadyBooked(AppState& app, std::int32_t p) {
    RecordAccess direct;
    return paperAlreadyBooked(app, p, direct);
}

std::int32_t paperAlreadyBooked(AppState& app, std::int32_t p, RecordAccess& files) {
    const njobRec& job = app.grec;
    if (job.jobNumber() == 0) return 0;  // a line with number 0 is a free line, no booking
    const auto file = PaperOrders::requirementsFile();
    if (!files.openIfPresent(file)) return 0;
    const JobPaper j = JobPaper::of(job, p);
    // Wrapped in a lambda so that each of its returns still passes the close below.
    auto booked = [&]() -> std::int32_t {
        const std::int64_t count = files.count(file, nragRec::kSize);
        for (std::int64_t i = 0; i < count; ++i) {
            nragRec r;
            files.readRecord(file, r, i);
            // A matching record without a line for this job does not end the search; a later
            // record of the same paper may hold it.
            if (!j.matches(r)) continue;
            for (int k = 1; k <= PaperOrders::kLines; ++k) {
                if (r.lineJobNum(k) == job.jobNumber()) return std::max(0, r.lineValue(k));
            }
        }
        return 0;
    }();
    files.close(file);
    return booked;
}

std::int32_t checkSheetsOnHand(AppState& app, const materialRec& rec, std::int32_t p) {
    const njobRec& job = app.grec;
    const std::int32_t avail = rec.sheetsAvail();
    const std::string desc = rec.desc();
    std::int32_t need = 0;
    auto shortLine = [&](const std::string& units) {
        app.paperMessage += "Job requires " + std::to_string(need) + " " + units + " of " + desc + " and only " +
                            std::to_string(avail) + " are available." + kCR;
    };
    if (job.isJobType('L')) {
        if (job.rollMedia()) {
            // The need for a roll is a tenth of the pressSheets figure, rounded up: 125 gives 13,
            // counted in app.lengthUnits.
            need = toNeed(std::ceil(job.pressSheets(1) / 10.0));
            if (need > avail) {
                shortLine(app.lengthUnits);
                app.paperAvailText += std::to_string(avail) + kCR;
            }
        } else {
            // A medium not yet laid out (0 up) is taken as one piece a sheet.
            const double up = job.numberUp(1) > 0 ? job.numberUp(1) : 1.0;
            // Adding 0.4 before rounding half up takes a remainder of 0.1 or more to the next
            // sheet and drops a smaller one: 100 at 3 up gives 34, while 401 at 20 up (20.05)
            // stays at 20.
            need = roundHalfUp(job.pressSheets(1) / up + 0.4);
            if (need > avail) {
                shortLine("sheets");
                app.paperAvailText += std::to_string(avail) + kCR;
            }
        }
        return need;
    }
    // A paper not yet cut (0 out) is taken as one press sheet a parent sheet.
    const double out = job.numberOut(p) > 0 ? job.numberOut(p) : 1.0;
    const double x = job.pressSheets(p) / out;
    // Type D rounds as the sheet media above do. The other types go up from a remainder of about
    // 0.01: 1001 press sheets at 4 out are 250.25 and need 251 parent sheets.
    need = job.isJobType('D') ? roundHalfUp(x + 0.4) : toNeed(std::floor(x + 0.99));
    // A paper without a parent width gets no shortage line. Its availability line is still added,
    // whereas the large-format branches add one only when the stock falls short.
    if (need > avail && job.parentWidth(p) > 0) shortLine("sheets");
    app.paperAvailText += std::to_string(avail) + kCR;
    return need;
}

bool jobNumbersSound(AppState& app) {
    const std::string field = notANumberField(app.grec);
    if (field.empty()) return true;
    notifier().MsgBox("Job " + std::to_string(app.grec.jobNumber()) + " holds no number in " + field +
                          " (the record is damaged). Nothing was written.",
                      msg::kCaution, "Important");
    return false;
}

std::filesystem::path paperStockFile(const AppState& app) {
    return DataFolder::file(app.grec.isJobType('L') ? "LFstock" : "stdstock");
}

bool checkPaperAvailability(AppState& app, materialRec& rec, bool recordMode) {
    RecordAccess direct;
    return checkPaperAvailability(app, rec, recordMode, direct);
}

bool checkPaperAvailability(AppState& app, materialRec& rec, bool recordMode, RecordAccess& files) {
    njobRec& job = app.grec;
    // Nothing of a damaged job is booked: its sizes go into the requirement
    // records, and the stock must not change without them.
    if (recordMode && !jobNumbersSound(app)) return false;
    app.paperMessage.clear();
    app.paperAvailText = std::string("Available") + kCR;
    const bool largeFormat = job.isJobType('L');
    // Only type X looks at more than one paper, six at the most. With a paper count of 0 the loop
    // does not run and just the column heading is left.
    const int papers = job.isJobType('X') ? std::min<int>(job.numPapers(), 6) : 1;
    const std::filesystem::path stock = paperStockFile(app);

    for (std::int32_t p = 1; p <= papers; ++p) {
        const JobPaper j = JobPaper::of(job, p);
        // Booking reads what the job booked before, while no stock file is held.
        const std::int32_t before = recordMode ? paperAlreadyBooked(app, p, files) : 0;
        std::int32_t need = 0;
        {
            const bool opened = files.open(stock, recordMode);
            bool found = false;
            std::int32_t slot = 0;
            if (opened) {
                // The standard stock file is searched over a fixed number of slots, the
                // large-format file over as many whole records as it holds.
                const std::int64_t slots = largeFormat ? files.count(stock, materialRec::kSize) : StockPapers::kStdSlots;
                for (std::int64_t i = 0; i < slots && !found; ++i) {
                    files.readRecord(stock, rec, i);
                    if (j.matches(rec)) {
                        found = true;
                        slot = static_cast<std::int32_t>(i);
                    }
                }
            }
            if (!found) {
                // rec may still hold the last record searched, so its count, description and width
                // are replaced before the texts are built from it.
                rec.set_sheetsAvail(0);
                rec.set_desc(j.desc + " (not stocked)");
                rec.set_parentWidth(Currency());
                need = checkSheetsOnHand(app, rec, p);
            } else {
                // Runs before the booking, so the texts show the stock as it stood before this
                // job's difference was taken out.
                need = checkSheetsOnHand(app, rec, p);
                // Only the change is booked: a need of 250 after an earlier 200 takes 50 more, and
                // an unchanged need leaves the stock record alone.
                if (recordMode && need != before) {
                    // Booked on a copy, so rec keeps the figures read from the file if the write
                    // fails.
                    materialRec booked = rec;
                    book(booked, static_cast<std::int64_t>(need) - before);
                    if (!files.writeRecord(stock, booked, slot)) {
                        notifier().MsgBox("Error saving file! Please contact Kestrelbid support.", msg::kCaution,
                                          "Important");
                    } else {
                        rec = booked;
                    }
                }
            }
            files.close(stock);
        }  // the stock file is closed before the requirements are written
        // Passes the whole need and not the difference, because paperAlreadyBooked takes the
        // stored line as the total booked so far. This also runs for papers that are not stocked.
        if (recordMode) writePaperRequirements(app, need, p, files);
    }
    return true;
}

} // namespace kb
