// The layers of the program, read from its own sources: every #include of
// src/ must go to a layer its file may use. A break names the file and the
// include, and says what that file's layer may include, so it can be mended
// where it happens.
//
// From the top down (programs/ sits above them all and may use every layer):
//   app/                 the application object, the main menu, the
//                        pending-action router, job start: may use all below
//   window families      customers quoting digital largeformat jobs accounting
//                        paper utilities setup: each other, and from app/ only
//                        the application's state and its roads (kAppRoads)
//   services/            what windows of several families use
//   controls/            the shared control classes and menu bar
//   engine/ standards/ records/
//                        plain C++: the platform's runtime only, no UI
//   platform/ui/         the UI model over the runtime
//   platform/headless/   the test backend over the UI model
//   platform/qt/         the Qt backend over the UI model: the only Qt
//   platform/            the runtime

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/TempFolder.h"

#ifndef KB_SOURCE_DIR
#error "KB_SOURCE_DIR must name the program's source folder"
#endif

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kFamilies = {"customers", "quoting", "digital",   "largeformat", "jobs",
                                         "accounting", "paper",   "utilities", "setup"};

// What a window may take from app/: the application object and its state,
// and the roads from one window to the next (the main menu, the pending-action
// router, job start, the jumps between a job's step windows). Services the
// windows share live in services/, never in app/.
const std::set<std::string> kAppRoads = {"app/App.h", "app/MainMenu.h", "app/PendingAction.h", "app/JobStart.h",
                                         "app/JobWindows.h"};

// The layer of a path below src/: its first folder (the window families are
// one layer), and for the platform which of its parts.
std::string layerOf(const std::string& path) {
    const auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    const std::string top = path.substr(0, slash);
    if (top != "platform") return kFamilies.count(top) ? "window" : top;
    for (const std::string part : {"ui", "headless", "qt"}) {
        if (path.compare(slash + 1, part.size() + 1, part + "/") == 0) return "platform/" + part;
    }
    return "platform";
}

// The layers each layer may include (its own among them).
const std::map<std::string, std::set<std::string>>& mayUse() {
    static const std::map<std::string, std::set<std::string>> table = [] {
        std::map<std::string, std::set<std::string>> t;
        t["platform"] = {"platform"};
        t["platform/ui"] = {"platform", "platform/ui"};
        t["platform/headless"] = {"platform", "platform/ui", "platform/headless"};
        t["platform/qt"] = {"platform", "platform/ui", "platform/qt"};
        t["records"] = {"platform", "records"};
        t["standards"] = {"platform", "records", "standards"};
        t["engine"] = {"platform", "records", "standards", "engine"};
        t["controls"] = {"platform", "platform/ui", "records", "standards", "engine", "controls"};
        t["services"] = t["controls"];
        t["services"].insert("services");
        t["window"] = t["services"];
        t["window"].insert({"window", "app"});  // app/ only for its roads: below
        t["app"] = t["window"];
        return t;
    }();
    return table;
}

std::string shown(const std::string& layer) {
    if (layer == "window") return "the window families";
    if (layer == "platform") return "platform/ (the runtime)";
    return layer + "/";
}

// What a layer may include, in the words of the layer table, from the bottom up.
std::string ruleOf(const std::string& layer) {
    static const char* const kBottomUp[] = {"platform", "platform/ui", "platform/headless", "platform/qt",
                                            "records",  "standards",   "engine",            "controls",
                                            "services", "window",      "app"};
    std::string s;
    for (const std::string other : kBottomUp) {
        if (mayUse().at(layer).count(other)) s += (s.empty() ? "" : ", ") + shown(other);
    }
    std::string rule = shown(layer) + " may include only " + s;
    if (layer == "window") rule += " (of app/ only its roads)";
    if (layer == "records" || layer == "standards" || layer == "engine") rule += ": plain C++, no UI header";
    return rule;
}

std::string roadsText() {
    std::string s;
    for (const std::string& r : kAppRoads) s += (s.empty() ? "" : ", ") + r;
    return s;
}

struct Include {
    bool angled = false;
    std::string name;
};

// The #include lines of one file.
std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#') continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
        i = line.find_first_not_of(" \t", i + 7);
        if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) continue;
        const char close = line[i] == '"' ? '"' : '>';
        const std::size_t end = line.find(close, i + 1);
        if (end == std::string::npos) continue;
        out.push_back({close == '>', line.substr(i + 1, end - i - 1)});
    }
    return out;
}

bool isQtHeader(const std::string& name) { return !name.empty() && name[0] == 'Q'; }

// The file an include names, relative to src/: as the compiler looks, the
// including file's own folder first, then src/. A name without a folder is
// the including file's neighbour.
std::string targetOf(const fs::path& src, const fs::path& file, const std::string& name) {
    const fs::path beside = (file.parent_path() / name).lexically_normal();
    if (name.find('/') == std::string::npos || fs::exists(beside)) return beside.lexically_relative(src).generic_string();
    return name;
}

// Every include in the sources below `src` that breaks the layer table, as
// "<file> includes <header>: <rule>".
std::vector<std::string> layeringFaults(const fs::path& src) {
    std::vector<std::string> faults;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string rel = file.lexically_relative(src).generic_string();
        const std::string layer = layerOf(rel);
        const auto allowed = mayUse().find(layer);
        if (allowed == mayUse().end()) {
            faults.push_back(rel + " is in no layer of the table (a new folder takes its place in it)");
            continue;
        }
        for (const Include& inc : includesOf(file)) {
            const std::string head =
                rel + " includes " + (inc.angled ? "<" + inc.name + ">" : "\"" + inc.name + "\"") + ": ";
            // A system or library header, unless it names a folder of ours.
            if (inc.angled && !mayUse().count(layerOf(inc.name))) {
                if (isQtHeader(inc.name) && layer != "platform/qt")
                    faults.push_back(head + "Qt headers belong to platform/qt/ alone");
                continue;
            }
            const std::string target = inc.angled ? inc.name : targetOf(src, file, inc.name);
            const std::string to = layerOf(target);
            if (!allowed->second.count(to)) {
                faults.push_back(head + ruleOf(layer));
            } else if (layer == "window" && to == "app" && !kAppRoads.count(target)) {
                faults.push_back(head + "a window takes from app/ only the application's state and roads (" +
                                 roadsText() + "); a service of several windows belongs in services/");
            }
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "  " + l + "\n";
    return s;
}

TEST(Layering, TheProgramKeepsItsLayers) {
    const fs::path src = KB_SOURCE_DIR;
    ASSERT_TRUE(fs::is_directory(src / "app")) << src;
    ASSERT_TRUE(fs::is_directory(src / "services")) << src;
    const std::vector<std::string> faults = layeringFaults(src);
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes break the layer table:\n" << joined(faults);
}

// The check itself, on a small tree: each file holds one include, and the
// check names exactly the ones that break a rule, with the rule they break.
TEST(Layering, EachRuleNamesTheFileAndTheInclude) {
    struct Case {
        const char* file;
        const char* include;  // as written after #include
        bool fault;
        const char* says = "";  // part of the fault's text
    } cases[] = {
        {"records/A.h", "\"platform/runtime/Date.h\"", false},
        {"records/B.h", "\"platform/ui/controls/Timer.h\"", true, "no UI header"},
        {"records/C.h", "\"standards/Std.h\"", true, "records/ may include only platform/ (the runtime), records/"},
        {"standards/A.cpp", "\"records/njobRec.h\"", false},
        {"engine/A.cpp", "\"controls/UiNotifier.h\"", true},
        {"engine/B.cpp", "\"services/ReportPrinter.h\"", true},
        {"engine/C.cpp", "<QString>", true, "Qt headers belong to platform/qt/ alone"},
        {"engine/D.cpp", "<records/njobRec.h>", false},
        {"engine/E.cpp", "<app/App.h>", true},
        {"platform/runtime/A.cpp", "\"records/njobRec.h\"", true},
        {"platform/runtime/B.cpp", "\"platform/ui/Backend.h\"", true},
        {"platform/ui/A.cpp", "\"platform/runtime/Date.h\"", false},
        {"platform/ui/B.cpp", "\"platform/qt/QtBackend.h\"", true},
        {"platform/ui/C.cpp", "\"platform/headless/HeadlessBackend.h\"", true},
        {"platform/headless/A.cpp", "\"platform/ui/Backend.h\"", false},
        {"platform/qt/A.cpp", "<QtWidgets/QWidget>", false},
        {"platform/qt/B.cpp", "\"platform/ui/Backend.h\"", false},
        {"controls/A.cpp", "\"platform/ui/controls/Label.h\"", false},
        {"controls/B.cpp", "\"app/MainMenu.h\"", true},
        {"controls/C.cpp", "\"services/EmailHandOff.h\"", true},
        {"controls/D.cpp", "\"quoting/summary/calcSummary.h\"", true},
        {"services/A.cpp", "\"controls/StoredText.h\"", false},
        {"services/B.cpp", "\"app/MainMenu.h\"", true, "services/ may include only"},
        {"services/C.cpp", "\"jobs/history/jobImport.h\"", true},
        {"services/D.cpp", "<QPrinter>", true},
        {"services/E.cpp", "\"services/PrinterSettings.h\"", false},
        {"jobs/A.cpp", "\"app/MainMenu.h\"", false},
        {"jobs/B.cpp", "\"app/PendingAction.h\"", false},
        {"jobs/C.cpp", "\"app/AAReport.h\"", true, "a service of several windows belongs in services/"},
        {"jobs/D.cpp", "\"services/EmailHandOff.h\"", false},
        {"quoting/summary/A.cpp", "\"digital/digJob.h\"", false},
        {"setup/offset/A.cpp", "\"app/ReportPrinter.h\"", true},
        {"setup/offset/B.cpp", "\"platform/headless/UiDriver.h\"", true, "the window families may include only"},
        {"setup/offset/C.cpp", "\"platform/qt/QtBackend.h\"", true},
        {"app/A.cpp", "\"quoting/summary/calcSummary.h\"", false},
        {"app/B.cpp", "<QApplication>", true},
        {"app/C.cpp", "<vector>", false},
        {"app/D.cpp", "\"B.h\"", false},
        {"app/E.cpp", "\"newfolder/X.h\"", true},
        {"newfolder/A.cpp", "<vector>", true, "newfolder/A.cpp is in no layer"},
    };
    kb::test::TempFolder tree;
    for (const Case& c : cases) {
        const fs::path file = tree.path() / c.file;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "#pragma once\n// #include \"app/AAReport.h\" in a comment is no include\n"
                            << "  #  include " << c.include << "\n";
    }
    const std::vector<std::string> faults = layeringFaults(tree.path());
    for (const Case& c : cases) {
        const std::string file = c.file;
        const auto hit = std::find_if(faults.begin(), faults.end(),
                                      [&](const std::string& f) { return f.rfind(file + " ", 0) == 0; });
        EXPECT_EQ(hit != faults.end(), c.fault) << c.file << " " << c.include << "\n" << joined(faults);
        if (hit == faults.end()) continue;
        if (file != "newfolder/A.cpp") {
            EXPECT_NE(hit->find(std::string(" includes ") + c.include + ": "), std::string::npos) << *hit;
        }
        EXPECT_NE(hit->find(c.says), std::string::npos) << *hit;
    }
    EXPECT_EQ(faults.size(), static_cast<std::size_t>(std::count_if(std::begin(cases), std::end(cases),
                                                                      [](const Case& c) { return c.fault; })))
        << joined(faults);
}

// An include is looked for beside its file first, as the compiler does.
TEST(Layering, AnIncludeBesideItsFileIsThatFile) {
    kb::test::TempFolder tree;
    fs::create_directories(tree / "records/store");
    fs::create_directories(tree / "store");
    std::ofstream(tree / "records/store/Reader.h") << "#pragma once\n";
    std::ofstream(tree / "records/Store.cpp") << "#include \"store/Reader.h\"\n";
    std::ofstream(tree / "store/X.h") << "#pragma once\n";
    std::ofstream(tree / "records/Other.cpp") << "#include \"app/App.h\"\n";
    const std::vector<std::string> faults = layeringFaults(tree.path());
    ASSERT_EQ(faults.size(), 2u) << joined(faults);
    EXPECT_EQ(faults[0].rfind("records/Other.cpp includes \"app/App.h\": ", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind("store/X.h is in no layer", 0), 0u) << faults[1];
}

} // namespace
