// Two workstations on one data folder post at the same moment, each in a
// process of its own. A posting takes its locks only after it has cleared
// away the records that dead postings left; a record that a running posting
// is still making is never among them, however slowly its file is made.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "PostingFixture.h"
#include "support/FileMakings.h"
#include "records/nbillRec.h"
#include "records/store/customers/AccountFiles.h"

namespace kb::test {
namespace {

namespace fs = std::filesystem;

struct Payment {
    std::int32_t customer;
    std::int32_t invoice;
    std::int64_t cents;
};

class PostingWorkstationsTest : public PostingFixture {
protected:
    // A payment posted as the deposit posts it: one entry appended to the
    // customer's ledger. True when it was saved and nobody was told of a
    // failure.
    bool post(const Payment& pay) {
        nbillRec e;
        e.set_invoiceNumber(pay.invoice);
        e.set_statusLen(1);
        e.set_status("P");
        e.set_amount(Currency::fromCents(pay.cents));
        e.set_balance(Currency::fromCents(-pay.cents));
        const fs::path ledger = AccountFiles::file(pay.customer);
        Posting p("Payment of customer " + std::to_string(pay.customer) + " on invoice " + std::to_string(pay.invoice));
        if (!p.lock({ledger})) return false;
        p.writeRecord(ledger, e, p.plannedLength(ledger) / nbillRec::kSize);
        return p.commit() && notes.messages.empty();
    }

    // Every entry of a customer's ledger on disk: its invoice and amount.
    std::vector<std::pair<std::int32_t, std::int64_t>> ledger(std::int32_t customer) const {
        const std::string bytes = bytesOf(AccountFiles::file(customer));
        std::vector<std::pair<std::int32_t, std::int64_t>> out;
        for (std::size_t at = 0; at + nbillRec::kSize <= bytes.size(); at += nbillRec::kSize) {
            nbillRec e;
            std::memcpy(e.data(), bytes.data() + at, nbillRec::kSize);
            out.emplace_back(e.invoiceNumber(), e.amount().raw() / 100);
        }
        return out;
    }

    // The slow workstation posts `slow` in a child process, and the record
    // file of its posting takes half a second to be made; once that has
    // begun, the other posts `quick` here. Each one's result.
    std::pair<bool, bool> postTogether(const Payment& slow, const Payment& quick) {
        int ready[2];
        if (::pipe(ready) != 0) return {false, false};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(ready[0]);
            Posting::whileMakingRecordForTesting = [&] {
                (void)::write(ready[1], "!", 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
            };
            bool ok = false;
            try {
                ok = post(slow);
            } catch (...) {
            }
            ::_exit(ok ? 0 : 1);
        }
        ::close(ready[1]);
        char c = 0;
        const bool begun = child > 0 && ::read(ready[0], &c, 1) == 1;  // the slow one is making its record
        ::close(ready[0]);
        const bool quickOk = begun && post(quick);
        int status = 0;
        if (child > 0) ::waitpid(child, &status, 0);
        return {child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0, quickOk};
    }


    // The records and unplaced records in the folder of the records.
    std::vector<std::string> recordsLeft() const {
        std::vector<std::string> out;
        for (const fs::path& r : records()) {
            const std::string name = r.filename().string();
            if (name.ends_with(".posting") || name.starts_with(".new-")) out.push_back(name);
        }
        return out;
    }

    // Record files made that way from now on, and every ledger empty.
    void begin(const Making& m) {
        Posting::namedRecordFilesOnlyForTesting = m.namedOnly;
        fs::remove_all(data / "accounts");
        fs::create_directories(data / "accounts");
    }

    void TearDown() override {
        Posting::namedRecordFilesOnlyForTesting = false;
        PostingFixture::TearDown();
    }
};

// Both ways a record file is made: without a name and named once locked,
// and (on a file system that cannot do that) under its name from the start.

TEST_F(PostingWorkstationsTest, ARecordBeingMadeIsNeverTakenForALeftOver) {
    for (const Making& m : makings) {
        SCOPED_TRACE(m.what);
        begin(m);
        const auto [slowOk, quickOk] = postTogether({80, 7001, 1111}, {81, 7002, 2222});
        EXPECT_TRUE(slowOk) << "the slow workstation's payment was refused";
        EXPECT_TRUE(quickOk);
        EXPECT_EQ(ledger(80), (std::vector<std::pair<std::int32_t, std::int64_t>>{{7001, 1111}}));
        EXPECT_EQ(ledger(81), (std::vector<std::pair<std::int32_t, std::int64_t>>{{7002, 2222}}));
        EXPECT_TRUE(recordsLeft().empty());
        EXPECT_TRUE(notes.messages.empty());
    }
}

// A posting that dies while making its record file wrote nothing: what it
// leaves is cleared at the next start, and the next posting goes through.
TEST_F(PostingWorkstationsTest, ARecordFileLeftByAPostingThatDiedIsCleared) {
    for (const Making& m : makings) {
        SCOPED_TRACE(m.what);
        begin(m);
        const pid_t child = ::fork();
        if (child == 0) {
            Posting::whileMakingRecordForTesting = [] { ::raise(SIGKILL); };
            (void)post({80, 7001, 1111});
            ::_exit(1);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "killed while making its record";
        EXPECT_TRUE(ledger(80).empty());
        // Made unnamed, it died with its posting; made under its name, it
        // stays until a start clears it.
        EXPECT_EQ(recordsLeft().size(), m.namedOnly ? 1u : 0u);
        const PostingCompletion c = completeLeftOverPostings(true);
        EXPECT_TRUE(c.completed.empty() && c.kept.empty() && c.refused.empty());
        EXPECT_TRUE(recordsLeft().empty());
        EXPECT_TRUE(post({80, 7001, 1111}));
        EXPECT_EQ(ledger(80), (std::vector<std::pair<std::int32_t, std::int64_t>>{{7001, 1111}}));
        EXPECT_TRUE(recordsLeft().empty());
    }
}

} // namespace
} // namespace kb::test
