#pragma once
// A file written whole under a name of its own before a posting renames it
// over the data file it replaces (Posting::renameOver): the new customer
// file of an import, the requirements a placement leaves, an order file that
// keeps what was not received.
//
// The name is the prefix, "-" and six letters or digits, in the folder of the
// file it replaces, made exclusively: two workstations, or two runs on one,
// never share one, and a name never meets a file left behind. It is made
// only while the posting holds the lock of the file it replaces, takes that
// file's mode, group and owner (a file that is not there yet: its folder's
// mode), and is removed again when it goes out of scope unless the posting
// has taken it over (keep()).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kb {

class PostingTemporary {
public:
    // A new empty temporary "<prefix>-XXXXXX" beside the file it will
    // replace. Nothing when it could not be made (the caller tells the user).
    static std::optional<PostingTemporary> make(const std::filesystem::path& replacing, std::string_view prefix);

    PostingTemporary(PostingTemporary&& other) noexcept;
    PostingTemporary& operator=(PostingTemporary&&) = delete;
    PostingTemporary(const PostingTemporary&) = delete;
    PostingTemporary& operator=(const PostingTemporary&) = delete;
    ~PostingTemporary();

    // Appends bytes (gathered and written in large pieces). False once any
    // write has failed.
    bool write(std::string_view bytes);
    bool write(const void* bytes, std::size_t n) { return write(std::string_view(static_cast<const char*>(bytes), n)); }
    // Everything written reaches the disk and the file is closed; false when
    // any write failed.
    bool finish();
    // From now on the posting owns the file: it is no longer removed.
    void keep() { keep_ = true; }
    const std::filesystem::path& path() const { return path_; }

    // Removes the temporaries of prefix in folder that earlier runs left
    // behind when they stopped before their posting was recorded: those no
    // record in the postings folder names. Only while holding the lock of the
    // file they replace, so none of them is being written. Returns how many
    // were removed.
    static int removeLeftovers(const std::filesystem::path& folder, std::string_view prefix);

private:
    PostingTemporary(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    bool flushPending();

    int fd_ = -1;
    std::filesystem::path path_;
    std::string pending_;
    bool failed_ = false;
    bool keep_ = false;
};

} // namespace kb
