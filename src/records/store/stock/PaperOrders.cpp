/*
 * Records which jobs need which paper, one record per paper with a line for each job. An entry
 * makes sure of the folder, opens the requirements file, scans it from the start for a record of
 * the same paper, fills that record's header and one of its lines, and writes it back or appends
 * it. Starting again instead works under a posting's lock: the old bytes are copied away first,
 * and the rename to an empty file takes effect with the commit.
 */
#include "records/store/stock/PaperOrders.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/FolderItem.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/stock/PaperMatch.h"
#include "records/store/Posting.h"
#include "records/store/PostingTemporary.h"
#include "records/store/RecordAccess.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

// The system's ordinary text comparison: letter case is ignored, accented
// letters included.
bool sameText(std::string_view a, std::string_view b) { return equalsText(a, b); }

} // namespace

std::filesystem::path PaperOrders::folder() { return DataFolder::file("paperOrders"); }

std::filesystem::path PaperOrders::requirementsFile() { return DataFolder::file("paperOrders", "PaperRequired"); }

std::int64_t PaperOrders::count(const DataStream& s) { return RecordFile::count(s, nragRec::kSize); }

// Reading into a new record and then assigning it keeps fields of the caller's old rec from
// showing through when the file is too short.
void readPaperMgmtRec(DataStream& stream, nragRec& rec, std::int32_t n) {
    nragRec fresh;
    RecordFile::read(stream, fresh, n);
    rec = fresh;
}

bool writePaperMgmtRec(DataStream& stream, const nragRec& rec, std::int32_t n) {
    return RecordFile::write(stream, rec, n);
}

bool makePaperOrdersFolder() {
    auto dir = PaperOrders::folder();
    // Asked before createFolder, because afterwards the folder exists either way. Only a folder
    // made here gets the data folder's mode; an existing one keeps its own.
    const bool made = !FolderItem(dir).exists();
    if (!FolderItem(dir).createFolder()) {
        notifier().MsgBox("Unable to open file paperOrders Check if file has been moved or in use and try again",
                          msg::kStop);
        return false;
    }
    if (made) DataFolder::applyFolderMode(dir);
    return true;
}

bool startPaperRequirementsAgain(const std::filesystem::path& keepIn,
                                 const std::function<void(const Posting&)>& beforeCommit) {
    const auto required = PaperOrders::requirementsFile();
    std::error_code ec;
    if (!std::filesystem::exists(required, ec)) return true;
    Posting posting("Paper requirements started again in the data reset");
    // The lock comes before the read, so the bytes copied to keepIn are the same ones the empty
    // file replaces.
    if (!posting.lock({required})) return false;
    DataStream& old = posting.file(required);
    old.setPosition(0);
    // A negative length is raised to 0 first, since the cast to size_t would turn it into a huge
    // count.
    const std::string bytes = old.read(static_cast<std::size_t>(std::max<std::int64_t>(0, old.length())));
    // keepIn is the reset's own new folder: nobody else writes there, so the
    // copy needs no replace lock of its own.
    if (std::error_code e = replaceWhole(keepIn / "PaperRequired", bytes)) {
        notifier().MsgBox("The paper requirements could not be kept in " + keepIn.string() + " (" + e.message() +
                              "). They were not started again.",
                          msg::kCaution, "Important");
        return false;
    }
    // The new, empty file is made first and renamed over the old one, so
    // the requirements file is never missing.
    PostingTemporary::removeLeftovers(PaperOrders::folder(), PaperOrders::kNewRequirementsPrefix);
    std::optional<PostingTemporary> empty = PostingTemporary::make(required, PaperOrders::kNewRequirementsPrefix);
    if (!empty || !empty->finish()) {
        notifier().MsgBox("The paper requirements could not be started again in " + PaperOrders::folder().string() +
                              ".",
                          msg::kCaution, "Important");
        return false;
    }
    // The rename is handed to the posting and belongs to its commit. Every return above this line
    // leaves the old requirements in place.
    posting.renameOver(empty->path(), required);
    empty->keep();
    // The default argument is an empty function, and calling one would throw
    // std::bad_function_call.
    if (beforeCommit) beforeCommit(posting);
    return posting.commit();
}

bool writePaperRequirements(AppState& app, std::int32_t needed, std::int32_t slot) {
    RecordAccess direct;
    return writePaperRequirements(app, needed, slot, direct);
}

bool writePaperRequirements(AppState& app, std::int32_t needed, std::int32_t slot, RecordAccess& files) {
    const njobRec& job = app.grec;
    const std::string S = job.supplierStockNum(slot);
    const std::string P = job.paperSupplier(slot);
    const std::string D = job.paperDesc(slot);
    // Large format takes its size from press size 1, whatever the slot; other jobs use the slot's
    // parent size. The same choice is made again when the header is filled, so later look-ups by
    // size compare like with like.
    const bool largeFormat = job.isJobType('L');
    const double width = largeFormat ? job.pressGripper(1) : job.parentWidth(slot);
    const double length = largeFormat ? job.pressLength(1) : job.parentLength(slot);

    if (!makePaperOrdersFolder()) return false;
    const auto file = PaperOrders::requirementsFile();
    if (!files.open(file, true)) return false;

    const std::int64_t count = files.count(file, nragRec::kSize);
    nragRec rec;
    // Starting at the count means append: unless the scan finds a usable line, a new record goes
    // behind the last one.
    std::int64_t at = count;
    int line = 1;
    for (std::int64_t i = 0; i < count; ++i) {
        nragRec r;
        files.readRecord(file, r, i);
        // A stock number decides only from three characters up, so two papers with an empty number
        // or one like "12" are not taken for the same. They can still match by description, which
        // also needs the supplier and both parent dimensions to agree.
        bool byStock = sameText(r.stockNum(), S) && characters(S) >= 3 && sameText(r.supplier(), P);
        bool byDesc = sameText(r.desc(), D) && sameText(r.supplier(), P) && sameSize(width, r.parentWidth()) &&
                      sameSize(length, r.parentLength());
        if (!byStock && !byDesc) continue;
        for (int k = 1; k <= PaperOrders::kLines; ++k) {
            if (r.lineJobNum(k) == 0 || r.lineJobNum(k) == job.jobNumber()) {
                rec = r;
                at = i;
                line = k;
                break;
            }
        }
        // When other jobs hold all 60 lines, rec is still new, at is still the count and line is
        // still 1, so the paper gets a further record at the end.
        break;  // the first matching record decides, full or not
    }

    // The header shows the paper as the job last recorded on it has it.
    rec.set_supplierLen(job.paperSupplier_len(slot));
    rec.set_supplier_bytes(job.paperSupplier_bytes(slot));
    rec.set_stockNum_bytes(job.supplierStockNum_bytes(slot));
    rec.set_stockNumLen(job.supplierStockNum_len(slot));
    rec.set_price(0, job.bracket1Price(slot));
    if (largeFormat) {
        // Large format has no second bracket here: both prices are the bracket 1 price and the
        // bracket quantity is 0.
        rec.set_price(1, job.bracket1Price(slot));
        rec.set_parentWidth(toCurrency(job.pressGripper(1)));
        rec.set_parentLength(toCurrency(job.pressLength(1)));
        rec.set_qty(0, 0);
    } else {
        rec.set_price(1, job.bracket2Price(slot));
        rec.set_parentWidth(toCurrency(job.parentWidth(slot)));
        rec.set_parentLength(toCurrency(job.parentLength(slot)));
        rec.set_qty(0, job.qtyForBracket2(slot));
    }
    rec.set_paperKind(static_cast<std::int16_t>(job.paperKind(slot)));
    rec.set_jobFlag(job.rollMedia() ? 1 : 0);
    rec.set_descLen(job.paperDesc_len(slot));
    rec.set_desc_bytes(job.paperDesc_bytes(slot));

    rec.set_lineSheets(line, job.pressSheets(slot));
    rec.set_lineFinSize1(line, toCurrency(job.pressLength(1)));
    rec.set_lineFinSize2(line, toCurrency(job.pressGripper(1)));
    rec.set_lineJobType_bytes(line, job.jobType_bytes());
    rec.set_lineJobNum(line, job.jobNumber());
    // The quantity replaces what the line held and is not added to it, so entering a job again on
    // its own line does not double its need.
    rec.set_lineValue(line, needed);

    // The result is kept until the file is closed, so a failed write closes it too, before the
    // message appears.
    const bool written = files.writeRecord(file, rec, at);
    files.close(file);
    if (!written) {
        notifier().MsgBox("Error saving file! Please contact Kestrelbid support.", msg::kCaution, "Important");
        return false;
    }
    return true;
}

} // namespace kb
