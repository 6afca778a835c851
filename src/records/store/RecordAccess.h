#pragma once
// Where a change that writes records into several files reads and writes
// them: straight in the files (each opened when it is needed, every write
// flushed at once, as a single save does), or planned into a posting that
// holds the files locked, reading back what it has planned so far, so that a
// second paper of one job sees the booking of the first just as the direct
// road does. One body of code serves both roads.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "records/store/DataStream.h"
#include "records/store/RecordFile.h"

namespace kb {

class Posting;

class RecordAccess {
public:
    RecordAccess() = default;                          // straight in the files
    explicit RecordAccess(Posting& posting) : posting_(&posting) {}
    RecordAccess(const RecordAccess&) = delete;
    RecordAccess& operator=(const RecordAccess&) = delete;

    bool planned() const { return posting_ != nullptr; }

    // Makes the file ready for reading (and writing when forWrite). Straight:
    // opened (a missing file made empty when forWrite); false when it could
    // not be (the opener has told the user). Planned: the posting holds it.
    bool open(const std::filesystem::path& file, bool forWrite);
    // The same for reading a file that may be missing: false, and nothing
    // said, when it is.
    bool openIfPresent(const std::filesystem::path& file);
    // Lets go of the file (straight: its lock is released).
    void close(const std::filesystem::path& file);

    // Whole records of the given size, as the file stands (planned: as the
    // posting will leave it).
    std::int64_t count(const std::filesystem::path& file, std::size_t recordSize);

    // Record n when the file holds it whole; otherwise an all-zero record.
    template <typename R>
    void readRecord(const std::filesystem::path& file, R& rec, std::int64_t n) {
        R fresh;
        if (posting_) {
            const std::string image = plannedBytes(file, n * static_cast<std::int64_t>(R::kSize), R::kSize);
            if (n >= 0 && image.size() == R::kSize) std::memcpy(fresh.data(), image.data(), R::kSize);
        } else if (DataStream* s = stream(file)) {
            RecordFile::read(*s, fresh, n);
        }
        rec = fresh;
    }

    // Record n written (straight: and flushed) or planned. False when the
    // write failed; the caller tells the user.
    template <typename R>
    bool writeRecord(const std::filesystem::path& file, const R& rec, std::int64_t n) {
        if (n < 0) return false;
        if (posting_) return planWrite(file, n * static_cast<std::int64_t>(R::kSize),
                                       std::string(reinterpret_cast<const char*>(rec.data()), R::kSize));
        DataStream* s = stream(file);
        return s && RecordFile::write(*s, rec, n) && s->flush();
    }

private:
    DataStream* stream(const std::filesystem::path& file);
    std::string plannedBytes(const std::filesystem::path& file, std::int64_t offset, std::size_t n);
    bool planWrite(const std::filesystem::path& file, std::int64_t offset, std::string bytes);

    Posting* posting_ = nullptr;
    std::map<std::string, DataStream> open_;
};

} // namespace kb
