#pragma once
// The quotation as plain text in labelled sections, the body of an e-mailed
// estimate: customer, date and description, size, paper, inks, folding,
// furnished materials, other specs, proofs, delivery, turnaround, prices, the
// quote reference and the shop's terms (the file "email footer"). Every line
// ends with a carriage return and a line feed; the footer is appended as read.

#include <string>
#include <string_view>

namespace kb {

class AppState;

std::string quoteLetterText(const AppState& app, std::string_view quoteDate, std::string_view footer);

} // namespace kb
