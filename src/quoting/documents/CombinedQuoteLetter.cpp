/*
 * Fills the text template of a combined quote's letter. fillCombinedQuoteTemplate leads:
 * loadCombinedParts copies the parts on file into a CombinedParts with totals by quantity slot,
 * the binding is added to those totals, and combinedPriceTexts turns them into price lines. Then
 * 43 numbered phrases replace their placeholders one after another, some taking their line with
 * them. The order matters, because the totals must be complete before they are worded. The shared
 * record app.grec changes with the lookups and is part 1 while the phrases are made;
 * app.combinePrices can bring the binding prices from the window.
 */
#include "quoting/documents/CombinedQuoteLetter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/EngineNotifier.h"
#include "engine/JobPriceRefresh.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RegEx.h"
#include "quoting/documents/QuotePhrases.h"
#include "quoting/documents/QuoteTemplate.h"
#include "quoting/documents/TemplateText.h"
#include "records/AppState.h"
#include "records/TextFormat.h"
#include "records/store/jobs/QuoteSaving.h"

namespace kb {

namespace {

// A part's number as the part lines begin ("1)  ") and as the size and
// paper lines do ("1) ").
std::string prefix(int k) { return std::to_string(k) + ")  "; }
std::string numbered(int k) { return std::to_string(k) + ") "; }

// Goes from the combined folds to the plain ones: part 1 with 2 parallel folds and 1 right-angle
// fold reads "1)  2 parallel folds and 1 Right angle down to".
std::string foldPhraseOf(const njobRec& part, int k) {
    const int p = part.parallelFolds(1);
    const int r = part.rightAngleFolds(1);
    if (p > 0 && r > 0) return prefix(k) + std::to_string(p) + " parallel folds and " + std::to_string(r) + " Right angle down to";
    // Must come before the general parallel case, which would also match 2 and 0 and leave out the
    // "down to #10".
    if (p == 2 && r == 0) return prefix(k) + "2 parallel folds down to #10";
    if (p > 0 && r == 0) return prefix(k) + std::to_string(p) + " parallel folds";
    if (p == 0 && r == 0) return k == 3 ? "3) none (flat)" : prefix(k) + "none (flat)";
    return std::string();
}

// The press hours of one part priced at its own quantity 1, worked out on a
// copy of it so that nothing the estimator has in hand changes.
double pressHoursAtQuantityOne(AppState& app, const njobRec& part) {
    if (part.isJobType('M')) return 0.0;
    njobRec job = part;
    rateRec time, cost;
    EngineOutputs out;
    RecordingEngineNotifier quiet;
    PricingContext ctx{job, app.std, app.dig, app, time, cost, out, quiet};
    const JobEntries entries = defaultJobEntries();
    // Copy jobs and large format have their own pricers; the remaining types are priced as sheet
    // work. This is a reference into entries, so entries has to live until the pricer has run.
    const QuantityPricer& pricer = part.isJobType('X') ? entries.copy : part.isJobType('L') ? entries.largeFormat : entries.sheet;
    // Put back after the try block, so a pricer that changes the current quantity leaves no trace
    // there, even when it throws a std::exception.
    const std::int32_t keptQty = app.curQty;
    double hours = 0.0;
    try {
        if (pricer(ctx, part.quantity(1)).ok) hours = time.press();
    } catch (const std::exception&) {
        hours = 0.0;
    }
    app.curQty = keptQty;
    return std::isfinite(hours) && hours > 0 ? hours : 0.0;
}

bool isBound(const njobRec& combined) { return combined.bindingChoice() > 1; }

} // namespace

std::string combinedTemplateFileName(const AppState& app) { return "CombinedQuoteTemplate" + app.mitem(20, 4); }

CombinedParts loadCombinedParts(AppState& app, const njobRec& combined) {
    CombinedParts parts;
    app.pendingAction = "BQUOTE";
    // Part 1 comes last, so that app.grec ends as its record when it is on file. Parts count from
    // 1 here and combinedJobNums from 0.
    for (int k : {2, 3, 4, 1}) {
        const std::int32_t n = combined.combinedJobNums(k - 1);
        if (!loadCombinePart(app, n)) continue;
        const njobRec& g = app.grec;
        parts.part[k] = g;
        // Slot 6 takes price 1 and slots 1 to 5 take prices 2 to 6, matching combinedQuantities;
        // price 6 thus stands beside twice quantity 1.
        parts.totals[6] += g.price(1);
        for (int slot = 1; slot <= 5; ++slot) parts.totals[slot] += g.price(slot + 1);
        parts.pressHours += pressHoursAtQuantityOne(app, g);
        parts.inkSidesLine[k] = g.isJobType('X') ? prefix(k) + "(copy job)" : prefix(k) + g.inkSides(1);
        if (!isBound(combined)) parts.foldPhrase[k] = foldPhraseOf(g, k);
    }
    // A bound job has one finishing phrase, the binding's name in place 1; the fold phrases of
    // parts 2 to 4 stay empty.
    if (isBound(combined)) parts.foldPhrase[1] = combined.bindingDesc();
    return parts;
}

// Adds into the totals, so it may run only once for a CombinedParts, after the parts are loaded
// and before the price lines are made.
void addBindingPrices(CombinedParts& parts, const SlotPrices& binding) {
    for (int slot = 1; slot <= 6; ++slot) parts.totals[slot] += toCents(binding[slot]);
}

SlotPrices combinedBindingPrices(const AppState& app, const njobRec& combined, const CombinedParts& parts) {
    std::int32_t signatures = 0;
    for (int k = 1; k <= 4; ++k) {
        if (parts.present(k)) signatures += signatureCount(*parts.part[k]);
    }
    const njobRec& first = parts.present(1) ? *parts.part[1] : combined;
    // Choice 2 is binding 0 and choice 6 binding 4; choices 0 and 1 fall below 0, for which
    // bindingPrices returns zeros.
    return bindingPrices(app.std, combined.bindingChoice() - 2, signatures, combinedQuantities(first));
}

bool coversQuantityOneOnly(const CombinedParts& parts) {
    for (int k = 1; k <= 4; ++k) {
        if (!parts.present(k)) continue;
        if (parts.part[k]->isJobType('X')) return true;
        if (parts.present(1) && quantitiesDiffer(*parts.part[k], *parts.part[1])) return true;
    }
    return false;
}

CombinedPriceTexts combinedPriceTexts(const AppState& app, const njobRec& combined, const CombinedParts& parts,
                                      bool oneQuantityOnly) {
    CombinedPriceTexts t;
    bool cents = false;
    for (int k = 1; k <= 4; ++k) {
        if (parts.present(k) && (parts.part[k]->isJobType('X') || parts.part[k]->isJobType('D'))) cents = true;
    }
    const char* pattern = cents ? "######.00" : "######";
    const std::string symbol = plainCurrencySymbol(app.currencySymbol);
    auto money = [&](Currency amount) {
        const std::string a = Format(amount.toDouble(), pattern);
        return app.currencyLeads ? symbol + a : a + " " + symbol;
    };

    // The lines name the parts and carry no prices; the only amount is the stored price 1, which
    // the window saves with the binding included.
    if (oneQuantityOnly) {
        for (int k = 1; k <= 4; ++k) {
            if (!parts.present(k)) continue;
            const njobRec& p = *parts.part[k];
            t.a[k] = "job" + std::to_string(combined.combinedJobNums(k - 1)) + " " + std::to_string(p.quantity(1)) +
                     "  " + p.description();
        }
        t.total = "Combined Total " + money(combined.price(1));
    } else {
        // Quantity and price by slot, in ascending order of quantity; among
        // equal quantities the order of this exchange sort decides which
        // slot's price is shown.
        const SlotQuantities q = combinedQuantities(parts.present(1) ? *parts.part[1] : combined);
        std::array<std::pair<std::int64_t, Currency>, 7> table{};
        for (int slot = 1; slot <= 6; ++slot) table[slot] = {q[slot], parts.totals[slot]};
        for (int j = 1; j <= 6; ++j) {
            // The <= also swaps equals. Quantities 500, 1000, 2000, 3000 and 4000 give slots 1 and
            // 5 both 1000, and after the sort slot 5 stands first, so its price is shown.
            for (int k = j; k <= 6; ++k) {
                if (table[k].first <= table[j].first) std::swap(table[j], table[k]);
            }
        }
        const std::string qualifier = app.mitem(20, 1);
        // Odd places go to column a and even ones to b, two to a row: place 3 is a[2], place 4 is
        // b[2]. A repeated quantity is skipped and its place stays empty, so in the example above
        // the second 1000 leaves a[2] blank.
        for (int k = 1; k <= 6; ++k) {
            if (k > 1 && table[k].first <= table[k - 1].first) continue;
            std::string line = std::to_string(table[k].first);
            line += isBound(combined) ? qualifier + " " + money(table[k].second)
                                      : " ea. combined total " + money(table[k].second);
            (k % 2 == 1 ? t.a : t.b)[(k + 1) / 2] = line;
        }
    }
    t.quoteNumber = "q" + std::to_string(combined.jobNumber()) + " combined quote of q" +
                    std::to_string(combined.combinedJobNums(0));
    // Parts are named by stored number whether or not they are on file: numbers 101, 102, 0 and 0
    // in job 120 read "q120 combined quote of q101, q102".
    for (int k = 2; k <= 4; ++k) {
        if (combined.combinedJobNums(k - 1) > 0) t.quoteNumber += ", q" + std::to_string(combined.combinedJobNums(k - 1));
    }
    return t;
}

std::int32_t combinedTurnaroundDays(const AppState& app, double pressHours) {
    std::int32_t days = app.std.turnTime();
    // Beyond 6 hours, a day is added for each full 6: 14.5 hours is cut to 14 and adds 2, exactly
    // 6 adds none. The cap of 1.0e9 keeps the cast within 32 bits.
    if (pressHours > 6) days += static_cast<std::int32_t>(std::trunc(std::min(pressHours, 1.0e9))) / 6;
    return days;
}

namespace {

// What the customer is asked to furnish, from part 1.
std::string furnished(const AppState& app, const njobRec& g) {
    // The order decides: an exact repeat comes before the charge and file type, and a design
    // charge above 0 before the file's name.
    if (g.rerun()) return " nothing required, job is an exact repeat";
    const Currency design = g.designCharge();
    if (design == Currency() && g.fileType() == 10) return "film negatives (right reading emulsion down)";
    if (design == Currency() && g.fileType() == 1) return "camera copy";
    if (design > Currency()) return "copy for design and layout (included)";
    const int type = g.fileType();
    const std::string name = type >= 0 && type <= 10 ? app.dig.fileHand(type) : std::string();
    return "properly prepared " + name + " file";
}

// dropLine makes the pattern take in the line break after the placeholder, so text replaces both.
struct Phrase {
    std::string text;
    bool dropLine = false;
};

constexpr const char* kThreeBlanks = "   ";

Phrase dropped(std::string value = kThreeBlanks) { return {std::move(value), true}; }

} // namespace

std::string fillCombinedQuoteTemplate(std::string_view templateText, AppState& app, const njobRec& combined,
                                      std::optional<bool> oneQuantityOnly, std::string_view quoteDate) {
    CombinedParts parts = loadCombinedParts(app, combined);
    SlotPrices binding{};
    // A caller that passes the flag gets the prices bkbindCalc left in app.combinePrices, so those
    // must belong to this same job. Without the flag, the binding is priced from the parts on file
    // and coversQuantityOneOnly decides the layout.
    if (oneQuantityOnly) {
        for (int slot = 1; slot <= 6; ++slot) binding[slot] = app.combinePrices[slot];
    } else {
        binding = combinedBindingPrices(app, combined, parts);
    }
    addBindingPrices(parts, binding);
    const CombinedPriceTexts prices =
        combinedPriceTexts(app, combined, parts, oneQuantityOnly.value_or(coversQuantityOneOnly(parts)));

    // The phrases that read the current record read part 1; a part 1 that is
    // not on file gives them an empty record, never another job's.
    const njobRec first = parts.present(1) ? *parts.part[1] : njobRec();
    const njobRec kept = app.grec;
    app.grec = first;
    // A description of fewer than 2 characters counts as none; then the parts' own descriptions
    // are printed.
    const bool ownDescription = combined.description_len() >= 2;
    const bool bound = isBound(combined);
    const bool copyOrDigital = first.isJobType('X') || first.isJobType('D');
    auto partText = [&](int k, auto field) -> std::string {
        return parts.present(k) ? field(*parts.part[k]) : std::string();
    };
    // For part 2 at 8.5 by 11 this gives "2) 8.50 x 11.00"; a part not on file leaves just the
    // number.
    auto size = [&](int k) {
        return numbered(k) + partText(k, [](const njobRec& p) {
                   return Format(p.finishedWidth(), "###0.00") + " x " + Format(p.finishedLength(), "###0.00");
               });
    };
    auto preset = [&](int line) -> Phrase {
        const int p = first.miscLinePreset(line);
        const std::string name = p >= 2 && p <= 41 ? shownPresetName(app, p) : std::string();
        return name.empty() ? dropped() : Phrase{name};
    };

    // The case numbers are the positions in kPatterns, so a placeholder added to one needs its
    // case in the other, and the loop's end at 43 moved.
    auto phrase = [&](int i) -> Phrase {
        switch (i) {
        case 1: return {first.companyName()};
        case 2: return {std::string(quoteDate)};
        case 3: return {ownDescription ? combined.description() : first.description()};
        case 4: case 5: case 6: {
            const int k = i - 2;
            if (!ownDescription && parts.present(k)) return {parts.part[k]->description()};
            return dropped();
        }
        case 7:
            if (!bound) return {size(1)};
            return {Str(first.finishedWidth()) + " x " + Str(first.finishedLength())};
        case 8: case 9: case 10: {
            const int k = i - 6;
            if (!bound && parts.present(k)) return {size(k)};
            return dropped();
        }
        case 11: return {numbered(1) + first.paperDesc(1)};
        case 12: case 13: case 14: {
            const int k = i - 10;
            if (parts.present(k)) return {numbered(k) + parts.part[k]->paperDesc(1)};
            return dropped();
        }
        case 15: return {parts.inkSidesLine[1]};
        case 16: case 17: case 18: {
            const int k = i - 14;
            if (parts.present(k)) return {parts.inkSidesLine[k]};
            return dropped(parts.inkSidesLine[k]);
        }
        case 19: return {parts.foldPhrase[1]};
        case 20: case 21: case 22: {
            const int k = i - 18;
            if (parts.present(k)) return {parts.foldPhrase[k]};
            return dropped(parts.foldPhrase[k]);
        }
        case 23: return {furnished(app, first)};
        case 24:
            if (copyOrDigital) return {"N/A"};
            return {first.closeRegisters(1) > 0 ? "close register, no bleeds, no heavy coverage"
                                                : "no close register, no bleeds, no heavy coverage"};
        case 25: case 26: case 27: return preset(i - 25);
        case 28:
            if (copyOrDigital) return {"N/A"};
            if (first.rerun()) return {kRerunProof};
            return {proofName(app, first.proofKind(0))};
        case 29:
            if (first.proofKind(1) > 1) return {proofName(app, first.proofKind(1))};
            return dropped();
        case 30: return {deliveryPhrase(app)};
        case 31:
            return {std::to_string(combinedTurnaroundDays(app, parts.pressHours)) +
                    " working days from receipt of customer supplied"};
        case 32: return {"materials or proof approval."};
        case 33: case 35: case 37: case 39: return {prices.a[(i - 31) / 2]};
        // 33, 35, 37 and 39 give rows 1 to 4 of column a; the even numbers give the same rows of
        // b.
        case 34: case 36: case 38: case 40: return {prices.b[(i - 32) / 2]};
        case 41: return {prices.total};
        case 42: return {faxPhrase(app)};
        case 43: return {prices.quoteNumber};
        default: return {};
        }
    };

    // In these patterns [[] and []] each match one bracket, and .+? runs to the nearest closing
    // one after at least one character. So "[company name]" fits, the key word being followed by
    // something. Entry 0 is empty to let positions start at 1.
    static const char* const kPatterns[44] = {
        "",
        "[[]company.+?[]]",       "[[]date.+?[]]",          "[[]descriptionA.+?[]]",  "[[]descriptionB.+?[]]",
        "[[]descriptionC.+?[]]",  "[[]descriptionD.+?[]]",  "[[]sizeA.+?[]]",         "[[]sizeB.+?[]]",
        "[[]sizeC.+?[]]",         "[[]sizeD.+?[]]",         "[[]paperA.+?[]]",        "[[]paperB.+?[]]",
        "[[]paperC.+?[]]",        "[[]paperD.+?[]]",        "[[]ink-sidesA.+?[]]",    "[[]ink-sidesB.+?[]]",
        "[[]ink-sidesC.+?[]]",    "[[]ink-sidesD.+?[]]",    "[[]foldA.+?[]]",         "[[]foldB.+?[]]",
        "[[]foldC.+?[]]",         "[[]foldD.+?[]]",         "[[]furnished.+?[]]",     "[[]other specsA.+?[]]",
        "[[]other specsB.+?[]]",  "[[]other specsC.+?[]]",  "[[]other specsD.+?[]]", "[[]proofA.+?[]]",
        "[[]proofB.+?[]]",        "[[]delivery.+?[]]",      "[[]turnaroundA.+?[]]",   "[[]turnaroundB.+?[]]",
        "[[]priceA1.+?[]]",       "[[]priceB1.+?[]]",       "[[]priceA2.+?[]]",       "[[]priceB2.+?[]]",
        "[[]priceA3.+?[]]",       "[[]priceB3.+?[]]",       "[[]priceA4.+?[]]",       "[[]priceB4.+?[]]",
        "[[]pricesC.+?[]]",       "[[]fax.+?[]]",           "[[]quote number.+?[]]",
    };
    const std::string breakPattern = rtfBreakPattern(templateText, app.std.useBtemp() != 0);
    TemplateText text(templateText);
    try {
        for (int i = 1; i <= 43; ++i) {
            Phrase p = phrase(i);
            const std::string pattern = p.dropLine ? std::string(kPatterns[i]) + breakPattern : kPatterns[i];
            text.replaceFirst(RegEx(pattern), std::move(p.text));
        }
    } catch (...) {
        // A failure leaves the current record in the same state as a normal end before it is
        // passed on.
        app.grec = parts.present(1) ? first : kept;
        throw;
    }
    // Afterwards the current record is part 1's quote (or, without one, the
    // record the letter found).
    app.grec = parts.present(1) ? first : kept;
    return assembleTemplate(text, templateText);
}

} // namespace kb
