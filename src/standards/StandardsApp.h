#pragma once
// The standards-file routines under the names the application object uses,
// over Kestrelbid's state: App.std, App.dig and the shared module tables, in
// the data folder KBdata. Each sets standardsFile to KBdata/KB14digitalstds
// first, as the system does. The setup program passes StdsProgram::KBSetup14.

#include <functional>

#include "standards/StandardsFile.h"

namespace kb {

class AppState;

// App.saveRates.
bool saveRates(AppState& app, StdsProgram program = StdsProgram::Kestrelbid);
// App.saveRates for a window that saves only its own settings: see
// saveRatesOver in StandardsFile.h.
bool saveRatesOver(AppState& app, const std::function<void(StandardsData&)>& change);
// The load sequence (App.mystart's reading of the five blocks).
bool loadStandards(AppState& app, StdsProgram program = StdsProgram::Kestrelbid);
// App.makeNewStds.
bool makeNewStds(AppState& app, StdsProgram program = StdsProgram::Kestrelbid);
// Start: conversion when needed, then the load; asks to quit when neither works.
bool startStandards(AppState& app, StdsProgram program = StdsProgram::Kestrelbid);
// App.myClose's part: reload, then save; nothing is saved when the reload fails.
bool saveStandardsAtQuit(AppState& app);
// App.updatestds: the reload and, with reprice, the hook below, then
// "Rates have been updated.".
bool updatestds(AppState& app, bool reprice);

// What App.updatestds does to reprice: refreshJobPrices on the current job and
// the calculation summary's showCalc. The application sets it once the engine
// and the summary window exist; until then the reload reprices nothing.
void setUpdateStandardsRepricer(std::function<void(AppState&)> reprice);

// Where Kestrelbid's application object keeps the five font settings of
// printed documents (monofont, propFontReg, propFontBold, okToBoldPropFont,
// MonoOkToBold). Every load through the routines above sets them from the
// name lists (row 24, entries 20 to 24), as Kestrelbid's block-4 reader does.
// The application object installs this once; the setup program does not.
void setStandardsFontSettings(std::function<FontSettings(AppState&)> fonts);

} // namespace kb
