#pragma once
// A posting: one change that writes several data files (a new job handed to
// production, an invoice, a payment, paper received, a purge, an import, the
// reset) and must reach the disk whole or not at all, even when the program,
// the workstation or the network stops in the middle.
//
// How it goes:
//   1. lock(): the exclusive locks of every file the posting will write are
//      taken first, in one fixed order for every posting (postingLockRank),
//      so two workstations never hold each other up. A file that stays busy
//      past the opener's wait, or cannot be opened, means nothing is written:
//      the opener has told the user, and lock() returns false. A missing file
//      is not made here: it reads as empty, and comes into being (with its
//      folder's mode) only when the posting commits a write into it. Left-over
//      records of postings that stopped half way are completed before.
//   2. The caller reads what it needs through file() and plans its steps
//      (write, append, remove, renameOver). Nothing is written yet; steps on
//      one file that overlap or touch are merged into one step.
//   3. commit(): the posting record, listing every step with what completion
//      needs to tell the file before the step from the file after it, is
//      written under a temporary name in KBdata/postings, flushed and renamed
//      into place; then the steps are performed in order, the files flushed,
//      and the record removed. The record's file is locked before anyone can
//      see it (made without a name and named once locked; where the file
//      system cannot do that, made and locked while holding the folder's
//      making lock, KBdata/postings/.making, shared): completion removes a
//      temporary only while it holds that lock exclusive and the temporary's
//      own lock is free, so only what a dead posting left.
//
// Completion (completeLeftOverPostings) runs at every start and before a
// posting takes its locks: every record whose lock nobody holds is taken,
// checked whole (its checksum, its names, its sizes), the locks of its files
// are taken in the same order, and each step is checked page by page (4096-
// byte blocks of the file, as a write reaches the disk): a step whose after-
// image is in place is skipped; one whose every page holds its before- or its
// after-image (not begun, or a write torn between pages) is written whole.
// When a page holds neither (another workstation changed the file meanwhile),
// nothing of that record is written; it is kept and reported at each start,
// naming what it was for. A record that is damaged, or names anything but a
// plain data file inside KBdata (a path leaving the folder, a symbolic link,
// a file with a second name through a hard link), is never acted on: it is
// kept and reported by its file name.
//
// Record files keep their formats and offsets: another workstation only ever
// sees finished records.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/store/DataStream.h"
#include "records/store/RecordFile.h"

namespace kb {

// Where a data file stands in the one lock order of every posting:
// customers, customersx; per customer (by number) its ledger, history and
// history index; jobfile, jobfilex; quotes, quotesx; stdstock, LFstock,
// Splrstock; the paper-order files by name; ink; then any other file by name.
// Smaller sorts first.
struct PostingLockRank {
    int group = 0;
    long number = 0;
    int within = 0;
    std::string name;
    auto operator<=>(const PostingLockRank&) const = default;
};
PostingLockRank postingLockRank(const std::filesystem::path& file);

class Posting {
public:
    // purpose names the posting in reports ("Job 1234 to production").
    explicit Posting(std::string purpose);
    ~Posting();  // releases the locks; a posting never committed writes nothing
    Posting(const Posting&) = delete;
    Posting& operator=(const Posting&) = delete;

    // Completes left-over postings, then takes the exclusive locks of files
    // in the lock order, whatever order they are named in. Every file must be
    // a plain name inside the data folder, no symbolic link and no file with
    // another name (a hard link) besides. A missing
    // file is not made: the posting makes it at commit when it writes into
    // it. False: nothing was written and the user has been told why. Called
    // once per posting.
    bool lock(const std::vector<std::filesystem::path>& files);

    // The locked stream of one of the locked files, for reading what is there
    // now (the planned steps are not visible through it). A file missing when
    // it was locked gives a closed stream, which reads as empty.
    DataStream& file(const std::filesystem::path& path);
    // The length the file will have after the planned steps.
    std::int64_t plannedLength(const std::filesystem::path& path);

    // Plans writing bytes at offset (an offset at or past the end appends;
    // a gap past the end is zero-filled).
    void write(const std::filesystem::path& path, std::int64_t offset, std::string bytes);
    // Plans appending bytes at the planned end.
    void append(const std::filesystem::path& path, std::string bytes);
    // Plans record n of a fixed-size record file (its big-endian image).
    template <typename R>
    void writeRecord(const std::filesystem::path& path, const R& rec, std::int64_t n) {
        write(path, n * static_cast<std::int64_t>(R::kSize),
              std::string(reinterpret_cast<const char*>(rec.data()), R::kSize));
    }
    // Plans that a locked file exists afterwards: a missing one is made
    // empty, with its folder's mode, as a file the posting writes into is.
    void create(const std::filesystem::path& path);
    // Plans removing a file (need not be locked; a locked file that was
    // missing stays so, and no step is planned). A name that is not a plain
    // file inside the data folder is a program error (std::logic_error), here
    // and in renameOver.
    void remove(const std::filesystem::path& path);
    // Plans renaming a complete, flushed temporary file over target (target
    // must be among the locked files).
    void renameOver(const std::filesystem::path& temporary, const std::filesystem::path& target);

    bool hasSteps() const { return !steps_.empty(); }
    // The posting record's bytes as commit places them in postingFolder()
    // (the before-images are read from the locked files as they are now).
    std::string recordText() const;

    // Writes the record, makes the missing files it writes, performs the
    // steps, flushes, removes the record. False when it could not be done;
    // the user has been told (when a step was begun, the record stays and is
    // completed at the next start; before that, nothing was written).
    bool commit();

    // Runs once the record is in place, before the first step (tests stop
    // the program there).
    static std::function<void()> afterRecordPlacedForTesting;
    // Runs between making the posting record's file and locking it (tests
    // slow that step down, as a busy file server might).
    static std::function<void()> whileMakingRecordForTesting;
    // Makes the record's file under its name from the start, as on a file
    // system that cannot make a file without one.
    static bool namedRecordFilesOnlyForTesting;

    // One planned step (public for the record's reader and tests).
    struct Step {
        enum Kind : char { Write = 'W', Remove = 'D', Rename = 'R' };
        Kind kind = Write;
        std::string file;    // relative to the data folder
        std::string other;   // Rename: the temporary's name, relative
        std::int64_t offset = 0;
        std::string after;   // Write: the bytes to write
    };
    const std::vector<Step>& steps() const { return steps_; }

private:
    struct Locked;
    Locked* locked(const std::filesystem::path& path);
    // The locked stream of a file by its name in the data folder; nothing
    // when it is missing.
    DataStream* lockedStream(const std::string& name) const;
    // Makes the missing files the steps write, each empty and locked; false
    // (the user told, and the files it made gone again) when one cannot be.
    bool makeMissingFiles();

    std::string purpose_;
    std::vector<Step> steps_;
    std::map<std::string, std::unique_ptr<Locked>> files_;
    bool lockedOnce_ = false;
};

// A record for the given steps as commit writes it, the before-images read
// from the named files as they are now, the names not checked: tests build
// the records a damaged disk or a hostile hand might leave.
std::string postingRecordForTesting(const std::string& purpose, const std::vector<Posting::Step>& steps);

// The folder of posting records, KBdata/postings.
std::filesystem::path postingFolder();

// What completing the left-over records did: the purposes completed, those
// kept because their files were changed meanwhile (or could not be locked or
// written), and the file names of the records refused (damaged, or naming
// anything but plain data files inside KBdata), of which nothing was done.
struct PostingCompletion {
    std::vector<std::string> completed;
    std::vector<std::string> kept;
    std::vector<std::string> refused;
};
// Completes every left-over posting record whose lock nobody holds, and tells
// the user what was completed, what is kept and what was refused (when tell
// is true).
PostingCompletion completeLeftOverPostings(bool tell = true);

} // namespace kb
