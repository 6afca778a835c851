/*
 * Keeps five page setups on disk as Base64 text and guards their loading with two flag bytes, so a
 * start that dies while loading is recognised by the next one. Loading makes default printers,
 * writes the loading mark, then fills each printer and its text form from its file. Saving goes
 * the other way but writes the text forms, not the printers, so a changed printer reaches disk
 * only once its text form has been updated too. One index from 0 to 4 ties together text form,
 * printer and file name.
 */
#include "services/PrinterSettings.h"

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/FileModes.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "records/ModuleState.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

namespace kb {

namespace fs = std::filesystem;

namespace {

constexpr mode_t kFolderMode = 0700;

// The text form and printer of setup i, in the order of printsettings::kNames.
std::string& textForm(ModuleState& s, int i) {
    // This order must match printer() and kNames, or a setup would be loaded into another's
    // printer. Any index outside 0 to 3 lands on the schedule setup.
    switch (i) {
    case 0: return s.jobTickSettings;
    case 1: return s.ReportSettings;
    case 2: return s.paperOrderSettings;
    case 3: return s.digBookletSettings;
    default: return s.scheduleSetup;
    }
}
const std::string& textForm(const ModuleState& s, int i) { return textForm(const_cast<ModuleState&>(s), i); }

std::shared_ptr<ui::PrinterSetup>& printer(ModuleState& s, int i) {
    switch (i) {
    case 0: return s.jobTickPrinter;
    case 1: return s.reportPrinter;
    case 2: return s.paperOrderPrinter;
    case 3: return s.digBookletPrinter;
    default: return s.schedulePrinter;
    }
}

bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool ensureFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // create_directories also returns false when the folder already exists, so the second look
    // accepts one that another process made in between.
    if (!fs::create_directories(folder, ec) && !fs::is_directory(folder, ec)) return false;
    ::chmod(folder.c_str(), kFolderMode);
    return true;
}

// Writes bytes at the start of a file without shortening it, creating it
// with its folder's mode when missing; an existing file keeps its mode.
bool writeAtStart(const fs::path& file, const std::string& bytes) {
    int fd = openCreating(file, O_WRONLY);
    if (fd < 0) return false;
    // A short write counts as failure. No truncation happens, so writing one byte over a two-byte
    // file leaves the second byte as it was.
    bool ok = ::pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    // fsync stands first in the condition so that it runs even after a failed write.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    return ok;
}

std::string readAll(const fs::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

fs::path printSettingsFolder(const fs::path& appDataFolder) {
    // Without this check the result would be a relative path, and the folder would be made in the
    // current directory.
    if (appDataFolder.empty()) return {};
    return appDataFolder / printsettings::kFolder;
}

std::string setupTextOf(const std::string& setupString) { return encodeBase64(setupString, 76); }

std::string setupStringOf(const std::string& text) {
    auto decoded = decodeBase64(text);
    return decoded ? *decoded : std::string();
}

void loadPrinterSettings(ModuleState& state, const fs::path& appDataFolder) {
    // Done before any early return, so every printer exists even when no folder is available.
    for (int i = 0; i < 5; ++i) printer(state, i) = std::make_shared<ui::PrinterSetup>();
    const fs::path folder = printSettingsFolder(appDataFolder);
    if (folder.empty() || !ensureFolder(folder)) return;

    const fs::path flags = folder / printsettings::kFlagsFile;
    std::error_code ec;
    if (fs::exists(flags, ec)) {
        bool ok = false;
        std::string bytes = readAll(flags, ok);
        // A missing byte counts as 0: a one-byte file holding 1 gives stored setups on and no
        // loading mark.
        state.useStoredSetups = bytes.size() > 0 && bytes[0] != 0;
        state.setupsLoading = bytes.size() > 1 && bytes[1] != 0;
        // The previous start never finished loading: leave the stored setups alone.
        if (state.setupsLoading) state.useStoredSetups = false;
    } else {
        state.useStoredSetups = true;
        writeAtStart(flags, std::string("\1\1", 2));
    }

    // The mark must be on disk before the first setSetupString call. It is not cleared here: it
    // stays until saveCrash runs with setupsLoading false. After a start that died, bytes 1,1 are
    // read and 0,1 written back.
    state.setupsLoading = true;
    saveCrash(state, appDataFolder);

    if (!state.useStoredSetups) return;
    for (int i = 0; i < 5; ++i) {
        const fs::path file = folder / (std::string(printsettings::kNames[i]) + ".mac");
        if (!fs::exists(file, ec)) continue;
        bool ok = false;
        std::string text = readAll(file, ok);
        if (!ok) continue;
        // The text is kept even when it does not decode; the printer then gets an empty setup
        // string.
        textForm(state, i) = text;
        printer(state, i)->setSetupString(setupStringOf(text));
    }
}

void saveCrash(const ModuleState& state, const fs::path& appDataFolder) {
    const fs::path folder = printSettingsFolder(appDataFolder);
    if (folder.empty() || !isFolder(folder)) return;
    std::string bytes{static_cast<char>(state.useStoredSetups ? 1 : 0), static_cast<char>(state.setupsLoading ? 1 : 0)};
    writeAtStart(folder / printsettings::kFlagsFile, bytes);
}

bool savePrinterSetup(const std::string& text, const std::string& name, const fs::path& appDataFolder) {
    const fs::path folder = printSettingsFolder(appDataFolder);
    if (folder.empty() || !isFolder(folder)) return false;
    const fs::path file = folder / (name + ".mac");
    // Written whole under a temporary name and renamed, so a setup file is
    // never left half old and half new; it keeps the mode the user gave it.
    return !writeFileAtomically(file, text);
}

void savePrinterSetups(const ModuleState& state, const fs::path& appDataFolder) {
    if (!state.useStoredSetups) return;
    // Results are ignored, so one failed file does not keep the others from being written.
    for (int i = 0; i < 5; ++i) savePrinterSetup(textForm(state, i), printsettings::kNames[i], appDataFolder);
}

void clearPrintingPreferences(ModuleState& state, const fs::path& appDataFolder) {
    const fs::path folder = printSettingsFolder(appDataFolder);
    if (!folder.empty()) {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) {
            // Collect first, then delete, so no item is skipped while the
            // folder changes under the iteration.
            std::vector<fs::path> items;
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                items.push_back(it->path());
            }
            // This removes printSet as well; it returns with the next saveCrash or
            // storeUseStoredSetups.
            for (const fs::path& p : items) fs::remove_all(p, ec);
        } else {
            ensureFolder(folder);
        }
    }
    for (int i = 0; i < 5; ++i) textForm(state, i).clear();
}

void storeUseStoredSetups(ModuleState& state, bool use, const fs::path& appDataFolder) {
    state.useStoredSetups = use;
    const fs::path folder = printSettingsFolder(appDataFolder);
    if (folder.empty() || !ensureFolder(folder)) return;
    // The explicit count of 1 is needed because a string built from a "\0" literal would be empty
    // and write nothing.
    writeAtStart(folder / printsettings::kFlagsFile, std::string(1, use ? '\1' : '\0'));
}

} // namespace kb
