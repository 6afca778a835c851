#include "records/store/InkFile.h"

#include "records/inkRec.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace kb {

static_assert(inkRec::kSize == InkFile::kRecordSize);

std::int64_t InkFile::count(const DataStream& s) { return RecordFile::count(s, inkRec::kSize); }

std::optional<DataStream> openInkFile(bool forWrite) { return openDataStream(forWrite, DataFolder::file("ink")); }

bool writeInkRec(DataStream& stream, std::uint8_t nameLen, std::string_view name, std::int32_t n) {
    inkRec r;
    r.set_nameLen(nameLen);
    r.set_name_bytes(name);
    return RecordFile::write(stream, r, n);
}

void readInkRec(DataStream& stream, std::uint8_t& nameLen, std::string& name, std::int32_t n) {
    inkRec r;
    RecordFile::read(stream, r, n);
    nameLen = r.nameLen();
    name = r.name_bytes();
}

bool resetInkFile() {
    // Emptied in place under the exclusive lock rather than deleted and made
    // anew, so a workstation reading the list meanwhile never sees a file vanish.
    auto s = openInkFile(true);
    if (!s) return false;
    bool ok = s->setLength(0) && s->flush();
    DataFolder::applyFileMode(s->file());
    return ok;
}

} // namespace kb
