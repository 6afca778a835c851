/*
 * Keeps a fixed list of functions and answers from it whether one is unavailable and what the user
 * is told. The lookups go through findUnavailable, which also accepts another list.
 */
#include "controls/NotAvailable.h"

#include "platform/ui/Dialogs.h"

namespace kb {

const std::vector<UnavailableFunction>& unavailableFunctions() {
    // Built once and kept for the whole run, so pointers to its entries stay valid.
    static const std::vector<UnavailableFunction> list = {
        {"App.FileRemoveThisJob", "Remove this job"},
        {"App.FileDeleteThisQuote", "Delete this quote"},
    };
    return list;
}

const UnavailableFunction* findUnavailable(const std::vector<UnavailableFunction>& list, const std::string& function) {
    for (const UnavailableFunction& f : list) {
        if (function == f.routine || function == f.title) return &f;
    }
    return nullptr;
}

namespace {
const UnavailableFunction* find(const std::string& function) { return findUnavailable(unavailableFunctions(), function); }
} // namespace

bool isNotAvailableYet(const std::string& function) { return find(function) != nullptr; }

std::string notAvailableText(const std::string& function) {
    const UnavailableFunction* f = find(function);
    // A name that is not listed is used as given: "Foo" yields "Foo is not available yet."
    return std::string(f ? f->title : function.c_str()) + " is not available yet.";
}

void notAvailableYet(const std::string& function) {
    ui::MsgBox(notAvailableText(function), ui::mb::Note, "Important");
}

} // namespace kb
