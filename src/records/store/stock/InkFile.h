#pragma once
// The running ink list "ink": one 50-byte record per sheet-fed job put into
// production, a length byte (the job's own, up to 51) and the first 49 bytes
// of the ink text, zero-filled.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "records/store/DataStream.h"

namespace kb {

class AppState;
class RecordAccess;

class InkFile {
public:
    static constexpr std::size_t kRecordSize = 50;
    // Whole records in the open file; the next record appended goes here.
    static std::int64_t count(const DataStream& s);
};

std::filesystem::path inkFilePath();
std::optional<DataStream> openInkFile(bool forWrite);
// name is the stored (single-byte) text. False when the write failed.
bool writeInkRec(DataStream& stream, std::uint8_t nameLen, std::string_view name, std::int32_t n);
// name receives the 49 stored bytes; the entry is their first min(nameLen, 49).
void readInkRec(DataStream& stream, std::uint8_t& nameLen, std::string& name, std::int32_t n);
// Empties the ink list (creating it when missing). False when it could not be emptied.
bool resetInkFile();

// App.updateInkandQuotefile, once a job has gone into production: a
// sheet-fed job ("O") appends the inks of its first side or part to the ink
// list; then, for every job type, the job's quote is freed (its record and
// index entry in quotes/quotesx rewritten with number 0, when the quote index
// holds the job's number). The current job keeps the number 0 afterwards.
void updateInkandQuotefile(AppState& app);
// Its first part: the ink entry of a sheet-fed job, written or planned
// through files (the ink list opened for writing). Nothing for other jobs.
void addJobInk(AppState& app, RecordAccess& files);

} // namespace kb
