#pragma once
// A data folder for posting tests: the records left in KBdata/postings, a
// record placed as a posting that stopped leaves it, and a step's write
// reaching the disk whole or torn between two pages of the file.

#include <algorithm>
#include <string>
#include <vector>

#include "StoreFixture.h"
#include "records/store/DataOpener.h"
#include "records/store/Posting.h"

namespace kb::test {

class PostingFixture : public StoreFixture {
protected:
    static constexpr std::int64_t kPage = 4096;

    std::vector<std::filesystem::path> records() const {
        std::vector<std::filesystem::path> out;
        if (!std::filesystem::is_directory(postingFolder())) return out;
        for (const auto& e : std::filesystem::directory_iterator(postingFolder())) out.push_back(e.path());
        return out;
    }
    // A record as a posting that stopped after placing it leaves it.
    std::filesystem::path leaveRecord(const std::string& text, const std::string& name = "ws1-100-1.posting") const {
        std::filesystem::create_directories(postingFolder());
        put(postingFolder() / name, text);
        return postingFolder() / name;
    }
    std::filesystem::path leaveRecord(const Posting& p, const std::string& name = "ws1-100-1.posting") const {
        return leaveRecord(p.recordText(), name);
    }
    // The step's write as far as its first `pages` pages of the file (the
    // rest of it never reached the disk); all of it when pages is past its end.
    void tear(const Posting::Step& s, std::int64_t pages) const {
        auto f = DataOpener::open(true, data / s.file);
        ASSERT_TRUE(f);
        const std::int64_t end = (s.offset / kPage + pages) * kPage;
        f->setPosition(s.offset);
        ASSERT_TRUE(f->write(std::string_view(s.after).substr(
            0, static_cast<std::size_t>(std::clamp<std::int64_t>(end - s.offset, 0, static_cast<std::int64_t>(s.after.size()))))));
    }
    void apply(const Posting::Step& s) const { tear(s, 1 << 30); }
};

} // namespace kb::test
