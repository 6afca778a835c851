// The customer import's new files: written under names of their own while
// the customer pair is locked, so two workstations importing at once each
// replace the pair whole; an import stopped half way leaves the old pair or
// the new one, and what it left behind is cleared by the next import.

#include "support/AppTestFixture.h"
#include "customers/CustomerTestSupport.h"
#include "support/FileBytes.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <thread>

#include "platform/runtime/Clock.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/Posting.h"
#include "utilities/CustomerImport.h"

namespace kbtest {
namespace {

namespace fs = std::filesystem;

using kb::test::fileBytes;
using kb::test::putFileBytes;

// An import file of the given companies: a heading, then one line of 41
// fields each.
std::string importText(const std::vector<std::string>& companies) {
    std::string text = "heading\r\n";
    for (const std::string& c : companies) {
        for (int f = 0; f < 41; ++f) {
            if (f > 0) text += '\t';
            if (f == 2) text += c;
        }
        text += "\r\n";
    }
    return text;
}

class CustomerImportTest : public AppTest {
protected:
    void SetUp() override { appendCustomer({1205, "Old Customer"}); }

    fs::path source(const std::string& name, const std::vector<std::string>& companies) {
        const fs::path p = h.root() / name;
        putFileBytes(p, importText(companies));
        return p;
    }
    std::vector<std::string> companiesOnFile() {
        std::vector<std::string> out;
        const std::string b = fileBytes(kb::DataFolder::file("customers"));
        for (std::size_t at = 0; at + kb::ncompanyRec::kSize <= b.size(); at += kb::ncompanyRec::kSize) {
            kb::ncompanyRec r;
            r.setStringValue(false, std::string_view(b).substr(at, kb::ncompanyRec::kSize));
            out.push_back(r.company(0));
        }
        return out;
    }
    std::vector<std::int32_t> numbersInIndex() {
        std::vector<std::int32_t> out;
        for (const kb::xCompany& e : kb::CustomerStore::readIndex()) out.push_back(e.number());
        return out;
    }
    // The import's new files in KBdata, and whatever the postings folder
    // holds: what an import may leave behind.
    std::vector<std::string> leftovers() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(h.kbdata()))
            if (e.path().filename().string().rfind("newcust", 0) == 0) out.push_back(e.path().filename().string());
        if (fs::is_directory(kb::postingFolder()))
            for (const auto& e : fs::directory_iterator(kb::postingFolder()))
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A second workstation starts its import while the first is about to commit
// its own: it waits for the pair, then replaces it whole with its list. Each
// is told "imported" only for the list that reached the file.
TEST_F(CustomerImportTest, TwoImportsAtOnceEachReplaceThePairWhole) {
    const fs::path first = source("first.txt", {"First A", "First B"});
    const fs::path second = source("second.txt", {"Second A", "Second B", "Second C"});
    pid_t other = -1;
    const kb::ImportResult mine = kb::importCustomers(first, [&](const kb::Posting&) {
        other = ::fork();
        if (other == 0) {
            kb::SystemClock real;
            kb::ScopedClock useReal(real);
            int code = 99;
            try {
                const kb::ImportResult r = kb::importCustomers(second);
                code = r.outcome == kb::ImportResult::Imported && r.imported == 3 ? 0 : 10 + r.outcome;
            } catch (...) {
            }
            ::_exit(code);
        }
        // The other workstation has time to reach the pair before this one
        // renames its new files over it.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
    ASSERT_GT(other, 0);
    EXPECT_EQ(mine.outcome, kb::ImportResult::Imported);
    EXPECT_EQ(mine.imported, 2);
    int status = 0;
    ::waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second import finished and was told so";
    EXPECT_EQ(companiesOnFile(), (std::vector<std::string>{"Second A", "Second B", "Second C"}));
    EXPECT_EQ(numbersInIndex(), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_TRUE(leftovers().empty()) << leftovers().front();
}

// The new files are plain names of the data folder, made for this import
// only, and they stand there while the posting holds the pair.
TEST_F(CustomerImportTest, TheNewFilesHavePlainNamesOfTheirOwn) {
    const fs::path src = source("list.txt", {"Only Co"});
    std::vector<std::string> names;
    for (int run = 0; run < 2; ++run) {
        const kb::ImportResult r = kb::importCustomers(src, [&](const kb::Posting& p) {
            for (const kb::Posting::Step& s : p.steps()) {
                ASSERT_EQ(s.kind, kb::Posting::Step::Rename);
                EXPECT_TRUE(std::regex_match(s.other, std::regex("newcustx?-[A-Za-z0-9]{6}"))) << s.other;
                EXPECT_TRUE(fs::exists(h.kbdata() / s.other));
                names.push_back(s.other);
            }
        });
        EXPECT_EQ(r.outcome, kb::ImportResult::Imported);
    }
    ASSERT_EQ(names.size(), 4u);
    EXPECT_NE(names[0], names[2]);
    EXPECT_NE(names[1], names[3]);
    EXPECT_TRUE(leftovers().empty());
}

// The new pair keeps the modes the shop gave the old one, whatever the
// data folder would give a new file.
TEST_F(CustomerImportTest, TheNewPairKeepsTheModesOfTheOld) {
    fs::permissions(h.kbdata(), fs::perms(0770));   // a new file here would be 0660
    fs::permissions(kb::DataFolder::file("customers"), fs::perms(0644));
    fs::permissions(kb::DataFolder::file("customersx"), fs::perms(0640));
    EXPECT_EQ(kb::importCustomers(source("list.txt", {"Only Co"})).outcome, kb::ImportResult::Imported);
    EXPECT_EQ(kb::test::fileMode(kb::DataFolder::file("customers")), 0644u);
    EXPECT_EQ(kb::test::fileMode(kb::DataFolder::file("customersx")), 0640u);
}

// A workstation killed after its posting was recorded: the old pair stays
// until the next start completes the import from the new files it left.
TEST_F(CustomerImportTest, AnImportKilledAfterItsRecordIsCompletedAtTheNextStart) {
    const fs::path src = source("list.txt", {"New A", "New B"});
    const std::string before = fileBytes(kb::DataFolder::file("customers"));
    const pid_t pid = ::fork();
    if (pid == 0) {
        kb::importCustomers(src, [](const kb::Posting& p) {
            // As the commit places the record, then the power goes.
            fs::create_directories(kb::postingFolder());
            putFileBytes(kb::postingFolder() / "ws2-77-1.posting", p.recordText());
            ::kill(::getpid(), SIGKILL);
        });
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(fileBytes(kb::DataFolder::file("customers")), before);

    const kb::PostingCompletion done = kb::completeLeftOverPostings(false);
    EXPECT_EQ(done.completed, std::vector<std::string>{"Customer list imported"});
    EXPECT_EQ(companiesOnFile(), (std::vector<std::string>{"New A", "New B"}));
    EXPECT_EQ(numbersInIndex(), (std::vector<std::int32_t>{2, 3}));
    EXPECT_TRUE(leftovers().empty());
}

// New files left by an import killed before its posting was recorded are
// cleared by the next import; those a kept record still names stay.
TEST_F(CustomerImportTest, NewFilesLeftBehindGoWithTheNextImport) {
    const fs::path src = source("list.txt", {"New A"});
    const pid_t pid = ::fork();
    if (pid == 0) {
        kb::importCustomers(src, [](const kb::Posting&) { ::kill(::getpid(), SIGKILL); });
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(leftovers().size(), 2u) << "the killed import's two new files";

    // A record that cannot be completed names a file of its own.
    fs::create_directories(kb::postingFolder());
    putFileBytes(h.kbdata() / "newcust-Kept01", "kept");
    // (It is refused as damaged: reported, never acted on.)
    putFileBytes(kb::postingFolder() / "ws3-1-1.posting", "not a posting record: newcust-Kept01");
    backend.dialogs.expectMsgBox("were not used, because they are damaged");
    EXPECT_EQ(kb::importCustomers(src).outcome, kb::ImportResult::Imported);
    EXPECT_EQ(leftovers(), (std::vector<std::string>{"newcust-Kept01", "ws3-1-1.posting"}));
    EXPECT_EQ(companiesOnFile(), (std::vector<std::string>{"New A"}));
}

} // namespace
} // namespace kbtest
