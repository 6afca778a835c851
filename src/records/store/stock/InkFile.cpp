#include "records/store/stock/InkFile.h"

#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/inkRec.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/RecordAccess.h"
#include "records/store/RecordFile.h"

namespace kb {

static_assert(inkRec::kSize == InkFile::kRecordSize);

std::int64_t InkFile::count(const DataStream& s) { return RecordFile::count(s, inkRec::kSize); }

std::filesystem::path inkFilePath() { return DataFolder::file("ink"); }

std::optional<DataStream> openInkFile(bool forWrite) { return openDataStream(forWrite, inkFilePath()); }

namespace {

inkRec makeInkRec(std::uint8_t nameLen, std::string_view name) {
    inkRec r;
    r.set_nameLen(nameLen);
    r.set_name_bytes(name);
    return r;
}

} // namespace

bool writeInkRec(DataStream& stream, std::uint8_t nameLen, std::string_view name, std::int32_t n) {
    return RecordFile::write(stream, makeInkRec(nameLen, name), n);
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
    return s->setLength(0) && s->flush();
}

void addJobInk(AppState& app, RecordAccess& files) {
    const njobRec& job = app.grec;
    if (!job.isJobType('O')) return;
    const auto file = inkFilePath();
    if (!files.open(file, true)) return;
    // Appended at the last whole record, so a damaged tail is written over.
    const std::int64_t n = files.count(file, inkRec::kSize);
    if (!files.writeRecord(file, makeInkRec(job.inkSides_len(1), job.inkSides_bytes(1)), n))
        notifier().MsgBox("Error saving file! Please contact Kestrelbid support.", msg::kCaution, "Important");
    files.close(file);
}

void updateInkandQuotefile(AppState& app) {
    RecordAccess direct;
    addJobInk(app, direct);
    // The job now lives in the job file: its quote becomes a free place.
    njobRec& job = app.grec;
    const std::int32_t number = job.jobNumber();
    job.set_jobNumber(0);
    saveAny(app, number, true, JobStore::kQuotes);
}

} // namespace kb
