#pragma once
// The file work behind the shop's paper lists: the rows the lists show, the
// supplier papers of the last merchant price list ("Splrstock"), moving a
// supplier paper into a category of the standard papers ("stdstock"),
// bringing the standard papers up to date from the supplier papers, and
// rewriting or clearing the standard papers after they were organized.
// No window code: the windows of the paper lists call these.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"
#include "records/materialRec.h"

namespace kb {

class njobRec;

// The first seven cells every paper list shows of a paper: its number, stock
// number, "width x length", description, supplier code and the two bracket
// prices.
std::vector<std::string> paperListCells(const materialRec& m, std::int64_t number);
// The size cell ("width x length") and a price cell of those.
std::string paperSizeText(Currency width, Currency length);
std::string paperPriceText(Currency price);

// Copies a stored paper into paper slot `slot` of a job: description,
// supplier, parent sheet, bracket prices, kind, bracket-2 quantity, stock
// number and digital difficulty, each text cut to the job's field. The
// slot's standard paper number is left to the caller.
void copyPaperIntoJob(njobRec& job, std::int32_t slot, const materialRec& m);

// The number of supplier papers a file of `length` bytes holds: the nearest
// whole number of records (a last record of half a record or more counts,
// and reads as an empty paper).
std::int64_t supplierPaperCount(std::int64_t length);


// One supplier paper (index from 0); nothing when the file could not be
// opened. A paper past the end reads as an empty one.
std::optional<materialRec> readSupplierPaper(std::int64_t index);

// The outcome of moving a supplier paper into a standard category.
enum class MoveResult { Moved, CategoryFull, NotMoved };

// Moves supplier paper `index` into the first free place of standard paper
// category `category` (1 to 8) and leaves an all-zero record in its place in
// the supplier file. A paper without a digital difficulty gets the first.
// CategoryFull: the category's hundred places are in use, nothing written.
// NotMoved: a file could not be opened or written (the user was told).
MoveResult moveSupplierPaper(int category, std::int64_t index);

// Brings every standard paper that carries a stock number up to date from
// the first supplier paper with the same stock number and supplier code:
// the catalogue fields only (description, supplier, sizes, prices, kind and
// bracket-2 quantity); its stock keeping and digital difficulty stay. The
// file is rewritten whole. False when nothing was stored (the user told why).
bool updateStdPapersFromSupplier();

// The record Clear leaves in a standard place: no paper, supplier two blanks,
// kind text, first digital difficulty.
materialRec blankStdPaper();

// Writes the blank paper into place `number` (1 to 800). False (the user
// told why) when it was not stored.
bool clearStdPaper(std::int32_t number);

// One row of the organized standard list: the place its paper was read
// from and what the estimator edited in it (each value only when edited).
struct OrganizedPaper {
    std::int32_t number = 0;  // place listed, 1 to 800
    std::optional<Currency> price[2];
    std::optional<std::int32_t> sheetsAvail, sheetsCol8, sheetsRequired, reorderPoint, reorderQty;
};

// Rewrites "stdstock" whole, under its exclusive lock: row r becomes place
// r + 1, holding the paper stored now at the row's place with the row's
// edits laid over it; places after the rows keep what they hold. False (the
// old file in place, the user told why) when it could not be rewritten.
bool saveOrganizedStdPapers(const std::vector<OrganizedPaper>& rows);

} // namespace kb
