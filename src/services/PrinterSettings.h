#pragma once
// The five page setups of the main program, kept between runs in the user's
// own settings folder KBSettings (in the application-data folder, never in
// the shared data folder): the two-flag file printSet and one file
// "<name>.mac" per setup holding the Base64 text of its setup string.
//
// printSet byte 0 says whether stored setups are in use, byte 1 is set while
// a start is loading them: a start that dies there leaves byte 1 at 1, and
// the next start then loads none and switches their use off, so one setup
// string the printing system cannot take never stops the program twice.
//
// A folder the program makes is private to the user (0700): it lies in the
// user's own application-data folder and nobody else needs to read it. New
// files take their bits from the folder; an existing file keeps its mode,
// group and owner through every save.

#include <filesystem>
#include <string>

namespace kb {

struct ModuleState;

namespace printsettings {
constexpr const char* kFolder = "KBSettings";
constexpr const char* kFlagsFile = "printSet";
// The five setups in the order they are loaded and written.
constexpr const char* kNames[5] = {"jobTickSettings", "ReportSettings", "paperOrderSettings", "digBookletSettings",
                                   "scheduleSetup"};
} // namespace printsettings

// The settings folder inside an application-data folder.
std::filesystem::path printSettingsFolder(const std::filesystem::path& appDataFolder);

// Start-up: makes the five printer setups (framework defaults), creates the
// folder and printSet when missing, reads the flags (a set loading mark turns
// stored setups off), marks loading under way and, when stored setups are in
// use, loads each setup file that exists. An empty appDataFolder (none
// known) loads nothing and leaves both flags off.
void loadPrinterSettings(ModuleState& state, const std::filesystem::path& appDataFolder);

// Writes useStoredSetups and setupsLoading as bytes 0 and 1 of printSet,
// keeping whatever follows them; creates the file when missing. Skipped when
// the folder is gone.
void saveCrash(const ModuleState& state, const std::filesystem::path& appDataFolder);

// Writes one setup's text form as the whole content of "<name>.mac".
// False when it could not be written.
bool savePrinterSetup(const std::string& text, const std::string& name, const std::filesystem::path& appDataFolder);

// Quit: writes the five text forms back when stored setups are in use.
void savePrinterSetups(const ModuleState& state, const std::filesystem::path& appDataFolder);

// Edit > Clear Printing Preferences: deletes everything in the folder
// (creating it when missing) and empties the five text forms; the printer
// setups and both flags stay as they are.
void clearPrintingPreferences(ModuleState& state, const std::filesystem::path& appDataFolder);

// The file utilities' "Store printer settings" box: sets useStoredSetups and
// writes it as byte 0 of printSet (a one-byte file when there was none).
void storeUseStoredSetups(ModuleState& state, bool use, const std::filesystem::path& appDataFolder);

// The text form of a setup string: Base64 in lines of 76 characters.
std::string setupTextOf(const std::string& setupString);
// The setup string of a text form (any line breaks); empty when it does not decode.
std::string setupStringOf(const std::string& text);

} // namespace kb
