/*
 * Finds, saves, frees and re-indexes jobs in pairs of files where a record and its index entry
 * share one position. A lookup scans the index for the number, then reads the record at the
 * position found. A direct save opens both files, mends the index if the counts differ, picks a
 * place and writes record, then entry. The planning functions near the end follow the same rules
 * but add steps to a posting, which must already hold the pair locked. Freeing a place is a save
 * too: the job handed in carries number 0 while the old number says where it goes.
 */
#include "records/store/jobs/JobStore.h"

#include <limits>
#include <string>

#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/FieldOffset.h"
#include "records/store/RecordFile.h"
#include "records/store/jobs/JobPosting.h"

namespace kb {

namespace {

// Offsets of the number inside a raw entry and a raw record, so a scan can compare numbers without
// decoding each image.
constexpr std::uint32_t kEntryNumberAt = fieldOffset(xnJobRec::kFields, "jobNumber");
constexpr std::uint32_t kRecordNumberAt = fieldOffset(njobRec::kFields, "jobNumber");

constexpr const char* kSaveError = "Error saving file! Please contact Kestrelbid support.";

// The number is stored big-endian; offset must be the one that belongs to the kind of image
// passed.
std::int32_t numberAt(const std::uint8_t* image, std::uint32_t offset) {
    return detail::loadBE<std::int32_t>(image + offset);
}

// Ten-thousandths to whole cents, halves away from zero, within Int32.
std::int32_t toCents(Currency c) {
    std::int64_t raw = c.raw();
    // Division truncates toward zero and the remainder keeps the sign, so both directions need
    // their own test below: raw 12350 gives 123 rest 50, so 124; -12350 gives -124; 12349 stays
    // 123.
    std::int64_t cents = raw / 100;
    std::int64_t rest = raw % 100;
    if (rest >= 50) ++cents;
    else if (rest <= -50) --cents;
    // Clamped before the cast, which would otherwise turn a price beyond the 32-bit range into an
    // unrelated number.
    if (cents > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (cents < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cents);
}

// Index position of the first entry carrying number, or -1; lastFree takes
// the position of the last free entry seen before it.
std::int64_t findEntry(DataStream& index, std::int32_t number, std::int64_t* lastFree) {
    std::int64_t count = RecordFile::count(index, xnJobRec::kSize);
    return RecordFile::scan(index, xnJobRec::kSize, count, [&](const std::uint8_t* e, std::int64_t i) {
        std::int32_t n = numberAt(e, kEntryNumberAt);
        if (n == number) return true;
        // Overwritten at each free entry, so the last one wins: with numbers 7, 0, 9, 0, 12 a
        // search for 12 returns 4 and leaves 3 here. When no entry is free it is not touched, so
        // callers start it at -1.
        if (n == 0 && lastFree) *lastFree = i;
        return false;
    });
}

} // namespace

JobStore::Pair JobStore::pair(std::int32_t fileSel) {
    if (fileSel == kQuotes) return {DataFolder::file("quotes"), DataFolder::file("quotesx")};
    if (fileSel == kJobs) return {DataFolder::file("jobfile"), DataFolder::file("jobfilex")};
    return {DataFolder::file("oldjobs", DataFolder::numbered("c", fileSel)),
            DataFolder::file("oldjobs", DataFolder::numbered("c", fileSel, "x"))};
}

// Every entry this store writes or plans is built here from the record alone, which is why an
// index can be remade from its record file. Of the quantities, prices and ink sides only number 1
// goes into the entry.
xnJobRec JobStore::indexEntry(const njobRec& job) {
    xnJobRec e;
    e.set_companyName_len(job.companyName_len());
    e.set_companyName_bytes(job.companyName_bytes());
    e.set_description_len(job.description_len());
    e.set_description_bytes(job.description_bytes());
    e.set_poNumber_len(job.poNumber_len());
    e.set_poNumber_bytes(job.poNumber_bytes());
    e.set_dueDate(job.dueDate());
    e.set_reserved128(job.reserved1743());
    e.set_quantity(job.quantity(1));
    e.set_parts(job.parts());
    e.set_priceCents(toCents(job.price(1)));
    // Taken from the job, not from the number a caller saves under: a job with number 0 therefore
    // makes a free entry.
    e.set_jobNumber(job.jobNumber());
    e.set_contact(job.contact());
    e.set_status(job.status());
    e.set_jobType_len(job.jobType_len());
    e.set_jobType_bytes(job.jobType_bytes());
    // The entry keeps the job's own length byte (up to 51) with the first 25 bytes.
    e.set_inkSides_len(job.inkSides_len(1));
    e.set_inkSides_bytes(job.inkSides_bytes(1));
    return e;
}

bool JobStore::find(njobRec& job, std::int32_t number, std::int32_t fileSel) {
    // An unreadable pair also gives false here; a caller about to store under a number needs
    // lookup to tell the two apart.
    return lookup(job, number, fileSel) == Lookup::Found;
}

JobStore::Lookup JobStore::lookup(njobRec& job, std::int32_t number, std::int32_t fileSel) {
    if (number == 0) return Lookup::NotFound;
    Pair p = pair(fileSel);
    auto records = openDataStream(false, p.records);
    if (!records) return Lookup::Unreadable;
    auto index = openDataStream(false, p.index);
    if (!index) return Lookup::Unreadable;
    std::int64_t at = findEntry(*index, number, nullptr);
    if (at < 0) return Lookup::NotFound;
    // Read into a local first, so job keeps its old contents on every outcome but Found.
    njobRec found;
    if (RecordFile::read(*records, found, at) != njobRec::kSize) return Lookup::NotFound;  // entry past the records
    job = found;
    return Lookup::Found;
}

namespace {

struct OpenPair {
    DataStream index;
    DataStream records;
};

// Both files of the pair opened for writing (the records first, the index
// second: the order every posting locks them in), the index rebuilt first
// when its count differs from the records'.
std::optional<OpenPair> openInStep(std::int32_t fileSel) {
    JobStore::Pair p = JobStore::pair(fileSel);
    auto records = openDataStream(true, p.records);
    if (!records) return std::nullopt;
    auto index = openDataStream(true, p.index);
    if (!index) return std::nullopt;

    if (RecordFile::count(*index, xnJobRec::kSize) != RecordFile::count(*records, njobRec::kSize)) {
        // rebuildIndex opens the same two files for writing itself, so they are closed first. The
        // pair is not held between this close and the reopening, hence the second comparison of
        // the counts below.
        records->close();
        index->close();
        notifier().MsgBox("Warning-File index out of sync, now rebuilding.", msg::kCaution, "Important");
        if (!JobStore::rebuildIndex(fileSel)) {
            notifier().MsgBox(kSaveError, msg::kCaution, "Important");
            return std::nullopt;
        }
        records = openDataStream(true, p.records);
        if (!records) return std::nullopt;
        index = openDataStream(true, p.index);
        if (!index) return std::nullopt;
        if (RecordFile::count(*index, xnJobRec::kSize) != RecordFile::count(*records, njobRec::kSize)) {
            notifier().MsgBox(kSaveError, msg::kCaution, "Important");  // changed again while reopening
            return std::nullopt;
        }
    }
    // Both streams go to the caller still open, so the search for a place and the write happen on
    // the files whose counts were just compared.
    return OpenPair{std::move(*index), std::move(*records)};
}

// The record first: a save cut short leaves the index behind the records,
// which the next save notices and mends.
bool writeInStep(OpenPair& files, const njobRec& job, std::int64_t at) {
    xnJobRec entry = JobStore::indexEntry(job);
    // Each step runs only if the one before succeeded: the index is not touched until the record
    // has been written and flushed.
    bool ok = RecordFile::write(files.records, job, at) && files.records.flush() &&
              RecordFile::write(files.index, entry, at) && files.index.flush();
    if (!ok) notifier().MsgBox(kSaveError, msg::kCaution, "Important");
    return ok;
}

} // namespace

bool JobStore::save(const njobRec& job, std::int32_t number, bool replaceOnly, std::int32_t fileSel,
                    std::int32_t& savedAsNew) {
    // Number 0 would match the first free entry and be taken for a stored job.
    if (number == 0) return false;
    auto files = openInStep(fileSel);
    if (!files) return false;
    DataStream* index = &files->index;

    std::int64_t lastFree = -1;
    std::int64_t at = findEntry(*index, number, &lastFree);
    std::int64_t target;
    if (replaceOnly) {
        // With replaceOnly, savedAsNew keeps whatever the caller put in it.
        if (at < 0) return false;
        target = at;
    } else {
        if (at >= 0) {
            savedAsNew = 0;
            return false;
        }
        // Set before the write, so it tells only which case applied; the return value tells
        // whether the job was stored. Example for the place chosen below: with ten entries and the
        // last free one at 6, a quote goes to 6 and a customer's job to 10; if only place 0 is
        // free, the quote goes to 10 as well.
        savedAsNew = 1;
        // Quotes and jobs reuse the last free place before the end (never
        // place 0); a customer's history only grows at its end.
        target = (lastFree > 0 && fileSel < 0) ? lastFree : RecordFile::count(*index, xnJobRec::kSize);
    }

    return writeInStep(*files, job, target);
}

bool JobStore::saveStatus(std::int32_t number, std::uint32_t dueDate, std::int8_t stage, std::int32_t fileSel) {
    if (number == 0) return false;
    auto files = openInStep(fileSel);
    if (!files) return false;
    const std::int64_t at = findEntry(files->index, number, nullptr);
    if (at < 0) return false;
    // The stored record is the base, not a copy the caller has held for a while, so changes saved
    // meanwhile to its other fields survive.
    njobRec job;
    // The record must carry the number itself: an entry pointing at another job's record would
    // otherwise have that job's date and stage changed.
    if (RecordFile::read(files->records, job, at) != njobRec::kSize || job.jobNumber() != number) return false;
    job.set_dueDate(dueDate);
    if (stage >= 1 && stage <= 9) job.set_status(stage);
    return writeInStep(*files, job, at);
}

bool JobStore::rebuildIndex(std::int32_t fileSel) {
    Pair p = pair(fileSel);
    auto records = openDataStream(true, p.records);
    if (!records) return false;
    auto index = openDataStream(true, p.index);
    if (!index) return false;
    std::int64_t count = RecordFile::count(*records, njobRec::kSize);
    // Emptied first, so that an index longer than its records keeps no leftover entries behind the
    // new ones.
    if (!index->setLength(0)) return false;
    bool ok = true;
    njobRec scratch;  // the current job stays untouched
    RecordFile::scan(*records, njobRec::kSize, count, [&](const std::uint8_t* image, std::int64_t i) {
        scratch.setStringValue(false, std::string_view(reinterpret_cast<const char*>(image), njobRec::kSize));
        // Written at the record's own position, free records included: skipping those would shift
        // all later entries away from their records.
        ok = RecordFile::write(*index, indexEntry(scratch), i);
        // Returning true ends the scan, here at the first entry that cannot be written.
        return !ok;
    });
    return ok && index->flush() && index->lastErrorCode() == 0;
}

// Works on the record file alone, without the index, comparing the number bytes in each image and
// decoding only the record that matches.
bool JobStore::scanRecords(DataStream& records, njobRec& job, std::int32_t number) {
    if (number == 0) return false;
    std::int64_t count = RecordFile::count(records, njobRec::kSize);
    std::int64_t at = RecordFile::scan(records, njobRec::kSize, count, [&](const std::uint8_t* image, std::int64_t) {
        return numberAt(image, kRecordNumberAt) == number;
    });
    if (at < 0) return false;
    njobRec found;
    RecordFile::read(records, found, at);
    job = found;
    return true;
}

bool getJob(AppState& app, std::int32_t number, std::int32_t fileSel) {
    // The current job is replaced only when the number is found; otherwise it stays as it was.
    return JobStore::find(app.grec, number, fileSel);
}

bool saveAny(AppState& app, std::int32_t number, bool replaceOnly, std::int32_t fileSel) {
    return JobStore::save(app.grec, number, replaceOnly, fileSel, app.savedAsNew);
}

void pgetjob(AppState& app, std::int32_t& number, DataStream& stream) {
    if (!JobStore::scanRecords(stream, app.grec, number)) number = 0;
}

std::optional<DataStream> openCustomerHistory(AppState& app, bool readWrite) {
    return openDataStream(readWrite, JobStore::pair(app.custdata.number()).records);
}

bool syncFile(std::int32_t fileSel) { return JobStore::rebuildIndex(fileSel); }

void readJob(DataStream& stream, njobRec& record, std::int32_t i) { RecordFile::read(stream, record, i); }

// Writes the record only. The matching entry has to be written at the same i with
// writeJobIndexEntry, or the pair no longer agrees.
bool writeJob(DataStream& stream, const njobRec& record, std::int32_t i) {
    return RecordFile::write(stream, record, i);
}

bool writeJobIndexEntry(DataStream& index, const njobRec& job, std::int32_t i) {
    return RecordFile::write(index, JobStore::indexEntry(job), i);
}


// ---- The job files within a posting ----

std::vector<std::filesystem::path> jobPairFiles(std::int32_t fileSel) {
    JobStore::Pair p = JobStore::pair(fileSel);
    // Records before index, the order in which the store itself opens a pair.
    return {p.records, p.index};
}

namespace {

// Plans the index rebuilt from the records, as rebuildIndex does, for a pair
// whose index is out of step: the rebuild cannot run on its own while the
// posting holds the pair's locks. An index longer than the records gets the
// missing records as free places, so both count the same afterwards.
void planIndexRebuild(Posting& posting, const JobStore::Pair& p) {
    DataStream& records = posting.file(p.records);
    DataStream& index = posting.file(p.index);
    const std::int64_t cr = RecordFile::count(records, njobRec::kSize);
    const std::int64_t ci = RecordFile::count(index, xnJobRec::kSize);
    std::string entries;
    entries.reserve(static_cast<std::size_t>(std::max(cr, ci)) * xnJobRec::kSize);
    njobRec scratch;
    RecordFile::scan(records, njobRec::kSize, cr, [&](const std::uint8_t* image, std::int64_t) {
        scratch.setStringValue(false, std::string_view(reinterpret_cast<const char*>(image), njobRec::kSize));
        xnJobRec e = JobStore::indexEntry(scratch);
        entries.append(reinterpret_cast<const char*>(e.data()), xnJobRec::kSize);
        // Never stops early: each record needs its entry, free or not.
        return false;
    });
    // Zero bytes read as number 0, a free place. With 8 records and 10 entries, two empty entries
    // are added here and two empty records are planned below at places 8 and 9; with 10 records
    // and 8 entries nothing is padded and the records stay as they are.
    entries.resize(static_cast<std::size_t>(std::max(cr, ci)) * xnJobRec::kSize, '\0');
    posting.write(p.index, 0, std::move(entries));
    if (ci > cr) {
        posting.write(p.records, cr * static_cast<std::int64_t>(njobRec::kSize),
                      std::string(static_cast<std::size_t>(ci - cr) * njobRec::kSize, '\0'));
    }
}

// The index as the posting will leave it: its locked bytes with the planned
// rebuild (if any) laid over, searched as findEntry searches the file.
std::int64_t findPlannedEntry(Posting& posting, const JobStore::Pair& p, std::int32_t number, std::int64_t* lastFree) {
    for (const auto& s : posting.steps()) {
        // A rebuild is known by its shape: a write from offset 0 that is as long as the whole
        // planned index.
        if (s.kind != Posting::Step::Write || s.offset != 0 || posting.plannedLength(p.index) != static_cast<std::int64_t>(s.after.size()))
            continue;
        if (std::filesystem::path(s.file).filename() != p.index.filename()) continue;
        const auto count = static_cast<std::int64_t>(s.after.size() / xnJobRec::kSize);
        for (std::int64_t i = 0; i < count; ++i) {
            std::int32_t n = numberAt(reinterpret_cast<const std::uint8_t*>(s.after.data()) + i * xnJobRec::kSize, kEntryNumberAt);
            if (n == number) return i;
            if (n == 0 && lastFree) *lastFree = i;
        }
        // The rebuilt image covers the whole index, so a miss in it is final; the locked file
        // still has the old entries and must not be asked.
        return -1;
    }
    return findEntry(posting.file(p.index), number, lastFree);
}

} // namespace

bool planJobSave(Posting& posting, const njobRec& job, std::int32_t number, bool replaceOnly, std::int32_t fileSel,
                 std::int32_t& savedAsNew) {
    if (number == 0) return false;
    JobStore::Pair p = JobStore::pair(fileSel);
    // Counted as the posting will leave them, so a second save in one
    // posting does not plan the mend again.
    const std::int64_t cr = posting.plannedLength(p.records) / static_cast<std::int64_t>(njobRec::kSize);
    const std::int64_t ci = posting.plannedLength(p.index) / static_cast<std::int64_t>(xnJobRec::kSize);
    // Must come before the search: a position found in the index names the right record only once
    // both files are in step.
    if (cr != ci) planIndexRebuild(posting, p);

    std::int64_t lastFree = -1;
    std::int64_t at = findPlannedEntry(posting, p, number, &lastFree);
    std::int64_t target;
    if (replaceOnly) {
        if (at < 0) return false;
        target = at;
    } else {
        if (at >= 0) {
            savedAsNew = 0;
            return false;
        }
        savedAsNew = 1;
        // The same choice of place as in save, but the end is the planned one, so a second new job
        // in one posting lands behind the first instead of on top of it.
        target = (lastFree > 0 && fileSel < 0) ? lastFree
                                               : posting.plannedLength(p.index) / static_cast<std::int64_t>(xnJobRec::kSize);
    }
    posting.writeRecord(p.records, job, target);
    // Same target as the record, which keeps the two files position by position.
    posting.writeRecord(p.index, JobStore::indexEntry(job), target);
    return true;
}

bool planJobFree(Posting& posting, std::int32_t number, std::int32_t fileSel) {
    if (number == 0) return false;
    JobStore::Pair p = JobStore::pair(fileSel);
    std::int64_t at = findEntry(posting.file(p.index), number, nullptr);
    if (at < 0) return false;
    njobRec stored;
    RecordFile::read(posting.file(p.records), stored, at);
    // Only the copy loses its number; the old number is still passed on to find the place. Quote
    // 120 at place 6 is thus rewritten at 6 with number 0 and its other fields kept, and its entry
    // likewise.
    stored.set_jobNumber(0);
    std::int32_t ignored = 0;
    return planJobSave(posting, stored, number, true, fileSel, ignored);
}

} // namespace kb
