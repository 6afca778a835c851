#pragma once
// A file or folder by path, as the framework's file item: children, parent,
// existence, permissions, create, delete, move, copy and the folder's items.
// Operations that change the disk return true when done and otherwise keep
// the reason in lastError(), so that a caller can report it; none fails
// silently.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/runtime/Date.h"

namespace kb {

class FolderItem {
public:
    FolderItem() = default;
    explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    std::string name() const { return path_.filename().string(); }
    FolderItem child(const std::string& name) const { return FolderItem(path_ / name); }
    FolderItem parent() const { return FolderItem(path_.parent_path()); }

    bool exists() const;
    bool isFolder() const;
    bool isReadable() const;
    bool isWritable() const;
    // Bytes of a file; 0 for a folder or a missing item.
    std::int64_t length() const;
    // The modification date on the local wall clock; nothing when missing.
    std::optional<Date> modificationDate() const;
    // Unix permission bits (0644...), or -1 when the item is missing.
    int permissions() const;
    bool setPermissions(int mode);

    // Creates this folder (its parent must exist); true when it exists as a
    // folder afterwards.
    bool createFolder();
    // Deletes a file or an empty folder.
    bool remove();
    // Renames within the same folder.
    bool rename(const std::string& newName);
    // Moves to destination: into it when it is an existing folder, else to
    // that path (replacing a file there). The item then names the new place.
    bool moveTo(const FolderItem& destination);
    // Copies a file, or a folder with everything in it, to destination: into
    // it when it is an existing folder, else to that path. An existing file
    // at the target is replaced.
    bool copyTo(const FolderItem& destination);

    // The items of this folder sorted by name ignoring letter case; empty
    // when it is no folder (lastError() says why).
    std::vector<FolderItem> items() const;

    std::error_code lastError() const { return error_; }

private:
    bool fail(std::error_code ec) const {
        error_ = ec;
        return false;
    }
    std::filesystem::path path_;
    mutable std::error_code error_;
};

} // namespace kb
