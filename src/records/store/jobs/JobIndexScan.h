#pragma once
// One pass over an open job index (quotesx, jobfilex, a customer's history
// index), as the job lists read it: whole entries only (a torn tail is no
// job), read in blocks for little memory, freed entries (number 0 or less)
// passed over. Each entry comes with its position in the file.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/runtime/Date.h"
#include "records/store/DataStream.h"
#include "records/xnJobRec.h"

namespace kb {

inline void forEachJobIndexEntry(DataStream& index,
                                 const std::function<void(const xnJobRec& entry, std::int64_t position)>& each) {
    const auto size = static_cast<std::int64_t>(xnJobRec::kSize);
    const std::int64_t count = index.length() / size;
    index.setPosition(0);
    constexpr std::int64_t kBlock = 512;
    xnJobRec e;
    for (std::int64_t first = 0; first < count; first += kBlock) {
        const std::int64_t n = std::min(kBlock, count - first);
        const std::string block = index.read(static_cast<std::size_t>(n * size));
        for (std::int64_t k = 0; k < n && (k + 1) * size <= static_cast<std::int64_t>(block.size()); ++k) {
            e.setStringValue(false, std::string_view(block).substr(static_cast<std::size_t>(k * size),
                                                                   static_cast<std::size_t>(size)));
            if (e.jobNumber() <= 0) continue;
            each(e, first + k);
        }
    }
}

// The short date text of a due date, made once per day: many jobs of a list
// fall due on the same day.
class DueDayTexts {
public:
    const std::string& of(std::uint32_t due) {
        std::string& day = days_[due / static_cast<std::uint32_t>(Date::kSecondsPerDay)];
        if (day.empty()) day = Date::fromStored(due).shortDate();
        return day;
    }

private:
    std::unordered_map<std::uint32_t, std::string> days_;
};

} // namespace kb
