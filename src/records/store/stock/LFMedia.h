#pragma once
// The shop's standard large-format media, the file "LFstock": reading the
// whole list, learning a medium, blanking one out and rewriting the list in
// a new order. Only whole records count; the partial tail of a damaged file
// is never listed and the next append writes over it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "records/materialRec.h"

namespace kb {

// Every whole medium of "LFstock" in file order; nothing when the file could
// not be opened (the opener has said why).
std::optional<std::vector<materialRec>> readLFMedia();

// Appends the medium as the file's next record; its record number (from 0),
// or nothing (the user told why) when it was not stored.
std::optional<std::int64_t> appendLFMedium(const materialRec& rec);

// The record that Clear writes: an empty roll.
materialRec blankLFMedium();

// Two records show the same medium: the stock number and description match.
bool sameLFMedium(const materialRec& a, const materialRec& b);

// Blanks the medium `shown`, listed as record `number` (from 1): the record
// there when it still shows that medium, else the record of the file that
// does. False (nothing written, the user told why) when none does or the
// file could not be written.
bool clearLFMedium(std::int32_t number, const materialRec& shown);

// One row of the organized list: the record it was listed from, as listed,
// and what the estimator edited in it (each value only when edited).
struct OrganizedMedium {
    std::int32_t number = 0;  // the record listed, from 1
    materialRec listed;
    std::optional<Currency> price[4];
    std::optional<std::int32_t> sheetsAvail, sheetsCol8, sheetsRequired, reorderPoint, reorderQty;
};

// Rewrites "LFstock" in the rows' order, whole or not at all: each row
// takes the stored record of its medium as it is now with the row's edits
// laid over it; media another workstation added meanwhile follow at the
// end; a medium whose width is not above 0 is left out. False (the old file
// in place, the user told why) when it could not be rewritten.
bool saveOrganizedLFMedia(const std::vector<OrganizedMedium>& rows);

} // namespace kb
