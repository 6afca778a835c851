#pragma once
// Quotes, jobs in production and each customer's finished jobs: a record file
// of whole job records and an index file of short entries, position by
// position. The file selector chooses the pair: -1 quotes/quotesx, -2
// jobfile/jobfilex, any other n oldjobs/c<n> and oldjobs/c<n>x.
//
// A record or entry with job number 0 is a free place. Number 0 is never a
// job's number, so looking it up finds nothing (it would match free places).
//
// Reading holds shared locks on the index and the record file, a save holds
// exclusive locks on both from its first read to its last write; the record
// file is always opened first, the index second, in the one order every
// posting takes its locks in, so two workstations never wait on each other.

#include <cstdint>
#include <filesystem>
#include <optional>

#include "records/njobRec.h"
#include "records/store/DataStream.h"
#include "records/xnJobRec.h"

namespace kb {

class AppState;

class JobStore {
public:
    static constexpr std::int32_t kQuotes = -1;
    static constexpr std::int32_t kJobs = -2;

    struct Pair {
        std::filesystem::path records;
        std::filesystem::path index;
    };
    static Pair pair(std::int32_t fileSel);

    // The index entry describing a job record.
    static xnJobRec indexEntry(const njobRec& job);

    // Looks the number up; when found loads the record into job and returns true.
    static bool find(njobRec& job, std::int32_t number, std::int32_t fileSel);
    // The same, telling a number no record carries from a pair that could
    // not be read (the opener has said why): then nobody knows whether the
    // number is taken.
    enum class Lookup { Found, NotFound, Unreadable };
    static Lookup lookup(njobRec& job, std::int32_t number, std::int32_t fileSel);

    // Saves job under number (see saveAny); savedAsNew takes the outcome of a
    // save as new (1 stored as new, 0 number already there).
    static bool save(const njobRec& job, std::int32_t number, bool replaceOnly, std::int32_t fileSel,
                     std::int32_t& savedAsNew);

    // Re-reads job number under the pair's exclusive locks and writes it back
    // with only its due date and its stage (1..9; any other value keeps the
    // job's) changed, record and index entry. False when no entry carries
    // the number (nothing written).
    static bool saveStatus(std::int32_t number, std::uint32_t dueDate, std::int8_t stage, std::int32_t fileSel);

    // Rebuilds the index of the pair from its record file.
    static bool rebuildIndex(std::int32_t fileSel);

    // Scans an open record file for the number; true and the record in job
    // when found, job untouched otherwise.
    static bool scanRecords(DataStream& records, njobRec& job, std::int32_t number);
};

// The names the rest of the system calls these by; the current job is App.grec.
bool getJob(AppState& app, std::int32_t number, std::int32_t fileSel);
bool saveAny(AppState& app, std::int32_t number, bool replaceOnly, std::int32_t fileSel);
bool syncFile(std::int32_t fileSel);
void readJob(DataStream& stream, njobRec& record, std::int32_t i);
bool writeJob(DataStream& stream, const njobRec& record, std::int32_t i);
// Leaves the record carrying number in App.grec; when none does, number
// becomes 0 and App.grec stays as it was.
void pgetjob(AppState& app, std::int32_t& number, DataStream& stream);
bool writeJobIndexEntry(DataStream& index, const njobRec& job, std::int32_t i);
// The current customer's history record file, oldjobs/c<n>.
std::optional<DataStream> openCustomerHistory(AppState& app, bool readWrite);

} // namespace kb
