#pragma once
// Whole-file replacement that a crash cannot tear: the new contents go to a
// temporary file of their own in the same folder, get the old file's mode,
// group and owner (a new file its folder's mode), are flushed to the disk,
// and the temporary is renamed over the old file; the folder is flushed too.
// Whatever happens, the path names either all of the old contents or all of
// the new, and is never missing or empty on the way.
//
// Writers of one file need not take turns to keep it whole: each writes a
// temporary of its own and the last rename wins. Where they must take turns
// (a read, change and write of the shop's standards, the ledgers of a data
// reset, the paper import, all in the data folder) they serialize on the
// file's replace lock: a lock file beside it (".<name>.lock"), which no
// rename moves. A lock on the file itself would not do: it stays on the old
// file once the new one is renamed over it, and the next writer would lock
// the new file meanwhile. A document or a file in a folder of the user's
// gets no lock file beside it.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/runtime/FileLock.h"

namespace kb {

class ReplaceLock {
public:
    // The lock file of target: ".<name>.lock" in target's folder. It is made
    // when missing (with the folder's mode) and never removed.
    static std::filesystem::path lockFileOf(const std::filesystem::path& target);

    // One attempt: the lock, or nothing. Nothing with ec clear when another
    // writer holds it (busy); with ec set when the lock file cannot be made,
    // opened or locked at all.
    static std::optional<ReplaceLock> tryAcquire(const std::filesystem::path& target, std::error_code& ec);
    // Waits until the other writer is done; nothing with ec set on failure.
    static std::optional<ReplaceLock> acquire(const std::filesystem::path& target, std::error_code& ec);

    ReplaceLock(ReplaceLock&& other) noexcept;
    ReplaceLock& operator=(ReplaceLock&& other) noexcept;
    ReplaceLock(const ReplaceLock&) = delete;
    ReplaceLock& operator=(const ReplaceLock&) = delete;
    ~ReplaceLock();

    // Takes over an open descriptor of the lock file and its lock.
    static ReplaceLock adopt(int fd, FileLock lock) { return ReplaceLock(fd, std::move(lock)); }

private:
    ReplaceLock(int fd, FileLock lock) : fd_(fd), lock_(std::move(lock)) {}
    int fd_ = -1;
    std::optional<FileLock> lock_;
};

// How a replacement treats the file it replaces.
enum class Replace {
    Any,      // replaces the file, or makes it when missing
    NewOnly,  // only makes a file that is missing: an existing one is left alone (EEXIST)
};

// Writes bytes under a new temporary name beside target (".<name>.tmp-XXXXXX",
// locked as its writer's before any other writer can see it, until it is
// renamed) and renames it over target, after removing what dead writers of
// target left (removeLeftoverTemporaries). The temporary is made without a
// name, locked, written and then named; where the file system cannot do that
// (a network share), it is made under its name while the making lock of
// target's folder (".making" in it, made when missing and never removed) is
// held shared, which keeps the removal of leftovers away until it is locked.
// The caller holds target's ReplaceLock, or needs none (Replace::NewOnly,
// where the rename that refuses to replace decides). An empty error code
// means done; on any failure target is left as it was and the temporary
// removed.
[[nodiscard]] std::error_code replaceWhole(const std::filesystem::path& target, std::string_view bytes,
                                           Replace how = Replace::Any);
// Runs in replaceWhole once the temporary is written, before its rename
// (tests stop or kill a writer there, as a crash or a slow save would).
extern std::function<void(const std::filesystem::path& temporary)> beforeReplaceRenameForTesting;
// Runs in replaceWhole as soon as the temporary is there under its name:
// made unnamed, once it is written and named; made under its name, before it
// is locked (tests stop a writer there, as a slow disk or a busy machine
// would).
extern std::function<void(const std::filesystem::path& temporary)> temporaryMadeForTesting;
// Every temporary is made under its name from the start, as on a file system
// that cannot make a file without a name (a network share).
extern bool namedTemporariesOnlyForTesting;

// Removes the temporaries that earlier writers of target left behind when
// they died mid-save: those whose writer's lock nobody holds. A save in
// progress, here or on another workstation, keeps its temporary; so does one
// this user cannot open to ask. Nothing goes while a writer is making its
// temporary under its name (the folder's making lock is busy): the leftovers
// go with a later write. Returns how many were removed.
int removeLeftoverTemporaries(const std::filesystem::path& target);
// The same under target's ReplaceLock, which every writer of such a file
// takes: none of them is a save in progress, so every one goes (another
// user's that this one may not open too).
int removeLeftoverTemporaries(const std::filesystem::path& target, const ReplaceLock& held);

// Gives the file made without a name (O_TMPFILE) open on fd the name `name`
// relative to the folder open on `folder` (or AT_FDCWD). False with errno set
// when it cannot: EEXIST when the name is taken.
bool linkUnnamedFile(int fd, int folder, const std::string& name);

// Replaces (or creates) path with bytes (replaceWhole): nothing is left
// beside it but the file itself (and the folder's making lock, where a
// temporary had to be made under its name). Two writers at once both finish
// and the file holds the whole of one of them. An empty error code means
// done.
[[nodiscard]] std::error_code writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// For a file already written whole under a temporary name in the same folder
// (the data folder's "newquotes", "newcust", "tempstock"): gives it target's
// mode, group and owner, flushes it, renames it over target and flushes the
// folder. On failure target is untouched.
[[nodiscard]] std::error_code replaceFileWith(const std::filesystem::path& temporary,
                                              const std::filesystem::path& target);

// Flushes a folder's entries (a rename or a new file in it) to the disk.
[[nodiscard]] std::error_code syncFolder(const std::filesystem::path& folder);

} // namespace kb
