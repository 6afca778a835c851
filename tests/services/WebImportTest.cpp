// Reading a job request exported from the shop's web site.

#include "jobs/history/jobImport.h"
#include "support/AppTestFixture.h"

#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "services/WebImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Fields = std::vector<std::string>;

// Checks how an exported job request becomes the application's import fields. The first two tests
// hand literal text straight to the splitter and the separator chooser. The fixture tests go the
// whole way: they write a request file, queue the answer of the file dialog, choose the menu
// command and compare app.webImportFields. Dialog answers have to be queued before the command,
// because they are used while it runs. In a request the first line is a heading and the second one
// supplies the fields.
TEST(WebRequestSplit, QuotesAndSeparators) {
    struct Case {
        const char* text;
        char sep;
        // A line break ends a record without opening another, so "a,b,,c\n" is one record, while
        // the second break in "h\n\n" yields a record with one empty field.
        std::vector<Fields> records;
    } cases[] = {
        {"a,b,,c\n", ',', {{"a", "b", "", "c"}}},
        {"a,b,\n", ',', {{"a", "b", ""}}},
        {"\"Smith, Jones\",x\r\n1,2", ',', {{"Smith, Jones", "x"}, {"1", "2"}}},
        {"\"say \"\"hi\"\"\",z", ',', {{"say \"hi\"", "z"}}},
        {"\"two\nlines\"\tb\rnext", '\t', {{"two\nlines", "b"}, {"next"}}},
        {"a\tb,c\t", '\t', {{"a", "b,c", ""}}},
        {"h\n\n", ',', {{"h"}, {""}}},
        // A quote inside a field is an inch mark: dropped, and the separators
        // after it still split.
        {"8.5\" x 11\"\tgloss\t2\n3", '\t', {{"8.5 x 11", "gloss", "2"}, {"3"}}},
        {"12\" wide,Smith\n\"a\"b,c", ',', {{"12 wide", "Smith"}, {"ab", "c"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(kb::splitDelimited(c.text, c.sep, 10), c.records) << c.text;
    // The last argument caps the number of records: the text holds three and the third is left
    // out. The cap of 10 above is larger than any case needs.
    EXPECT_EQ(kb::splitDelimited("1\n2\n3\n", ',', 2).size(), 2u);
}

TEST(WebRequestSplit, SeparatorFromTheNameEnd) {
    EXPECT_EQ(kb::webRequestSeparator("job.csv"), ',');
    EXPECT_EQ(kb::webRequestSeparator("JOB.CsV"), ',');
    // The last three letters decide, in any case and with no dot needed; "cs" is too short to
    // match and falls to the tab.
    EXPECT_EQ(kb::webRequestSeparator("jobcsv"), ',');
    for (const char* n : {"job.txt", "job.tab", "job.tsv", "job.asc", "job", "cs"})
        EXPECT_EQ(kb::webRequestSeparator(n), '\t') << n;
}

// Builds one request line without a line break: requestLine(',', 3) gives "f0,Acme Printing,f2".
// The company goes in as it is, so a caller that needs quotes passes them.
std::string requestLine(char sep, int fields, const std::string& company = "Acme Printing") {
    std::string line;
    for (int i = 0; i < fields; ++i) {
        // The separator precedes every field but the first, so the line has no empty last field
        // unless a test appends one.
        if (i) line.push_back(sep);
        line += i == 1 ? company : "f" + std::to_string(i);
    }
    return line;
}

class WebImportTest : public kbtest::AppTest {
protected:
    // The main menu handles the import command, so it has to be open before a test chooses it.
    void SetUp() override { kb::MainMenuInstance().show(); }
    std::string file(const std::string& name, const std::string& content) {
        fs::path p = h.root() / name;
        // Binary mode writes the bytes as given. The unnamed stream closes at the end of this
        // statement, so the content is on disk before the mode is set and the import reads it. An
        // existing file of the same name is overwritten.
        std::ofstream(p, std::ios::binary) << content;
        ::chmod(p.c_str(), 0600);
        return p.string();
    }
    bool importCommand() { return drv.chooseMenu(kb::menu::FileImportJobFromWebSite); }
};

TEST_F(WebImportTest, CsvRequestFillsTheFieldsAndLeavesTheFileAlone) {
    const std::string p = file("request.CSV", "heading\n" + requestLine(',', 76, "\"Smith, Jones & Co\"") + "\nignored,line\n");
    backend.dialogs.expectOpenFile(p);
    importCommand();
    EXPECT_NE(app.findWindow<kb::jobImport>(), nullptr) << "the request is shown";
    EXPECT_EQ(app.webImportFields[0], "f0");
    EXPECT_EQ(app.webImportFields[1], "Smith, Jones & Co") << "a quoted comma stays in its field";
    EXPECT_EQ(app.webImportFields[2], "f2");
    EXPECT_EQ(app.webImportFields[75], "f75");
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the user's file keeps its permissions";
    EXPECT_EQ(app.webImportPending, 0);
}

TEST_F(WebImportTest, TabRequestWithTrailingTabAndShorterLine) {
    // 72 fields fill f0 to f71, and the added tab makes a 73rd, empty one at index 72.
    const std::string p = file("request.txt", "heading\r\n" + requestLine('\t', 72) + "\t\r\n");
    // Lies beyond the fields of this line, so it would survive if the import copied just what it
    // read.
    app.webImportFields[75] = "old";
    backend.dialogs.expectOpenFile(p);
    importCommand();
    EXPECT_EQ(app.webImportFields[71], "f71");
    EXPECT_EQ(app.webImportFields[72], "") << "the trailing tab gives an empty last field";
    EXPECT_EQ(app.webImportFields[75], "") << "the whole array is replaced";
}

TEST_F(WebImportTest, CancelAndIncompleteRequestsChangeNothing) {
    app.webImportFields[1] = "previous";
    backend.dialogs.expectOpenFile(std::nullopt);
    backend.dialogs.expectMsgBox("No file imported");
    importCommand();

    const std::string oneLine = file("one.txt", "heading only\n");
    backend.dialogs.expectOpenFile(oneLine);
    backend.dialogs.expectMsgBox("no request line");
    importCommand();

    // The second line exists but holds 30 fields, fewer than the required 71.
    const std::string shortLine = file("short.csv", "h\n" + requestLine(',', 30) + "\n");
    backend.dialogs.expectOpenFile(shortLine);
    backend.dialogs.expectMsgBox("has 30 fields, and 71 are needed");
    importCommand();

    EXPECT_EQ(app.webImportFields[1], "previous");
}

TEST_F(WebImportTest, Latin1RequestIsReadAsText) {
    // 71 fields is the smallest count accepted, and the line has no final break. A lone E9 byte is
    // not valid UTF-8, so it is taken as Latin-1 and becomes C3 A9.
    const std::string p = file("latin.tsv", "h\n" + requestLine('\t', 71, "Caf\xE9 Print"));
    backend.dialogs.expectOpenFile(p);
    importCommand();
    EXPECT_EQ(app.webImportFields[1], "Caf\xC3\xA9 Print");
}

// Control characters of a request never reach the fields: a NUL no longer
// hides the rest of a name, a line break inside a quoted field becomes a space.
TEST_F(WebImportTest, ControlCharactersAreDroppedFromTheFields) {
    struct Case {
        const char* what;
        std::string field1;   // as written in the file (comma-separated)
        std::string read;     // webImportFields[1]
    };
    // The NUL case passes its length, 14, since a plain literal would end at the NUL. A CR and LF
    // pair turns into one space, not two.
    const Case cases[] = {
        {"NUL inside a name", std::string("Acme\0 Printing", 14), "Acme Printing"},
        {"escape and bell", "Acme\x1B[31m Print\x07ing", "Acme[31m Printing"},
        {"line break in quotes", "\"Suite 5\r\nBuilding B\"", "Suite 5 Building B"},
        {"tab in quotes", "\"A\tB\"", "A B"},
        {"delete and C1 control", "Caf\xC3\xA9\x7F \xC2\x85Print", "Caf\xC3\xA9 Print"},
        {"plain text untouched", "Zürich Print & Co.", "Zürich Print & Co."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string p = file("request.csv", "heading\n" + requestLine(',', 76, c.field1) + "\n");
        backend.dialogs.expectOpenFile(p);
        importCommand();
        // The request is shown; the next command comes from the main menu again.
        app.closeIfOpen<kb::jobImport>();
        EXPECT_EQ(app.webImportFields[1], c.read);
        EXPECT_EQ(app.webImportFields[2], "f2") << "the fields after it keep their places";
    }
}

TEST_F(WebImportTest, OnlyTheMainMenuHandlesTheCommand) {
    EXPECT_TRUE(drv.menuEnabled(kb::menu::FileImportJobFromWebSite));
    // With the main menu closed no dialog is queued, so a command that still ran would ask for a
    // file without an answer waiting.
    app.closeIfOpen<kb::MainMenu>();
    importCommand();   // no dialog: nothing handles it elsewhere
}

} // namespace
