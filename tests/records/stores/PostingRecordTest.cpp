// A posting record in KBdata/postings is data from whoever could write
// there, never an order: a record that names anything but a plain data file
// inside KBdata, or that is damaged, is refused whole and reported at each
// start, and nothing outside the data folder is ever read through a link,
// written, made, removed or moved.

#include <functional>
#include <map>

#include "PostingFixture.h"

namespace kb::test {
namespace {

namespace fs = std::filesystem;
using Step = Posting::Step;

// Builds a step by hand, without a Posting, so that a record can carry names which Posting::lock
// would refuse.
Step writeStep(const std::string& file, const std::string& after, std::int64_t offset = 0) {
    Step s;
    s.kind = Step::Write;
    s.file = file;
    s.offset = offset;
    s.after = after;
    return s;
}

Step removeStep(const std::string& file) {
    Step s;
    s.kind = Step::Remove;
    s.file = file;
    return s;
}

// The arguments run from old name to new, but the step keeps the target in file and the source in
// other.
Step renameStep(const std::string& temporary, const std::string& target) {
    Step s;
    s.kind = Step::Rename;
    s.file = target;
    s.other = temporary;
    return s;
}

// Sets up a folder beside KBdata with a file that must stay untouched, and a data file that sound
// steps aim at. Tests place a record and pass its name to expectRefusedTwice, which compares both
// sides after each completion.
class PostingRecordTest : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        // It lies next to the data folder, so "../outside/victim" in a record really would reach
        // the file.
        outside = root / "outside";
        fs::create_directories(outside);
        put(outside / "victim", "precious");
        put(data / "quotes", "abcd");
    }

    // Every file and link outside KBdata, with its bytes or where it points.
    std::map<std::string, std::string> outsideNow() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(outside)) {
            // Links are asked for first because is_regular_file follows them: a link to a file
            // would otherwise be noted as that file's bytes, and a swap of one for the other could
            // go unseen.
            if (e.is_symlink()) out[e.path().string()] = "-> " + fs::read_symlink(e.path()).string();
            else if (e.is_regular_file()) out[e.path().string()] = bytesOf(e.path());
            else out[e.path().string()] = "folder";
        }
        return out;
    }

    // Completes twice, as two starts do: the record is refused each time,
    // said so by its name, and nothing of it is done.
    void expectRefusedTwice(const std::string& name) {
        // Taken after the caller has arranged its links, so that only changes made by the
        // completion count.
        const auto before = outsideNow();
        // When the record folder itself is refused, it is the folder that must still stand, not a
        // file in it.
        const fs::path kept = name == "postings" ? postingFolder() : postingFolder() / name;
        notes.messages.clear();
        // The second round shows that a refusal leaves the record in place, to be reported again.
        for (int start = 0; start < 2; ++start) {
            const PostingCompletion c = completeLeftOverPostings(true);
            EXPECT_EQ(c.refused, std::vector<std::string>{name});
            EXPECT_TRUE(c.completed.empty() && c.kept.empty());
            // symlink_status looks at the name itself, so a link counts as present wherever it
            // points.
            EXPECT_TRUE(fs::exists(fs::symlink_status(kept)));
            EXPECT_EQ(outsideNow(), before);
            EXPECT_EQ(bytesOf(outside / "victim"), "precious");
            EXPECT_EQ(bytesOf(data / "quotes"), "abcd") << "refused whole";
        }
        // One message for each of the two starts.
        ASSERT_EQ(notes.messages.size(), 2u);
        for (const auto& m : notes.messages) EXPECT_NE(m.text.find(name), std::string::npos) << m.text;
    }

    fs::path outside;
};

TEST_F(PostingRecordTest, ARecordNamingAnythingButAPlainFileInsideKBdataIsRefused) {
    const std::string abs = (root / "outside" / "victim").string();
    // Rows that need no preparation leave arrange empty, and the loop tests for that before
    // calling it. The ledger row writes at offset 8, the end of the 8 bytes in victim, so a write
    // that merely appends is covered as well.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        Step step;
    } cases[] = {
        {"an absolute name", {}, writeStep(abs, "owned")},
        {"a name leaving the folder", {}, writeStep("../outside/victim", "owned")},
        {"a name leaving it from a subfolder", {}, writeStep("accounts/../../outside/victim", "owned")},
        {"a name too deep", {}, writeStep("KBtext/a/b/c", "x")},
        {"a name in the record folder", {}, writeStep("postings/other.posting", "x")},
        {"a name with a line break", {}, writeStep("in\nk", "x")},
        {"a data file that is a link", [&] { fs::create_symlink(outside / "victim", data / "ink"); },
         writeStep("ink", "owned")},
        {"a data file that is a hard link", [&] { fs::create_hard_link(outside / "victim", data / "stdstock"); },
         writeStep("stdstock", "owned")},
        {"a ledger that is a hard link", [&] { fs::create_hard_link(outside / "victim", data / "accounts" / "a98"); },
         writeStep("accounts/a98", "owned", 8)},
        {"a missing data file that is a dangling link", [&] { fs::create_symlink(outside / "made", data / "jobfile"); },
         writeStep("jobfile", "made")},
        {"a folder that is a link",
         [&] {
             // The real folder has to go first, because the link needs its name.
             fs::remove_all(data / "oldjobs");
             fs::create_directory_symlink(outside, data / "oldjobs");
         },
         writeStep("oldjobs/victim", "owned")},
        {"a removal leaving the folder", {}, removeStep("../outside/victim")},
        {"a removal of a link", [&] { fs::create_symlink(outside / "victim", data / "ink"); }, removeStep("ink")},
        {"a removal of a hard link", [&] { fs::create_hard_link(outside / "victim", data / "ink"); },
         removeStep("ink")},
        {"a rename bringing a file in", {}, renameStep("../outside/victim", "ink")},
        {"a rename over a file outside", [&] { put(data / "newquotes", "q"); }, renameStep("newquotes", "../outside/victim")},
        {"a rename of a link", [&] { fs::create_symlink(outside / "victim", data / "newquotes"); },
         renameStep("newquotes", "quotes")},
        {"a rename of a hard link", [&] { fs::create_hard_link(outside / "victim", data / "newquotes"); },
         renameStep("newquotes", "quotes")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.arrange) c.arrange();
        // A sound first step beside the hostile one: neither is done.
        leaveRecord(postingRecordForTesting("Job 77 to production", {writeStep("quotes", "WXYZ"), c.step}),
                    "hostile.posting");
        expectRefusedTwice("hostile.posting");
        // A refused record stays where it is, so the test must clear it away before the next case.
        fs::remove(postingFolder() / "hostile.posting");
        // Removing a link or a hard link takes away just this name and leaves the file outside
        // alone. Names that a case did not make are passed over without an error.
        for (const char* name : {"ink", "jobfile", "oldjobs", "newquotes", "stdstock", "accounts/a98"})
            fs::remove(data / name);
        // The loop above has removed oldjobs, whether it was a link or the empty folder, so a real
        // one is made for the next case.
        fs::create_directories(data / "oldjobs");
    }
}

TEST_F(PostingRecordTest, ARecordFolderThatIsALinkIsNeverLookedInto) {
    put(outside / ".new-ws9-1-1", "someone's file");
    // Apart from where it lies, the record is sound: if the folder were looked into, quotes would
    // be removed.
    put(outside / "ws9-1-2.posting",
        postingRecordForTesting("Job 77 to production", {removeStep("quotes")}));
    fs::create_directory_symlink(outside, postingFolder());
    // The refusal names the folder, since nothing in it may be read.
    expectRefusedTwice("postings");
    EXPECT_TRUE(fs::exists(data / "quotes"));
}

TEST_F(PostingRecordTest, APostingNeverLocksThroughALinkNorOutsideKBdata) {
    fs::create_symlink(outside / "victim", data / "ink");
    // The target does not exist, so an open that creates files through the link would make it
    // outside.
    fs::create_symlink(outside / "made", data / "jobfile");
    fs::create_hard_link(outside / "victim", data / "stdstock");
    fs::remove_all(data / "accounts");
    fs::create_directory_symlink(outside, data / "accounts");
    for (const fs::path& f :
         {data / "ink", data / "jobfile", data / "stdstock", data / "accounts" / "a5", outside / "victim"}) {
        SCOPED_TRACE(f.string());
        notes.messages.clear();
        Posting p("Ink entry");
        // quotes on its own could be locked; one bad name in the list must fail the whole call.
        EXPECT_FALSE(p.lock({data / "quotes", f}));
        ASSERT_EQ(notes.messages.size(), 1u);
        // The message has to name the refused file, not quotes, which stands first in the list.
        EXPECT_NE(notes.messages[0].text.find(f.filename().string()), std::string::npos);
    }
    EXPECT_EQ(bytesOf(outside / "victim"), "precious");
    // Neither a file nor even a dangling link may have appeared there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "made")));
    EXPECT_FALSE(fs::exists(outside / "a5"));
    // A posting that fails to lock leaves no record behind.
    EXPECT_TRUE(records().empty());
}

// The names the system itself gives its files pass, in a posting and in a
// record completed at the next start.
TEST_F(PostingRecordTest, EveryNameTheSystemWritesIsAdmitted) {
    // The names cover spaces, a leading dot, a minus sign and a number sign. Names of three parts
    // such as KBtext/Purchases/p12.rtf pass here, while the four parts of KBtext/a/b/c are refused
    // above.
    const std::vector<std::string> names = {
        "inv#", "email footer", "Splrstock", "newquotesx", "accounts/a-3", "oldjobs/c-3x", "oldjobs/c12",
        "paperOrders/p27K_P", "paperOrders/.PaperRequired-placing-12-1", "paperOrders/.p27KP.kept-12",
        "KBtext/Email to Customer", "KBtext/Purchases/p12.rtf", "KBtext/Before reset 2026-03-01 12.00.00/i12.txt"};
    for (const char* folder : {"paperOrders", "KBtext/Purchases", "KBtext/Before reset 2026-03-01 12.00.00"})
        fs::create_directories(data / folder);
    std::vector<fs::path> files;
    for (const auto& n : names) files.push_back(data / n);
    for (bool leftOver : {false, true}) {
        SCOPED_TRACE(leftOver ? "completed at the next start" : "committed");
        // The two rounds write different bytes, so the second cannot pass on what the first left
        // in the files.
        const std::string bytes = leftOver ? "second" : "first";
        {
            // The block ends the posting, and with it its locks, before the completion below needs
            // the same files.
            Posting p("Names");
            ASSERT_TRUE(p.lock(files));
            for (const auto& f : files) p.write(f, 0, bytes);
            if (leftOver) {
                // Only the record is placed and nothing is committed, as if the workstation had
                // stopped at that point.
                leaveRecord(p);
            } else {
                ASSERT_TRUE(p.commit());
            }
        }
        if (leftOver) {
            EXPECT_EQ(completeLeftOverPostings(false).completed, std::vector<std::string>{"Names"});
        }
        for (const auto& f : files) EXPECT_EQ(bytesOf(f), bytes) << f;
        // Both ways of finishing must clear the record away, or the next start would apply it
        // again.
        EXPECT_TRUE(records().empty());
    }
    EXPECT_TRUE(notes.messages.empty());
}

// A record whose bytes do not hold (a flipped byte, cut short, a wrong
// checksum, a misspelt name, an offset far past the file, an unknown step,
// a folder in its place) is never applied, and is reported by its name at
// each start.
TEST_F(PostingRecordTest, ADamagedRecordIsRefusedAndReportedAtEachStart) {
    put(data / "stdstock", std::string(3 * kPage, 's'));
    std::string text;
    {
        Posting p("Paper order 27 received");
        ASSERT_TRUE(p.lock({data / "stdstock", data / "quotes"}));
        // From offset 100 the 9000 bytes end at 9100, so the write touches all three pages of 4096
        // bytes.
        p.write(data / "stdstock", 100, std::string(9000, 'N'));
        p.write(data / "quotes", 0, "WXYZ");
        // The posting is dropped without a commit, so the files keep their old bytes and text is a
        // sound record for the cases to damage.
        text = p.recordText();
    }
    // Flips the lowest bit of one byte in a copy. The length stays the same, and text itself
    // remains sound for the end of the test.
    auto changed = [&](std::size_t at) {
        std::string t = text;
        t[at] = static_cast<char>(t[at] ^ 0x01);
        return t;
    };
    auto misspelt = [&] {
        std::string t = text;
        // The 6 is the length of the name. Both spellings have six letters, so the length still
        // agrees and cannot give the change away.
        t.replace(t.find("6:quotes"), 8, "6:quotse");
        return t;
    };
    // The offset is about a million million bytes, while quotes holds 4.
    Step far = writeStep("quotes", "WXYZ", std::int64_t{1} << 40);
    Step unknown = writeStep("quotes", "WXYZ");
    unknown.kind = static_cast<Step::Kind>('X');
    const struct {
        const char* what;
        std::string record;
    } cases[] = {
        {"a byte flipped in an after-image", changed(text.find(std::string(64, 'N')) + 1000)},
        {"cut short", text.substr(0, text.size() - 25)},
        {"its checksum changed", changed(text.size() - 2)},
        {"empty", ""},
        {"a misspelt name", misspelt()},
        {"an offset of 2^40", postingRecordForTesting("Quotes", {far})},
        {"an unknown step", postingRecordForTesting("Quotes", {unknown})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        leaveRecord(c.record, "damaged.posting");
        expectRefusedTwice("damaged.posting");
        EXPECT_EQ(bytesOf(data / "stdstock"), std::string(3 * kPage, 's'));
        // A write at the far offset would have stretched the file even with its first bytes
        // unchanged.
        EXPECT_EQ(sizeOf(data / "quotes"), 4u);
        // The misspelt name must not be created as a new data file either.
        EXPECT_FALSE(fs::exists(data / "quotse"));
        fs::remove(postingFolder() / "damaged.posting");
    }
    // A folder can carry a record's name; it must be reported like a damaged record and left
    // standing.
    fs::create_directories(postingFolder() / "folder.posting");
    expectRefusedTwice("folder.posting");
    // The sound record beside them is completed.
    fs::remove(postingFolder() / "folder.posting");
    // This is the text the damaged cases were made from, so its completion shows that the damage
    // caused their refusal.
    leaveRecord(text);
    EXPECT_EQ(completeLeftOverPostings(false).completed, std::vector<std::string>{"Paper order 27 received"});
    EXPECT_EQ(bytesOf(data / "quotes"), "WXYZ");
}

} // namespace
} // namespace kb::test
