#pragma once
// The phrases of a written quotation, made from the current job, customer and
// standards: the quantity and price pairs, customer, size and paper, inks and
// sides, folding, furnished materials, other specifications, proofs, delivery,
// turnaround and contact. Every phrase comes in the two forms the quotations
// use: Template (the text that replaces a placeholder of the shop's own
// template, without labels or line ends) and Letter (the plain-text estimate).
//
// These are plain functions over an AppState: they only read it. Record texts
// are UTF-8 here; the template filler escapes them for the document.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kb {

class AppState;

enum class QuoteForm { Template, Letter };

// The number pattern of sizes: whole units in millimetres, two decimals in
// inches.
std::string quoteSizeFormat(std::int32_t unitMode);

// A stored currency symbol (a backslash before every character after the
// first, its form for number patterns) as the customer reads it.
std::string plainCurrencySymbol(std::string_view stored);

// One quantity and its formatted price. Twice quantity 1 (the sixth
// quantity's place) may pass the range of a stored quantity.
struct PricePair {
    std::int64_t qty = 0;
    std::string price;
};
// Elements 1 to 6 used, in ascending order of quantity; among equal quantities
// quantity 1 first, then the sixth quantity, then quantities 5, 4, 3, 2.
using QuotePairs = std::array<PricePair, 7>;

QuotePairs quotePairs(const AppState& app, QuoteForm form);

// The booklet counts of a digital booklet or copy job ("X"): sums over six
// papers, so wider than the stored counts.
struct BookletCounts {
    std::int64_t sheets = 0;
    std::int64_t colorOriginals = 0;
    std::int64_t bwOriginals = 0;
    bool saddleStitched = false;
    std::string unit;  // " four pg sigs" or " sheets"
};
BookletCounts bookletCounts(const AppState& app, QuoteForm form);

// The shown name of misc-charge preset p: its name when the shop marked it to
// be printed on quotations, else empty. Numbers outside the tables give empty.
std::string shownPresetName(const AppState& app, std::int32_t preset);

// Price lines.
struct TemplatePrices {
    std::string a, b, c;
};
std::string priceLine(const AppState& app, const PricePair& pair, QuoteForm form);
TemplatePrices makeTemplatePrices(const AppState& app, const QuotePairs& pairs);
// The whole "Prices: " section of the letter.
std::string letterPrices(const AppState& app, const QuotePairs& pairs);

// Customer, description, size.
std::string descriptionPhrase(const AppState& app, QuoteForm form);
std::string finishedSizePhrase(const AppState& app, std::string_view sizeFormat);
// The letter's "Paper: " line without its line end.
std::string letterPaperLine(const AppState& app);

// Inks and sides (for a large-format job the template drops the line after it).
std::string inkSidesPhrase(const AppState& app, QuoteForm form, const BookletCounts& booklet);

// The folding rule chain (the template's large-format and misc-job rules are
// the filler's).
std::string foldingPhrase(const AppState& app, QuoteForm form, std::string_view sizeFormat);

std::string furnishedPhrase(const AppState& app, QuoteForm form);

// Other specifications: register, bleeds and coverage...
std::string otherSpecsA(const AppState& app, QuoteForm form);
// ...and misc-charge item 0, 1 or 2 of a form (B, C, D of the template; the
// letter's order), empty when the item is not shown.
std::string otherSpecsItem(const AppState& app, QuoteForm form, int item);
// The letter's "Other specs: " line without its line ends.
std::string letterOtherSpecs(const AppState& app);

// Proofs, delivery, turnaround, contact.
std::string proofName(const AppState& app, std::int32_t kind);
inline constexpr const char* kRerunProof = "fax of previous printing (job is a rerun)";
std::string deliveryPhrase(const AppState& app);
std::int32_t turnaroundDays(const AppState& app);
std::string faxPhrase(const AppState& app);

} // namespace kb
