#include "records/store/Posting.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <stdexcept>
#include <system_error>

#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "KBPOSTING 1\n";
constexpr std::string_view kRecordSuffix = ".posting";
constexpr std::string_view kTemporaryPrefix = ".new-";

std::string relativeName(const fs::path& file) {
    fs::path base = DataFolder::path().lexically_normal();
    fs::path rel = file.lexically_normal().lexically_relative(base);
    if (rel.empty() || *rel.begin() == "..") return file.lexically_normal().string();
    return rel.generic_string();
}

fs::path fullPath(const std::string& name) {
    fs::path p(name);
    return p.is_absolute() ? p : DataFolder::path() / p;
}

bool parseNumber(std::string_view text, long& n) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size();
}

// Pushes a folder's entries (a rename, a removal, a new file) to the disk.
void flushFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool present(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The record's form: the magic line, then items each written as its length
// in decimal, a colon, the bytes and a newline, so any bytes may stand in it.
void put(std::string& out, std::string_view item) {
    out += std::to_string(item.size());
    out += ':';
    out += item;
    out += '\n';
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    bool get(std::string& item) {
        auto colon = text_.find(':', at_);
        if (colon == std::string_view::npos) return false;
        long n = 0;
        if (!parseNumber(text_.substr(at_, colon - at_), n) || n < 0) return false;
        auto size = static_cast<std::size_t>(n);
        if (colon + 1 + size + 1 > text_.size() || text_[colon + 1 + size] != '\n') return false;
        item.assign(text_.substr(colon + 1, size));
        at_ = colon + 1 + size + 1;
        return true;
    }
    bool getNumber(std::int64_t& v) {
        std::string s;
        long n = 0;
        if (!get(s) || !parseNumber(s, n)) return false;
        v = n;
        return true;
    }
    bool atEnd() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

std::string encode(const std::string& purpose, const std::vector<Posting::Step>& steps) {
    std::string out(kMagic);
    put(out, purpose);
    put(out, std::to_string(steps.size()));
    for (const auto& s : steps) {
        put(out, std::string(1, static_cast<char>(s.kind)));
        put(out, s.file);
        put(out, s.other);
        put(out, std::to_string(s.offset));
        put(out, s.before);
        put(out, s.after);
    }
    put(out, "end");
    return out;
}

bool decode(std::string_view text, std::string& purpose, std::vector<Posting::Step>& steps) {
    if (text.substr(0, kMagic.size()) != kMagic) return false;
    Reader r(text.substr(kMagic.size()));
    std::int64_t count = 0;
    if (!r.get(purpose) || !r.getNumber(count) || count < 0) return false;
    steps.clear();
    for (std::int64_t i = 0; i < count; ++i) {
        Posting::Step s;
        std::string kind;
        if (!r.get(kind) || kind.size() != 1) return false;
        s.kind = static_cast<Posting::Step::Kind>(kind[0]);
        if (s.kind != Posting::Step::Write && s.kind != Posting::Step::Remove && s.kind != Posting::Step::Rename)
            return false;
        if (!r.get(s.file) || !r.get(s.other) || !r.getNumber(s.offset) || s.offset < 0 || !r.get(s.before) ||
            !r.get(s.after))
            return false;
        steps.push_back(std::move(s));
    }
    std::string end;
    return r.get(end) && end == "end" && r.atEnd();
}

std::string readAt(DataStream& s, std::int64_t offset, std::size_t n) {
    s.setPosition(offset);
    return s.read(n);
}

std::string readWhole(DataStream& s) {
    s.setPosition(0);
    return s.read(static_cast<std::size_t>(std::max<std::int64_t>(0, s.length())));
}

// The locks of a set of files, taken in the posting order.
using LockedStreams = std::map<std::string, DataStream>;

bool lockInOrder(std::vector<fs::path> files, LockedStreams& out) {
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return postingLockRank(a) < postingLockRank(b); });
    for (const auto& f : files) {
        std::string key = relativeName(f);
        if (out.count(key)) continue;
        auto stream = DataOpener::open(true, f);
        if (!stream) {
            out.clear();  // nothing is written: every lock taken so far goes
            return false;
        }
        out.emplace(key, std::move(*stream));
    }
    return true;
}

enum class StepState { Done, ToDo, Changed };

StepState stateOf(const Posting::Step& s, LockedStreams& streams) {
    switch (s.kind) {
    case Posting::Step::Write: {
        auto it = streams.find(s.file);
        if (it == streams.end()) return StepState::Changed;
        std::string now = readAt(it->second, s.offset, s.after.size());
        if (now == s.after) return StepState::Done;
        if (now == s.before) return StepState::ToDo;
        return StepState::Changed;
    }
    case Posting::Step::Remove:
        return present(fullPath(s.file)) ? StepState::ToDo : StepState::Done;
    case Posting::Step::Rename:
        if (present(fullPath(s.other))) return StepState::ToDo;
        return present(fullPath(s.file)) ? StepState::Done : StepState::Changed;
    }
    return StepState::Changed;
}

bool perform(const Posting::Step& s, LockedStreams& streams) {
    std::error_code ec;
    switch (s.kind) {
    case Posting::Step::Write: {
        auto it = streams.find(s.file);
        if (it == streams.end()) return false;
        it->second.setPosition(s.offset);
        return it->second.write(s.after);
    }
    case Posting::Step::Remove:
        fs::remove(fullPath(s.file), ec);
        if (ec) return false;
        flushFolder(fullPath(s.file).parent_path());
        return true;
    case Posting::Step::Rename:
        fs::rename(fullPath(s.other), fullPath(s.file), ec);
        if (ec) return false;
        flushFolder(fullPath(s.file).parent_path());
        return true;
    }
    return false;
}

bool flushAll(LockedStreams& streams) {
    bool ok = true;
    for (auto& [name, s] : streams) ok = s.flush() && ok;
    return ok;
}

std::vector<fs::path> lockedFilesOf(const std::vector<Posting::Step>& steps) {
    std::vector<fs::path> files;
    for (const auto& s : steps)
        if (s.kind != Posting::Step::Remove) files.push_back(fullPath(s.file));
    return files;
}

std::string listOf(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& i : items) {
        out += "\n";
        out += i;
    }
    return out;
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
        return parseNumber(std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size()), n);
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
    DataStream stream;
    std::int64_t plannedLength = 0;
};

Posting::Posting(std::string purpose) : purpose_(std::move(purpose)) {}
Posting::~Posting() = default;

bool Posting::lock(const std::vector<fs::path>& files) {
    if (lockedOnce_) throw std::logic_error("a posting takes its locks once");
    lockedOnce_ = true;
    completeLeftOverPostings();
    LockedStreams streams;
    if (!lockInOrder(files, streams)) return false;
    for (auto& [name, s] : streams) {
        auto l = std::make_unique<Locked>();
        l->plannedLength = s.length();
        l->stream = std::move(s);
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
    for (std::size_t i : merged) {
        start = std::min(start, steps_[i].offset);
        end = std::max(end, steps_[i].offset + static_cast<std::int64_t>(steps_[i].after.size()));
    }
    Step step;
    step.kind = Step::Write;
    step.file = name;
    step.offset = start;
    step.before = readAt(l->stream, start, static_cast<std::size_t>(end - start));
    step.after = step.before;
    step.after.resize(static_cast<std::size_t>(end - start), '\0');
    for (std::size_t i : merged)
        step.after.replace(static_cast<std::size_t>(steps_[i].offset - start), steps_[i].after.size(), steps_[i].after);
    step.after.replace(static_cast<std::size_t>(offset - start), bytes.size(), bytes);
    l->plannedLength = std::max(l->plannedLength, end);

    if (merged.empty()) {
        steps_.push_back(std::move(step));
        return;
    }
    steps_[merged.front()] = std::move(step);
    for (auto it = merged.rbegin(); it != merged.rend() - 1; ++it) steps_.erase(steps_.begin() + static_cast<long>(*it));
}

void Posting::append(const fs::path& path, std::string bytes) {
    write(path, plannedLength(path), std::move(bytes));
}

void Posting::remove(const fs::path& path) {
    Step s;
    s.kind = Step::Remove;
    s.file = relativeName(path);
    steps_.push_back(std::move(s));
}

void Posting::renameOver(const fs::path& temporary, const fs::path& target) {
    locked(target);  // the target is replaced while its lock is held
    Step s;
    s.kind = Step::Rename;
    s.file = relativeName(target);
    s.other = relativeName(temporary);
    steps_.push_back(std::move(s));
}

std::string Posting::recordText() const { return encode(purpose_, steps_); }

fs::path postingFolder() { return DataFolder::file("postings"); }

namespace {

std::atomic<unsigned long> postingSequence{0};

std::string hostName() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "host";
    std::string h(host);
    for (char& c : h)
        if (c == '/' || c == '.' || c == '\\') c = '_';
    return h;
}

bool makePostingFolder() {
    const fs::path folder = postingFolder();
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    if (!fs::create_directory(folder, ec) && !fs::is_directory(folder, ec)) return false;
    DataFolder::applyFolderMode(folder);
    return true;
}

} // namespace

bool Posting::commit() {
    if (steps_.empty()) return true;
    if (!makePostingFolder()) {
        notifier().MsgBox("Nothing was saved: the folder " + postingFolder().string() + " could not be made.",
                          msg::kCaution, "Important");
        return false;
    }
    const std::string base = hostName() + "-" + std::to_string(::getpid()) + "-" +
                             std::to_string(++postingSequence);
    const fs::path temporary = postingFolder() / (std::string(kTemporaryPrefix) + base);
    const fs::path record = postingFolder() / (base + std::string(kRecordSuffix));

    // The record: written whole under a temporary name, locked for as long as
    // this posting runs, flushed and only then renamed into place.
    auto recordStream = DataOpener::open(true, temporary);
    if (!recordStream) return false;
    std::error_code ec;
    if (!recordStream->setLength(0) || !recordStream->write(recordText()) || !recordStream->flush()) {
        recordStream->close();
        fs::remove(temporary, ec);
        notifier().MsgBox("Nothing was saved: the posting record could not be written in " + postingFolder().string() +
                              ".",
                          msg::kCaution, "Important");
        return false;
    }
    fs::rename(temporary, record, ec);
    if (ec) {
        recordStream->close();
        fs::remove(temporary, ec);
        notifier().MsgBox("Nothing was saved: the posting record could not be placed in " + postingFolder().string() +
                              ".",
                          msg::kCaution, "Important");
        return false;
    }
    flushFolder(postingFolder());

    LockedStreams streams;
    for (auto& [name, l] : files_) streams.emplace(name, std::move(l->stream));
    bool ok = true;
    for (const auto& s : steps_) {
        if (!perform(s, streams)) {
            ok = false;
            break;
        }
    }
    ok = flushAll(streams) && ok;
    files_.clear();
    if (!ok) {
        notifier().MsgBox("\"" + purpose_ + "\" could not be finished. It will be completed when Kestrelbid starts next.",
                          msg::kCaution, "Important");
        return false;
    }
    fs::remove(record, ec);
    flushFolder(postingFolder());
    steps_.clear();
    return true;
}

PostingCompletion completeLeftOverPostings(bool tell) {
    PostingCompletion done;
    const fs::path folder = postingFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return done;
    std::vector<fs::path> records;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kTemporaryPrefix)) {
            // A record that never reached its name: its posting wrote
            // nothing. Gone unless its writer still holds it.
            if (auto s = DataOpener::tryOpen(true, entry.path())) {
                s->close();
                fs::remove(entry.path(), ec);
            }
        } else if (name.ends_with(kRecordSuffix)) {
            records.push_back(entry.path());
        }
    }
    std::sort(records.begin(), records.end());
    for (const auto& path : records) {
        auto recordStream = DataOpener::tryOpen(true, path);
        if (!recordStream) continue;  // its posting is running, or it is not ours to finish
        std::string purpose;
        std::vector<Posting::Step> steps;
        if (!decode(readWhole(*recordStream), purpose, steps)) {
            done.kept.push_back(path.filename().string());
            continue;
        }
        LockedStreams streams;
        if (!lockInOrder(lockedFilesOf(steps), streams)) {
            done.kept.push_back(purpose);
            continue;
        }
        std::vector<StepState> states;
        for (const auto& s : steps) states.push_back(stateOf(s, streams));
        if (std::find(states.begin(), states.end(), StepState::Changed) != states.end()) {
            done.kept.push_back(purpose);
            continue;
        }
        bool ok = true;
        for (std::size_t i = 0; i < steps.size() && ok; ++i)
            if (states[i] == StepState::ToDo) ok = perform(steps[i], streams);
        ok = flushAll(streams) && ok;
        if (!ok) {
            done.kept.push_back(purpose);
            continue;
        }
        fs::remove(path, ec);
        flushFolder(folder);
        done.completed.push_back(purpose);
    }
    if (tell && !done.completed.empty())
        notifier().MsgBox("Work left unfinished when Kestrelbid last stopped has been completed:" + listOf(done.completed),
                          msg::kNote, "Important");
    if (tell && !done.kept.empty())
        notifier().MsgBox("Work left unfinished when Kestrelbid last stopped could not be completed, because its files "
                          "were changed since:" +
                              listOf(done.kept) + "\nIts records are kept in " + folder.string() + ".",
                          msg::kCaution, "Important");
    return done;
}

} // namespace kb
