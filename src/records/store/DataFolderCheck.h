#pragma once
// The start-up check of the data folder: the folder and both customer files
// must be there before anything else reads the data.

namespace kb {

struct ModuleState;

// True when the program may go on. Otherwise the user has been told what is
// missing and the program asked to quit (a missing customer index is rebuilt
// from the customer file first, so the next start passes).
bool checkDataFiles(ModuleState& state);

} // namespace kb
