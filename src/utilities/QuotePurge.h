#pragma once
// The purge of old quotes: every quote due on or before a date, and every
// free record, leaves the quote file; what stays keeps its order, packed,
// with an index built from it. The new quote file and its index are written
// whole under temporary names first and then take the old ones' places
// together as one posting, so the quote file never stands without its
// matching index. The written-quote documents of the dropped quotes go only
// once the packed file is in place.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kb {

class AppState;
class Posting;

struct PurgeResult {
    enum Outcome {
        Purged,
        NotWritten,   // the new files could not be written: nothing changed
        NotLocked,    // a file stayed busy (the user has been told): nothing changed
    } outcome = NotWritten;
    std::int32_t kept = 0;
    std::vector<std::int32_t> droppedNumbers;   // quotes numbered above 0 that left the file
};

// Drops the quotes whose due date (seconds since 1904) is not later than
// purgeDate, and the free records. The documents of dropped quotes numbered
// above 0 are deleted after the new files are in place.
// beforeCommit (tests) sees the posting planned and about to be committed.
PurgeResult purgeQuotes(AppState& app, std::int64_t purgeDate,
                        const std::function<void(const Posting&)>& beforeCommit = {});

// The purge date typed into the field, as seconds since 1904: refused when
// it does not read as a date ("Bad start date format!") or lies less than
// 29 days before now ("Date too recent, purge not processed!"). The message
// is returned, empty when the date may be used.
std::string checkPurgeDate(const std::string& text, std::int64_t now, std::int64_t& purgeDate);

} // namespace kb
