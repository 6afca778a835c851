/*
 * Builds the estimate in one string from top to bottom, taking the shared wording from the phrase
 * functions in their Letter form. It reads the record, customer, prices and press hours from app
 * and changes nothing there, so these must be in place for the job before the call. Line ends
 * between sections are added here, while letterPrices brings its own.
 */
#include "quoting/documents/FixedQuote.h"

#include "platform/runtime/NumberText.h"
#include "quoting/documents/QuotePhrases.h"
#include "records/AppState.h"

namespace kb {

std::string quoteLetterText(const AppState& app, std::string_view quoteDate, std::string_view footer) {
    const std::string br = "\r\n";
    const njobRec& g = app.grec;
    const std::string sizeFormat = quoteSizeFormat(app.unitMode);

    std::string t = "Quotation Prepared for " + g.companyName() + br;
    t += br + std::string(quoteDate) + br + br + "Description: " + descriptionPhrase(app, QuoteForm::Letter) + br + br;
    t += "Finished Size (flat): " + Format(g.finishedWidth(), "####.00") + " x " + Format(g.finishedLength(), "####.00") +
         br + br;
    t += letterPaperLine(app) + br;
    t += br + "Ink/Sides: " + inkSidesPhrase(app, QuoteForm::Letter, bookletCounts(app, QuoteForm::Letter)) + br + br;
    if (!g.isJobType('L')) t += "Folding: " + foldingPhrase(app, QuoteForm::Letter, sizeFormat) + br + br;
    t += furnishedPhrase(app, QuoteForm::Letter) + br + br;
    t += letterOtherSpecs(app) + br + br;

    std::string proof = "Proof: ";
    if (g.rerun()) {
        proof += kRerunProof;
    } else {
        proof += proofName(app, g.proofKind(0));
        // A second proof of kind 0 or 1 is left out, the same limit that templatePhrase uses for
        // its second proof line.
        if (g.proofKind(1) >= 2) proof += ",  " + proofName(app, g.proofKind(1));
    }
    t += proof + br + br;
    t += "Delivery: " + deliveryPhrase(app) + br + br;
    t += "Turnaround: " + std::to_string(turnaroundDays(app)) +
         " working days from receipt of customer supplied materials or proof approval." + br + br;
    t += letterPrices(app, quotePairs(app, QuoteForm::Letter));
    t += "q" + std::to_string(g.jobNumber()) + br + br;
    t += footer;
    return t;
}

} // namespace kb
