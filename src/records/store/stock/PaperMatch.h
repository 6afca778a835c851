#pragma once
// How a paper of a job is recognised on a stock record ("stdstock",
// "LFstock") and on a paper-requirement record ("PaperRequired"): by its
// stock number of three characters or more with its supplier, or else by its
// description, supplier and sheet size to within 0.01. Texts compare
// ignoring letter case, as every text comparison of the system does.

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "platform/runtime/Currency.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/StringUtil.h"
#include "records/njobRec.h"

namespace kb {

// Characters, not bytes: a stock number such as "Bé" is two characters
// however many bytes its in-memory form takes.
inline std::size_t characters(std::string_view utf8) {
    std::size_t n = 0;
    for (char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    }
    return n;
}

// True when two stored sizes lie less than tolerance (in ten-thousandths)
// apart. Sizes compare in whole ten-thousandths, so "less than 0.01 apart"
// holds exactly: 0.01 apart never matches however the binary fractions
// round. A size at either end of the stored range is no size (a damaged
// record, or one too large to store) and matches nothing; any two others are
// apart by what fits in 64 unsigned bits, so the distance is taken there.
inline bool withinRaw(Currency a, Currency b, std::uint64_t tolerance) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t v : {a.raw(), b.raw()}) {
        if (v == lowest || v == highest) return false;
    }
    const auto ua = static_cast<std::uint64_t>(a.raw()), ub = static_cast<std::uint64_t>(b.raw());
    const std::uint64_t apart = a.raw() < b.raw() ? ub - ua : ua - ub;
    return apart < tolerance;
}
inline bool withinHundredth(Currency a, Currency b) { return withinRaw(a, b, Currency::kScale / 100); }

// A job's size against a stored one, the job's rounded once to the stored
// precision. A job size that is no number (NaN or an infinity, read from a
// damaged job record) matches nothing, as a size at either end of the stored
// range does: a look at the stock goes on and finds no paper of that size.
inline bool sizeWithin(double job, Currency stored, std::uint64_t tolerance) {
    return std::isfinite(job) && withinRaw(toCurrency(job), stored, tolerance);
}
inline bool sameSize(double job, Currency stored) { return sizeWithin(job, stored, Currency::kScale / 100); }

// The job's paper p as the stock and requirement records know it; a
// large-format job's medium is known by its roll (or sheet) width and length.
struct JobPaper {
    std::string stockNum, supplier, desc;
    double width = 0, length = 0;

    static JobPaper of(const njobRec& job, int p) {
        const bool largeFormat = job.isJobType('L');
        return {job.supplierStockNum(p), job.paperSupplier(p), job.paperDesc(p),
                largeFormat ? job.pressGripper(1) : job.parentWidth(p),
                largeFormat ? job.pressLength(1) : job.parentLength(p)};
    }

    template <typename Rec>
    bool byStockNumber(const Rec& r) const {
        return equalsText(r.stockNum(), stockNum) && characters(stockNum) >= 3 && equalsText(r.supplier(), supplier);
    }
    template <typename Rec>
    bool byDescriptionAndSize(const Rec& r) const {
        return equalsText(r.desc(), desc) && equalsText(r.supplier(), supplier) && sameSize(width, r.parentWidth()) &&
               sameSize(length, r.parentLength());
    }
    template <typename Rec>
    bool matches(const Rec& r) const {
        return byStockNumber(r) || byDescriptionAndSize(r);
    }
};

} // namespace kb
