#pragma once
// The standards file KB14digitalstds in the data folder: opening, loading,
// saving, the one-time conversion of the previous version's file, the reload
// while the program runs, and a starter file for a new data folder. Both
// programs use this code; where they differ a StdsProgram says which one is
// asking. Every routine takes the data folder (KBdata) and the tables it
// reads into or writes from, and reports trouble through the notifier.
//
// A load never creates the file, checks its length and every read, and reads
// into a separate set that replaces memory only when the whole file was read;
// a failed load leaves memory as it was. A save holds the file's replace
// lock (a lock file beside it, which serializes every saver) and the old
// file's exclusive lock (which older versions of the programs take), writes
// the whole file to a temporary file of its own beside it with the old
// file's mode, group and owner, pushes it to the disk and renames it over
// the old one: the file is never missing, empty or half written. Any failure
// is reported and leaves the old file as it was.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "records/store/DataStream.h"
#include "standards/StandardsTables.h"

namespace kb {

enum class StdsProgram {
    Kestrelbid,  // the main program
    KBSetup14,   // the rate-setup program
};

namespace stdsfile {
constexpr const char* kFileName = "KB14digitalstds";
constexpr const char* kPreviousName = "KBdigitalstds";
constexpr const char* kKeptPreviousName = "prevKBdigitalStds";
// The one temporary name of older versions' saves; a save removes one that
// a crash left behind.
constexpr const char* kSavingName = "KB14digitalstds.saving";

// Messages.
constexpr const char* kMovedText = "KBdigitalstds file has been moved! Please replace and restart Kestrelbid.";
constexpr const char* kUpdatedText = "Rates have been updated.";
constexpr const char* kTitle = "Important";
std::string damagedText(const std::string& fileName, std::size_t need);
std::string readFailedText(const std::string& fileName);
std::string saveFailedText(const std::string& detail);
std::string noStandardsText();
} // namespace stdsfile

// Opens the standards file (never creating it): for reading under a shared
// lock, or for reading and writing under the exclusive lock. A busy file is
// tried again for three minutes; then, or when the file is missing, the user
// is told and no stream comes back.
std::optional<DataStream> openStandardsFile(const std::filesystem::path& folder, bool readWrite);

// The load sequence: all five blocks into the tables. False (with a message)
// when the file is missing, busy, unreadable or shorter than the format; the
// tables are then untouched.
bool loadStandards(const std::filesystem::path& folder, StandardsTables& t, StdsProgram program);

// App.saveRates: writes the whole file from the tables. Kestrelbid requires
// the file to exist (else "KBdigitalstds file has been moved! ...") and
// first stores "other misc charge" as misc-charge name 42 in memory; the
// setup program writes the tables as they are. The file keeps its mode,
// group and owner. Bytes the format leaves unwritten, and any bytes beyond its end, keep
// what the old file held. False when nothing was saved (the user was told).
bool saveRates(const std::filesystem::path& folder, StandardsTables& t, StdsProgram program);

// A save of a few settings that another program may have saved around
// meanwhile: under the file's locks the standards on disk are read, change
// lays this program's settings over them, and the result is written and
// becomes the standards in memory. Settings the setup program or another
// workstation saved since the last load are kept. False (the user told
// why) when nothing was saved; memory is then as it was.
bool saveRatesOver(const std::filesystem::path& folder, StandardsTables& t,
                   const std::function<void(StandardsData&)>& change);

// App.makeNewStds: builds KB14digitalstds from the previous version's file
// KBdigitalstds, which afterwards carries the name prevKBdigitalStds. The new
// file is written first; the old one is renamed only once it is safely
// saved, and the tables take the converted standards only then. Kestrelbid
// also sets newCpcMode to False and lqMaxIncrease 0..6 to 0. False (with a
// message) when the previous file is missing, unreadable or too short, or
// the new file could not be written.
bool makeNewStds(const std::filesystem::path& folder, StandardsTables& t, StdsProgram program);

// The start of either program: converts the previous file when the current
// one is missing and loads it. When no
// standards can be had the user has been told and the program is asked to
// quit; false then.
bool startStandards(const std::filesystem::path& folder, StandardsTables& t, StdsProgram program);

// Kestrelbid's quit: reads the file again (so changes the setup program saved
// meanwhile survive) and saves it. A failed read saves nothing.
bool saveStandardsAtQuit(const std::filesystem::path& folder, StandardsTables& t);

// App.updatestds: reloads the standards; with reprice, runs the repricing
// (the current job priced anew and the summary shown) and then says "Rates
// have been updated.". A failed load reprices nothing and says nothing more.
bool updatestds(const std::filesystem::path& folder, StandardsTables& t, bool reprice,
                const std::function<void()>& repriceJob);

// Writes a starter standards file into a data folder that has none: every
// record at its defaults (zero) and valid names (misc-charge name 42 "other
// misc charge", every name table blank-padded). Creates the folder when
// missing. Never replaces an existing standards file; false then, or when
// the file could not be written.
bool writeStarterStandards(const std::filesystem::path& folder);

} // namespace kb
