#pragma once
// The paper and media stock files: "stdstock" (800 numbered slots of
// standard papers, slot k holding paper number k + 1), "Splrstock" (the last
// supplier price list imported) and "LFstock" (large-format media). Each is
// a plain sequence of materialRec images.

#include <cstdint>
#include <functional>
#include <optional>

#include "records/materialRec.h"
#include "records/store/DataStream.h"

namespace kb {

class AppState;

class StockPapers {
public:
    static constexpr int kStdSlots = 800;
    static std::int64_t count(const DataStream& s);
};

std::optional<DataStream> openStdPaperFile(bool forWrite);
std::optional<DataStream> openSupplierPaperFile(bool forWrite);
std::optional<DataStream> openLFMediaFile(bool forWrite);

// Slot n; a slot at or past the end of the file reads as an all-zero record
// (an empty slot).
void readMaterialRec(DataStream& stream, materialRec& rec, std::int32_t n);
// Writes slot n; at the record count it appends one record, further out the
// slots between read back as empty. False when the write failed.
bool writeMaterialRec(DataStream& stream, const materialRec& rec, std::int32_t n);

// Stores the paper window's paper into the slot of the current job's first
// standard paper (number 0 gives slot 0). False when it was not stored.
bool saveNewStdPaper(AppState& app, const materialRec& rec);

// Rewrites standard paper `number` (1 to 800) within one exclusive open: the
// stored record is read again inside it and `change` is laid over it, so the
// fields `change` leaves alone keep what is stored now. False (the user told
// why) when nothing was stored.
bool updateStdPaper(std::int32_t number, const std::function<void(materialRec&)>& change);

} // namespace kb
