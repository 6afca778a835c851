#pragma once
// The combined quote's letter: the shop's template "CombinedQuoteTemplate"
// filled from the combined quote and the saved quotes of its parts (called A
// to D in the template). The parts are loaded into the current record, part
// 1 last, so that App.grec holds part 1's quote afterwards, as the rest of
// the program expects after a letter.
//
// A part that is not on file (after its message) or an empty slot adds
// nothing to the letter: its lines are dropped and its prices are not
// counted. Every amount is exact money: the combined totals are sums of the
// parts' stored prices and the binding prices in cents.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Currency.h"
#include "quoting/combined/CombinedQuote.h"
#include "records/njobRec.h"

namespace kb {

class AppState;

// "CombinedQuoteTemplate" and the shop's template extension.
std::string combinedTemplateFileName(const AppState& app);

// What the letter takes from the parts once they are loaded (index 1..4).
struct CombinedParts {
    std::array<std::optional<njobRec>, 5> part;   // found parts
    std::array<std::string, 5> inkSidesLine;
    std::array<std::string, 5> foldPhrase;
    std::array<Currency, 7> totals{};             // by quantity slot, binding included
    double pressHours = 0.0;                      // the parts' press hours at quantity 1
    bool present(int k) const { return part[k].has_value(); }
};

// Loads the parts of `combined` (2, 3, 4, then 1), builds their lines and
// adds their prices; the binding prices (by quantity slot) are added last.
CombinedParts loadCombinedParts(AppState& app, const njobRec& combined);
void addBindingPrices(CombinedParts& parts, const SlotPrices& binding);

// The binding prices of a combined quote whose parts are loaded.
SlotPrices combinedBindingPrices(const AppState& app, const njobRec& combined, const CombinedParts& parts);

// The texts of the price placeholders: A1..A4 and B1..B4 (index 1..4), the
// combined-total line and the quote-number line.
struct CombinedPriceTexts {
    std::array<std::string, 5> a, b;
    std::string total;
    std::string quoteNumber;
};
CombinedPriceTexts combinedPriceTexts(const AppState& app, const njobRec& combined, const CombinedParts& parts,
                                      bool oneQuantityOnly);

// Whether the letter covers quantity 1 only: a part is a digital booklet or
// copy job, or its quantities are not part 1's.
bool coversQuantityOneOnly(const CombinedParts& parts);

// The days the letter promises: the shop's turnaround, plus a day for every
// six whole press hours beyond six.
std::int32_t combinedTurnaroundDays(const AppState& app, double pressHours);

// The filled letter (before the document's encoding). oneQuantityOnly is the
// window's choice; without a window it is worked out from the parts.
std::string fillCombinedQuoteTemplate(std::string_view templateText, AppState& app, const njobRec& combined,
                                      std::optional<bool> oneQuantityOnly, std::string_view quoteDate);

} // namespace kb
