#pragma once
// Help texts of the job-specs entry window (EnterSpecs) and the main menu, by their fixed
// entry numbers in helpTags. The windows copy each entry into the help tag of
// its control.

namespace kb {

struct ModuleState;

// Writes entries 1..44 of helpTags except 9, 10, 26 and 31, which stay as
// they are (empty once help is switched on from off).
void setSpecsHelpTags(ModuleState& state);
void setSpecsHelpTags();

// Writes the paper window's entries 51..56 and 66..76 and the cutting
// window's 78..80.
void DefinePaperSpecsHelp(ModuleState& state);

} // namespace kb
