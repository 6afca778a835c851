#pragma once
// A fixed-bounds array of one or more dimensions, every index counted from 0,
// as the shared module variables are declared (an Int32 array 0..20 x 0..6 is
// BoundedArray<std::int32_t, 21, 7>). Reading or writing outside the bounds
// throws OutOfBoundsException and touches nothing. The elements live on the
// heap, so the large copy price grids do not weigh on the stack of whoever
// holds the state.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "records/RecordImage.h"

namespace kb {

template <typename T, std::size_t... Dims>
class BoundedArray {
public:
    static constexpr std::size_t kRank = sizeof...(Dims);
    static constexpr std::array<std::size_t, kRank> kDims{Dims...};
    static constexpr std::size_t kSize = (Dims * ...);
    static_assert(kRank >= 1 && kSize > 0);

    BoundedArray() : elems_(kSize) {}

    // Elements per dimension (the upper bound plus 1).
    static constexpr std::size_t extent(std::size_t dim) { return kDims[dim]; }
    static constexpr std::size_t size() { return kSize; }

    template <typename... I>
    T& operator()(I... idx) { return elems_[flat(idx...)]; }
    template <typename... I>
    const T& operator()(I... idx) const { return elems_[flat(idx...)]; }

    T& operator[](int i) requires(kRank == 1) { return elems_[flat(i)]; }
    const T& operator[](int i) const requires(kRank == 1) { return elems_[flat(i)]; }

    void fill(const T& v) { std::fill(elems_.begin(), elems_.end(), v); }

    // All elements in storage order (last index fastest), for bulk readers.
    const std::vector<T>& elements() const { return elems_; }

    friend bool operator==(const BoundedArray&, const BoundedArray&) = default;

private:
    template <typename... I>
    static std::size_t flat(I... idx) {
        static_assert(sizeof...(I) == kRank, "wrong number of indices");
        const long ix[] = {static_cast<long>(idx)...};
        std::size_t at = 0;
        for (std::size_t d = 0; d < kRank; ++d) {
            if (ix[d] < 0 || static_cast<std::size_t>(ix[d]) >= kDims[d]) {
                throw OutOfBoundsException("index " + std::to_string(ix[d]) + " outside 0.." +
                                           std::to_string(kDims[d] - 1) + " of dimension " +
                                           std::to_string(d + 1));
            }
            at = at * kDims[d] + static_cast<std::size_t>(ix[d]);
        }
        return at;
    }

    std::vector<T> elems_;
};

} // namespace kb
