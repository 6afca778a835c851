#pragma once
// Where a program keeps its standards: references to the production and
// digital records and to the shared tables. Kestrelbid keeps the records in
// its application object and the tables in its shared module state; the setup
// program keeps them all in its application object. The standards-file code
// works on this view, so both programs and the tests share it.
//
// The proof names and the five font settings exist only in Kestrelbid: its
// block-4 reader refreshes them from the name lists after every load. Leave
// them null (as the setup program does) and the reader skips that step.

#include <string>

#include "standards/StandardsData.h"

namespace kb {

class AppState;

struct FontSettings {
    std::string* monofont = nullptr;
    std::string* propFontReg = nullptr;
    std::string* propFontBold = nullptr;
    bool* okToBoldPropFont = nullptr;
    bool* MonoOkToBold = nullptr;
};

struct StandardsTables {
    productionRec& std;
    myDigRec& dig;
    decltype(ModuleState::gAAmisc)& gAAmisc;
    decltype(ModuleState::cprice)& cprice;
    decltype(ModuleState::cbreak)& cbreak;
    decltype(ModuleState::mitem)& mitem;
    decltype(ModuleState::shtSize)& shtSize;
    decltype(ModuleState::cpriceB)& cpriceB;
    extraStdsRec& extraStds;
    decltype(ModuleState::proofNames)* proofNames = nullptr;
    FontSettings fonts;

    // Kestrelbid's tables: App.std, App.dig and the shared module tables,
    // with the proof names (the font settings are added by the caller).
    static StandardsTables of(AppState& app);
    // The tables of an owned set (no proof names, no fonts).
    static StandardsTables of(StandardsData& data);

    // Replaces everything the standards file holds with data: the records,
    // the presets, the arrays and name-list rows 0..24 (row 25 is not part of
    // the file and stays); then refreshes the proof names and font settings.
    void assign(const StandardsData& data);
    // Copies what the standards file holds out of the tables.
    StandardsData snapshot() const;
    // Sets proofNames 1..9 from mitem row 8 and the font settings from
    // mitem row 24 entries 20..24, where this program keeps them; an empty
    // monospaced font name gives the fixed-pitch "Courier".
    void refreshDerived();
};

} // namespace kb
