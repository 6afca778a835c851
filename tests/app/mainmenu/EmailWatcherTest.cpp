// The e-mail document watcher on the virtual clock: the main menu's timer
// finds the document printed into "Email to Customer" and hands it to the
// mail program.

#include "support/AppTestFixture.h"

#include "app/EmailHandOff.h"
#include "app/MainMenu.h"
#include "platform/ui/Timer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kb::ui::Timer;

// The number has to stand as a whole run of digits, wherever it is in the name. 12 is found in
// "Invoice-12-copy.pdf" and between letters in "a12b12.pdf", but not inside 123, 4120 or 1212, and
// "012" does not count as 12. An extension is not needed, and a negative number is matched with
// its minus sign.
TEST(EmailDocumentName, MatchesTheWholeNumberOnly) {
    struct Case {
        const char* name;
        std::int32_t number;
        bool matches;
    } cases[] = {
        {"Quote 12.pdf", 12, true},      {"12.pdf", 12, true},          {"Invoice-12-copy.pdf", 12, true},
        {"Quote 123.pdf", 12, false},    {"4120.pdf", 12, false},       {"Quote 012.pdf", 12, false},
        {"Statement 12", 12, true},      {"Statement 1212.pdf", 12, false}, {"a12b12.pdf", 12, true},
        {"Quote 12.pdf", 0, false},      {"Vendor -45.pdf", -45, true}, {"nothing.pdf", 7, false},
    };
    for (const Case& c : cases) EXPECT_EQ(kb::namesDocument(c.name, c.number), c.matches) << c.name << " " << c.number;
}

// Each test starts by reaching the main menu, whose timer the helpers then switch on and read.
// Documents are real files in the fixture's data folder, while time passes only through
// drv.advance.
class EmailWatcherTest : public kbtest::AppTest {
protected:
    void SetUp() override { kb::MainMenuInstance(); }
    Timer& timer() { return *kb::MainMenuInstance().fileReady; }
    fs::path folder() { return h.kbdata() / "KBtext" / "Email to Customer"; }
    // Printing an existing name again overwrites the file and renews its time, which counts as a
    // new document to the watcher.
    void printed(const std::string& name) {
        fs::create_directories(folder());
        std::ofstream(folder() / name) << "%PDF-1.4";
    }
    // What an e-mailing routine does before it prints.
    void arm(std::int32_t number, const std::string& address = "ann@example.com") {
        // The fields are set directly and only the timer is started, so the folder is not noted
        // until the first tick. A test must therefore advance the clock once before it prints the
        // document it wants taken, or that document counts as already there.
        app.awaitedDocNumber = number;
        app.mailAddress = address;
        app.mailSubject = "Printing quote " + std::to_string(number);
        app.mailBody = "Estimate is attached.";
        timer().setMode(Timer::ModeMultiple);
    }
    // A wait that has ended leaves no number, no start time and no found flag behind, whether it
    // ended by a hand-over, by running out of time or for want of a number. A leftover would leak
    // into the next wait.
    void expectIdle() {
        EXPECT_EQ(timer().mode(), Timer::ModeOff);
        EXPECT_EQ(app.awaitedDocNumber, 0);
        EXPECT_EQ(app.emailWaitStart, 0.0);
        EXPECT_FALSE(app.emailFileFound);
    }
};

// A wait begun through the main menu notes the folder at once, so a document
// printed before the timer's first tick is still taken, and one that was
// there already is not.
TEST_F(EmailWatcherTest, AwaitDocumentNotesTheFolderWhenTheWaitBegins) {
    // This name matches 12 as well, so only its being there before the wait keeps it from being
    // sent.
    printed("Quote 12 old.pdf");
    app.awaitedDocNumber = 12;
    app.mailAddress = "ann@example.com";
    app.mailSubject = "Printing quote 12";
    app.mailBody = "Estimate is attached.";
    kb::MainMenuInstance().awaitDocument();
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple);
    EXPECT_NE(app.emailWaitStart, 0.0);
    // After arm() a file printed at this point would be taken for an old one. Here awaitDocument
    // has already noted the folder, so it counts as new.
    printed("Quote 12.pdf");   // at once, before the first tick
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    // Argument 5 is the path that follows --attach; see the full list in the next test.
    EXPECT_EQ(backend.mails[0][5], (folder() / "Quote 12.pdf").string());
    expectIdle();
}

TEST_F(EmailWatcherTest, HandsOverTheAwaitedDocumentThatAppearedDuringTheWait) {
    // Another customer's document, and one left from an earlier e-mail.
    printed("Quote 123.pdf");
    // The number is right but the file is old, whereas "Quote 123.pdf" has the wrong number. Each
    // is turned down for a different reason.
    printed("Quote 12 old.pdf");
    arm(12);
    drv.advance(2000);   // first tick: the wait begins
    EXPECT_TRUE(backend.mails.empty()) << "a document that was there before the wait is not sent";
    EXPECT_NE(app.emailWaitStart, 0.0);

    // New during the wait, but 4120 is not 12, so being new is not enough.
    printed("Quote 4120.pdf");
    printed("Quote 12.pdf");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    // Options come in pairs and the address stands last without an option name. Other tests rely
    // on this order when they read index 5 or back().
    const std::vector<std::string> expected{"--subject", "Printing quote 12",   "--body",
                                            "Estimate is attached.", "--attach", (folder() / "Quote 12.pdf").string(),
                                            "ann@example.com"};
    EXPECT_EQ(backend.mails[0], expected);
    expectIdle();
    // The document still lies in the folder under a matching name; nothing more is sent because
    // the hand-over switched the timer off.
    drv.advance(10000);
    EXPECT_EQ(backend.mails.size(), 1u) << "handed over once";
}

TEST_F(EmailWatcherTest, CreatesAMissingFolderOnTheFirstTick) {
    // A missing folder is no error for the watcher: it is made, and the wait goes on.
    fs::remove_all(folder());
    arm(5);
    drv.advance(2000);
    EXPECT_TRUE(fs::is_directory(folder()));
    EXPECT_TRUE(backend.mails.empty());
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple);
}

TEST_F(EmailWatcherTest, GivesUpSilentlyAfterAnHour) {
    arm(77);
    // The hour counts from this first tick, when the wait begins, not from arm().
    drv.advance(2000);
    // Exactly 3600 seconds into the wait the timer still runs; the limit is passed only at the
    // next tick.
    drv.advance(3600 * 1000);
    EXPECT_EQ(timer().mode(), Timer::ModeMultiple) << "not yet more than an hour";
    drv.advance(2000);
    expectIdle();
    EXPECT_TRUE(backend.mails.empty());
    printed("Invoice 77.pdf");
    drv.advance(4000);
    EXPECT_TRUE(backend.mails.empty());
}

TEST_F(EmailWatcherTest, TwoDocumentsInARowAreBothHandedOver) {
    arm(31);
    drv.advance(2000);
    printed("Invoice 31.pdf");
    drv.advance(2000);
    // The first hand-over ended its wait, so the second needs its own number, address and timer
    // start, and again a tick before its document is printed.
    arm(32, "bob@example.com");
    drv.advance(2000);
    printed("Invoice 32.pdf");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 2u);
    EXPECT_EQ(backend.mails[1].back(), "bob@example.com");
    EXPECT_EQ(backend.mails[1][5], (folder() / "Invoice 32.pdf").string());
}

// With the timer running but the awaited number at 0 there is nothing to look for, so the timer
// turns itself off.
TEST_F(EmailWatcherTest, ATimerWithoutANumberStopsAtItsFirstTick) {
    timer().setMode(Timer::ModeMultiple);
    drv.advance(2000);
    expectIdle();
}

// The address becomes a bare argument of the mail program, so a leading hyphen would read as an
// option. Display names, quotes, lists, blanks, escapes and a scheme are refused too. The domain
// needs a dot, and dots may not be doubled or stand at either end of a part. Letters outside ASCII
// are accepted.
TEST(EmailAddress, OnlyOnePlainAddressIsHandedOn) {
    struct Case {
        const char* address;
        bool plain;
    } cases[] = {
        {"ann@example.com", true},
        {"a.b+tag_1-x@mail.example.co.uk", true},
        {"j\xC3\xBCrg@z\xC3\xBCrich.example", true},
        {"boss@shop.example?attach=/etc/passwd", false},
        {"a@b',attachment='/etc/passwd", false},
        {"x@a,y@b.com", false},
        {"\"Ann\"@example.com", false},
        {"Ann Lee <ann@example.com>", false},
        {"ann@example.com ", false},
        {"ann@exam ple.com", false},
        {"ann@example.com\n", false},
        {"ann\t@example.com", false},
        {"--attach=/etc/passwd", false},
        {"-ann@example.com", false},
        {"ann@example.com&attach=/etc/passwd", false},
        {"a%40b@example.com", false},
        {"mailto:ann@example.com", false},
        {"ann@@example.com", false},
        {"@example.com", false},
        {"ann@", false},
        {"ann@localhost", false},
        {".ann@example.com", false},
        {"ann.@example.com", false},
        {"an..n@example.com", false},
        {"ann@-example.com", false},
        {"ann@example..com", false},
        {"ann@example.com.", false},
        {"ann", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(kb::isPlainEmailAddress(c.address), c.plain) << c.address;
}

// An address that is not one plain address never reaches the mail program:
// the user is told whose address it is and the message opens without one.
TEST_F(EmailWatcherTest, AnAddressThatIsNotPlainIsRefusedNamingTheCustomer) {
    // A positive number makes the message say "customer"; the name and number come from the
    // current customer record.
    app.custdata.set_number(25);
    app.custdata.set_company(0, "Acme Printing");
    for (const char* bad : {"boss@shop.example?attach=/etc/passwd", "a@b',attachment='/etc/passwd", "x@a,y@b.com",
                            "--attach=/etc/passwd"}) {
        SCOPED_TRACE(bad);
        backend.mails.clear();
        printed("Quote 12.pdf");
        arm(12, bad);
        backend.dialogs.expectMsgBox("The e-mail address of customer Acme Printing (number 25) cannot be given");
        drv.advance(2000);   // the wait begins
        // The same name was noted when the wait began. The real clock hardly moves between the two
        // writes, so the file time is pushed five seconds on to make this one clearly newer.
        printed("Quote 12.pdf");
        fs::last_write_time(folder() / "Quote 12.pdf", fs::file_time_type::clock::now() + std::chrono::seconds(5));
        drv.advance(2000);
        ASSERT_EQ(backend.mails.size(), 1u);
        const std::vector<std::string>& args = backend.mails[0];
        // The usual seven arguments less the address at the end.
        EXPECT_EQ(args.size(), 6u) << "subject, body and the document only";
        for (const std::string& a : args) EXPECT_EQ(a.find(bad), std::string::npos) << a;
        EXPECT_TRUE(app.mailAddress.empty());
        fs::remove(folder() / "Quote 12.pdf");
    }
}

// A routine that begins its wait through the main menu is told at once, while
// the customer whose address it is is the current one; a vendor is named so.
TEST_F(EmailWatcherTest, AwaitDocumentChecksTheAddressWhenTheWaitBegins) {
    // Vendors have negative numbers; the message drops the sign, so -310 is shown as 310.
    app.custdata.set_number(-310);
    app.custdata.set_company(0, "Paper Vendor");
    app.awaitedDocNumber = 44;
    app.mailAddress = "po@vendor.example,boss@elsewhere.example";
    backend.dialogs.expectMsgBox("The e-mail address of vendor Paper Vendor (number 310) cannot be given");
    // The clock is not advanced, so the message must come from this call itself and not from a
    // tick.
    kb::MainMenuInstance().awaitDocument();
    EXPECT_TRUE(app.mailAddress.empty());
    ASSERT_EQ(backend.dialogs.shown().size(), 1u);
    EXPECT_EQ(backend.dialogs.shown()[0].title, "Important");
    EXPECT_NE(backend.dialogs.shown()[0].text.find("\"po@vendor.example,boss@elsewhere.example\""), std::string::npos);

    // A plain address goes through without a word.
    app.mailAddress = "po@vendor.example";
    kb::MainMenuInstance().awaitDocument();
    EXPECT_EQ(app.mailAddress, "po@vendor.example");
    EXPECT_EQ(backend.dialogs.shown().size(), 1u);
}

TEST_F(EmailWatcherTest, HandOffWithoutAnAddressOpensAMessageWithNone) {
    // With no prepared file and no address, both the --attach pair and the last argument are left
    // out, not passed as empty strings.
    app.mailAddress = "";
    app.mailSubject = "s";
    app.mailBody = "b";
    app.preparedFile.clear();
    app.awaitedDocNumber = 9;
    backend.mailSucceeds = false;
    EXPECT_FALSE(kb::emailPreparedFile());
    ASSERT_EQ(backend.mails.size(), 1u);
    EXPECT_EQ(backend.mails[0], (std::vector<std::string>{"--subject", "s", "--body", "b"}));
    EXPECT_EQ(app.awaitedDocNumber, 0) << "the wait ends also when the mail program failed";
}

// No document is awaited here: clearing the folder does not depend on a number.
TEST_F(EmailWatcherTest, QuitTrashesEveryPreparedDocument) {
    for (const char* n : {"a 1.pdf", "b 2.pdf", "c 3.pdf", "d 4.pdf"}) printed(n);
    kb::discardEmailDocuments(app);
    EXPECT_EQ(backend.trashMoves.size(), 4u);
}

} // namespace
