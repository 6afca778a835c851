#pragma once
// The price-list document of the current job: its specifications, then its
// price at the sixty quantities of the run in twenty rows of three, as rich
// text in the Macintosh character set. Two forms of the same content: the
// classic one (makeplistDoc) and the one the macOS text system writes
// (plistRtfOne); the shop's setting "Macs use rtf1" (useBtemp) chooses.
//
// Texts taken from the records go in as they stand but for "\", "{" and "}",
// which are escaped so that a description can never change the markup after
// it. Line breaks are those of the forms only (CR in the classic form, LF in
// the other).

#include <string>
#include <string_view>

namespace kb {

class AppState;
struct PriceListRun;

// The classic form, as text (UTF-8); date is the title's date.
std::string makeplistDoc(const AppState& app, const PriceListRun& run, std::string_view date);
// The second form, as text (UTF-8).
std::string plistRtfOne(const AppState& app, const PriceListRun& run, std::string_view date);

// The document's bytes: the form the shop's setting chooses, in Mac Roman.
std::string priceListDocumentBytes(const AppState& app, const PriceListRun& run, std::string_view date);

// A record text as rich text: "\", "{" and "}" escaped, nothing else changed.
std::string rtfRecordText(std::string_view text);

} // namespace kb
