/*
 * Opens the three stock files and reads or writes their records by slot, counted from 0. Papers
 * are numbered from 1, so the two storing functions subtract 1, open stdstock for writing and
 * finish through one helper that reports a failed write.
 */
#include "records/store/stock/StockPapers.h"

#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace kb {

std::int64_t StockPapers::count(const DataStream& s) { return RecordFile::count(s, materialRec::kSize); }

std::optional<DataStream> openStdPaperFile(bool forWrite) {
    return openDataStream(forWrite, DataFolder::file("stdstock"));
}

std::optional<DataStream> openSupplierPaperFile(bool forWrite) {
    return openDataStream(forWrite, DataFolder::file("Splrstock"));
}

std::optional<DataStream> openLFMediaFile(bool forWrite) {
    return openDataStream(forWrite, DataFolder::file("LFstock"));
}

void readMaterialRec(DataStream& stream, materialRec& rec, std::int32_t n) {
    materialRec fresh;  // what the file lacks reads as zero
    RecordFile::read(stream, fresh, n);
    rec = fresh;
}

bool writeMaterialRec(DataStream& stream, const materialRec& rec, std::int32_t n) {
    if (n < 0) return false;
    return RecordFile::write(stream, rec, n);
}

namespace {

bool storeStdPaper(DataStream& s, const materialRec& rec, std::int32_t slot) {
    // Both the write and the flush must succeed before the paper counts as stored.
    if (!writeMaterialRec(s, rec, slot) || !s.flush()) {
        notifier().MsgBox("Error saving file! Please contact Kestrelbid support.", msg::kCaution, "Important");
        return false;
    }
    return true;
}

} // namespace

bool saveNewStdPaper(AppState& app, const materialRec& rec) {
    int number = app.grec.stdPaperNum(1);
    // Paper number 5 goes to slot 4; 0 or a negative number goes to slot 0.
    int slot = number >= 1 ? number - 1 : 0;
    auto s = openStdPaperFile(true);
    if (!s) return false;
    return storeStdPaper(*s, rec, slot);
}

bool updateStdPaper(std::int32_t number, const std::function<void(materialRec&)>& change) {
    if (number < 1 || number > StockPapers::kStdSlots) return false;
    auto s = openStdPaperFile(true);
    if (!s) return false;
    materialRec rec;
    // Read after the open for writing, so change works on the record as this stream holds it.
    readMaterialRec(*s, rec, number - 1);
    change(rec);
    return storeStdPaper(*s, rec, number - 1);
}

} // namespace kb
