#pragma once
// The messages of the mass e-mail: one mailto: URL per recipient, its
// address, subject and body percent-encoded as UTF-8 with line ends as CR LF,
// so every text arrives exactly as typed and nothing in it can add
// recipients or cut the message short.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "customers/lists/CustomerSelection.h"

namespace kb {

// Every line end of the text (CR LF, CR or LF) as CR LF.
std::string crlfLineEnds(std::string_view text);

// "mailto:" + address + "?subject=" + subject + "&body=" + body, each part
// percent-encoded, the body's line ends as CR LF.
std::string massMailUrl(std::string_view address, std::string_view subject, std::string_view body);

// The record positions of the recipients the choice takes from the open
// customers file (customers and prospects only), in company order.
std::vector<std::int32_t> groupRecipients(DataStream& customers, const CustomerChoice& choice);

} // namespace kb
