// The list of functions that are not available yet against the program's own
// sources: a function whose window has arrived must leave the list (or its
// callers keep saying it is missing), and every caller that says a function
// is missing names one on the list.

#include "controls/NotAvailable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace kbtest {
namespace {

namespace fs = std::filesystem;

// The program's sources, as the build gave them to this test.
fs::path sourceFolder() { return fs::path(KB_SOURCE_DIR); }

std::map<fs::path, std::string> readSources(const std::string& extension) {
    std::map<fs::path, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(sourceFolder())) {
        if (!e.is_regular_file() || e.path().extension() != extension) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        out[e.path()] = text.str();
    }
    return out;
}

TEST(NotAvailableList, NamesOnlyFunctionsTheProgramDoesNotHave) {
    const auto headers = readSources(".h");
    ASSERT_GT(headers.size(), 20u) << sourceFolder();
    for (const kb::UnavailableFunction& f : kb::unavailableFunctions()) {
        const std::string routine = f.routine;
        const std::size_t dot = routine.find('.');
        const std::string owner = dot == std::string::npos ? "" : routine.substr(0, dot);
        const std::string method = dot == std::string::npos ? routine : routine.substr(dot + 1);
        const std::regex declared("(^|[^A-Za-z0-9_])" + method + "\\s*\\(");
        const std::regex ownerClass("\\bclass\\s+" + owner + "\\b\\s*(final\\b)?\\s*[:{]");
        for (const auto& [path, text] : headers) {
            if (owner.empty()) {
                EXPECT_FALSE(std::regex_search(text, declared)) << routine << " is declared in " << path;
            } else if (std::regex_search(text, ownerClass)) {
                // The window class is there: the listed routine must not be.
                EXPECT_FALSE(std::regex_search(text, declared)) << routine << " is declared in " << path;
            }
        }
    }
}

TEST(NotAvailableList, EveryCallerNamesAListedFunction) {
    // Direct calls, and the menu commands bound through later(item, "name").
    const std::regex call("\\b(?:notAvailableYet\\(|later\\([^,()]*,)\\s*\"([^\"]*)\"");
    int calls = 0;
    for (const auto& [path, text] : readSources(".cpp")) {
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            ++calls;
            const std::string function = (*it)[1];
            EXPECT_TRUE(kb::isNotAvailableYet(function)) << path << " says \"" << function << "\" is missing";
        }
    }
    EXPECT_GT(calls, 0);
}

} // namespace
} // namespace kbtest
