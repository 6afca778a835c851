// PCRE2 behind the RegEx class.
#include "platform/runtime/RegEx.h"

// Must come before the PCRE2 header: 8 binds the unsuffixed names to the byte-wide library, which
// is why offsets below count bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace kb {

struct RegEx::Impl {
    pcre2_code* code = nullptr;
    ~Impl() {
        // The pointer is still null when compiling failed and the constructor threw.
        if (code) pcre2_code_free(code);
    }
};

RegEx::RegEx(std::string_view pattern, RegExOptions options) : pattern_(pattern), impl_(std::make_unique<Impl>()) {
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
    if (!options.caseSensitive) flags |= PCRE2_CASELESS;
    // PCRE2_UNGREEDY swaps the meaning of quantifiers: "a+" becomes lazy and "a+?" greedy.
    if (!options.greedy) flags |= PCRE2_UNGREEDY;
    if (options.multiline) flags |= PCRE2_MULTILINE;
    pcre2_compile_context* ctx = pcre2_compile_context_create(nullptr);
    // CR, LF and CR LF all end a line, so "." crosses none of them, whichever
    // line ending a template was saved with.
    pcre2_set_newline(ctx, PCRE2_NEWLINE_ANYCRLF);
    int err = 0;
    PCRE2_SIZE offset = 0;
    impl_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &err, &offset, ctx);
    // Freed before the error check, so the throw below cannot leak it.
    pcre2_compile_context_free(ctx);
    if (!impl_->code) {
        PCRE2_UCHAR msg[256];
        pcre2_get_error_message(err, msg, sizeof msg);
        throw RegExError("bad regular expression \"" + pattern_ + "\" at " + std::to_string(offset) + ": " +
                         reinterpret_cast<const char*>(msg));
    }
}

// The destructor and moves are defined here because unique_ptr needs Impl complete to delete it. A
// moved-from RegEx has a null impl_ and must not be searched.
RegEx::~RegEx() = default;
RegEx::RegEx(RegEx&&) noexcept = default;
RegEx& RegEx::operator=(RegEx&&) noexcept = default;

std::optional<RegExMatch> RegEx::search(std::string_view text, std::size_t start) const {
    if (start > text.size()) return std::nullopt;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(impl_->code, nullptr);
    // The whole text is passed along with start, so a lookbehind can see what precedes start and
    // "^" does not match there merely because the search begins there.
    int rc = pcre2_match(impl_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start, 0, md, nullptr);
    if (rc < 0) {
        pcre2_match_data_free(md);
        return std::nullopt;  // no match (or a match limit reached: treated as none)
    }
    PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
    std::uint32_t pairs = pcre2_get_ovector_count(md);
    RegExMatch m;
    m.position = ov[0];
    m.length = ov[1] - ov[0];
    for (std::uint32_t i = 0; i < pairs; ++i) {
        // rc is one more than the highest group that matched. For "(a)|(b)|(c)" on "b", rc is 3 of
        // 4 pairs: group 1 is unset and group 3 lies past rc. Both get empty entries, so an index
        // in groups stays the group's number.
        if (ov[2 * i] == PCRE2_UNSET || i >= static_cast<std::uint32_t>(rc)) {
            m.groups.emplace_back();
            m.groupPositions.emplace_back(std::nullopt);
        } else {
            m.groups.emplace_back(text.substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]));
            m.groupPositions.emplace_back(ov[2 * i]);
        }
    }
    pcre2_match_data_free(md);
    return m;
}

std::string RegEx::expandReplacement(std::string_view replacement) {
    std::string out;
    out.reserve(replacement.size());
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as itself.
        if (replacement[i] == '\\' && i + 1 < replacement.size()) ++i;
        out += replacement[i];
    }
    return out;
}

std::string RegEx::replace(std::string_view text, std::string_view replacement, std::size_t start,
                           ReplaceMode mode) const {
    auto m = search(text, start);
    if (!m) return std::string(text);
    std::string out;
    out.reserve(text.size() + replacement.size());
    out.append(text.substr(0, m->position));
    out.append(mode == ReplaceMode::Pattern ? expandReplacement(replacement) : std::string(replacement));
    out.append(text.substr(m->position + m->length));
    return out;
}

} // namespace kb
