#pragma once
// The functions of the main program whose windows are not part of this
// version yet. Choosing one says so in one message box naming it, so a
// button or key never fails silently and never pretends to have worked.
// Each function that gets its window leaves this list.

#include <string>
#include <vector>

namespace kb {

struct UnavailableFunction {
    const char* routine;   // the routine the program would run ("EnterSpecs.showEspecs")
    const char* title;     // what the user reads in the message ("Sheet-fed job entry")
};

// The list, in no particular order.
const std::vector<UnavailableFunction>& unavailableFunctions();

// The entry of a list whose routine (or title) is function, or null. The
// setup program keeps a list of its own and looks it up here too.
const UnavailableFunction* findUnavailable(const std::vector<UnavailableFunction>& list, const std::string& function);

// True when the routine (or a title) is on the list.
bool isNotAvailableYet(const std::string& function);

// Shows "<function> is not available yet." in one message box; a routine on
// the list is named by its title.
void notAvailableYet(const std::string& function);

// The text of that message.
std::string notAvailableText(const std::string& function);

} // namespace kb
