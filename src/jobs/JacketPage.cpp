/*
 * Supplies the drawing page, the number texts and the ready-made lines that the jacket styles
 * print. JacketPage holds references to the current job and the engine outputs, so its methods
 * read live data and copy none of it. The free functions turn the job or the page into strings
 * that the caller places, while platesRow draws by itself and reports whether it used the row. The
 * face methods change state that stays on the Graphics until the next change, so their order
 * matters.
 */
#include "jobs/JacketPage.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "app/App.h"
#include "engine/EngineOutputs.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/Picture.h"
#include "platform/ui/Services.h"
#include "records/TextFormat.h"

namespace kb::jacket {

JacketPage::JacketPage(App& a, ui::Graphics& page) : app(a), g(page), job(a.grec), out(engineOutputs()) {}

// The regular font is set first because the previous face may be the fixed one. Where a separate
// bold font is used the bold style is switched off, so that a style left on by fixedFace is not
// added to it.
void JacketPage::boldFace() {
    g.setTextFont(app.propFontReg);
    if (app.okToBoldPropFont) {
        g.setBold(true);
    } else {
        g.setBold(false);
        g.setTextFont(app.propFontBold);
    }
}

// Undoes boldFace and nothing else: where bold is a style, just the style is cleared, so after
// fixedFace the fixed font would stay.
void JacketPage::regularFace() {
    if (app.okToBoldPropFont)
        g.setBold(false);
    else
        g.setTextFont(app.propFontReg);
}

void JacketPage::fixedFace() {
    g.setTextFont(app.fixedFont);
    if (app.MonoOkToBold) g.setBold(true);
}

void JacketPage::size(double points) { g.setTextSize(points); }

void JacketPage::text(const std::string& s, double x, double y, double wrapWidth, bool condense) {
    g.drawString(s, x, y, wrapWidth, condense);
}

// Rows 0 to 25 and entries 0 to 30 are accepted, both ends included. Callers pass numbers stored
// in the job, and an odd one must not index past the table.
std::string JacketPage::mitemName(int row, int entry) const {
    if (row < 0 || row > 25 || entry < 0 || entry > 30) return {};
    return app.mitem(row, entry);
}

std::string JacketPage::proofName(int kind) const {
    if (kind < 0 || kind > 9) return {};
    return app.proofNames[kind];
}

std::string JacketPage::fileHandName(int fileType) const {
    if (fileType < 0 || fileType > 10) return {};
    return app.dig.fileHand(fileType);
}

std::string JacketPage::lfPrinterName(int printer) const {
    if (printer < 0 || printer > 10) return {};
    return app.extraStds.lfPrinterName(printer);
}

double JacketPage::lfBleed(int printer) const {
    if (printer < 0 || printer > 10) return 0;
    return app.extraStds.lfBleed(printer);
}

double JacketPage::pressGripMargin(int press) const {
    if (press < 0 || press > 12) return 0;
    // Margins are stored times 500, so 250 is 0.5.
    return app.dig.gripMargin(press) / 500.0;
}

bool JacketPage::asksStartingNumber() {
    std::int64_t sum = 0;
    for (int line = 0; line <= 2; ++line) {
        const int preset = job.miscLinePreset(line);
        // Presets count from 1 and the table from 0, so presets 1 to 43 reach entries 0 to 42. A
        // preset of 0 or less is skipped.
        if (preset <= 0 || preset - 1 > 42) continue;
        // This writes to the shop's standards while a jacket prints; the cleared entry then adds 0
        // to the sum.
        if (app.extraStds.miscAskStartNum(preset - 1) == 5000) app.extraStds.set_miscAskStartNum(preset - 1, 0);
        sum += app.extraStds.miscAskStartNum(preset - 1);
    }
    return sum > 0;
}

bool JacketPage::metric() const { return app.isMetric(); }

std::string JacketPage::sizeText(double v) const { return Format(v, metric() ? "######" : "##.00"); }

std::string JacketPage::moneyText(double v, int digits) const { return Format(v, moneyPattern(digits)); }

std::string JacketPage::moneyText(Currency c, int digits) const {
    // Rounded once, from the exact amount, to whole cents (halves away from zero).
    const std::int64_t raw = c.raw();
    // The raw value counts ten-thousandths: 12350 becomes (12350 + 50) / 100 = 124 cents, and
    // 12349 becomes 123. Integer division cuts towards zero, so a negative amount is rounded as
    // its positive counterpart and then negated, giving -124 for -12350.
    const std::int64_t cents = raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
    return Format(static_cast<double>(cents) / 100.0, moneyPattern(digits));
}

bool JacketPage::showSell() const { return app.std.showSellPrice() > 0; }

std::string JacketPage::sellText(double v) const { return showSell() ? moneyText(v, 6) : " "; }

std::string JacketPage::sellText(Currency c) const { return showSell() ? moneyText(c, 6) : " "; }

std::string moneyPattern(int digits) { return formatMoney(digits, true); }

std::string proofSizeName(int size) {
    static const char* const kNames[7] = {"", "dtp proof", "Letter", "Legal", "Tabloid", "4 Page", "8 Page"};
    if (size < 0 || size > 6) return {};
    return kNames[size];
}

std::string workAndTurnText(const njobRec& job) {
    return job.workAndTurn() && job.numberUp(1) > 1 ? " for work and T" : "";
}

std::string leader45(const std::string& text, int storedLength) { return dotLeader(text, storedLength, 45); }

std::string sheetsNeeded(double sheets, double perSheet) {
    // Written as a negated test so that a NaN is turned away along with zero and negative values.
    if (!(perSheet > 0)) return {};
    // A true ceiling: 200001 press sheets at 200 out need 1001 parent sheets.
    // A quotient within rounding noise of a whole number is that number.
    const double q = sheets / perSheet;
    const double whole = std::round(q);
    // The ceiling alone would turn 3.0000000001 into 4; its distance from 3 is below 1e-9, so 3 is
    // used. 1201 / 12 = 100.08 does go up, to 101.
    const double c = std::fabs(q - whole) < 1e-9 ? whole : std::ceil(q);
    return Str(static_cast<std::int64_t>(c));
}

std::string plain(double v) { return Str(v); }
std::string plain(std::int64_t v) { return Str(v); }

std::string partsPlain(std::int32_t parts10) { return Str(parts10 / 10.0); }

std::string metalPlatesText(const njobRec& job) {
    const int m = job.metalPlates(1);
    if (m <= 0) return {};
    return Str(static_cast<std::int64_t>(m)) + " metal plates" + (job.directPlates(1) > 0 ? " and " : "");
}

std::string directPlatesText(const njobRec& job) {
    const int d = job.directPlates(1);
    return d > 0 ? Str(static_cast<std::int64_t>(d)) + " direct plates." : " ";
}

std::string proofLine(const JacketPage& p) {
    const njobRec& job = p.job;
    const bool digital = job.isJobType('X') || job.isJobType('D');
    auto kindName = [&](int i) {
        const int kind = job.proofKind(i);
        return digital && kind == 6 ? std::string("additional piece/set") : p.proofName(kind);
    };
    std::string first, second;
    if (job.proofQty(0) > 0) {
        first = " Make " + Str(static_cast<std::int64_t>(job.proofQty(0))) + " ";
        // Size 1 has a name in proofSizeName but is left out here: 2 proofs of size 3 read "Make 2
        // Legal size" before the kind, and 2 of size 1 just "Make 2".
        if (job.proofSize(0) > 1) first += proofSizeName(job.proofSize(0)) + " size ";
        first += kindName(0) + " for customer approval";
    }
    if (job.proofQty(1) > 0) {
        second = " and " + Str(static_cast<std::int64_t>(job.proofQty(1))) + " ";
        if (job.proofSize(1) > 1) second += proofSizeName(job.proofSize(1)) + " size ";
        second += kindName(1) + " for customer approval.";
    }
    if (job.proofQty(0) + job.proofQty(1) <= 0) return {};
    return first + second;
}

// Traced at x = 6 with a step of 180: a new job with metal plates puts Burn at 6, Negs at 186,
// Strip at 266 and Plate at 346, while a rerun puts its note at 186 and Plate at 336. With direct
// plates alone there are no Negs or Strip pieces, so Plate moves up to 186. x is a copy, so the
// caller's column stays where it was.
bool platesRow(JacketPage& p, double x, double y, double burnStep) {
    const njobRec& job = p.job;
    const bool metal = job.metalPlates(1) > 0;
    const bool any = metal || job.directPlates(1) > 0;
    const rateRec& t = p.app.time;
    if (any) {
        p.text(" Burn " + metalPlatesText(job) + directPlatesText(job), x, y);
        x += burnStep;
    }
    bool used = false;
    if (job.rerun()) {
        if (metal) {
            p.text(" Rerun - reuse old flats !!", x, y);
            x += 150;
        }
        if (any) p.text("   Plate> " + formatHours(t.plates()), x, y);
        used = true;
    } else {
        if (metal) {
            p.text("   Negs> " + formatHours(t.negs()), x, y);
            x += 80;
            p.text("   Strip> " + formatHours(t.strip()), x, y);
            x += 80;
            used = true;
        }
        if (any) {
            p.text("   Plate> " + formatHours(t.plates()), x, y);
            used = true;
        }
    }
    return used;
}

std::string rollNeedLine(const JacketPage& p) {
    const njobRec& j = p.job;
    return " You need " + Format(j.pressSheets(1) / 10.0, "###.0") + " linear " + p.app.lengthUnits + " of " +
           plain(j.pressGripper(1)) + "  " + p.app.sizeUnits + " wide " + j.paperDesc(1) + " " + j.paperSupplier(1);
}

std::string digitalOrderLine(const njobRec& j) {
    std::string order = " Order is for " + Str(j.quantity(1));
    if (j.parts() > 10) order += " x " + Format(j.parts() / 10.0, "####");
    return order + " " + j.description() + " on " + j.paperDesc(1);
}

std::string digitalRunLine(const JacketPage& p) {
    static const char* const kSides[6] = {"", " 1/0", " 1/1", " 4/0", " 4/1", " 4/4"};
    const njobRec& j = p.job;
    const int mode = j.inkMode();
    // Modes outside 1 to 5 leave the sides blank instead of reading past the list.
    const std::string sides = mode >= 1 && mode <= 5 ? kSides[mode] : "";
    return " Run " + Str(j.pressSheets(1)) + " " + Str(j.pressGripper(1)) + " x " + Str(j.pressLength(1)) +
           " sheets total on " + p.mitemName(5, j.printer()) + " with ink-sides:" + sides;
}

std::string pressLine(const JacketPage& p) {
    const njobRec& j = p.job;
    const std::string press = " " + p.mitemName(2, j.press(1));
    if (j.nonBlackInks(1) > 0)
        return press + "     You will need to do " + Str(j.nonBlackInks(1)) + " washups for " + j.inkSides(1);
    return press + "     Job prints " + j.inkSides(1);
}

std::vector<std::string> lfPrintingLines(const JacketPage& p, const std::string& pressWidth,
                                         const std::string& pressLength, const std::string& finishedWidth,
                                         const std::string& finishedLength) {
    const njobRec& j = p.job;
    const std::string printer = p.lfPrinterName(j.printer());
    const std::string order =
        " Order is for " + Str(j.quantity(1)) + " x " + partsPlain(j.parts()) + " versions of " + j.description();
    std::vector<std::string> lines;
    // The inks of index 2 are added for ink mode 2 alone.
    auto inks = [&] {
        lines.push_back(" " + j.inkSides(1));
        if (j.inkMode() == 2) lines.push_back(" " + j.inkSides(2));
    };
    if (!j.onRollMedia()) {
        // Whole media sheets: 1201 pieces at 12 up need 101 sheets.
        lines.push_back(" Run " + sheetsNeeded(j.pressSheets(1), j.numberUp(1)) + " " + j.paperDesc(1) +
                        " sheets size " + pressWidth + " x " + pressLength + " on the " + printer + ".");
        lines.push_back(order);
        inks();
    } else {
        // On roll media pressSheets holds a length, so no sheet count is given; the press time is
        // printed instead.
        lines.push_back(order);
        lines.push_back(" Prints on " + j.paperDesc(1));
        inks();
        lines.push_back(" Finished size " + finishedWidth + " x " + finishedLength + " run on  the " + printer);
        lines.push_back(" Press time> " + formatHours(p.app.time.press()));
    }
    return lines;
}

const ui::Picture& jjformPicture() {
    static std::optional<ui::Picture> form;
    static const ui::Picture none;
    // A loaded picture is kept, but a failure is not remembered: the next call tries the folder
    // again. Both possible results are static, so the returned reference stays valid after the
    // call.
    if (form) return *form;
    const std::string folder = ui::ResourcesFolder();
    if (folder.empty()) return none;
    ui::Picture p = ui::LoadPicture((std::filesystem::path(folder) / "jjform.tif").string());
    if (p.isNull()) return none;
    form = std::move(p);
    return *form;
}

} // namespace kb::jacket
