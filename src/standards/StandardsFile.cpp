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

// Opens an existing file, never creating it: a missing file is reported at
// once, a busy one is tried again for three minutes of the current clock.
std::optional<DataStream> openExisting(const fs::path& file, bool readWrite) {
    if (!fileExists(file)) {
        showUnableToOpen(file);
        return std::nullopt;
    }
    Clock& clock = currentClock();
    bool failedBefore = false;
    std::int64_t firstFailure = 0;
    for (;;) {
        if (auto s = DataOpener::tryOpen(readWrite, file)) return s;
        std::int64_t now = clock.ticks();
        if (!failedBefore) {
            failedBefore = true;
            firstFailure = now;
        } else if (now - firstFailure > DataOpener::kGiveUpTicks) {
            showUnableToOpen(file);
            return std::nullopt;
        }
        clock.sleepTicks(DataOpener::kRetryTicks);
    }
}

// Reads n bytes from the start of an open stream; nothing when a read fails.
std::optional<std::string> readAll(DataStream& s, std::size_t n) {
    s.setPosition(0);
    std::string bytes = s.read(n);
    if (bytes.size() != n || s.lastErrorCode() != 0) return std::nullopt;
    return bytes;
}

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Replaces a file whole: the image goes to the temporary file beside it,
// gets its mode, and the runtime pushes it to the disk and renames it over
// the target, so a crash leaves the old file or the new one. Returns an empty
// text on success, else what went wrong (the target is then untouched).
std::string replaceWhole(const fs::path& target, const std::string& image, std::optional<fs::perms> keepMode) {
    const fs::path tmp = target.parent_path() / kSavingName;
    // Never write through a link someone left under the temporary name.
    struct stat lst {};
    if (::lstat(tmp.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) ::unlink(tmp.c_str());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return errnoText("cannot create the temporary file");
    std::string failure;
    std::size_t done = 0;
    while (done < image.size() && failure.empty()) {
        ssize_t w = ::write(fd, image.data() + done, image.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            failure = errnoText("write failed");
        } else {
            done += static_cast<std::size_t>(w);
        }
    }
    if (failure.empty() && keepMode && ::fchmod(fd, static_cast<mode_t>(*keepMode)) != 0)
        failure = errnoText("cannot set the file mode");
    if (::close(fd) != 0 && failure.empty()) failure = errnoText("close failed");
    if (failure.empty() && !keepMode) DataFolder::applyFileMode(tmp);
    if (failure.empty()) {
        if (std::error_code ec = replaceFileWith(tmp, target)) failure = "cannot replace the file: " + ec.message();
    }
    if (!failure.empty()) ::unlink(tmp.c_str());
    return failure;
}

void storeOtherMiscName(extraStdsRec& extraStds) {
    extraStds.set_miscName(extraStdsRec::kOtherMiscName, extraStdsRec::kOtherMiscText);
}

// Saves these standards as a whole new file; false, with the failure shown,
// when it could not be saved.
bool saveNewStandards(const fs::path& target, StandardsData& d) {
    std::string image(kFileSize, '\0');
    writeStandardsImage(image, StandardsTables::of(d));
    std::string failure = replaceWhole(target, image, std::nullopt);
    if (!failure.empty()) {
        showImportant(saveFailedText(failure));
        return false;
    }
    return true;
}

} // namespace

std::optional<DataStream> openStandardsFile(const fs::path& folder, bool readWrite) {
    return openExisting(folder / kFileName, readWrite);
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
    // The exclusive lock of the old file is held until the new one is in place.
    auto s = openStandardsFile(folder, true);
    if (!s) return false;
    const std::int64_t len = s->length();
    auto old = readAll(*s, static_cast<std::size_t>(len < 0 ? 0 : len));
    if (!old) {
        showImportant(saveFailedText("the standards file could not be read"));
        return false;
    }
    std::optional<fs::perms> keepMode;
    if (program == StdsProgram::Kestrelbid) {
        storeOtherMiscName(t.extraStds);
    } else {
        std::error_code ec;
        auto st = fs::status(file, ec);
        keepMode = ec ? fs::perms(0660) : (st.permissions() & fs::perms::mask);
    }
    std::string image = std::move(*old);
    writeStandardsImage(image, t);
    std::string failure = replaceWhole(file, image, keepMode);
    if (!failure.empty()) {
        showImportant(saveFailedText(failure));
        return false;
    }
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
    DataFolder::applyFileMode(previous);
    auto s = openExisting(previous, false);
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
    DataFolder::applyFileMode(file);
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
