#include "standards/StandardsFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Clock.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "standards/PreviousStandards.h"
#include "standards/StandardsBlocks.h"

namespace kb {

namespace fs = std::filesystem;

namespace stdsfile {

std::string damagedText(const std::string& fileName, std::size_t need) {
    return "The standards file " + fileName + " is damaged: it holds fewer than " + std::to_string(need) +
           " bytes, so it was not read.";
}

std::string readFailedText(const std::string& fileName) {
    return "The standards file " + fileName + " could not be read, so the standards were not loaded.";
}

std::string saveFailedText(const std::string& detail) {
    return "The standards could not be saved (" + detail + "). The standards file on disk was not changed.";
}

std::string noStandardsText() {
    return std::string("No standards file was found: KBdata holds neither ") + kFileName + " nor " + kPreviousName +
           ". Please put the standards file back into KBdata and restart.";
}

} // namespace stdsfile

using namespace stdsfile;

namespace {

bool fileExists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

void showUnableToOpen(const fs::path& file) {
    notifier().MsgBox("Unable to open file " + file.filename().string() +
                          " Check if file has been moved or in use and try again",
                      msg::kStop);
}

void showImportant(const std::string& text) { notifier().MsgBox(text, msg::kOK | msg::kCaution, kTitle); }

// Reads n bytes from the start of an open stream; nothing when a read fails.
std::optional<std::string> readAll(DataStream& s, std::size_t n) {
    s.setPosition(0);
    std::string bytes = s.read(n);
    if (bytes.size() != n || s.lastErrorCode() != 0) return std::nullopt;
    return bytes;
}

// Takes the replace lock of the standards file, waiting while another saver
// holds it as the opener waits for a busy file; nothing, after telling the
// user, when it cannot be had.
std::optional<ReplaceLock> lockForSave(const fs::path& target) {
    std::error_code ec;
    std::optional<ReplaceLock> lock = ReplaceLock::tryAcquire(target, ec);
    if (!lock && !ec) {
        if (!DataOpener::waitWhileBusy(target, [&] {
                lock = ReplaceLock::tryAcquire(target, ec);
                return !lock && !ec;
            })) {
            return std::nullopt;  // given up: the opener said so, or the user chose to
        }
    }
    if (!lock) {
        showImportant(saveFailedText("cannot lock " + ReplaceLock::lockFileOf(target).filename().string() + ": " +
                                     ec.message()));
    }
    return lock;
}

// Under the replace lock no other saver of this version is writing a
// temporary; under the file's own exclusive lock no saver of the older
// version, which wrote under one fixed name, is either. What a crashed save
// left behind goes now.
void removeLeftovers(const fs::path& target, const ReplaceLock& held) {
    removeLeftoverTemporaries(target, held);
    const fs::path old = target.parent_path() / kSavingName;
    struct stat st {};
    if (::lstat(old.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))) ::unlink(old.c_str());
}

void storeOtherMiscName(extraStdsRec& extraStds) {
    extraStds.set_miscName(extraStdsRec::kOtherMiscName, extraStdsRec::kOtherMiscText);
}

// Saves these standards as a whole new file, never replacing one that is
// there; false, with the failure shown, when it could not be saved (and
// quietly when another workstation made the file meanwhile).
bool saveNewStandards(const fs::path& target, StandardsData& d) {
    auto lock = lockForSave(target);
    if (!lock) return false;
    removeLeftoverTemporaries(target, *lock);
    std::string image(kFileSize, '\0');
    writeStandardsImage(image, StandardsTables::of(d));
    if (std::error_code ec = replaceWhole(target, image, Replace::NewOnly)) {
        if (ec != std::errc::file_exists) showImportant(saveFailedText("cannot write the file: " + ec.message()));
        return false;
    }
    return true;
}

} // namespace

std::optional<DataStream> openStandardsFile(const fs::path& folder, bool readWrite) {
    return DataOpener::openExisting(readWrite, folder / kFileName);
}

bool loadStandards(const fs::path& folder, StandardsTables& t, StdsProgram program) {
    const fs::path file = folder / kFileName;
    if (!fileExists(file)) {
        // Never create the file here: an empty one would load as zeros.
        if (program == StdsProgram::Kestrelbid) showImportant(kMovedText);
        else showUnableToOpen(file);
        return false;
    }
    auto s = openStandardsFile(folder, false);
    if (!s) return false;
    if (s->length() < static_cast<std::int64_t>(kFileSize)) {
        showImportant(damagedText(kFileName, kFileSize));
        return false;
    }
    auto bytes = readAll(*s, kFileSize);
    s->close();
    if (!bytes) {
        showImportant(readFailedText(kFileName));
        return false;
    }
    auto d = std::make_unique<StandardsData>();
    readStandardsImage(*bytes, *d);
    t.assign(*d);
    return true;
}

bool saveRates(const fs::path& folder, StandardsTables& t, StdsProgram program) {
    const fs::path file = folder / kFileName;
    if (program == StdsProgram::Kestrelbid && !fileExists(file)) {
        showImportant(kMovedText);
        return false;
    }
    // Savers serialize on the replace lock, which the rename does not move;
    // the exclusive lock of the old file, held until the new one is in
    // place, keeps out workstations of the older version, which lock only
    // the file itself.
    auto lock = lockForSave(file);
    if (!lock) return false;
    auto s = openStandardsFile(folder, true);
    if (!s) return false;
    removeLeftovers(file, *lock);
    const std::int64_t len = s->length();
    auto old = readAll(*s, static_cast<std::size_t>(len < 0 ? 0 : len));
    if (!old) {
        showImportant(saveFailedText("the standards file could not be read"));
        return false;
    }
    if (program == StdsProgram::Kestrelbid) storeOtherMiscName(t.extraStds);
    std::string image = std::move(*old);
    // Never shorter than the format: an empty or cut file is written whole.
    if (image.size() < kFileSize) image.resize(kFileSize, '\0');
    writeStandardsImage(image, t);
    // The new file gets the old one's mode, group and owner before the rename.
    if (std::error_code ec = replaceWhole(file, image)) {
        showImportant(saveFailedText("cannot replace the file: " + ec.message()));
        return false;
    }
    return true;
}

bool saveRatesOver(const fs::path& folder, StandardsTables& t, const std::function<void(StandardsData&)>& change) {
    const fs::path file = folder / kFileName;
    if (!fileExists(file)) {
        showImportant(kMovedText);
        return false;
    }
    auto lock = lockForSave(file);
    if (!lock) return false;
    auto s = openStandardsFile(folder, true);
    if (!s) return false;
    removeLeftovers(file, *lock);
    const std::int64_t len = s->length();
    if (len < static_cast<std::int64_t>(kFileSize)) {
        showImportant(damagedText(kFileName, kFileSize));
        return false;
    }
    auto old = readAll(*s, static_cast<std::size_t>(len));
    if (!old) {
        showImportant(saveFailedText("the standards file could not be read"));
        return false;
    }
    auto d = std::make_unique<StandardsData>();
    readStandardsImage(*old, *d);
    change(*d);
    storeOtherMiscName(d->extraStds);
    std::string image = std::move(*old);
    writeStandardsImage(image, StandardsTables::of(*d));
    if (std::error_code ec = replaceWhole(file, image)) {
        showImportant(saveFailedText("cannot replace the file: " + ec.message()));
        return false;
    }
    t.assign(*d);
    return true;
}

bool makeNewStds(const fs::path& folder, StandardsTables& t, StdsProgram program) {
    const fs::path previous = folder / kPreviousName;
    const fs::path target = folder / kFileName;
    if (!fileExists(previous)) {
        showImportant(noStandardsText());
        return false;
    }
    if (fileExists(target)) return false;  // never replaces the shop's current standards
    auto s = DataOpener::openExisting(false, previous);
    if (!s) return false;
    if (s->length() < static_cast<std::int64_t>(prevstds::kFileSize)) {
        showImportant(damagedText(kPreviousName, prevstds::kFileSize));
        return false;
    }
    auto bytes = readAll(*s, prevstds::kFileSize);
    s->close();
    if (!bytes) {
        showImportant(readFailedText(kPreviousName));
        return false;
    }

    // What the previous file does not hold keeps what memory holds.
    auto d = std::make_unique<StandardsData>(t.snapshot());
    ByteReader in(*bytes);
    readOldStdRates(in, d->std);
    readOldStdPart3(in, d->dig);
    readAAmiscTable(in, d->gAAmisc);
    readStdArrays(in, d->cprice, d->cbreak, d->mitem, d->shtSize, d->cpriceB);
    readOldExtraStds(in, d->extraStds);
    if (program == StdsProgram::Kestrelbid) {
        // The converted shop starts in the older cost-per-click mode with no
        // low-quantity increase.
        d->dig.set_newCpcMode(0);
        for (int i = 0; i < 7; ++i) d->dig.set_lqMaxIncrease(i, 0);
        storeOtherMiscName(d->extraStds);
    }

    if (!saveNewStandards(target, *d)) return false;
    // Only now that the new file is safely saved does the old one take its
    // kept name; an older kept copy is never overwritten.
    const fs::path kept = folder / kKeptPreviousName;
    if (!fileExists(kept)) {
        std::error_code ec;
        fs::rename(previous, kept, ec);
    }
    t.assign(*d);
    return true;
}

bool startStandards(const fs::path& folder, StandardsTables& t, StdsProgram program) {
    const fs::path file = folder / kFileName;
    if (!fileExists(file) && !makeNewStds(folder, t, program)) {
        notifier().Quit();
        return false;
    }
    if (!loadStandards(folder, t, program)) {
        notifier().Quit();
        return false;
    }
    return true;
}

bool saveStandardsAtQuit(const fs::path& folder, StandardsTables& t) {
    if (!loadStandards(folder, t, StdsProgram::Kestrelbid)) return false;
    return saveRates(folder, t, StdsProgram::Kestrelbid);
}

bool updatestds(const fs::path& folder, StandardsTables& t, bool reprice, const std::function<void()>& repriceJob) {
    if (!loadStandards(folder, t, StdsProgram::Kestrelbid)) return false;
    if (!reprice) return true;
    if (repriceJob) repriceJob();
    notifier().MsgBox(kUpdatedText, msg::kOK);
    return true;
}

bool writeStarterStandards(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (!fs::create_directories(folder, ec) || ec) {
            showImportant(saveFailedText("cannot create the folder " + folder.string()));
            return false;
        }
        DataFolder::applyFolderMode(folder);
    }
    const fs::path target = folder / kFileName;
    if (fileExists(target)) return false;
    auto d = std::make_unique<StandardsData>();
    storeOtherMiscName(d->extraStds);
    return saveNewStandards(target, *d);
}

} // namespace kb
