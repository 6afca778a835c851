/*
 * Builds the text blocks of the job summary from a priced job. Pricing must come first, since the
 * blocks read the costs, times and outputs held in the PricingContext. The job type, D, X, L or
 * another, decides which lines several of the blocks have. Two-column blocks return labels and
 * values as separate texts that match line by line, so a line added to one needs a partner in the
 * other. priceBlock() also stores a price in the job.
 */
#include "quoting/summary/SummaryBlocks.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/MiscCharges.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "records/TextFormat.h"

namespace kb {

namespace {

constexpr int kMitemColumns = 31;
constexpr int kDigPrinters = 7;
constexpr int kLfPrinters = 11;

// The first min(limit, length byte) stored bytes of a record text, shown.
std::string cutText(std::string_view stored, std::uint8_t len, std::size_t limit) {
    // The smallest of three limits counts: with limit 30, a length byte of 45 and 40 stored bytes,
    // 30 are kept. Cutting comes before the conversion to UTF-8, as Mac Roman has one byte per
    // character and none can be split.
    std::size_t n = std::min<std::size_t>({limit, len, stored.size()});
    std::string_view s = stored.substr(0, n);
    if (auto z = s.find('\0'); z != std::string_view::npos) s = s.substr(0, z);
    return macRomanToUtf8(s);
}

// Whole sheets out of a count and a divisor, or nothing when the divisor is 0
// (a job without a number out has no sheets required to show).
std::string sheetsRequired(double sheets, double out, double add, bool cut) {
    if (out == 0.0) return "";
    // With cut and an add of 0.99 a part sheet counts as a whole one: 101 / 8 = 12.625 becomes
    // 13.615 and then 13, while 96 / 8 = 12 becomes 12.99 and stays 12. Without cut, 12.5 plus 0.4
    // is 12.9 and the rounding is left to Format().
    double r = sheets / out + add;
    if (cut) r = std::trunc(r);
    return Format(r, "########");
}

std::string sizeText(double w, double l) { return Str(w) + " x " + Str(l); }

bool digitalPriceGrid(const PricingContext& ctx) {
    std::int16_t p = ctx.job.printer();
    return p >= 0 && p < kDigPrinters && ctx.dig.priceMethod(p) == 1;
}

std::int32_t lfPricingMethod(const PricingContext& ctx) {
    std::int16_t p = ctx.job.printer();
    // A printer outside 0 to 10 gives 0. Callers test for 1, so it is shown as a printer whose
    // paper and ink are included in the print price.
    return (p >= 0 && p < kLfPrinters) ? ctx.module.extraStds.lfPricingMethod(p) : 0;
}

std::string join(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const auto& l : lines) {
        // The separator goes between lines and not after the last. An empty string still takes up
        // a line, which keeps two columns level.
        if (!first) out += kCR;
        out += l;
        first = false;
    }
    return out;
}

} // namespace

std::string mitemText(const ModuleState& module, int row, int col) {
    // kStageRow itself is a valid row, so the row test lets it through. Anything outside gives an
    // empty text, which is why callers pass a job's printer, press or status without a test of
    // their own.
    if (row < 0 || row > ModuleState::kStageRow || col < 0 || col >= kMitemColumns) return "";
    return module.mitem(row, col);
}

std::string summaryHeader(const njobRec& job) {
    std::string h = "job" + Str(job.jobNumber()) + " " + job.description();
    if (job.poNumber_len() > 0) h += "  PO: " + job.poNumber();
    h += kCR;
    h += Str(job.customerNumber()) + "  " + job.companyName();
    return h;
}

SummaryPaper summaryPaperTexts(const PricingContext& ctx) {
    const njobRec& job = ctx.job;
    const std::string m8 = formatMoney(ctx.module, 8, true);
    SummaryPaper r;
    auto inks30 = [&](int i) { return cutText(job.inkSides_bytes(i), job.inkSides_len(i), 30); };

    if (job.isJobType('D')) {
        r.size = std::string("Size") + kCR + sizeText(job.parentWidth(1), job.parentLength(1));
        double sell = job.paperSell(1).toDouble();
        std::string s = Format(sell, m8);
        r.required = std::string("Required") + kCR + sheetsRequired(job.pressSheets(1), job.numberOut(1), 0.4, false);
        r.info = std::string("Description") + kCR + job.paperDesc(1) + ".  ";
        if (sell > 0 && digitalPriceGrid(ctx))
            r.info += std::string(1, kCR) + "Extra charge for special paper " + s + kCR;
        else
            r.info += "Paper sell " + s + kCR;
        r.info += inks30(1) + "." + kCR;
        r.pressName = mitemText(ctx.module, 5, job.printer());
    } else if (job.isJobType('X')) {
        // The loop reads paper slots 1 to 6, so a stored count of 8 is treated as 6 and a negative
        // one as 0, which leaves the headings without paper lines.
        int n = std::clamp<int>(job.numPapers(), 0, 6);
        r.smallText = n >= 5;
        r.size = std::string("Size") + kCR;
        r.info = std::string("Description") + kCR;
        r.required = std::string("Required") + kCR;
        std::int64_t total = 0;
        for (int i = 1; i <= n; ++i) {
            // One line per paper goes to required, size and info, so the same line of the three
            // belongs to the same paper. A number out of 0 gives an empty text, but the line break
            // keeps the place.
            r.required += sheetsRequired(job.pressSheets(i), job.numberOut(i), 0.99, true) + kCR;
            r.size += sizeText(job.parentWidth(i), job.parentLength(i)) + kCR;
            r.info += job.paperDesc(i) + "." + kCR;
            total += job.pressSheets(i);
        }
        r.info += "Use " + Str(total) + " pressheets for " + Str(ctx.out.copyJobCopies) +
                  " copies (incl. spoilage, proofs) and " + Str(ctx.out.copyJobBlankInserts) + " blank inserts" +
                  "." + kCR;
        double paper = ctx.cost.booklet4();
        std::string a = Format(paper, m8);
        if (paper > 0 && digitalPriceGrid(ctx))
            r.info += "Extra charge for special paper " + a + ". ";
        else
            r.info += "Paper sell " + a + ". ";
        r.pressName = mitemText(ctx.module, 5, job.printer());
    } else if (job.isJobType('L')) {
        const std::string& lu = ctx.module.lengthUnits;
        std::string area = Format(job.paperAmount(1), "###.0");
        if (!job.rollMedia()) {
            r.info = "You need " + sheetsRequired(job.pressSheets(1), job.numberUp(1), 0.4, false) + " sheets of " +
                     sizeText(job.pressGripper(1), job.pressLength(1)) + kCR + job.paperDesc(1) + ".";
        } else {
            // For roll media pressSheets(1) holds tenths of the length unit: 1255 is shown as
            // 125.5.
            r.info = "You need " + Format(job.pressSheets(1) / 10.0, "###.0") + " " + lu + " of " +
                     Str(job.pressGripper(1)) + " " + ctx.module.sizeUnits + " wide " + job.paperDesc(1) + ".";
        }
        r.info += std::string(1, kCR) + "Print and deliver a total of " + area + " Sq. " + lu + ".";
        if (lfPricingMethod(ctx) != 1) {
            r.info += " Paper included in print price.";
        } else {
            std::string s6 = Format(job.paperSell(6).toDouble(), m8);
            std::string s5 = Format(job.paperSell(5).toDouble(), m8);
            if (ctx.prod.lfNewCost() == 1)
                r.info += std::string(1, kCR) + "  Sell (incl. offcut) " + s6 + " (Cost " + s5 + ").";
            else
                r.info += std::string(1, kCR) + "  Sell (Offcut not considered) " + s6 + " (Cost w offcut " + s5 + ").";
        }
        r.info += std::string(1, kCR) + job.inkSides(1) + kCR;
        if (job.inkMode() == 2) r.info += job.inkSides(2) + kCR;
        std::int16_t p = job.printer();
        if (p >= 0 && p < kLfPrinters) r.pressName = ctx.module.extraStds.lfPrinterName(p);
    } else {
        r.required = std::string("Required") + kCR + sheetsRequired(job.pressSheets(1), job.numberOut(1), 0.99, true);
        r.size = std::string("Size") + kCR + sizeText(job.parentWidth(1), job.parentLength(1));
        double sell = job.paperSell(1).toDouble();
        std::string s = Format(sell, m8);
        // The markup is a share of the selling price, not of the cost: a sell of 200 with a markup
        // of 25 gives a cost of 150.
        std::string c = Format(sell * (1.0 - static_cast<double>(ctx.prod.paperMarkup()) / 100.0), m8);
        r.info = std::string("Description") + kCR + job.paperDesc(1) + "." + "  Sell " + s + " (Cost " + c + ")." +
                 kCR + "Use " + Str(job.pressSheets(1)) + " pressheets" + kCR +
                 "Direct Plates: " + Str(job.directPlates(1)) + "   Metal Plates: " + Str(job.metalPlates(1)) +
                 "   Passes: " + Str(static_cast<std::int32_t>(job.passes(1))) + kCR +
                 "#Color inks: " + Str(job.nonBlackInks(1)) + "   Colors: " + inks30(1) + "." + kCR;
        r.pressName = mitemText(ctx.module, 2, job.press(1));
    }
    return r;
}

std::string pressSheetText(const njobRec& job) {
    if (job.isJobType('L')) {
        std::string s = "Finished size  " + Str(job.finishedWidth()) + " x " + Str(job.finishedLength()) + ". ";
        if (!job.rollMedia()) return s + "Get " + Str(job.numberUp(1)) + " out of each parent.";
        // An outStraight(0) of 1 means the finished length lies across the roll, otherwise the
        // width does, and that edge is counted numberUp(1) times.
        float edge = job.outStraight(0) == 1.0f ? job.finishedLength() : job.finishedWidth();
        return s + "Get the " + Str(edge) + " edge out of the roll width " + Str(job.numberUp(1)) + " times.";
    }
    std::string s = "Pressheet " + sizeText(job.pressGripper(1), job.pressLength(1)) + ". ";
    if (job.isJobType('X')) return s;
    return s + "Get " + Str(job.numberOut(1)) + " out of each parent.";
}

SummaryColumns prepressBlock(const PricingContext& ctx) {
    const std::string m = formatMoney(ctx.module, 5, true);
    const rateRec& c = ctx.cost;
    const rateRec& t = ctx.time;
    double design = ctx.job.designCharge().toDouble();
    std::string fileHandle = Format(c.fileHandle(), m);
    std::string designText = Format(design, m);
    std::string proofs = Format(c.proofs(), m);
    std::string plate = Format((c.plates() + c.strip()) + c.negs(), m);

    // Design hours come from the design charge at the DTP rate, marked up; a
    // DTP rate of 0 (or a markup of 100%) gives no design hours.
    double f = 1.0 / (1.0 - static_cast<double>(ctx.prod.markup()) / 100.0);
    double divisor = f * ctx.prod.dtpRate();
    double designHours = (std::isfinite(divisor) && divisor != 0.0) ? design / divisor : 0.0;
    double hours = designHours + t.fileHandle() + t.negs() + t.prep8() + t.strip() + t.proofs() + t.plates() + t.dtp();
    std::string time = formatHours(hours);

    if (ctx.job.isJobType('X'))
        return {join({"File handle", "Design:", "Program:", "Proofs:", "Prep Time: "}),
                join({fileHandle, designText, Format(c.dtp(), m), proofs, time})};
    if (ctx.job.isJobType('D'))
        return {join({"File handle", "Design:", "Proofs:", "Prep Time: "}), join({fileHandle, designText, proofs, time})};
    if (ctx.job.isJobType('L'))
        return {join({"File handle", "Design:", " ", "Prep Time: "}), join({fileHandle, designText, " ", time})};
    return {join({"File handle", "Design:", "Proofs:", "Plate:", "Prep Time: "}),
            join({fileHandle, designText, proofs, plate, time})};
}

SummaryColumns pressBinderyBlock(const PricingContext& ctx) {
    const std::string m = formatMoney(ctx.module, 7, true);
    const rateRec& c = ctx.cost;
    const rateRec& t = ctx.time;
    double ink = ctx.out.inkCost;
    bool lf = ctx.job.isJobType('L');
    // The press cost of type L is shown without the ink cost: 120 with 20 of ink gives 100 for
    // Printing.
    std::string press = Format(lf ? c.press() - ink : c.press(), m);
    std::string fold = Format(c.fold(), m);
    std::string cut = Format(c.cut() + c.trim(), m);
    std::string box = Format(c.box(), m);
    std::string stitch = Format(c.stitch(), m);
    std::string pressTime = formatHours(t.press());
    std::string binderyTime = formatHours(((t.fold() + t.cut()) + t.trim()) + t.box());

    if (ctx.job.isJobType('D') || ctx.job.isJobType('X'))
        return {join({"Press:", "Fold:", "Stpl/pnch/trm", "Cut:", "Press Time: ", "Bindery Time: "}),
                join({press, fold, stitch, cut, pressTime, binderyTime})};
    if (lf) {
        std::string inkLine = lfPricingMethod(ctx) == 1 ? Format(ink, m) : std::string("incl in print");
        // The blank fourth label has an empty value beside it, so Print Time stays level with its
        // hours.
        return {join({"Printing:", "Ink:", "Trim:", " ", "Print Time: "}), join({press, inkLine, cut, "", pressTime})};
    }
    return {join({"Press:", "Ink:", "Fold:", "Cut:", "Box:", "Press Time: ", "Bindery Time: "}),
            join({press, Format(ink, m), fold, cut, box, pressTime, binderyTime})};
}

SummaryPrices priceBlock(PricingContext& ctx) {
    njobRec& job = ctx.job;
    const ModuleState& mod = ctx.module;
    bool cents = job.isJobType('D') || job.isJobType('X');
    const std::string m = formatMoney(mod, cents ? 5 : 7, cents);
    std::string p[7];
    for (int b = 1; b <= 6; ++b) p[b] = Format(mod.price[b], m);

    // Writes to the job, not just to the text: its first price becomes mod.price[6], the price of
    // its first quantity.
    job.set_price(1, Currency::fromDouble(mod.price[6]));

    // parts() is in tenths: 25 adds " x 2.5" to the quantities, and 10 or less adds nothing.
    std::string suffix = job.parts() > 10 ? " x " + Str(job.parts() / 10.0) : std::string();
    auto q = [&](std::int64_t n) { return Str(n) + suffix; };

    SummaryPrices r;
    // Prices and quantities are numbered differently: price 1 belongs to quantity 2, and so on up
    // to price 4 and quantity 5. Price 6 is for the job's first quantity and price 5 for twice
    // that.
    r.secondary = q(mod.qty[2]) + ": " + p[1] + "   " + q(mod.qty[3]) + ": " + p[2] + kCR + q(mod.qty[4]) + ": " +
                  p[3] + "    " + q(mod.qty[5]) + ": " + p[4] + kCR;
    // 64 bits, because twice a large 32-bit quantity would overflow.
    std::int64_t q1 = job.quantity(1);
    r.primary = q(q1) + ": " + p[6] + "   " + q(2 * q1) + ": " + p[5] + kCR;
    if (job.rerun())
        r.primary += "****RERUN**** disc.=" + Str(ctx.customerDiscount) + "%";
    else
        r.primary += "discount=" + Str(ctx.customerDiscount) + "%  ";
    if (job.rush() != 0) r.primary += "     rush=" + Str(job.rush()) + "%";
    return r;
}

std::string dueBlock(const PricingContext& ctx, const std::string& pressName) {
    return "Due: " + Date::fromStored(ctx.job.dueDate()).shortDate() + kCR + "Status: " +
           mitemText(ctx.module, ModuleState::kStageRow, ctx.job.status()) + kCR + "Press: " + pressName;
}

std::string jobCostText(const PricingContext& ctx, int qtyIndex) {
    const ModuleState& mod = ctx.module;
    const std::string m6 = formatMoney(mod, 6, false);
    std::string j;
    if (mod.prevJobNum <= 0) {
        j = " ";
    } else {
        j = "Prev Job " + Str(mod.prevJobNum) + " was " + Format(mod.prevJobPrice, m6) + " for " + Str(mod.prevJobQty);
        if (mod.prevJobParts >= 2) j += " x " + Str(mod.prevJobParts);
    }
    if (ctx.prod.showJobCost() > 0) {
        // The index picks the quantity named in the text, and one outside 1 to 6 takes the nearest
        // end. The cost is the job's one jobCost() field, divided by 100, whichever quantity is
        // named.
        int k = std::clamp(qtyIndex, 1, 6);
        j += std::string(1, kCR) + "Job cost for " + Str(ctx.job.quantity(k)) + " x " + Str(ctx.job.parts() / 10.0) +
             " is " + Format(ctx.job.jobCost().toDouble() / 100.0, m6);
    }
    return j;
}

SummaryColumns miscBlock(const PricingContext& ctx) {
    const njobRec& job = ctx.job;
    const std::string m7 = formatMoney(ctx.module, 7, false);
    std::string desc;
    // Five charge lines, the quantity charge and delivery make seven lines, matching the seven
    // amounts joined below. These five descriptions are cut to 26 bytes.
    for (int i = 0; i <= 4; ++i) desc += cutText(job.miscLineDesc_bytes(i), job.miscLineDesc_len(i), 26) + kCR;
    desc += job.qtyChargeDesc() + kCR + "Delivery:";
    const EngineOutputs& o = ctx.out;
    std::string sell = join({Format(o.miscPrice0, m7), Format(o.miscPrice1, m7), Format(o.miscPrice2, m7),
                             Format(o.miscPrice3, m7), Format(o.miscPrice4, m7), Format(o.qtyChargeNow, m7),
                             Format(job.deliveryCharge().toDouble(), m7)});
    return {desc, sell};
}

std::string miscTimes(PricingContext& ctx) {
    // Comes first because it is given the context to change, and the times below are worked out
    // from the job's preset fields.
    checkChargePresets(ctx);
    const njobRec& job = ctx.job;
    auto t = [&](int i) {
        return miscChargeTimeText(ctx, job.miscLineFirstPrice(i).toDouble(), job.miscLineAddlPrice(i).toDouble(),
                                  job.miscLinePreset(i), job.miscLineSetSize(i));
    };
    std::string t0 = t(0);
    // Type L shows the first time alone; the two breaks keep the block three lines high, as for
    // the other types.
    if (job.isJobType('L')) return t0 + kCR + kCR;
    return join({t0, t(1), t(2)});
}

std::string priceAdjustText(const njobRec& job) { return Format(job.miscLineFirstPrice(8).toDouble(), "-###0.00"); }

std::string priceAdjustDesc(const njobRec& job) { return job.miscLineDesc(8); }

std::vector<std::array<std::string, 5>> aaListRows(const njobRec& job) {
    std::vector<std::array<std::string, 5>> rows;
    for (int k = 1; k <= 12; ++k) {
        // The twelve slots are numbered from 1, and one with a quantity of 0 or below is left out,
        // so a row's place in the list need not match its slot number.
        aaMiscrec line = job.aaCharges(k);
        if (line.qty100() <= 0) continue;
        // The first cell is the stored date as a number, the second the same date for reading. The
        // amount is kept in 500ths: 6250 is shown as 12.50.
        rows.push_back({Str(line.date()), Date::fromStored(line.date()).shortDate(), line.timeText(), line.desc(),
                        Format(line.amount16x500() / 500.0, "-##0.00")});
    }
    return rows;
}

} // namespace kb
