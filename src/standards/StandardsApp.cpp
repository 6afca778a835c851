/*
 * Carries each standards routine from the application's state to the overload that works on a data
 * folder and a set of tables. Each wrapper first resolves the folder, which also records the
 * file's path in app.standardsFile, then gathers the tables and passes both on with its own
 * arguments. Two process-wide hooks, set through the last two functions, supply the font settings
 * and the repricing.
 */
#include "standards/StandardsApp.h"

#include "records/AppState.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace {

// Kept as a local static so that it is built on first use, whichever of setter and reader runs
// first.
std::function<void(AppState&)>& repricer() {
    static std::function<void(AppState&)> fn;
    return fn;
}

std::function<FontSettings(AppState&)>& fontSettings() {
    static std::function<FontSettings(AppState&)> fn;
    return fn;
}

// Kestrelbid's tables, with the application object's font settings where it
// has said where they live.
StandardsTables tablesOf(AppState& app) {
    auto t = StandardsTables::of(app);
    // Tested first because calling an empty std::function throws std::bad_function_call.
    if (fontSettings()) t.fonts = fontSettings()(app);
    return t;
}

std::filesystem::path dataFolderFor(AppState& app) {
    std::filesystem::path folder = DataFolder::path();
    app.standardsFile = folder / stdsfile::kFileName;
    return folder;
}

} // namespace

bool saveRates(AppState& app, StdsProgram program) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    return saveRates(folder, t, program);
}

bool saveRatesOver(AppState& app, const std::function<void(StandardsData&)>& change) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    return saveRatesOver(folder, t, change);
}

bool loadStandards(AppState& app, StdsProgram program) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    return loadStandards(folder, t, program);
}

bool makeNewStds(AppState& app, StdsProgram program) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    return makeNewStds(folder, t, program);
}

bool startStandards(AppState& app, StdsProgram program) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    return startStandards(folder, t, program);
}

bool saveStandardsAtQuit(AppState& app) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    return saveStandardsAtQuit(folder, t);
}

bool updatestds(AppState& app, bool reprice) {
    auto folder = dataFolderFor(app);
    auto t = tablesOf(app);
    std::function<void()> hook;
    // With no repricer set the hook stays empty and updatestds skips it. Capturing app by
    // reference holds because the hook runs before this call returns.
    if (repricer()) hook = [&app] { repricer()(app); };
    return updatestds(folder, t, reprice, hook);
}

void setUpdateStandardsRepricer(std::function<void(AppState&)> reprice) { repricer() = std::move(reprice); }

void setStandardsFontSettings(std::function<FontSettings(AppState&)> fonts) { fontSettings() = std::move(fonts); }

} // namespace kb
