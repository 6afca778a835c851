#pragma once
// Filling the shop's quotation template: each bracketed placeholder the shop
// typed ([company name], [quote number], ...) is found with its search
// pattern and replaced by the phrase of the current quote. Placeholders are
// found in the template as the shop wrote it: a phrase never becomes part of
// the text a later placeholder is looked for in. Phrases go in literally,
// escaped for rich text when the template is RTF.

#include <string>
#include <string_view>
#include <vector>

namespace kb {

class AppState;
class TemplateText;

// One placeholder: its search pattern and the phrase rule that replaces it.
struct TemplatePlaceholder {
    std::string pattern;
    int replacementCase = 0;
};

// The booklet template's 27 placeholders (job type "X") or the standard
// template's 22, in replacement order.
std::vector<TemplatePlaceholder> templatePlaceholders(const AppState& app);

// "BkltQuoteTemplate" or "quoteTemplate" and the shop's template extension.
std::string templateFileName(const AppState& app);

// The filled template (before the document's encoding), quoteDate the date
// text of the quote.
std::string fillQuoteTemplate(std::string_view templateText, const AppState& app, std::string_view quoteDate);

// The filled text of a template: its own bytes with each phrase in place,
// escaped for rich text when the template is RTF.
std::string assembleTemplate(const TemplateText& filled, std::string_view templateText);

// One placeholder to fill: its search pattern (the template's break pattern
// already appended when its whole line goes) and the phrase put in its place.
struct TemplateFill {
    std::string pattern;
    std::string phrase;
};

// Fills the shop's template with each placeholder in turn, the first match of
// each only; phrases go in literally, escaped for rich text when the
// template is RTF.
std::string fillTemplatePlaceholders(std::string_view templateText, const std::vector<TemplateFill>& fills);

// The document's bytes: the filled text as it stands for the creator "BOBO",
// otherwise in Mac Roman (a text that is not UTF-8 is already single-byte and
// stays as it is).
std::string quoteDocumentBytes(std::string_view filled, std::string_view creator);

// A phrase as RTF text in the document's code page: "\", "{" and "}" escaped,
// other characters beyond ASCII as \'hh in the code page the header declares
// (\mac or \ansi/\ansicpg1252), or as \uN? when it has none for them.
std::string rtfEscape(std::string_view utf8, std::string_view rtfHeader);

} // namespace kb
