/*
 * Purging runs in two steps: checkPurgeDate turns the typed text into seconds, and that value is
 * the purgeDate that purgeQuotes takes. purgeQuotes locks both files, copies the surviving records
 * and their index entries into temporaries in one pass, then renames and commits both under one
 * posting. The outcome starts as NotWritten and changes only for a failed lock or a completed
 * commit, so the early returns in between need not set it.
 */
#include "utilities/QuotePurge.h"

#include <system_error>

#include "platform/runtime/Date.h"
#include "records/AppState.h"
#include "records/njobRec.h"
#include "records/store/DataFolder.h"
#include "records/store/jobs/JobDocuments.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/Posting.h"
#include "records/store/PostingTemporary.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

// Compared with >=, so a date exactly 29 days before now is still refused, while one 30 days back
// passes.
constexpr std::int64_t kTooRecent = 29 * Date::kSecondsPerDay;


} // namespace

// purgeDate is written only when the returned message is empty; on a refusal the caller's value
// stays untouched.
std::string checkPurgeDate(const std::string& text, std::int64_t now, std::int64_t& purgeDate) {
    const std::optional<Date> d = Date::parse(text);
    if (!d) return "Bad start date format!";
    if (d->totalSeconds() >= now - kTooRecent) return "Date too recent, purge not processed!";
    purgeDate = d->totalSeconds();
    return {};
}

PurgeResult purgeQuotes(AppState& app, std::int64_t purgeDate,
                        const std::function<void(const Posting&)>& beforeCommit) {
    PurgeResult result;
    const auto quotes = DataFolder::file("quotes");
    const auto quotesx = DataFolder::file("quotesx");
    Posting posting("Quotes due on or before " + Date::fromSeconds(purgeDate).shortDate() + " purged");
    if (!posting.lock({quotes, quotesx})) {
        result.outcome = PurgeResult::NotLocked;
        return result;
    }
    DataStream& in = posting.file(quotes);
    const auto size = static_cast<std::int64_t>(njobRec::kSize);
    // Rounds to the nearest whole record: with a size of 100, a length of 1,049 gives 10 records
    // and 1,050 gives 11.
    const auto count = (in.length() + size / 2) / size;
    // Names of their own, made under the lock: a purge on another
    // workstation, or one that stopped, never shares them.
    PostingTemporary::removeLeftovers(quotes.parent_path(), "newquotes");
    PostingTemporary::removeLeftovers(quotes.parent_path(), "newquotesx");
    std::optional<PostingTemporary> newQuotes = PostingTemporary::make(quotes, "newquotes");
    std::optional<PostingTemporary> newIndex = PostingTemporary::make(quotesx, "newquotesx");
    if (!newQuotes || !newIndex) return result;   // NotWritten: nothing changed
    njobRec job;
    for (std::int64_t i = 0; i < count; ++i) {
        RecordFile::read(in, job, i);
        // The comparison is strict, so a quote due exactly on purgeDate is dropped.
        const bool keep = job.jobNumber() > 0 && purgeDate < static_cast<std::int64_t>(job.dueDate());
        if (!keep) {
            if (job.jobNumber() > 0) result.droppedNumbers.push_back(job.jobNumber());
            continue;
        }
        newQuotes->write(job.data(), njobRec::kSize);
        // Built from the record just written, so entry n of the new index describes record n of
        // the new quote file.
        const xnJobRec entry = JobStore::indexEntry(job);
        newIndex->write(entry.data(), xnJobRec::kSize);
        ++result.kept;
    }
    // The writes in the loop are not checked one by one; both files must finish before either
    // rename is planned.
    if (!newQuotes->finish() || !newIndex->finish()) {
        result.droppedNumbers.clear();
        return result;   // NotWritten: the old files stand as they were
    }
    posting.renameOver(newQuotes->path(), quotes);
    posting.renameOver(newIndex->path(), quotesx);
    newQuotes->keep();
    newIndex->keep();
    if (beforeCommit) beforeCommit(posting);
    // On a failed commit the dropped list is emptied, so the caller is not told of quotes that are
    // still on file.
    if (!posting.commit()) {
        result.droppedNumbers.clear();
        return result;
    }
    result.outcome = PurgeResult::Purged;
    // Runs after the commit because until then the old quote file may stay, and its quotes still
    // need their documents.
    for (std::int32_t n : result.droppedNumbers) DeleteQuoteDoc(app, n);
    return result;
}

} // namespace kb
