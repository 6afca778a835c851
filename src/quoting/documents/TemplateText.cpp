#include "quoting/documents/TemplateText.h"

#include <algorithm>

#include "platform/runtime/RegEx.h"

namespace kb {

namespace {

// What a placed phrase looks like to the searches: a byte that "." matches
// and that no placeholder pattern names (no letter, bracket, blank or line
// end). Which byte it is does not matter to the result: the places of the
// phrases are known from the list beside the text.
constexpr char kStandIn = '\x01';

} // namespace

TemplateText::TemplateText(std::string_view text) : searched_(text) {}

std::size_t TemplateText::lineEnd(std::size_t start) const {
    std::size_t at = searched_.find_first_of("\r\n", start);
    const auto join = std::upper_bound(joins_.begin(), joins_.end(), start);
    if (join != joins_.end()) at = std::min(at, *join);
    return at;
}

std::size_t TemplateText::matchEnd(std::size_t start, std::size_t end) const {
    const std::size_t line = lineEnd(start);
    const bool crossesLine = line < end;
    // Beyond the line end the break pattern only means to take the next
    // line's paragraph code, never the start of a placeholder.
    if (crossesLine) end = std::min(end, searched_.find('[', line));
    for (const Placed& p : placed_) {
        if (p.pos >= end) break;
        if (p.pos + p.len <= start) continue;
        if (p.pos + p.len > end || (crossesLine && p.pos >= line)) return p.pos;
    }
    return end;
}

bool TemplateText::replaceFirst(const RegEx& re, std::string phrase) {
    std::size_t from = 0;
    for (;;) {
        const auto m = re.search(searched_, from);
        if (!m) return false;
        const std::size_t start = m->position;
        // A match never starts within a phrase (no pattern starts with what
        // "." alone matches); should one, the search goes on after it.
        auto inside = std::find_if(placed_.begin(), placed_.end(),
                                   [start](const Placed& p) { return p.pos < start && start < p.pos + p.len; });
        if (inside != placed_.end()) {
            from = inside->pos + inside->len;
            continue;
        }
        const std::size_t end = std::max(start, matchEnd(start, start + m->length));

        // Phrases the match holds whole go with it (their line is dropped).
        auto first = std::lower_bound(placed_.begin(), placed_.end(), start,
                                      [](const Placed& p, std::size_t at) { return p.pos < at; });
        auto last = first;
        while (last != placed_.end() && last->pos < end) ++last;
        first = placed_.erase(first, last);

        const std::size_t len = phrase.size();
        const bool joined = lineEnd(start) < end;
        searched_.replace(start, end - start, len, kStandIn);
        for (auto it = first; it != placed_.end(); ++it) it->pos = it->pos - (end - start) + len;
        if (len > 0) {
            placed_.insert(first, Placed{start, len, phrases_.size()});
            phrases_.push_back(std::move(phrase));
        }
        // Joins the match took are one join after the phrase now.
        std::vector<std::size_t> joins;
        for (std::size_t j : joins_) {
            if (j <= start) joins.push_back(j);
        }
        if (joined) joins.push_back(start + len);
        for (std::size_t j : joins_) {
            if (j >= end) joins.push_back(j - (end - start) + len);
        }
        joins.erase(std::unique(joins.begin(), joins.end()), joins.end());
        joins_ = std::move(joins);
        return true;
    }
}

std::string TemplateText::assemble(const std::function<std::string(std::string_view)>& place) const {
    std::string out;
    out.reserve(searched_.size());
    std::size_t at = 0;
    for (const Placed& p : placed_) {
        out.append(searched_, at, p.pos - at);
        out += place(phrases_[p.phrase]);
        at = p.pos + p.len;
    }
    out.append(searched_, at, std::string::npos);
    return out;
}

} // namespace kb
