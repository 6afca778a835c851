// The price checks of a job recalled as a new job: its paper against the
// standard list (and the supplier list), a large-format medium against the
// media list, a large-format job's misc and finishing lines against today's
// names, and the misc-charge presets' rates. Money compares exactly.

#include "jobs/history/HistoryTestSupport.h"

#include "jobs/history/HistoryRecall.h"
#include "records/store/DataOpener.h"

#include <limits>

namespace kbtest {
namespace {

// Tests of the checks run on a recalled job. Each puts a job into app.grec with job, writes list
// records with putStock or the record writer, queues the dialogs it expects, runs one check, and
// then compares the job's prices. A missing dialog expectation means the check must stay silent.
class RecallChecksTest : public HistoryTest {
protected:
    // Replaces app.grec as a whole, so changes from an earlier case are gone, and a reference
    // taken before the call now sees the new job.
    kb::njobRec& job(const char* type = "O") {
        app.grec = historyJob({.number = 5, .type = type});
        kb::njobRec& g = app.grec;
        g.set_paperDesc(1, "80# Gloss Text");
        g.set_paperSupplier(1, "ABC");
        g.set_parentWidth(1, 25);
        g.set_parentLength(1, 38);
        g.set_bracket1Price(1, kb::Currency::fromDouble(52.50));
        g.set_bracket2Price(1, kb::Currency::fromDouble(48));
        g.set_supplierStockNum(1, "GL80");
        return g;
    }
    // Sizes are written with two decimals. The question has an "x" between them; the message below
    // does not.
    static constexpr const char* kQuestion = "The price for 25.00 x 38.00 80# Gloss Text has changed. Do you want to update?";
    static constexpr const char* kNotVerified = "Price of 25.00 38.00 80# Gloss Text could not be verified.";
};

TEST_F(RecallChecksTest, PaperMatchRules) {
    // The records cost 60 against the job's 52.50, so a paper that is found must lead to the price
    // question and one that is not to the other message. Which text appears tells whether it
    // matched.
    struct Case {
        const char* what;
        kb::materialRec rec;
        bool matches;
    } cases[] = {
        {"stock number and supplier, other size", paper("Gloss renamed", "abc", 19, 25, 60, 0, "gl80"), true},
        {"stock number, other supplier", paper("80# Gloss Text", "XYZ", 25, 38, 60, 0, "GL80"), false},
        {"description, supplier, size within 0.01", paper("80# GLOSS TEXT", "ABC", 25.009, 37.991, 60), true},
        {"description, size off by 0.01", paper("80# Gloss Text", "ABC", 25.01, 38, 60), false},
        {"description, turned sheet", paper("80# Gloss Text", "ABC", 38, 25, 60), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the count of shown dialogs below would include those of earlier cases.
        backend.dialogs.clear();
        job();
        // Every case writes to the same slot, so the previous case's paper is no longer in the
        // list.
        putStock("stdstock", c.rec, 3);
        backend.dialogs.expectMsgBox(c.matches ? "has changed" : "could not be verified", kb::ui::mb::AnswerNo);
        kb::chkPaper(app);
        EXPECT_EQ(backend.dialogs.shown().size(), 1u);
    }
    // A stock number of two characters matches by description only.
    kb::njobRec& g = job();
    // Supplier, size and stock number all agree with the record, and only the description differs;
    // the paper must still not be found.
    g.set_supplierStockNum(1, "GL");
    putStock("stdstock", paper("Other", "ABC", 25, 38, 60, 0, "GL"), 3);
    backend.dialogs.expectMsgBox(kNotVerified);
    kb::chkPaper(app);
}

// A recalled job whose paper width holds no number (a damaged record) matches
// no stock paper by its size: its price is not verified, and the check goes
// on rather than stopping. By its stock number the paper is still found.
TEST_F(RecallChecksTest, ADamagedJobWidthMatchesNoPaperBySize) {
    kb::njobRec& g = job();
    // A comparison with a value that is no number is false, so such a width is never within 0.01
    // of a listed one.
    g.set_parentWidth(1, std::numeric_limits<double>::quiet_NaN());
    // Without a stock number, only the description and the size are left to match by.
    g.set_supplierStockNum(1, "");
    putStock("stdstock", paper("80# Gloss Text", "ABC", 25, 38, 60), 3);
    backend.dialogs.expectMsgBox("80# Gloss Text could not be verified.");
    kb::chkPaper(app);
    EXPECT_EQ(backend.dialogs.messages().size(), 1u);

    backend.dialogs.clear();
    // The fresh job has its stock number GL80 back, and that path does not look at the size.
    job().set_parentWidth(1, std::numeric_limits<double>::quiet_NaN());
    putStock("stdstock", paper("80# Gloss Text", "ABC", 25, 38, 60, 0, "GL80"), 3);
    backend.dialogs.expectMsgBox("has changed", kb::ui::mb::AnswerNo);
    kb::chkPaper(app);
    EXPECT_EQ(backend.dialogs.messages().size(), 1u);
}

TEST_F(RecallChecksTest, PaperPriceDifferencesAndTheUpdate) {
    struct Case {
        // The job paid 52.50. Prices of 52.51 and 52.49 are exactly 0.01 away and pass in silence;
        // 52.52 is 0.02 away and asks.
        double listPrice;
        bool asks;
    } cases[] = {{52.51, false}, {52.49, false}, {52.52, true}, {52.50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listPrice);
        job();
        putStock("stdstock", paper("80# Gloss Text", "ABC", 25, 38, c.listPrice, 99), 6);
        // Queued only where a question is due.
        if (c.asks) backend.dialogs.expectMsgBox(kQuestion, kb::ui::mb::AnswerNo);
        kb::chkPaper(app);
        // The job keeps its own price, both when nothing was asked and when the answer was No.
        EXPECT_EQ(app.grec.bracket1Price(1), kb::Currency::fromDouble(52.50));
        EXPECT_EQ(app.grec.bracket2Price(1), kb::Currency::fromDouble(48)) << "bracket 2 alone asks nothing";
    }
    // The lower slot wins; Yes copies it with its list number.
    job();
    // This record and the one at 70 both fit the job; the expected prices of 55 and 50 show which
    // was used.
    kb::materialRec lower = paper("80# Gloss Text", "ABC", 25, 38, 55, 50, "GL80-NEW");
    lower.set_qtyForBkt2(2500);
    putStock("stdstock", lower, 2);
    putStock("stdstock", paper("80# Gloss Text", "ABC", 25, 38, 70), 6);
    backend.dialogs.expectMsgBox(kQuestion, kb::ui::mb::AnswerYes);
    kb::chkPaper(app);
    const auto& shown = backend.dialogs.shown().back();
    // A question offers Yes and No, while the message about an unverified price is a plain note.
    EXPECT_EQ(shown.style, kb::ui::mb::YesNo + kb::ui::mb::Note);
    EXPECT_EQ(shown.title, "Important");
    EXPECT_EQ(app.grec.bracket1Price(1), kb::Currency::fromDouble(55));
    EXPECT_EQ(app.grec.bracket2Price(1), kb::Currency::fromDouble(50));
    EXPECT_EQ(app.grec.qtyForBracket2(1), 2500);
    // Slots count from 0 and the job's list number from 1, so slot 2 is stored as 3.
    EXPECT_EQ(app.grec.stdPaperNum(1), 3);
    // The paper was matched by description, and Yes brings in the list's stock number as well.
    EXPECT_EQ(app.grec.supplierStockNum(1), "GL80-NEW");
}

TEST_F(RecallChecksTest, ABookletChecksEachOfItsPapers) {
    kb::njobRec& g = job("X");
    // Paper 1 comes from job; the loop adds papers 2 and 3 with a size of their own.
    g.set_numPapers(3);
    for (int s = 2; s <= 3; ++s) {
        g.set_paperDesc(s, "Paper " + std::to_string(s));
        g.set_paperSupplier(s, "ABC");
        g.set_parentWidth(s, 12);
        g.set_parentLength(s, 18);
    }
    // Paper 1 stands in the list at the job's own price and so raises nothing. Paper 2 is in no
    // list, and paper 3 costs something else.
    putStock("stdstock", paper("80# Gloss Text", "ABC", 25, 38, 52.5), 0);
    putStock("stdstock", paper("Paper 3", "ABC", 12, 18, 9), 1);
    backend.dialogs.expectMsgBox("Price of 12.00 18.00 Paper 2 could not be verified.");
    backend.dialogs.expectMsgBox("The price for 12.00 x 18.00 Paper 3 has changed.", kb::ui::mb::AnswerNo);
    kb::chkPaper(app);
    EXPECT_EQ(backend.dialogs.shown()[0].style, kb::ui::mb::Note);
    EXPECT_EQ(backend.dialogs.shown()[0].title, "");
}

TEST_F(RecallChecksTest, APaperFromTheSupplierListIsCheckedThere) {
    job();
    // A record with another description in front makes the search go on to slot 1.
    putStock("Splrstock", paper("Other", "ABC", 25, 38, 1), 0);
    // Bracket 1 equals the job's 52.50 and only bracket 2 differs, 47 against 48. For a supplier
    // paper that is enough to ask, while the standard list's check ignores it.
    putStock("Splrstock", paper("80# Gloss Text", "ABC", 25, 38, 52.50, 47), 1);
    // The supplier list's question has two spaces after the "x".
    backend.dialogs.expectMsgBox("The price for 25.00 x  38.00 80# Gloss Text has changed.", kb::ui::mb::AnswerYes);
    kb::chkPaper(app);
    EXPECT_EQ(app.grec.bracket2Price(1), kb::Currency::fromDouble(47));
    EXPECT_EQ(app.grec.stdPaperNum(1), 3) << "record 2 counting from 1, plus one";
}

TEST_F(RecallChecksTest, ThePaperCheckLeavesTheStandardListFreeForOthers) {
    job();
    putStock("stdstock", paper("80# Gloss Text", "ABC", 25, 38, 52.5), 0);
    // Another workstation reading the list meanwhile: the check reads beside it.
    auto reader = kb::openDataStream(false, kb::DataFolder::file("stdstock"));
    ASSERT_TRUE(reader);
    kb::chkPaper(app);
    // The list price equals the job's, so a message here could only mean that the paper was not
    // read.
    EXPECT_TRUE(backend.dialogs.shown().empty());
}

TEST_F(RecallChecksTest, LargeFormatMedium) {
    // Makes a job whose press size of 54 by 150 is the size of the medium below, with prices of
    // 10, 20, 30 and 40 for brackets 1 to 4.
    auto lfJob = [this](bool roll) -> kb::njobRec& {
        kb::njobRec& g = job("L");
        g.set_pressGripper(1, 54);
        g.set_pressLength(1, 150);
        g.set_paperDesc(1, "Vinyl Banner");
        g.set_rollMedia(roll ? 1 : 0);
        for (int j = 1; j <= 4; ++j) g.set_bracket1Price(j, kb::Currency::fromDouble(10.0 * j));
        g.set_difficultyFactor(1, 1.0f);
        return g;
    };
    // The cost stands against bracket 1. Prices 1 to 3 come out as 20, 30 and 40, equal to the
    // job's brackets 2 to 4, so only the cost can raise the question.
    auto medium = [](double cost, int kind) {
        kb::materialRec m = paper("VINYL BANNER", "ABC", 54, 150, cost);
        for (int j = 1; j <= 3; ++j) m.set_price(j, kb::Currency::fromDouble(10.0 * (j + 1)));
        // Factors are held in hundredths: 125 becomes a difficulty of 1.25 in the job.
        m.set_factor(1, 125);
        m.set_factor(2, 90);
        m.set_mediaKind(static_cast<std::int8_t>(kind));
        m.set_qtyForBkt2(25);
        return m;
    };
    {
        // The braces close the stream before the check opens the list.
        auto s = kb::openDataStream(true, kb::DataFolder::file("LFstock"));
        ASSERT_TRUE(kb::writeMaterialRec(*s, medium(10.01, 2), 0));
    }
    // The list has 10.01 against the job's 10. The differing factors and media kind do not raise a
    // question by themselves.
    lfJob(true);
    kb::chkLFPaper(app);
    EXPECT_TRUE(backend.dialogs.shown().empty()) << "a difference of exactly 0.01 asks nothing";

    {
        auto s = kb::openDataStream(true, kb::DataFolder::file("LFstock"));
        // Writes over record 0, so the list holds the medium once, now at 12.
        ASSERT_TRUE(kb::writeMaterialRec(*s, medium(12, 2), 0));
    }
    lfJob(true);
    // For roll media the length is followed by "feet"; the sheet jobs further down get the text
    // without it.
    backend.dialogs.expectMsgBox("The price for 54.00 150.00 feet Vinyl Banner has changed. Do you want to update?",
                                 kb::ui::mb::AnswerYes);
    kb::chkLFPaper(app);
    const kb::njobRec& g = app.grec;
    EXPECT_FLOAT_EQ(g.difficultyFactor(1), 1.25f);
    EXPECT_FLOAT_EQ(g.difficultyFactor(2), 0.90f);
    // The job said roll, and the list's kind 2 overrules it on Yes.
    EXPECT_FALSE(g.rollMedia()) << "the kind comes from the list";
    EXPECT_EQ(g.bracket1Price(1), kb::Currency::fromDouble(12));
    EXPECT_EQ(g.qtyForBracket2(1), 25);
    // The description is taken over in the list's capitals, which also shows that case does not
    // matter when matching.
    EXPECT_EQ(g.paperDesc(1), "VINYL BANNER");

    lfJob(false);
    backend.dialogs.expectMsgBox("The price for 54.00 150.00 Vinyl Banner has changed.", kb::ui::mb::AnswerNo);
    kb::chkLFPaper(app);

    // Size and prices still fit the record; the changed description alone makes the medium
    // unknown.
    kb::njobRec& other = lfJob(false);
    other.set_paperDesc(1, "Canvas");
    backend.dialogs.expectMsgBox("Price of 54.00 150.00 Canvas could not be verified.");
    kb::chkLFPaper(app);
}

TEST_F(RecallChecksTest, LargeFormatFinishingAndMiscLines) {
    kb::extraStdsRec& x = app.extraStds;
    x.set_lfFinishName(3, "Grommets");
    x.set_lfFinishName(4, "");
    x.set_miscName(5, "Shrink wrap");
    kb::njobRec& g = job("L");
    g.set_miscLinePreset(0, 5);
    g.set_miscLineDesc(0, "Shrink wrap 50");
    g.set_miscLineFirstPrice(0, kb::Currency::fromDouble(5));
    // The lines after it use the finishing names, with the preset one above the name's number, so
    // preset 4 is "Grommets".
    g.set_miscLinePreset(1, 4);   // finishing name 3
    g.set_miscLineDesc(1, "GROMMETS");
    g.set_miscLineFirstPrice(1, kb::Currency::fromDouble(7));
    g.set_miscLinePreset(2, 5);   // finishing name 4, removed
    g.set_miscLineDesc(2, "Hemming");
    g.set_miscLineFirstPrice(2, kb::Currency::fromDouble(9));
    // The amounts are set so that the zeroing can be seen in more than the first price.
    g.set_miscLineAddlPrice(2, kb::Currency::fromDouble(90));
    g.set_miscLineSetSize(2, 10);
    backend.dialogs.expectMsgBox("Finishing charge 'Hemming' is no longer a standard option (or has been moved). "
                                 "Those charges have been zeroed on this job.");
    kb::checkLFMisc(app);
    EXPECT_EQ(g.miscLinePreset(0), 5) << "the name still leads the description";
    // "GROMMETS" still matches "Grommets", so case is ignored.
    EXPECT_EQ(g.miscLinePreset(1), 4);
    EXPECT_EQ(g.miscLineFirstPrice(1), kb::Currency::fromDouble(7));
    // A removed finishing line falls back to preset 1, "none", with its prices and set size
    // cleared.
    EXPECT_EQ(g.miscLinePreset(2), 1);
    EXPECT_EQ(g.miscLineDesc(2), "none");
    EXPECT_EQ(g.miscLineFirstPrice(2), kb::Currency());
    EXPECT_EQ(g.miscLineAddlPrice(2), kb::Currency());
    EXPECT_EQ(g.miscLineSetSize(2), 0);
    EXPECT_EQ(backend.dialogs.shown().back().style, kb::ui::mb::Caution);

    // A renamed preset turns line 0 into "other misc charge", prices kept.
    x.set_miscName(5, "Banding");
    kb::checkLFMisc(app);
    // Unlike a finishing line, a misc charge keeps its money when its name is gone; only the
    // preset changes, to 42.
    EXPECT_EQ(g.miscLinePreset(0), 42);
    EXPECT_EQ(g.miscLineFirstPrice(0), kb::Currency::fromDouble(5));

    // Another job type is left alone.
    kb::njobRec& o = job("O");
    o.set_miscLinePreset(1, 9);
    o.set_miscLineDesc(1, "Anything");
    kb::checkLFMisc(app);
    EXPECT_EQ(o.miscLinePreset(1), 9);
}

TEST_F(RecallChecksTest, MiscRatesAskPerLineAndOnlyForTheirPreset) {
    kb::extraStdsRec& x = app.extraStds;
    x.set_miscName(3, "Numbering");
    // Names count from 1 and rates from 0, so the rates at index 2 belong to "Numbering", name 3.
    x.set_miscFirstM(2, 1253);   // 12.53
    x.set_miscAddlM(2, 400);
    x.set_miscName(4, "Padding");
    x.set_miscFirstM(3, 1000);
    x.set_miscAddlM(3, 500);
    x.set_miscName(6, "");
    kb::njobRec& g = job();
    g.set_miscLinePreset(0, 3);
    g.set_miscLineDesc(0, "Numbering 2 per set");
    // The listed 12.53 is 0.03 higher, beyond the 0.02 that is tolerated, so this line asks.
    g.set_miscLineFirstPrice(0, kb::Currency::fromDouble(12.50));
    g.set_miscLineAddlPrice(0, kb::Currency::fromDouble(4));
    g.set_miscLinePreset(1, 4);
    g.set_miscLineDesc(1, "Padding");
    g.set_miscLineFirstPrice(1, kb::Currency::fromDouble(10));
    // The listed 5.00 is exactly 0.02 lower, so this line stays silent.
    g.set_miscLineAddlPrice(1, kb::Currency::fromDouble(5.02));
    g.set_miscLinePreset(2, 6);   // a preset without a name
    g.set_miscLineDesc(2, "Hand work");
    g.set_miscLineFirstPrice(2, kb::Currency::fromDouble(30));
    // One question covers both rates of a line, although only the first has changed.
    backend.dialogs.expectMsgBox("Rates for misc charge 'Numbering 2 per set' were $12.50 and $4.00 for for first, "
                                 "addl., are now $12.53, $4.00 respectively. Do you want to update to the current rates?",
                                 kb::ui::mb::AnswerYes);
    kb::checkMisc(app);
    EXPECT_EQ(backend.dialogs.shown().size(), 1u) << "a difference of exactly 0.02 asks nothing";
    EXPECT_EQ(g.miscLineFirstPrice(0), kb::Currency::fromDouble(12.53));
    EXPECT_EQ(g.miscLineFirstPrice(2), kb::Currency::fromDouble(30)) << "a preset without a name matches nothing";

    // In a large-format job only line 0 is a misc charge: its finishing
    // lines keep their amounts whatever the preset of that number holds.
    kb::njobRec& lf = job("L");
    // Preset 4 is "Padding" at 10.00 and this line holds 99, so it would raise a question if it
    // were taken for a misc charge.
    lf.set_miscLinePreset(1, 4);
    lf.set_miscLineDesc(1, "Padding");
    lf.set_miscLineFirstPrice(1, kb::Currency::fromDouble(99));
    kb::checkMisc(app);
    EXPECT_EQ(lf.miscLineFirstPrice(1), kb::Currency::fromDouble(99));
}

} // namespace
} // namespace kbtest
