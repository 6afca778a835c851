#pragma once
// The purchase order of a misc job: the document KBdata/KBtext/Purchases/
// p<job number><extension>, filled from the shop's template POTemplate with
// the job's first quantity and the vendor's "Ship To" address, opened in the
// desktop's program for it and armed for e-mail to the vendor. A document is
// made once per job number and recalled unchanged afterwards.
//
// The filler works on records only (the job, a separate vendor record, the
// standards and today's date), so the current customer stays as it was.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/Date.h"

namespace kb {

class AppState;
class ncompanyRec;

// The comment lines are this many characters wide.
inline constexpr std::int32_t kPOLineWidth = 61;

// Moves position (counted from 1) back to the nearest blank at or before it.
// When none of the characters up to position is a blank, position stays:
// the line is cut there.
void wordBreak(std::int32_t& position, std::string_view text);

// The comment spread over the five comment lines A to E (a line without a
// value is removed from the document). comment is single-byte text.
std::array<std::optional<std::string>, 5> poCommentLines(std::string_view comment);

// "POTemplate" and the shop's template extension.
std::string poTemplateName(const AppState& app);
// KBdata/KBtext/Purchases/p<number> with the shop's document extension (none
// when it is empty or not a plain extension).
std::filesystem::path purchaseOrderPath(const AppState& app);

// The filled purchase order (before any encoding): App.grec, the vendor
// record given and the standards of app, dated today.
std::string fillPurchaseOrder(std::string_view templateText, const AppState& app, const ncompanyRec& vendor,
                              const Date& today);

// myPOPrint: recalls the existing purchase order or makes it from the
// template. False, after saying why, when no document was made or opened.
bool makePurchaseOrder(AppState& app);

} // namespace kb
