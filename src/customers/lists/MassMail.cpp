/*
 * Prepares a mass e-mail: builds the mail link with uniform line ends and lists the recipients'
 * record positions, not their customer numbers, in company order.
 */
#include "customers/lists/MassMail.h"

#include "quoting/documents/WrittenQuote.h"

namespace kb {

std::string crlfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // Skips the second half of a CR LF pair so it gives one line end, not two. A lone CR
            // or LF also becomes CR LF.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string massMailUrl(std::string_view address, std::string_view subject, std::string_view body) {
    return estimateMailto(address, subject, crlfLineEnds(body));
}

std::vector<std::int32_t> groupRecipients(DataStream& customers, const CustomerChoice& choice) {
    std::vector<std::int32_t> keys;
    for (const ChosenCustomer& c :
         chooseCustomers(customers, choice, NumberRule::Listed, [](const ncompanyRec& r) { return r.company(0); }))
        keys.push_back(c.index);
    return keys;
}

} // namespace kb
