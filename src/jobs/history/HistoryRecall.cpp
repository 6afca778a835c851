#include "jobs/history/HistoryRecall.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "app/JobStart.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "quoting/summary/QuoteListRows.h"
#include "records/AppState.h"
#include "records/TextFormat.h"
#include "records/store/Counters.h"
#include "records/store/stock/LFMedia.h"
#include "records/store/stock/PaperMatch.h"
#include "records/store/stock/StockPaperCopy.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr int kLastPaperSlot = 6;
constexpr int kOtherMiscCharge = 42;
constexpr int kDescWidth = 35;   // a misc line's description

// More than `cents` hundredths apart, exactly.
bool differs(Currency a, Currency b, std::int64_t cents) {
    const std::int64_t d = (a - b).raw();
    return (d < 0 ? -d : d) > cents * (Currency::kScale / 100);
}

bool askedYes(const std::string& text) {
    return ui::MsgBox(text, ui::mb::YesNo + ui::mb::Note, "Important") == ui::mb::AnswerYes;
}

// The records of a stock file read in one go and the file let go at once,
// so no lock stays held while the user answers a question. `slots` > 0
// reads that many places (missing ones are empty); 0 reads the whole
// records the file holds. Nothing when the opener gave up (it has said so).
std::optional<std::vector<materialRec>> readStock(std::optional<DataStream> s, std::int64_t slots) {
    if (!s) return std::nullopt;
    const std::int64_t whole = s->length() / static_cast<std::int64_t>(materialRec::kSize);
    const std::int64_t n = slots > 0 ? slots : whole;
    std::vector<materialRec> out(static_cast<std::size_t>(n));
    s->setPosition(0);
    const std::string bytes = s->read(static_cast<std::size_t>(std::min(n, whole) * materialRec::kSize));
    for (std::int64_t i = 0; i < n && (i + 1) * static_cast<std::int64_t>(materialRec::kSize) <=
                                           static_cast<std::int64_t>(bytes.size());
         ++i) {
        out[static_cast<std::size_t>(i)].setStringValue(
            false, std::string_view(bytes).substr(static_cast<std::size_t>(i) * materialRec::kSize, materialRec::kSize));
    }
    return out;
}

std::string sizeText(double v, const std::string& pattern) { return Format(v, pattern); }

// "Price of W L D could not be verified."
void notVerified(const std::string& w, const std::string& l, const std::string& d) {
    ui::MsgBox("Price of " + w + " " + l + " " + d + " could not be verified.", ui::mb::OK + ui::mb::Note);
}

} // namespace

std::string checkSizePattern(const AppState& app) { return app.isMetric() ? "######" : "##.00"; }

void updatePaper(AppState& app, const materialRec& rec, int slot, std::int32_t position) {
    copyStockPaper(app.grec, rec, slot, static_cast<std::int16_t>(position + 1));
}

void chkPaper(AppState& app) {
    njobRec& g = app.grec;
    const std::string pattern = checkSizePattern(app);
    const int slots = g.isJobType('X') ? std::min<int>(g.numPapers(), kLastPaperSlot) : 1;
    PaperFound found{};
    for (int s = 1; s <= slots; ++s) {
        const JobPaper paper = JobPaper::of(g, s);
        // Read only: the standard papers stay free for every other
        // workstation while the question waits for an answer.
        const auto list = readStock(openStdPaperFile(false), StockPapers::kStdSlots);
        if (!list) continue;
        for (std::size_t r = 0; r < list->size(); ++r) {
            const materialRec& rec = (*list)[r];
            if (!paper.matches(rec)) continue;
            found[static_cast<std::size_t>(s)] = true;
            if (differs(g.bracket1Price(s), rec.price(0), 1) &&
                askedYes("The price for " + sizeText(paper.width, pattern) + " x " + sizeText(paper.length, pattern) +
                         " " + paper.desc + " has changed. Do you want to update?")) {
                updatePaper(app, rec, s, static_cast<std::int32_t>(r));
            }
            break;
        }
        // A paper taken from the supplier list is checked against that list.
        if (!found[static_cast<std::size_t>(s)]) chkSupplier(app, found, s, pattern);
        if (!found[static_cast<std::size_t>(s)])
            notVerified(sizeText(paper.width, pattern), sizeText(paper.length, pattern), paper.desc);
    }
}

void chkSupplier(AppState& app, PaperFound& found, int slot, const std::string& sizePattern) {
    njobRec& g = app.grec;
    const JobPaper paper = JobPaper::of(g, slot);
    const auto list = readStock(openSupplierPaperFile(false), 0);
    if (!list) return;
    for (std::size_t k = 0; k < list->size(); ++k) {
        const materialRec& rec = (*list)[k];
        const bool byStock = paper.byStockNumber(rec);
        if (!byStock && !paper.byDescriptionAndSize(rec)) continue;
        found[static_cast<std::size_t>(slot)] = true;
        const bool changed = differs(g.bracket1Price(slot), rec.price(0), 1) ||
                             differs(g.bracket2Price(slot), rec.price(1), 1);
        const std::string x = byStock ? " x " : " x  ";
        if (changed && askedYes("The price for " + sizeText(paper.width, sizePattern) + x +
                                sizeText(paper.length, sizePattern) + " " + paper.desc +
                                " has changed. Do you want to update?")) {
            // Record number i counts from 1 here; the job keeps i + 1.
            updatePaper(app, rec, slot, static_cast<std::int32_t>(k + 1));
        }
        return;
    }
}

void updateLFPaper(AppState& app, const materialRec& rec) {
    njobRec& g = app.grec;
    g.set_supplierStockNum(1, Left(rec.stockNum(), 16));
    g.set_pressGripper(1, rec.parentWidth().toDouble());
    g.set_pressLength(1, rec.parentLength().toDouble());
    g.set_paperDesc(1, rec.desc());
    g.set_paperSupplier(1, rec.supplier());
    g.set_qtyForBracket2(1, rec.qtyForBkt2());
    g.set_bracket1Price(1, rec.price(0));
    g.set_difficultyFactor(1, static_cast<float>(rec.factor(1) / 100.0));
    g.set_difficultyFactor(2, static_cast<float>(rec.factor(2) / 100.0));
    for (int j = 2; j <= 4; ++j) g.set_bracket1Price(j, rec.price(j - 1));
    g.set_rollMedia(rec.mediaKind() == 1 ? 1 : 0);
}

void chkLFPaper(AppState& app) {
    njobRec& g = app.grec;
    const std::string pattern = checkSizePattern(app);
    const JobPaper medium = JobPaper::of(g, 1);
    const std::string w = sizeText(medium.width, pattern), l = sizeText(medium.length, pattern);
    // Whole records only: a torn tail matches nothing. A list that could not
    // be read has been reported by the opener; nothing is checked then.
    const auto list = readLFMedia();
    if (!list) return;
    for (const materialRec& rec : *list) {
        if (!medium.matches(rec)) continue;
        bool changed = false;
        for (int j = 1; j <= 4 && !changed; ++j) changed = differs(g.bracket1Price(j), rec.price(j - 1), 1);
        // The unit word follows the job's own roll-or-sheet kind.
        const std::string sizes = g.rollMedia() ? w + " " + l + " " + app.lengthUnits : w + " " + l;
        if (changed && askedYes("The price for " + sizes + " " + medium.desc + " has changed. Do you want to update?"))
            updateLFPaper(app, rec);
        return;
    }
    notVerified(w, l, medium.desc);
}

void checkLFMisc(AppState& app) {
    njobRec& g = app.grec;
    if (!equalsText(g.jobType(), "L")) return;
    const extraStdsRec& x = app.extraStds;

    // The misc-charge line: one whose name no longer leads its description
    // becomes an "other misc charge", which the rate check leaves alone.
    if (g.miscLineFirstPrice(0).raw() != 0) {
        const int p = g.miscLinePreset(0);
        int k = p;
        if (p < 2 || p > 41) {
            k = kOtherMiscCharge;
            g.set_miscLinePreset(0, kOtherMiscCharge);
        }
        const std::string name = x.miscName(k);
        const int n = Len(name);
        const std::string desc = Left(g.miscLineDesc(0), n);
        if (n == 0 || !equalsText(Left(name, kDescWidth), desc)) g.set_miscLinePreset(0, kOtherMiscCharge);
    }

    // The finishing lines: compared with the name at the place their preset
    // points to. A place past the list or without a name is no option.
    for (int i = 1; i <= 2; ++i) {
        const int k = g.miscLinePreset(i) - 1;
        if (k <= 0) continue;
        const std::string desc = g.miscLineDesc(i);
        const std::string name = k <= 40 ? Left(x.lfFinishName(k), kDescWidth) : std::string();
        if (!name.empty() && equalsText(name, desc)) continue;
        g.set_miscLinePreset(i, 1);
        g.set_miscLineFirstPrice(i, Currency());
        g.set_miscLineAddlPrice(i, Currency());
        g.set_miscLineSetSize(i, 0);
        g.set_miscLineDesc(i, "none");
        ui::MsgBox("Finishing charge '" + desc +
                       "' is no longer a standard option (or has been moved). Those charges have been zeroed on this job.",
                   ui::mb::OK + ui::mb::Caution, "Important");
    }
}

void checkMisc(AppState& app) {
    njobRec& g = app.grec;
    const extraStdsRec& x = app.extraStds;
    const std::string money = formatMoney(app, 4, true);
    // A large-format job's lines 1 and 2 are its finishing lines, priced
    // from the finishing rates: they are no misc-charge preset's to reprice.
    const int lastLine = g.isJobType('L') ? 0 : 2;
    for (int i = 0; i <= lastLine; ++i) {
        const int p = g.miscLinePreset(i);
        if (p < 2 || p > 41) continue;
        const std::string name = Left(x.miscName(p), kDescWidth);
        const int n = Len(name);
        // A preset without a name is no preset a line was taken from.
        if (n == 0) continue;
        const std::string desc = g.miscLineDesc(i);
        if (!equalsText(name, Left(desc, n))) continue;
        const Currency first = Currency::fromCents(x.miscFirstM(p - 1));
        const Currency addl = Currency::fromCents(x.miscAddlM(p - 1));
        const Currency oldFirst = g.miscLineFirstPrice(i), oldAddl = g.miscLineAddlPrice(i);
        if (!differs(oldFirst, first, 2) && !differs(oldAddl, addl, 2)) continue;
        const std::string text = "Rates for misc charge '" + desc + "' were " + Format(oldFirst.toDouble(), money) +
                                 " and " + Format(oldAddl.toDouble(), money) + " for for first, addl., are now " +
                                 Format(first.toDouble(), money) + ", " + Format(addl.toDouble(), money) +
                                 " respectively. Do you want to update to the current rates?";
        if (ui::MsgBox(text, ui::mb::YesNo + ui::mb::Caution, "Important") != ui::mb::AnswerYes) continue;
        g.set_miscLineFirstPrice(i, first);
        g.set_miscLineAddlPrice(i, addl);
    }
}

void setTurn(AppState& app, std::int64_t nowSeconds) {
    app.grec.set_dueDate(recalledQuoteDueDate(nowSeconds, app.std.turnTime()));
}

bool loadHist(AppState& app, bool editResave, std::int64_t nowSeconds) {
    njobRec& g = app.grec;
    app.anotherJob();
    // A web request being taken through the customer windows is not this job.
    app.webImportPending = 0;
    app.prevJobNum = g.jobNumber();
    if (!editResave) {
        if (!nextJobNumber(app)) return false;
        setTurn(app, nowSeconds);
    }
    if (g.isJobType('M')) {
        g.set_status(9);
        app.historyJobLoaded = editResave;
        return true;
    }
    app.prevJobParts = g.parts() / 10;
    app.prevJobQty = g.quantity(1);
    app.prevJobPrice = static_cast<std::int32_t>(std::llround(g.price(1).toDouble()));
    const bool sheetDigital = g.isJobType('X') || g.isJobType('D');
    if (editResave) {
        app.historyJobLoaded = true;
    } else {
        app.historyJobLoaded = false;
        g.set_rerun(sheetDigital ? 0 : 1);
        for (int i = 0; i <= 1; ++i) {
            g.set_proofQty(i, 0);
            g.set_proofKind(i, 1);
        }
        g.set_numFiles(1);
        const std::int64_t next = static_cast<std::int64_t>(g.startingNumber()) + g.quantity(1);
        g.set_startingNumber(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX)));
        if (app.std.clrType() == 1) g.set_designCharge(Currency());
        if (app.std.clrAA() == 1) resetAaLines(g, jobDateOf(static_cast<double>(nowSeconds)));
        g.set_combinedJobNums(2, 0);
        if (g.category() == 20) g.set_category(1);
        if (g.isJobType('L')) chkLFPaper(app);
        else chkPaper(app);
        checkLFMisc(app);
        checkMisc(app);
    }
    if (g.numPapers() == 0) g.set_numPapers(1);
    g.set_status(sheetDigital ? 5 : 3);
    return true;
}

} // namespace kb
