#include "records/store/Posting.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <iterator>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/FileLock.h"
#include "platform/runtime/FileModes.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace fs = std::filesystem;

std::function<void()> Posting::afterRecordPlacedForTesting;
std::function<void()> Posting::whileMakingRecordForTesting;
bool Posting::namedRecordFilesOnlyForTesting = false;

namespace {

// The record's form: the magic line, then items each written as its length
// in decimal, a colon, the bytes and a newline, so any bytes may stand in it:
//   purpose, step count, and per step: kind (W, D, R), file, other (the
//   temporary a rename takes), offset, before-length (the bytes the file held
//   in the step's range: short at its end), the before-image's page hashes
//   (8 bytes each, big-endian, one per page of the file the step touches),
//   after-image (the bytes to write);
// then "end", and last the checksum of every byte before it as an item of 16
// hexadecimal digits. The before-image itself is not kept: a page of the file
// is told from it by its hash alone, and nothing is ever written back from it.
constexpr std::string_view kMagic = "KBPOSTING 2\n";
constexpr std::string_view kRecordSuffix = ".posting";
constexpr std::string_view kTemporaryPrefix = ".new-";
constexpr std::string_view kPostingFolderName = "postings";
// The lock file in the folder of the records that keeps the removal of
// unplaced records away from a record file being made (placeRecord).
constexpr std::string_view kMakingLockName = ".making";
constexpr std::size_t kChecksumItem = 20;  // "16:" + 16 hexadecimal digits + "\n"
// The blocks a write reaches the disk in: a write stopped between two of them
// (the program killed, the power gone) leaves some blocks new, the rest old.
constexpr std::int64_t kPage = 4096;
// Far beyond any data file or record the program writes: an offset or a
// record past these is damage.
constexpr std::int64_t kLargestOffset = std::int64_t{1} << 48;
constexpr std::int64_t kLargestRecord = std::int64_t{1} << 30;
// Files are read for the before-images and their checks in blocks this size.
constexpr std::size_t kChunk = std::size_t{64} << 10;  // small: a fresh buffer costs its page faults
// The deepest name the data folder holds (KBtext/Purchases/p1234).
constexpr std::size_t kDeepestName = 3;
// The longest purpose a record may name (the program's are one line).
constexpr std::size_t kLongestPurpose = 1000;

std::error_code lastErrno() { return std::error_code(errno, std::generic_category()); }

// A descriptor closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
    Fd& operator=(Fd&& o) noexcept {
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// ---------------------------------------------------------------- names

// The characters of every name the system gives a file in the data folder
// ("inv#", "email footer", "p27KP_1", ".PaperRequired-placing-12-1"); none
// of them can lead out of it.
bool plainCharacter(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '_' ||
           c == '-' || c == ' ' || c == '#';
}

// The components of a name a posting may touch: a relative path of plain
// components, no deeper than the data folder's own files, outside the folder
// of the posting records. Empty for any other name.
using Parts = std::vector<std::string>;
Parts partsOf(std::string_view name) {
    Parts parts;
    std::size_t at = 0;
    while (at <= name.size()) {
        std::size_t slash = name.find('/', at);
        if (slash == std::string_view::npos) slash = name.size();
        const std::string_view part = name.substr(at, slash - at);
        if (part.empty() || part == "." || part == ".." || part.size() > 255 || parts.size() == kDeepestName) return {};
        for (unsigned char c : part)
            if (!plainCharacter(c)) return {};
        parts.emplace_back(part);
        at = slash + 1;
    }
    if (parts.front() == kPostingFolderName) return {};
    return parts;
}

std::string relativeName(const fs::path& file) {
    fs::path base = DataFolder::path().lexically_normal();
    fs::path rel = file.lexically_normal().lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return file.lexically_normal().string();
    return rel.generic_string();
}

fs::path pathOf(std::string_view name) { return DataFolder::path() / std::string(name); }

// Shown in a message: a name read from the shared folder may hold anything.
std::string shown(std::string_view name) {
    std::string out;
    for (unsigned char c : name.substr(0, 200)) out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    return out;
}

bool parseNumber(std::string_view text, std::int64_t& n) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size();
}

// ------------------------------------------- the data folder without links

// A name of the data folder as it stands now: the folder holding it, opened
// without following a link anywhere below KBdata (KBdata itself may be one,
// as the shop sets it up), and what the name is in that folder: a plain file
// only when it has no other name.
struct Entry {
    enum Kind { File, Missing, NoFolder, NotPlain, Failed } kind = Failed;
    Fd folder;
    std::string leaf;
    struct stat st {};
    std::error_code error;
};

Entry lookUp(const Parts& parts) {
    Entry e;
    Fd dir(::open(DataFolder::path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) {
        e.error = lastErrno();
        e.kind = e.error == std::errc::no_such_file_or_directory ? Entry::NoFolder : Entry::Failed;
        return e;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        Fd next(::openat(dir.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) {
            const int err = errno;
            e.error = std::error_code(err, std::generic_category());
            e.kind = err == ENOENT ? Entry::NoFolder : (err == ELOOP || err == ENOTDIR) ? Entry::NotPlain : Entry::Failed;
            return e;
        }
        dir = std::move(next);
    }
    e.leaf = parts.back();
    if (::fstatat(dir.get(), e.leaf.c_str(), &e.st, AT_SYMLINK_NOFOLLOW) != 0) {
        e.error = lastErrno();
        e.kind = e.error == std::errc::no_such_file_or_directory ? Entry::Missing : Entry::Failed;
    } else {
        // A file with a second name (a hard link) may be one outside KBdata:
        // writing it would change that file too.
        e.kind = S_ISREG(e.st.st_mode) && e.st.st_nlink == 1 ? Entry::File : Entry::NotPlain;
    }
    e.folder = std::move(dir);
    return e;
}

// Whether the file open on fd is the plain file the name gives now.
bool namedBy(const Parts& parts, int fd) {
    struct stat open {};
    if (::fstat(fd, &open) != 0) return false;
    const Entry e = lookUp(parts);
    return e.kind == Entry::File && e.st.st_dev == open.st_dev && e.st.st_ino == open.st_ino;
}

void flushFolder(int folder) {
    if (folder >= 0) ::fsync(folder);
}

// The locked stream of a data file, or why there is none.
struct Held {
    enum State { Locked, Missing, Busy, GaveUp, NotPlain, Failed } state = Failed;
    std::optional<DataStream> stream;
    std::error_code error;
};

// One attempt at a data file's exclusive lock. The stream is only handed
// out once, under its lock, the name is seen to give that very file through
// no link: a link put in its place between the look and the open is never
// written through.
Held lockOnce(const Parts& parts, const std::string& name) {
    Held h;
    for (int round = 0; round < 8; ++round) {
        const Entry e = lookUp(parts);
        switch (e.kind) {
        case Entry::Missing:
            h.state = Held::Missing;
            return h;
        case Entry::NotPlain:
            h.state = Held::NotPlain;
            return h;
        case Entry::NoFolder:
        case Entry::Failed:
            h.state = Held::Failed;
            h.error = e.error;
            return h;
        case Entry::File:
            break;
        }
        DataOpener::Attempt a = DataOpener::attempt(true, pathOf(name), false);
        if (a.stream) {
            if (namedBy(parts, a.stream->binary().fd())) {
                h.state = Held::Locked;
                h.stream = std::move(a.stream);
                return h;
            }
            continue;  // replaced meanwhile: looked at again
        }
        if (a.error == std::errc::no_such_file_or_directory) continue;  // removed meanwhile
        if (a.busy) {
            h.state = Held::Busy;
            return h;
        }
        h.state = Held::Failed;
        h.error = a.error;
        return h;
    }
    h.state = Held::Busy;  // replaced over and over
    return h;
}

// The lock, waiting while another workstation holds the file.
Held lockWaiting(const Parts& parts, const std::string& name) {
    Held h = lockOnce(parts, name);
    if (h.state != Held::Busy) return h;
    DataOpener::waitWhileBusy(pathOf(name), [&] {
        h = lockOnce(parts, name);
        return h.state == Held::Busy;
    });
    if (h.state == Held::Busy) h.state = Held::GaveUp;  // the opener has said so, or the user gave up
    return h;
}

std::string notPlainText(const std::string& name) {
    return "Unable to open file " + shown(pathOf(name).filename().string()) + " (" + shown(pathOf(name).string()) +
           "): it is not a plain file inside the data folder (a symbolic link, a hard link giving the file a "
           "second name, a folder, or a name leading out of it), and the data files are never reached through a "
           "link. Check the KBdata folder.";
}

// Tells why a lock could not be had (a wait given up has been told already).
void reportHeld(const Held& h, const std::string& name) {
    if (h.state == Held::Failed) DataOpener::reportFailure(pathOf(name), h.error);
    if (h.state == Held::NotPlain) notifier().MsgBox(notPlainText(name), msg::kStop);
}

// Makes a missing data file the posting is about to write, empty, with its
// folder's mode, never through a link, and takes its lock at once (the
// locks of the files that existed are held already, so it is not waited
// for). made tells whether this call made the file.
Held makeAndLock(const Parts& parts, const std::string& name, bool& made) {
    made = false;
    Entry e = lookUp(parts);
    if (e.kind == Entry::Missing) {
        Fd fd(::openat(e.folder.get(), e.leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd) {
            (void)giveNewFileFolderMode(fd.get(), pathOf(name).parent_path());
            made = true;
        } else if (errno != EEXIST) {
            Held h;
            h.error = lastErrno();
            return h;
        }
    }
    return lockOnce(parts, name);
}

// Removes a file this posting made and never wrote, under its lock.
void unmake(const Parts& parts, DataStream& s) {
    const Entry e = lookUp(parts);
    if (s.isOpen() && s.length() == 0 && namedBy(parts, s.binary().fd()) && e.kind == Entry::File) {
        ::unlinkat(e.folder.get(), e.leaf.c_str(), 0);
        flushFolder(e.folder.get());
    }
    s.close();
}

// ------------------------------------------------------------ checksums

std::uint64_t rotl(std::uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

template <typename T>
T loadLE(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    if constexpr (std::endian::native == std::endian::big) {
        if constexpr (sizeof(T) == 8) v = __builtin_bswap64(v);
        else v = __builtin_bswap32(v);
    }
    return v;
}

// A 64-bit hash of a run of bytes fed in pieces, the same however the run is
// cut: the checksum of a record and the fingerprint of a page's before-image.
// Four lanes of 8 bytes each take 32 bytes a round, so a record of tens of
// megabytes is summed in a few milliseconds.
class Checksum {
public:
    void add(std::string_view s) {
        // An empty run may have no bytes at all behind it (a page that held
        // nothing before a step): memcpy must never see its null pointer.
        if (s.empty()) return;
        const char* p = s.data();
        std::size_t n = s.size();
        total_ += n;
        if (held_ > 0) {
            const std::size_t take = std::min(n, sizeof tail_ - held_);
            std::memcpy(tail_ + held_, p, take);
            held_ += take;
            p += take;
            n -= take;
            if (held_ < sizeof tail_) return;
            block(tail_);
            held_ = 0;
        }
        for (; n >= 32; p += 32, n -= 32) block(p);
        std::memcpy(tail_, p, n);
        held_ = n;
    }
    std::uint64_t value() const {
        std::uint64_t h = total_ >= 32 ? rotl(v_[0], 1) + rotl(v_[1], 7) + rotl(v_[2], 12) + rotl(v_[3], 18) : kP5;
        if (total_ >= 32)
            for (std::uint64_t v : v_) h = (h ^ round(0, v)) * kP1 + kP4;
        h += total_;
        const char* p = tail_;
        std::size_t n = held_;
        for (; n >= 8; p += 8, n -= 8) h = rotl(h ^ round(0, loadLE<std::uint64_t>(p)), 27) * kP1 + kP4;
        if (n >= 4) {
            h = rotl(h ^ (std::uint64_t{loadLE<std::uint32_t>(p)} * kP1), 23) * kP2 + kP3;
            p += 4;
            n -= 4;
        }
        for (; n > 0; ++p, --n) h = rotl(h ^ (std::uint64_t{static_cast<unsigned char>(*p)} * kP5), 11) * kP1;
        h = (h ^ (h >> 33)) * kP2;
        h = (h ^ (h >> 29)) * kP3;
        return h ^ (h >> 32);
    }

private:
    static constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ULL, kP2 = 0xC2B2AE3D27D4EB4FULL,
                                   kP3 = 0x165667B19E3779F9ULL, kP4 = 0x85EBCA77C2B2AE63ULL,
                                   kP5 = 0x27D4EB2F165667C5ULL;
    static std::uint64_t round(std::uint64_t acc, std::uint64_t in) { return rotl(acc + in * kP2, 31) * kP1; }
    void block(const char* p) {
        for (int i = 0; i < 4; ++i) v_[i] = round(v_[i], loadLE<std::uint64_t>(p + 8 * i));
    }

    std::uint64_t v_[4] = {kP1 + kP2, kP2, 0, 0 - kP1};
    char tail_[32] = {};
    std::size_t held_ = 0;
    std::uint64_t total_ = 0;
};

std::uint64_t hashOf(std::string_view s) {
    Checksum c;
    c.add(s);
    return c.value();
}

void appendBE64(std::string& out, std::uint64_t v) {
    for (int i = 7; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::uint64_t loadBE64(const char* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// ---------------------------------------------------------------- pages

// The pieces of a step that fall in one page of the file each, in order.
template <typename F>
void forEachPage(std::int64_t offset, std::int64_t length, F&& f) {
    for (std::int64_t at = offset, end = offset + length; at < end;) {
        const std::int64_t next = std::min(end, (at / kPage + 1) * kPage);
        f(at, next - at);
        at = next;
    }
}

std::int64_t pagesIn(std::int64_t offset, std::int64_t length) {
    return length <= 0 ? 0 : (offset + length - 1) / kPage - offset / kPage + 1;
}

// A file's bytes handed out page by page in rising order, read in large
// blocks into one buffer. No stream (or a closed one: the file is missing)
// reads as empty.
class PageReader {
public:
    PageReader(DataStream* s, std::vector<char>& buffer) : s_(s && s->isOpen() ? s : nullptr), buf_(buffer) {}
    // The bytes of [at, at + n) the file holds (fewer at its end).
    std::string_view bytes(std::int64_t at, std::int64_t n) {
        if (at < start_ || at + n > start_ + asked_) fill(at, std::max<std::int64_t>(n, static_cast<std::int64_t>(kChunk)));
        const std::int64_t end = std::min(at + n, start_ + got_);
        if (end <= at) return {};
        return {buf_.data() + (at - start_), static_cast<std::size_t>(end - at)};
    }

private:
    void fill(std::int64_t at, std::int64_t n) {
        if (buf_.size() < static_cast<std::size_t>(n)) buf_.resize(static_cast<std::size_t>(n));
        start_ = at;
        asked_ = n;
        got_ = 0;
        if (!s_) return;
        s_->setPosition(at);
        got_ = static_cast<std::int64_t>(s_->readInto(buf_.data(), static_cast<std::size_t>(n)));
    }

    DataStream* s_;
    std::vector<char>& buf_;
    std::int64_t start_ = 0, asked_ = 0, got_ = 0;
};

// How many bytes of a step's range the file held before it.
std::int64_t beforeLength(std::int64_t fileLength, std::int64_t offset, std::int64_t length) {
    return std::clamp<std::int64_t>(fileLength - offset, 0, length);
}

bool allZero(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '\0'; });
}

// ------------------------------------------------------------ the record

// Writes a record through a sink, summing every byte on the way; small
// items are gathered, large ones (the after-images) go to the sink as they
// are, never copied.
class RecordOut {
public:
    using Sink = std::function<bool(std::string_view)>;
    explicit RecordOut(Sink sink) : sink_(std::move(sink)) { buffer_.reserve(kBuffer); }

    bool raw(std::string_view s) {
        sum_.add(s);
        if (buffer_.size() + s.size() <= kBuffer) {
            buffer_.append(s);
            return true;
        }
        if (!drain()) return false;
        if (s.size() >= kBuffer) return sink_(s);
        buffer_.append(s);
        return true;
    }
    bool item(std::string_view bytes) {
        char head[24];
        auto r = std::to_chars(head, head + sizeof head - 1, bytes.size());
        *r.ptr++ = ':';
        return raw(std::string_view(head, static_cast<std::size_t>(r.ptr - head))) && raw(bytes) && raw("\n");
    }
    bool number(std::int64_t v) {
        char text[24];
        auto r = std::to_chars(text, text + sizeof text, v);
        return item(std::string_view(text, static_cast<std::size_t>(r.ptr - text)));
    }
    // The closing item, then the checksum of every byte before it.
    bool finish() {
        if (!item("end") || !drain()) return false;
        static const char digits[] = "0123456789abcdef";
        std::string tail = "16:";
        const std::uint64_t v = sum_.value();
        for (int i = 15; i >= 0; --i) tail += digits[(v >> (4 * i)) & 0xF];
        tail += '\n';
        return sink_(tail);
    }

private:
    static constexpr std::size_t kBuffer = 64 * 1024;
    bool drain() {
        if (buffer_.empty()) return true;
        const bool ok = sink_(buffer_);
        buffer_.clear();
        return ok;
    }

    Sink sink_;
    std::string buffer_;
    Checksum sum_;
};

// Writes the posting's record. streamOf gives the locked stream of a step's
// file (nothing when it is missing), whose pages give the before-images.
bool putRecord(RecordOut& out, const std::string& purpose, const std::vector<Posting::Step>& steps,
                 const std::function<DataStream*(const std::string&)>& streamOf) {
    std::vector<char> buffer(kChunk);
    if (!out.raw(kMagic) || !out.item(purpose) || !out.number(static_cast<std::int64_t>(steps.size()))) return false;
    for (const auto& s : steps) {
        if (!out.item(std::string_view(reinterpret_cast<const char*>(&s.kind), 1)) || !out.item(s.file) ||
            !out.item(s.other) || !out.number(s.offset))
            return false;
        if (s.kind != Posting::Step::Write) {
            if (!out.number(0) || !out.item("") || !out.item("")) return false;
            continue;
        }
        DataStream* stream = streamOf(s.file);
        const auto length = static_cast<std::int64_t>(s.after.size());
        const std::int64_t before = beforeLength(stream && stream->isOpen() ? stream->length() : 0, s.offset, length);
        PageReader reader(stream, buffer);
        std::string hashes;
        hashes.reserve(static_cast<std::size_t>(pagesIn(s.offset, length)) * 8);
        forEachPage(s.offset, length, [&](std::int64_t at, std::int64_t n) {
            const std::int64_t b = std::clamp<std::int64_t>(s.offset + before - at, 0, n);
            appendBE64(hashes, hashOf(b > 0 ? reader.bytes(at, b) : std::string_view()));
        });
        if (!out.number(before) || !out.item(hashes) || !out.item(s.after)) return false;
    }
    return out.finish();
}

// One step as a record gives it: names checked, the images pointing into
// the record's bytes.
struct RecordStep {
    Posting::Step::Kind kind = Posting::Step::Write;
    std::string file, other;
    Parts fileParts, otherParts;
    std::int64_t offset = 0;
    std::int64_t before = 0;
    std::string_view hashes;
    std::string_view after;
};

struct Record {
    std::string purpose;
    std::vector<RecordStep> steps;
};

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool get(std::string_view& item) {
        auto colon = text_.find(':', at_);
        if (colon == std::string_view::npos || colon - at_ > 20) return false;
        std::int64_t n = 0;
        if (!parseNumber(text_.substr(at_, colon - at_), n) || n < 0) return false;
        auto size = static_cast<std::size_t>(n);
        if (size > text_.size() || colon + 1 + size + 1 > text_.size() || text_[colon + 1 + size] != '\n') return false;
        item = text_.substr(colon + 1, size);
        at_ = colon + 1 + size + 1;
        return true;
    }
    bool getNumber(std::int64_t& v) {
        std::string_view s;
        return get(s) && parseNumber(s, v);
    }
    bool atEnd() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

bool plainPurpose(std::string_view p) {
    return p.size() <= kLongestPurpose &&
           std::none_of(p.begin(), p.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// Reads a record whole; false when anything of it does not hold: its
// checksum, its form, a name, an offset, a size.
bool decode(std::string_view text, Record& r) {
    if (text.size() < kMagic.size() + kChecksumItem || text.substr(0, kMagic.size()) != kMagic) return false;
    const std::string_view tail = text.substr(text.size() - kChecksumItem);
    std::uint64_t sum = 0;
    if (tail.substr(0, 3) != "16:" || tail.back() != '\n') return false;
    auto [end, ec] = std::from_chars(tail.data() + 3, tail.data() + 19, sum, 16);
    if (ec != std::errc() || end != tail.data() + 19) return false;
    const std::string_view body = text.substr(0, text.size() - kChecksumItem);
    if (hashOf(body) != sum) return false;

    Reader in(body.substr(kMagic.size()));
    std::string_view purpose;
    std::int64_t count = 0;
    if (!in.get(purpose) || !plainPurpose(purpose) || !in.getNumber(count) || count < 0) return false;
    r.purpose = std::string(purpose);
    r.steps.clear();
    for (std::int64_t i = 0; i < count; ++i) {
        RecordStep s;
        std::string_view kind, file, other;
        if (!in.get(kind) || kind.size() != 1 || !in.get(file) || !in.get(other) || !in.getNumber(s.offset) ||
            !in.getNumber(s.before) || !in.get(s.hashes) || !in.get(s.after))
            return false;
        s.kind = static_cast<Posting::Step::Kind>(kind[0]);
        s.file = std::string(file);
        s.other = std::string(other);
        s.fileParts = partsOf(file);
        if (s.fileParts.empty()) return false;
        const auto length = static_cast<std::int64_t>(s.after.size());
        switch (s.kind) {
        case Posting::Step::Write:
            if (!other.empty() || s.offset < 0 || s.offset > kLargestOffset || s.before < 0 || s.before > length ||
                static_cast<std::int64_t>(s.hashes.size()) != 8 * pagesIn(s.offset, length))
                return false;
            break;
        case Posting::Step::Rename:
            s.otherParts = partsOf(other);
            if (s.otherParts.empty() || s.otherParts == s.fileParts) return false;
            [[fallthrough]];
        case Posting::Step::Remove:
            if ((s.kind == Posting::Step::Remove && !other.empty()) || s.offset != 0 || s.before != 0 ||
                !s.hashes.empty() || !s.after.empty())
                return false;
            break;
        default:
            return false;
        }
        r.steps.push_back(std::move(s));
    }
    std::string_view closing;
    return in.get(closing) && closing == "end" && in.atEnd();
}

// ------------------------------------------------------------- the steps

// The locked streams of the files a posting writes; a file missing when it
// was locked has none until the posting makes it.
using LockedStreams = std::map<std::string, DataStream>;

DataStream* streamIn(LockedStreams& streams, const std::string& name) {
    auto it = streams.find(name);
    return it == streams.end() ? nullptr : &it->second;
}

enum class StepState { Done, ToDo, Changed };

// A write is done when every page holds its after-image; to do when every
// page holds its before- or its after-image (not begun, or stopped between
// two pages); anything else on a page is another workstation's change.
StepState writeState(const RecordStep& s, DataStream* stream, std::vector<char>& buffer) {
    const bool present = stream && stream->isOpen();
    if (s.after.empty()) return present ? StepState::Done : StepState::ToDo;  // only made
    const std::int64_t length = present ? stream->length() : 0;
    if (s.offset > length) return StepState::Changed;  // cut short since
    PageReader reader(stream, buffer);
    bool allAfter = true, neither = false;
    std::size_t page = 0;
    forEachPage(s.offset, static_cast<std::int64_t>(s.after.size()), [&](std::int64_t at, std::int64_t n) {
        if (neither) return;
        const std::string_view now = reader.bytes(at, n);
        const std::uint64_t beforeHash = loadBE64(s.hashes.data() + 8 * page++);
        if (now == s.after.substr(static_cast<std::size_t>(at - s.offset), static_cast<std::size_t>(n))) return;
        allAfter = false;
        // Past the old end the file may since have been lengthened by this
        // very write reaching a later page first: zeros there are no one's.
        const auto b = static_cast<std::size_t>(std::clamp<std::int64_t>(s.offset + s.before - at, 0, n));
        if (now.size() >= b && hashOf(now.substr(0, b)) == beforeHash && allZero(now.substr(b))) return;
        neither = true;
    });
    return neither ? StepState::Changed : allAfter ? StepState::Done : StepState::ToDo;
}

StepState stepState(const RecordStep& s, LockedStreams& streams, std::vector<char>& buffer) {
    switch (s.kind) {
    case Posting::Step::Write:
        return writeState(s, streamIn(streams, s.file), buffer);
    case Posting::Step::Remove: {
        const Entry e = lookUp(s.fileParts);
        return e.kind == Entry::File ? StepState::ToDo
               : (e.kind == Entry::Missing || e.kind == Entry::NoFolder) ? StepState::Done
                                                                          : StepState::Changed;
    }
    case Posting::Step::Rename: {
        const Entry from = lookUp(s.otherParts);
        if (from.kind == Entry::File) return StepState::ToDo;
        return from.kind == Entry::Missing && lookUp(s.fileParts).kind == Entry::File ? StepState::Done
                                                                                      : StepState::Changed;
    }
    }
    return StepState::Changed;
}

bool performRemove(const Parts& parts) {
    const Entry e = lookUp(parts);
    if (e.kind == Entry::Missing || e.kind == Entry::NoFolder) return true;
    if (e.kind != Entry::File) return false;  // a link or a folder is not the data file it names
    if (::unlinkat(e.folder.get(), e.leaf.c_str(), 0) != 0 && errno != ENOENT) return false;
    flushFolder(e.folder.get());
    return true;
}

bool performRename(const Parts& from, const Parts& to) {
    const Entry a = lookUp(from);
    const Entry b = lookUp(to);
    if (a.kind != Entry::File || (b.kind != Entry::File && b.kind != Entry::Missing)) return false;
    if (::renameat(a.folder.get(), a.leaf.c_str(), b.folder.get(), b.leaf.c_str()) != 0) return false;
    flushFolder(b.folder.get());
    flushFolder(a.folder.get());
    return true;
}

bool perform(Posting::Step::Kind kind, const Parts& file, const Parts& other, DataStream* stream, std::int64_t offset,
             std::string_view after) {
    switch (kind) {
    case Posting::Step::Write:
        if (!stream || !stream->isOpen()) return false;
        stream->setPosition(offset);
        return stream->write(after);
    case Posting::Step::Remove:
        return performRemove(file);
    case Posting::Step::Rename:
        return performRename(other, file);
    }
    return false;
}

bool flushAll(LockedStreams& streams) {
    bool ok = true;
    for (auto& [name, s] : streams) ok = s.flush() && ok;
    return ok;
}

std::string listOf(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) {
        out += "\n";
        out += i;
    }
    return out;
}

// The one lock order; names of one rank by their spelling, so a name given
// twice is taken once.
bool byLockRank(const std::string& a, const std::string& b) {
    const PostingLockRank ra = postingLockRank(pathOf(a)), rb = postingLockRank(pathOf(b));
    return ra != rb ? ra < rb : a < b;
}

} // namespace

PostingLockRank postingLockRank(const fs::path& file) {
    const std::string rel = relativeName(file);
    const auto slash = rel.find('/');
    const std::string folder = slash == std::string::npos ? "" : rel.substr(0, slash);
    const std::string name = slash == std::string::npos ? rel : rel.substr(slash + 1);
    auto numberAfter = [&](std::string_view prefix, std::string_view suffix, long& n) {
        if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
        if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
        std::int64_t v = 0;
        if (!parseNumber(std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size()), v))
            return false;
        n = static_cast<long>(v);
        return true;
    };
    long n = 0;
    if (folder.empty()) {
        static const std::pair<const char*, PostingLockRank> fixed[] = {
            {"customers", {0, 0, 0, ""}}, {"customersx", {0, 0, 1, ""}}, {"jobfile", {2, 0, 0, ""}},
            {"jobfilex", {2, 0, 1, ""}},  {"quotes", {3, 0, 0, ""}},     {"quotesx", {3, 0, 1, ""}},
            {"stdstock", {4, 0, 0, ""}},  {"LFstock", {4, 0, 1, ""}},    {"Splrstock", {4, 0, 2, ""}},
            {"ink", {6, 0, 0, ""}},
        };
        for (const auto& [fixedName, rank] : fixed)
            if (name == fixedName) return rank;
    } else if (folder == "accounts" && numberAfter("a", "", n)) {
        return {1, n, 0, ""};
    } else if (folder == "oldjobs" && numberAfter("c", "x", n)) {
        return {1, n, 2, ""};
    } else if (folder == "oldjobs" && numberAfter("c", "", n)) {
        return {1, n, 1, ""};
    } else if (folder == "paperOrders") {
        return {5, 0, 0, name};
    }
    return {7, 0, 0, rel};
}

struct Posting::Locked {
    Parts parts;
    DataStream stream;  // closed while the file is missing
    std::int64_t plannedLength = 0;
    bool missing = false;  // missing when locked: made at commit if written
};

Posting::Posting(std::string purpose) : purpose_(std::move(purpose)) {}
Posting::~Posting() = default;

bool Posting::lock(const std::vector<fs::path>& files) {
    if (lockedOnce_) throw std::logic_error("a posting takes its locks once");
    lockedOnce_ = true;
    completeLeftOverPostings();
    std::vector<std::string> names;
    for (const auto& f : files) names.push_back(relativeName(f));
    std::sort(names.begin(), names.end(), byLockRank);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (const auto& name : names) {
        Parts parts = partsOf(name);
        Held h;
        if (!parts.empty()) h = lockWaiting(parts, name);
        else h.state = Held::NotPlain;
        if (h.state != Held::Locked && h.state != Held::Missing) {
            files_.clear();  // nothing is written: every lock taken so far goes
            reportHeld(h, name);
            return false;
        }
        auto l = std::make_unique<Locked>();
        l->parts = std::move(parts);
        l->missing = h.state == Held::Missing;
        if (h.stream) l->stream = std::move(*h.stream);
        l->plannedLength = l->stream.length();
        files_.emplace(name, std::move(l));
    }
    return true;
}

Posting::Locked* Posting::locked(const fs::path& path) {
    auto it = files_.find(relativeName(path));
    if (it == files_.end()) throw std::logic_error("a posting writes only files it has locked: " + path.string());
    return it->second.get();
}

DataStream& Posting::file(const fs::path& path) { return locked(path)->stream; }

std::int64_t Posting::plannedLength(const fs::path& path) { return locked(path)->plannedLength; }

void Posting::write(const fs::path& path, std::int64_t offset, std::string bytes) {
    if (offset < 0) throw std::logic_error("a posting writes at no negative offset");
    Locked* l = locked(path);
    const std::string name = relativeName(path);
    if (offset > l->plannedLength) {
        // A gap past the end is written as zeros, as the file system would
        // show it, so the step's images say exactly what the file holds.
        bytes.insert(0, static_cast<std::size_t>(offset - l->plannedLength), '\0');
        offset = l->plannedLength;
    }
    if (bytes.empty()) return;
    std::int64_t start = offset;
    std::int64_t end = offset + static_cast<std::int64_t>(bytes.size());
    // Steps on one file that overlap or touch become one step, so that each
    // step's images stay true whatever order completion finds them in.
    std::vector<std::size_t> merged;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const Step& s = steps_[i];
        if (s.kind == Step::Remove && s.file == name) throw std::logic_error("a posting writes no file it removes");
        if (s.kind != Step::Write || s.file != name) continue;
        std::int64_t sEnd = s.offset + static_cast<std::int64_t>(s.after.size());
        if (s.offset <= end && start <= sEnd) merged.push_back(i);
    }
    l->plannedLength = std::max(l->plannedLength, end);
    if (merged.empty()) {
        Step step;
        step.kind = Step::Write;
        step.file = name;
        step.offset = offset;
        step.after = std::move(bytes);
        steps_.push_back(std::move(step));
        return;
    }
    for (std::size_t i : merged) {
        start = std::min(start, steps_[i].offset);
        end = std::max(end, steps_[i].offset + static_cast<std::int64_t>(steps_[i].after.size()));
    }
    // The merged steps and the new bytes cover [start, end) between them.
    std::string after(static_cast<std::size_t>(end - start), '\0');
    for (std::size_t i : merged)
        after.replace(static_cast<std::size_t>(steps_[i].offset - start), steps_[i].after.size(), steps_[i].after);
    after.replace(static_cast<std::size_t>(offset - start), bytes.size(), bytes);
    Step& first = steps_[merged.front()];
    first.offset = start;
    first.after = std::move(after);
    for (auto it = merged.rbegin(); it != merged.rend() - 1; ++it) steps_.erase(steps_.begin() + static_cast<long>(*it));
}

void Posting::create(const fs::path& path) {
    Locked* l = locked(path);
    const std::string name = relativeName(path);
    if (!l->missing) return;
    for (const Step& s : steps_)
        if (s.kind == Step::Write && s.file == name) return;
    // A step that writes nothing: the file comes into being as for any
    // other write, and completion makes it when it is still missing.
    Step step;
    step.kind = Step::Write;
    step.file = name;
    steps_.push_back(std::move(step));
}

void Posting::append(const fs::path& path, std::string bytes) {
    write(path, plannedLength(path), std::move(bytes));
}

namespace {

std::string plainName(const fs::path& path) {
    std::string name = relativeName(path);
    if (partsOf(name).empty())
        throw std::logic_error("a posting names only plain files inside the data folder: " + path.string());
    return name;
}

} // namespace

void Posting::remove(const fs::path& path) {
    Step s;
    s.kind = Step::Remove;
    s.file = plainName(path);
    auto it = files_.find(s.file);
    if (it != files_.end() && it->second->missing) return;  // nothing there to remove
    steps_.push_back(std::move(s));
}

void Posting::renameOver(const fs::path& temporary, const fs::path& target) {
    locked(target);  // the target is replaced while its lock is held
    Step s;
    s.kind = Step::Rename;
    s.file = plainName(target);
    s.other = plainName(temporary);
    steps_.push_back(std::move(s));
}

DataStream* Posting::lockedStream(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() || it->second->missing ? nullptr : &it->second->stream;
}

namespace {

std::string recordString(const std::string& purpose, const std::vector<Posting::Step>& steps,
                         const std::function<DataStream*(const std::string&)>& streamOf) {
    std::string out;
    RecordOut record([&](std::string_view s) {
        out.append(s);
        return true;
    });
    putRecord(record, purpose, steps, streamOf);
    return out;
}

} // namespace

std::string Posting::recordText() const {
    return recordString(purpose_, steps_, [this](const std::string& name) { return lockedStream(name); });
}

std::string postingRecordForTesting(const std::string& purpose, const std::vector<Posting::Step>& steps) {
    std::map<std::string, DataStream> open;
    return recordString(purpose, steps, [&](const std::string& name) -> DataStream* {
        if (!open.count(name)) {
            if (auto a = DataOpener::attempt(false, pathOf(name), false); a.stream) open.emplace(name, std::move(*a.stream));
        }
        auto it = open.find(name);
        return it == open.end() ? nullptr : &it->second;
    });
}

fs::path postingFolder() { return DataFolder::file(kPostingFolderName); }

namespace {

std::atomic<unsigned long> postingSequence{0};

std::string hostName() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "host";
    std::string h(host);
    for (char& c : h)
        if (!plainCharacter(static_cast<unsigned char>(c)) || c == '.' || c == ' ') c = '_';
    return h;
}

// The folder of the posting records, opened: never a link.
Fd openPostingFolder() {
    Fd data(::open(DataFolder::path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!data) return Fd();
    return Fd(::openat(data.get(), std::string(kPostingFolderName).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

Fd makePostingFolder() {
    Fd folder = openPostingFolder();
    if (folder) return folder;
    std::error_code ec;
    if (fs::create_directory(postingFolder(), ec)) DataFolder::applyFolderMode(postingFolder());
    return openPostingFolder();
}

void tellNothingSaved(const std::string& why) {
    notifier().MsgBox("Nothing was saved: " + why, msg::kCaution, "Important");
}

bool writeAll(int fd, std::int64_t& at, std::string_view s) {
    while (!s.empty()) {
        const ssize_t w = ::pwrite(fd, s.data(), s.size(), static_cast<off_t>(at));
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += w;
        s.remove_prefix(static_cast<std::size_t>(w));
    }
    return true;
}

} // namespace

namespace {

std::string madeMeanwhileText(const std::string& name) {
    return "the file " + pathOf(name).string() + " was made meanwhile by another workstation. Please try again.";
}

// A posting record in place, locked for as long as its posting runs.
struct PlacedRecord {
    Fd fd;
    std::optional<FileLock> lock;
    std::string name;
};

std::optional<FileLock> tryLockExclusive(int fd) {
    try {
        return FileLock::tryLock(fd, LockKind::Exclusive);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

// The making lock's file, opened (made when missing, with its folder's mode),
// never through a link.
Fd openMakingLock(int folder) {
    const std::string name(kMakingLockName);
    Fd fd(::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd) {
        (void)giveNewFileFolderMode(fd.get(), postingFolder());
        return fd;
    }
    if (errno != EEXIST) return Fd();
    fd = Fd(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return Fd();
    return fd;
}

// Makes the record's file under the temporary name, locked before anyone
// can see it: removeUnplaced takes an unlocked temporary for one a dead
// posting left. Made without a name, locked, then named; where the file
// system cannot (a network share), made and locked while holding the making
// lock shared, which keeps removeUnplaced away meanwhile.
bool makeLockedRecordFile(int folder, const std::string& temporary, PlacedRecord& r) {
    if (!Posting::namedRecordFilesOnlyForTesting) {
        Fd fd(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        if (fd) {
            if (Posting::whileMakingRecordForTesting) Posting::whileMakingRecordForTesting();
            std::optional<FileLock> lock = tryLockExclusive(fd.get());
            if (lock && linkUnnamedFile(fd.get(), folder, temporary)) {
                r.fd = std::move(fd);
                r.lock = std::move(lock);
                return true;
            }
        }
    }
    Fd making = openMakingLock(folder);
    if (!making) return false;
    std::optional<FileLock> shared;
    try {
        shared = FileLock::lock(making.get(), LockKind::Shared);
    } catch (const std::system_error&) {
        return false;
    }
    Fd fd(::openat(folder, temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) return false;
    if (Posting::whileMakingRecordForTesting) Posting::whileMakingRecordForTesting();
    std::optional<FileLock> lock = tryLockExclusive(fd.get());
    if (!lock) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return false;
    }
    r.fd = std::move(fd);
    r.lock = std::move(lock);
    return true;
}

// Writes a record under a temporary name of its own (made here, never
// through a link another put there, and locked from the start), flushes it
// and only then renames it into place. False, with the user told, when it
// could not be.
bool placeRecord(int folder, PlacedRecord& r, const std::function<bool(RecordOut&)>& write) {
    const std::string base = hostName() + "-" + std::to_string(::getpid()) + "-" + std::to_string(++postingSequence);
    const std::string temporary = std::string(kTemporaryPrefix) + base;
    const bool made = makeLockedRecordFile(folder, temporary, r);
    bool written = made;
    if (written) {
        (void)giveNewFileFolderMode(r.fd.get(), postingFolder());
        std::int64_t at = 0;
        RecordOut out([&](std::string_view s) { return writeAll(r.fd.get(), at, s); });
        written = write(out) && ::fsync(r.fd.get()) == 0;
    }
    if (!written) {
        if (made) ::unlinkat(folder, temporary.c_str(), 0);
        tellNothingSaved("the posting record could not be written in " + postingFolder().string() + ".");
        return false;
    }
    r.name = base + std::string(kRecordSuffix);
    if (::renameat(folder, temporary.c_str(), folder, r.name.c_str()) != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        tellNothingSaved("the posting record could not be placed in " + postingFolder().string() + ".");
        return false;
    }
    flushFolder(folder);
    return true;
}

void removeRecord(int folder, const PlacedRecord& r) {
    ::unlinkat(folder, r.name.c_str(), 0);
    flushFolder(folder);
}

} // namespace

bool Posting::makeMissingFiles() {
    std::set<std::string> written;
    for (const auto& s : steps_)
        if (s.kind == Step::Write) written.insert(s.file);
    std::vector<Locked*> made;
    for (const auto& name : written) {
        Locked& l = *files_.at(name);
        if (!l.missing) continue;
        bool madeNow = false;
        Held h = makeAndLock(l.parts, name, madeNow);
        if (h.state == Held::Locked) {
            l.stream = std::move(*h.stream);
            l.missing = false;
            if (madeNow) made.push_back(&l);
        }
        if (h.state != Held::Locked || l.stream.length() != 0) {
            for (Locked* m : made) unmake(m->parts, m->stream);
            tellNothingSaved(h.state == Held::NotPlain ? notPlainText(name)
                             : h.state == Held::Locked || h.state == Held::Busy
                                 ? madeMeanwhileText(name)
                                 : DataOpener::failureText(pathOf(name), h.error));
            return false;
        }
    }
    return true;
}

bool Posting::commit() {
    if (steps_.empty()) return true;
    // A file missing when it was locked had no lock to keep others out of
    // it: one made and written meanwhile means the plan no longer holds.
    for (const auto& [name, l] : files_) {
        if (!l->missing) continue;
        const Entry e = lookUp(l->parts);
        if (e.kind == Entry::Missing || (e.kind == Entry::File && e.st.st_size == 0)) continue;
        tellNothingSaved(madeMeanwhileText(name));
        return false;
    }

    Fd folder = makePostingFolder();
    if (!folder) {
        tellNothingSaved("the folder " + postingFolder().string() + " could not be made.");
        return false;
    }
    PlacedRecord record;
    if (!placeRecord(folder.get(), record, [this](RecordOut& out) {
            return putRecord(out, purpose_, steps_, [this](const std::string& name) { return lockedStream(name); });
        }))
        return false;
    if (afterRecordPlacedForTesting) afterRecordPlacedForTesting();

    // The files this posting writes that were missing come into being now,
    // each empty and locked, before any step: when one cannot be, nothing
    // was written, and the record goes again.
    if (!makeMissingFiles()) {
        removeRecord(folder.get(), record);
        files_.clear();
        return false;
    }

    bool ok = true;
    for (const auto& s : steps_) {
        if (!perform(s.kind, partsOf(s.file), s.other.empty() ? Parts() : partsOf(s.other), lockedStream(s.file),
                     s.offset, s.after)) {
            ok = false;
            break;
        }
    }
    for (auto& [name, l] : files_) ok = (l->missing || l->stream.flush()) && ok;
    files_.clear();
    if (!ok) {
        notifier().MsgBox("\"" + purpose_ + "\" could not be finished. It will be completed when Kestrelbid starts next.",
                          msg::kCaution, "Important");
        return false;
    }
    removeRecord(folder.get(), record);
    steps_.clear();
    return true;
}

namespace {

// What became of one left-over record.
enum class Outcome { Running, Completed, Kept, Refused };

// Completes the record `name` of the posting folder, whose lock nobody holds.
Outcome completeRecord(int folder, const std::string& name, std::string& purpose) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return Outcome::Running;  // gone meanwhile
    if (!S_ISREG(st.st_mode)) return Outcome::Refused;
    Fd fd(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return errno == ENOENT ? Outcome::Running : Outcome::Refused;
    std::optional<FileLock> lock;
    try {
        lock = FileLock::tryLock(fd.get(), LockKind::Exclusive);
    } catch (const std::system_error&) {
        return Outcome::Refused;
    }
    if (!lock) return Outcome::Running;  // its posting is running, or another start is completing it
    // Under the lock the name must still give this record: one finished and
    // removed meanwhile is not done again.
    struct stat open {}, named {};
    if (::fstat(fd.get(), &open) != 0 || ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        open.st_dev != named.st_dev || open.st_ino != named.st_ino)
        return Outcome::Running;
    if (open.st_size > kLargestRecord) return Outcome::Refused;

    std::string text(static_cast<std::size_t>(open.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t r = ::pread(fd.get(), text.data() + got, text.size() - got, static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    Record rec;
    if (got != text.size() || !decode(text, rec)) return Outcome::Refused;
    purpose = rec.purpose;

    // Every name must give a plain file (or nothing) through no link.
    for (const auto& s : rec.steps) {
        if (lookUp(s.fileParts).kind == Entry::NotPlain) return Outcome::Refused;
        if (!s.otherParts.empty() && lookUp(s.otherParts).kind == Entry::NotPlain) return Outcome::Refused;
    }

    // The files written and replaced, locked in the one order.
    std::vector<std::string> names;
    for (const auto& s : rec.steps)
        if (s.kind != Posting::Step::Remove) names.push_back(s.file);
    std::sort(names.begin(), names.end(), byLockRank);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    LockedStreams streams;
    for (const auto& n : names) {
        Held h = lockWaiting(partsOf(n), n);
        if (h.state == Held::NotPlain) return Outcome::Refused;
        if (h.state == Held::Missing) continue;
        if (h.state != Held::Locked) {
            reportHeld(h, n);
            return Outcome::Kept;
        }
        streams.emplace(n, std::move(*h.stream));
    }
    // No step starts past the file's end and its own length: a damaged
    // offset never makes a file huge.
    for (const auto& s : rec.steps) {
        DataStream* stream = streamIn(streams, s.file);
        if (s.kind == Posting::Step::Write &&
            s.offset > (stream ? stream->length() : 0) + static_cast<std::int64_t>(s.after.size()))
            return Outcome::Refused;
    }

    std::vector<char> buffer(kChunk);
    std::vector<StepState> states;
    for (const auto& s : rec.steps) states.push_back(stepState(s, streams, buffer));
    if (std::find(states.begin(), states.end(), StepState::Changed) != states.end()) return Outcome::Kept;

    // A file still to be written that is missing is made now, before any step.
    std::vector<std::string> made;
    for (std::size_t i = 0; i < rec.steps.size(); ++i) {
        const RecordStep& s = rec.steps[i];
        if (states[i] != StepState::ToDo || s.kind != Posting::Step::Write || streams.count(s.file)) continue;
        bool madeNow = false;
        Held h = makeAndLock(s.fileParts, s.file, madeNow);
        const bool fresh = h.state == Held::Locked && h.stream->length() == 0;
        if (h.state == Held::Locked) {
            streams.emplace(s.file, std::move(*h.stream));
            if (madeNow) made.push_back(s.file);
        }
        if (!fresh) {
            for (const auto& m : made) unmake(partsOf(m), streams.at(m));
            return h.state == Held::NotPlain ? Outcome::Refused : Outcome::Kept;
        }
    }
    bool ok = true;
    for (std::size_t i = 0; i < rec.steps.size() && ok; ++i) {
        const RecordStep& s = rec.steps[i];
        if (states[i] == StepState::ToDo)
            ok = perform(s.kind, s.fileParts, s.otherParts, streamIn(streams, s.file), s.offset, s.after);
    }
    ok = flushAll(streams) && ok;
    if (!ok) return Outcome::Kept;
    ::unlinkat(folder, name.c_str(), 0);
    flushFolder(folder);
    return Outcome::Completed;
}

// Records that never reached their names: their postings wrote nothing.
// Each goes unless its writer still holds it; and only while no posting is
// making a record file under its name and has yet to lock it (the making
// lock, held exclusive here: while another holds it, they wait for a later
// start).
void removeUnplaced(int folder, const std::vector<std::string>& names) {
    if (names.empty()) return;
    Fd making = openMakingLock(folder);
    if (!making) return;
    const std::optional<FileLock> sole = tryLockExclusive(making.get());
    if (!sole) return;
    for (const auto& name : names) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        Fd fd(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
        if (!fd) continue;
        if (tryLockExclusive(fd.get())) ::unlinkat(folder, name.c_str(), 0);
    }
}

std::vector<std::string> entriesOf(int folder) {
    std::vector<std::string> out;
    DIR* d = ::fdopendir(::dup(folder));
    if (!d) return out;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") out.push_back(name);
    }
    ::closedir(d);
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

PostingCompletion completeLeftOverPostings(bool tell) {
    PostingCompletion done;
    const fs::path folderPath = postingFolder();
    Fd folder = openPostingFolder();
    if (!folder) {
        // Missing is the usual case; anything else in its place is never
        // looked into.
        struct stat st {};
        if (::lstat(folderPath.c_str(), &st) == 0) done.refused.push_back(std::string(kPostingFolderName));
    } else {
        const std::vector<std::string> names = entriesOf(folder.get());
        std::vector<std::string> unplaced;
        std::copy_if(names.begin(), names.end(), std::back_inserter(unplaced),
                     [](const std::string& n) { return n.starts_with(kTemporaryPrefix); });
        removeUnplaced(folder.get(), unplaced);
        for (const auto& name : names) {
            if (name.starts_with(kTemporaryPrefix) || !name.ends_with(kRecordSuffix)) continue;
            std::string purpose;
            switch (completeRecord(folder.get(), name, purpose)) {
            case Outcome::Running:
                break;
            case Outcome::Completed:
                done.completed.push_back(purpose);
                break;
            case Outcome::Kept:
                done.kept.push_back(purpose);
                break;
            case Outcome::Refused:
                done.refused.push_back(shown(name));
                break;
            }
        }
    }
    if (tell && !done.completed.empty())
        notifier().MsgBox("Work left unfinished when Kestrelbid last stopped has been completed:" + listOf(done.completed),
                          msg::kNote, "Important");
    if (tell && !done.kept.empty())
        notifier().MsgBox("Work left unfinished when Kestrelbid last stopped could not be completed, because its files "
                          "were changed since:" +
                              listOf(done.kept) + "\nIts records are kept in " + folderPath.string() + ".",
                          msg::kCaution, "Important");
    if (tell && !done.refused.empty())
        notifier().MsgBox("These records of unfinished work in " + folderPath.string() +
                              " were not used, because they are damaged or name files outside the data folder or "
                              "through a link:" +
                              listOf(done.refused) + "\nNothing of them was done; they are kept there.",
                          msg::kStop, "Important");
    return done;
}

} // namespace kb
