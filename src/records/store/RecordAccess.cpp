/*
 * Callers read and write records the same way whether the files are open directly or held by a
 * posting; the posting pointer decides at each call. Directly, streams are kept by normalised path
 * from open until close. Under a posting, writes become planned steps, and reads lay those steps
 * over the locked file's present bytes.
 */
#include "records/store/RecordAccess.h"

#include <algorithm>
#include <system_error>

#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/Posting.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

std::string keyOf(const fs::path& file) { return file.lexically_normal().string(); }

// The posting names its steps' files relative to the data folder.
bool sameFile(const std::string& stepFile, const fs::path& file) {
    fs::path p(stepFile);
    if (!p.is_absolute()) p = DataFolder::path() / p;
    return p.lexically_normal() == file.lexically_normal();
}

} // namespace

bool RecordAccess::open(const fs::path& file, bool forWrite) {
    if (posting_) return true;
    // A stream already open is used again as it is, so forWrite counts only at the first open.
    if (stream(file)) return true;
    auto s = openDataStream(forWrite, file);
    if (!s) return false;
    open_.emplace(keyOf(file), std::move(*s));
    return true;
}

bool RecordAccess::openIfPresent(const fs::path& file) {
    // Under a posting even a missing file gives true; it then reads as empty.
    if (posting_) return true;
    std::error_code ec;
    if (!fs::exists(file, ec)) return false;
    return open(file, false);
}

void RecordAccess::close(const fs::path& file) {
    if (!posting_) open_.erase(keyOf(file));
}

// The pointer stays good while other files are opened, since map entries do not move, but ends
// with close() of this file.
DataStream* RecordAccess::stream(const fs::path& file) {
    auto it = open_.find(keyOf(file));
    return it == open_.end() ? nullptr : &it->second;
}

std::int64_t RecordAccess::count(const fs::path& file, std::size_t recordSize) {
    if (posting_) return posting_->plannedLength(file) / static_cast<std::int64_t>(recordSize);
    DataStream* s = stream(file);
    return s ? RecordFile::count(*s, recordSize) : 0;
}

std::string RecordAccess::plannedBytes(const fs::path& file, std::int64_t offset, std::size_t n) {
    // The range is cut at the planned end: with length 1000, offset 900 and n 256, only 100 bytes
    // come back, and readRecord then gives a zero record.
    const std::int64_t end = std::min(posting_->plannedLength(file), offset + static_cast<std::int64_t>(n));
    if (offset < 0 || end <= offset) return {};
    DataStream& s = posting_->file(file);
    s.setPosition(offset);
    std::string bytes = s.read(static_cast<std::size_t>(end - offset));
    // Planned steps may reach past the present file; the missing part starts as zeros, as a gap
    // will be filled.
    bytes.resize(static_cast<std::size_t>(end - offset), '\0');
    // The planned steps laid over what the file holds now.
    for (const auto& step : posting_->steps()) {
        if (step.kind != Posting::Step::Write || !sameFile(step.file, file)) continue;
        // Only the overlap is copied: reading 512 to 768 with a step of 200 bytes at 400 gives
        // from 512 and to 600, so 88 bytes are taken from position 112 of the step.
        const std::int64_t from = std::max(offset, step.offset);
        const std::int64_t to = std::min(end, step.offset + static_cast<std::int64_t>(step.after.size()));
        if (from >= to) continue;
        bytes.replace(static_cast<std::size_t>(from - offset), static_cast<std::size_t>(to - from),
                      step.after, static_cast<std::size_t>(from - step.offset), static_cast<std::size_t>(to - from));
    }
    return bytes;
}

bool RecordAccess::planWrite(const fs::path& file, std::int64_t offset, std::string bytes) {
    posting_->write(file, offset, std::move(bytes));
    // Planning has no result to pass on; a failure to write shows at the posting's commit.
    return true;
}

} // namespace kb
