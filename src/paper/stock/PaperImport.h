#pragma once
// A paper merchant's price list (tab- or comma-separated text) read into
// the supplier paper list "Splrstock", which it replaces whole. The
// merchant is recognised from the list's second line; nine merchants'
// layouts are known and any other list is read with the generic one.

#include <string>
#include <vector>

#include "records/materialRec.h"

namespace kb {

class TextInputStream;

// The supplier papers of a price list, one per line of more than five
// fields, in the order of the lines.
std::vector<materialRec> readPriceList(TextInputStream& text);

// File > Paper Import...: the caution about the merchants' price brackets,
// then, on OK, the import.
void FilePaperImport_Action();

// Asks for the price list, reads it whole and only then replaces
// "Splrstock" with its papers; then shows the supplier papers.
void importPaperPriceList();

// The caution shown before an import.
extern const char* const kPaperImportCaution;

} // namespace kb
