/*
 * Reverses the bytes of the multi-byte numbers in a record image, in place, leaving texts, flags
 * and raw bytes alone. swapFields walks the field table on each call; SwapPlan walks it once, in
 * its constructor, and apply then works from the stored runs. Swapping twice restores the image,
 * so the same call converts in either direction.
 */
#include "records/RecordImage.h"

#include <algorithm>

namespace kb::detail {

namespace {

template <typename U>
void swapRun(std::uint8_t* p, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i, p += sizeof(U)) {
        // Copied through a local because a number may lie at an unaligned offset, where access
        // through a U pointer would be undefined.
        U u;
        std::memcpy(&u, p, sizeof u);
        if constexpr (sizeof(U) == 2) u = __builtin_bswap16(u);
        else if constexpr (sizeof(U) == 4) u = __builtin_bswap32(u);
        else u = __builtin_bswap64(u);
        std::memcpy(p, &u, sizeof u);
    }
}

} // namespace

void swapFields(std::uint8_t* base, const FieldDesc* fields, std::size_t count) {
    for (std::size_t f = 0; f < count; ++f) {
        const FieldDesc& d = fields[f];
        std::uint8_t* p = base + d.offset;
        if (d.kind == FieldKind::Record) {
            for (std::uint32_t i = 0; i < d.count; ++i) {
                swapFields(p + static_cast<std::size_t>(i) * d.width, d.nested, d.nestedCount);
            }
        } else if (d.swaps()) {
            switch (d.width) {
            case 2: swapRun<std::uint16_t>(p, d.count); break;
            case 4: swapRun<std::uint32_t>(p, d.count); break;
            case 8: swapRun<std::uint64_t>(p, d.count); break;
            default:
                for (std::uint32_t i = 0; i < d.count; ++i) {
                    std::reverse(p + static_cast<std::size_t>(i) * d.width,
                                 p + static_cast<std::size_t>(i + 1) * d.width);
                }
            }
        }
    }
}

} // namespace kb::detail

namespace kb::detail {

SwapPlan::SwapPlan(const FieldDesc* fields, std::size_t count) { add(0, fields, count); }

void SwapPlan::add(std::uint32_t base, const FieldDesc* fields, std::size_t count) {
    for (std::size_t f = 0; f < count; ++f) {
        const FieldDesc& d = fields[f];
        std::uint32_t at = base + d.offset;
        if (d.kind == FieldKind::Record) {
            // Nested offsets become absolute here, so apply needs no recursion: element 2 of
            // 10-byte records at 40 starts at 60.
            for (std::uint32_t i = 0; i < d.count; ++i) add(at + i * d.width, d.nested, d.nestedCount);
        } else if (d.swaps()) {
            if (!runs_.empty()) {
                Run& last = runs_.back();
                // Joins only equal widths with no byte between: three 4-byte numbers at 8 end at
                // 20, so a 4-byte number at 20 makes the count 4.
                if (last.width == d.width && last.offset + last.width * last.count == at) {
                    last.count += d.count;
                    continue;
                }
            }
            runs_.push_back({at, d.width, d.count});
        }
    }
}

void SwapPlan::apply(std::uint8_t* base) const {
    for (const Run& r : runs_) {
        std::uint8_t* p = base + r.offset;
        switch (r.width) {
        case 2: swapRun<std::uint16_t>(p, r.count); break;
        case 4: swapRun<std::uint32_t>(p, r.count); break;
        case 8: swapRun<std::uint64_t>(p, r.count); break;
        default:
            for (std::uint32_t i = 0; i < r.count; ++i) std::reverse(p + i * r.width, p + (i + 1) * r.width);
        }
    }
}

} // namespace kb::detail
