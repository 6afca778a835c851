/*
 * Checks the conversion of the previous 284854-byte standards file into the current 287598-byte
 * one. previousFile() lays known raw values at fixed offsets, a test puts those bytes in the data
 * folder, and makeNewStds() or startStandards() converts them into the fixture's app and onto
 * disk. expectConverted() then compares the same values in memory, in one test also after loading
 * the new file into a second AppState. Some results depend on what app held before the conversion
 * and on which program ran it, so tests set memory first.
 */
#include <gtest/gtest.h>

#include "StdsFixture.h"
#include "standards/PreviousStandards.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// Builds a previous-version standards file (five parts at 0, 2424, 10066,
// 21106 and 268988; 284854 bytes) with known values in every part.
std::string previousFile() {
    // The string has its final size and is all zeros from the start, so a field that gets no value
    // below reads as zero or as an empty text.
    std::string f(284854, '\0');
    ByteWriter w(f);
    // Moves the one shared writer and returns it. A following w.write call goes on right after the
    // last value, which adjacent fields below rely on.
    auto at = [&](std::size_t pos) -> ByteWriter& {
        w.setPosition(pos);
        return w;
    };
    // The length byte is passed apart from the text so that the two can disagree. Nothing pads the
    // text; the zeros already there follow it.
    auto text = [&](std::size_t pos, std::uint8_t len, std::string_view s) {
        at(pos).writeUInt8(len);
        w.writeBytes(s);
    };
    // First part: rates.
    at(0).writeBytes("OLDRSV");
    // Scales differ by field: markup holds hundredths (3550 is 35.5), inkPerImp, inkCost and
    // interestRate hold thousandths (1250 is 1.25), and turnTime or plateMR hold plain numbers.
    at(6).writeInt16(3550);        // markup 35.5
    at(16).writeInt16(-1);         // imagesetPrice -0.01
    at(20).writeInt16(1500);       // negMinutes 15
    at(26).writeInt32(6000);       // prePressRate 60
    at(42).writeInt16(300);        // group 1: stripMat(1) 3.00
    at(44).writeInt16(2000);       //          stripTime(1) 20
    // The same raw -1 as imagesetPrice, but unscaled: it must come out as -1.0, not as -0.01.
    at(190).writeInt16(-1);        // brknPak as is: -1
    at(374).writeInt32(9550);      // pressRate(2) 95.50
    at(510).writeInt32(8000);      // IPH(0)
    at(606).writeInt16(1250);      // inkPerImp 1.25
    at(640).writeInt16(3);         // turnTime
    text(642, 4, "MSWD");          // wpcreate
    at(1124).writeInt8(1);         // group 2: plateType(2)
    // The name starts at 1125, straight after its flag byte, and has no length byte of its own.
    w.writeBytes("Plate two");     //          oldNames2871(2)
    text(1698, 4, "Bond");         // paper category 0
    text(1712, 5, "Cover");        // paper category 1
    at(1906).writeInt16(1500);     // interestRate 1.5
    at(1940).writeInt16(2500);     // group 0: inkCost(0) 2.5
    at(2014).writeInt16(4500);     // group 1: bkHrRate(1) 45
    // Group 1 holds a pair, so plateMR(2) lands at 2016 and plateMR(3) at 2018.
    w.writeInt16(25);              //          plateMR(2)
    w.writeInt16(30);              //          plateMR(3)
    at(2048).writeInt8(1);         // clrType
    at(2052).writeInt16(1);        // oldInk 1.0
    at(2064).writeInt32(150);      // group 0: perbkMat(0) 1.50
    at(2160).writeInt16(125);      // presetdf(0) 1.25
    at(2316).writeInt32(100);      // totalCopies(0) 1.0
    // Fills the part up to its end, 2364 + 60 = 2424. The bytes are not zero, so a conversion that
    // let them into the fields expected to be zero would show.
    at(2364).writeBytes(std::string(60, '\xEE'));
    // Second part, digital standards: texts as pairs of length byte and text.
    const std::size_t dig = 2424;
    text(dig + 42, 5, "Setup");                          // progDesc(1)
    at(dig + 506).writeInt32(30000);                     // progRate
    // A slot is 42 bytes, one for the length and 41 for text. Length 50 is more than the slot
    // holds: the length byte must survive as 50 while the text stops at 41.
    text(dig + 1398 + 42 * 72, 50, std::string(41, 'P'));  // stdPaperDesc(72), length 50
    at(dig + 5428).writeUInt8(1);                        // newCpcMode
    at(dig + 5586).writeInt32(7000);                     // salesTax(0)
    text(dig + 6398 + 82, 9, "Thank you");               // invBottomText(1)
    at(dig + 7516).writeBytes(std::string(42, '\xFF'));  // dropped
    // 7600 + 2 * 20 = 7640, the last two bytes of this part, since 2424 + 7642 = 10066.
    at(dig + 7640).writeInt16(7);                        // reserved7600(20)
    // Third part: presets, laid out as block 3.
    aaMiscrec preset;
    preset.set_desc("Old preset");
    preset.set_sell500(6250);
    // A preset takes 276 bytes, so this is preset 1 of the 11040 / 276 = 40 in the part.
    at(10066 + 276).writeBytes(preset.StringValue(false));
    // Fourth part: arrays, laid out as block 4.
    {
        auto d = std::make_unique<StandardsData>();
        d->mitem(8, 1) = "Proof one";
        d->cpriceB(1, 2, 3, 4, 1, 2) = 123456;
        // Only places the writer. The arrays take 247882 bytes, as in the current format, and so
        // end at 268988, where the tail begins.
        at(21106);
        writeStdArrays(w, d->cprice, d->cbreak, d->mitem, d->shtSize, d->cpriceB);
    }
    // Fifth part, the tail: five text tables as pairs.
    const std::size_t tail = 268988;
    text(tail + 31, 7, "Banner1");                       // lfFinSizeName(1)
    // Here each length byte sits before its own 41-byte text. The current format keeps 43 lengths
    // together at 11879 and the texts from 11922, so the conversion has to regroup them within the
    // same 1806 bytes.
    text(tail + 11879 + 42 * 6, 9, "Numbering");         // miscName(6)
    at(tail + 11182).writeInt32(40);                     // lfMarkup
    at(tail + 11450).writeUInt8(5);                      // inkCovNameLen(0), not paired
    at(tail + 11461).writeBytes("Light");                // inkCovName(0)
    at(tail + 15804).writeUInt8(1);                      // pressPerfector(3)
    return f;
}

class ConversionTest : public test::StdsFixture {
protected:
    fs::path previous() const { return data / stdsfile::kPreviousName; }
    fs::path kept() const { return data / stdsfile::kKeptPreviousName; }

    // Expects the values of previousFile(). The caller must have set lowQtyHinge(2) to 5
    // beforehand, because the old file does not supply it.
    void expectConverted(AppState& a) {
        const productionRec& p = a.std;
        EXPECT_EQ(p.reserved0_bytes(), "OLDRSV");
        EXPECT_FLOAT_EQ(p.markup(), 35.5f);
        EXPECT_DOUBLE_EQ(p.imagesetPrice(), -0.01);
        EXPECT_DOUBLE_EQ(p.negMinutes(), 15.0);
        EXPECT_DOUBLE_EQ(p.prePressRate(), 60.0);
        EXPECT_DOUBLE_EQ(p.stripMat(1), 3.0);
        EXPECT_DOUBLE_EQ(p.stripTime(1), 20.0);
        EXPECT_DOUBLE_EQ(p.brknPak(), -1.0);
        EXPECT_DOUBLE_EQ(p.pressRate(2), 95.5);
        EXPECT_EQ(p.IPH(0), 8000);
        EXPECT_DOUBLE_EQ(p.inkPerImp(), 1.25);
        EXPECT_EQ(p.turnTime(), 3);
        EXPECT_EQ(p.wpcreate(), "MSWD");
        EXPECT_EQ(p.plateType(2), 1);
        EXPECT_EQ(p.oldNames2871(2), "Plate two");
        EXPECT_EQ(p.paperCatName(0), "Bond");
        EXPECT_EQ(p.paperCatName(1), "Cover");
        EXPECT_DOUBLE_EQ(p.interestRate(), 1.5);
        EXPECT_DOUBLE_EQ(p.inkCost(0), 2.5);
        EXPECT_DOUBLE_EQ(p.bkHrRate(1), 45.0);
        EXPECT_DOUBLE_EQ(p.plateMR(2), 25.0);
        EXPECT_DOUBLE_EQ(p.plateMR(3), 30.0);
        EXPECT_EQ(p.clrType(), 1);
        EXPECT_FLOAT_EQ(p.oldInk(), 1.0f);
        EXPECT_DOUBLE_EQ(p.perbkMat(0), 1.5);
        EXPECT_DOUBLE_EQ(p.presetdf(0), 1.25);
        EXPECT_DOUBLE_EQ(p.totalCopies(0), 1.0);
        EXPECT_EQ(p.rushOnMisc(), 0);
        EXPECT_EQ(p.discMiscJob(), 0);
        EXPECT_EQ(p.lfNewCost(), 0);
        EXPECT_EQ(p.reserved5072_bytes(), std::string(24, '\0'));

        const myDigRec& g = a.dig;
        EXPECT_EQ(g.progDesc(1), "Setup");
        EXPECT_EQ(g.progRate(), 30000);
        EXPECT_EQ(g.stdPaperDescLen(72), 50);
        EXPECT_EQ(g.stdPaperDesc(72), std::string(41, 'P'));
        EXPECT_EQ(g.salesTax(0), 7000);
        EXPECT_EQ(g.invBottomText(1), "Thank you");
        EXPECT_EQ(g.reserved7600(20), 7);
        EXPECT_EQ(g.lowQtyHinge(2), 5);  // kept from memory, not from the dropped bytes

        EXPECT_EQ(a.gAAmisc(1).desc(), "Old preset");
        EXPECT_EQ(a.gAAmisc(1).sell500(), 6250);
        EXPECT_EQ(a.mitem(8, 1), "Proof one");
        // The proof names are derived from row 8 of mitem, so the conversion has to refresh them
        // just as a load does.
        EXPECT_EQ(a.proofNames(1), "Proof one");
        EXPECT_EQ(a.cpriceB(1, 2, 3, 4, 1, 2), 123456);

        const extraStdsRec& x = a.extraStds;
        EXPECT_EQ(x.lfFinSizeLen(1), 7);
        EXPECT_EQ(x.lfFinSizeName(1), "Banner1");
        EXPECT_EQ(x.miscName(6), "Numbering");
        EXPECT_EQ(x.lfMarkup(), 40);
        EXPECT_EQ(x.inkCovName(0), "Light");
        EXPECT_TRUE(x.pressPerfector(3));
    }
};

// Each reader must stop on the first byte of the next part, as the parts are read one after
// another from the same stream. The four extra bytes show that the tail's reader stops at its own
// end, not at the end of the input.
TEST_F(ConversionTest, RatesPartEndsWhereTheDigitalPartBegins) {
    std::string f = previousFile() + "more";
    ByteReader in(f);
    productionRec p;
    readOldStdRates(in, p);
    EXPECT_EQ(in.position(), 2424u);
    myDigRec g;
    readOldStdPart3(in, g);
    EXPECT_EQ(in.position(), 10066u);
    in.setPosition(268988);
    extraStdsRec x;
    readOldExtraStds(in, x);
    EXPECT_EQ(in.position(), 284854u);
}

TEST_F(ConversionTest, MainProgramConvertsWritesThenRenames) {
    const std::string old = previousFile();
    put(previous(), old);
    // These values tell apart what the main program keeps and what it clears: lowQtyHinge(2) and
    // mitem(25, 1) must survive, while all seven lqMaxIncrease entries become zero.
    app.dig.set_lowQtyHinge(2, 5);
    app.dig.set_lqMaxIncrease(3, 99);
    app.mitem(25, 1) = "Waiting art";
    auto t = tables();
    ASSERT_TRUE(makeNewStds(data, t, StdsProgram::Kestrelbid));
    EXPECT_TRUE(notes.messages.empty());

    EXPECT_FALSE(fs::exists(previous()));
    ASSERT_TRUE(fs::exists(kept()));
    EXPECT_EQ(bytesOf(kept()), old);
    ASSERT_EQ(fs::file_size(stdsFile), 287598u);

    expectConverted(app);
    EXPECT_FALSE(app.dig.newCpcMode());
    for (int i = 0; i < 7; ++i) EXPECT_EQ(app.dig.lqMaxIncrease(i), 0);
    EXPECT_EQ(app.extraStds.miscName(42), "other misc charge");
    EXPECT_EQ(app.mitem(25, 1), "Waiting art");

    // The new file loads with the values the conversion held.
    AppState fresh;
    fresh.dig.set_lowQtyHinge(2, 5);
    auto tf = StandardsTables::of(fresh);
    ASSERT_TRUE(loadStandards(data, tf, StdsProgram::Kestrelbid));
    expectConverted(fresh);
    // Comparing whole records also catches a field that expectConverted() does not look at.
    EXPECT_EQ(fresh.std, app.std);
    EXPECT_EQ(fresh.dig, app.dig);
    EXPECT_EQ(fresh.extraStds, app.extraStds);

    // A second start does not convert again.
    notes.messages.clear();
    EXPECT_TRUE(startStandards(data, t, StdsProgram::Kestrelbid));
    EXPECT_EQ(bytesOf(kept()), old);
    EXPECT_TRUE(notes.messages.empty());
}

// A kept copy already there blocks only the rename. The conversion still succeeds, and the
// previous file stays under its own name beside the new one.
TEST_F(ConversionTest, AnOlderKeptCopyIsNeverOverwritten) {
    put(previous(), previousFile());
    put(kept(), "an earlier kept copy");
    auto t = tables();
    ASSERT_TRUE(makeNewStds(data, t, StdsProgram::Kestrelbid));
    EXPECT_EQ(bytesOf(kept()), "an earlier kept copy");
    EXPECT_TRUE(fs::exists(previous()));  // nothing lost; it is not read again
    EXPECT_EQ(fs::file_size(stdsFile), 287598u);
    EXPECT_FALSE(makeNewStds(data, t, StdsProgram::Kestrelbid));  // never over a current file
}

// The counterpart of the main program's test: here newCpcMode keeps the 1 from the old file,
// lqMaxIncrease(3) keeps its 99 from memory, and miscName(42) stays empty.
TEST_F(ConversionTest, SetupProgramKeepsTheOldPriceModeAndMemory) {
    put(previous(), previousFile());
    app.dig.set_lowQtyHinge(2, 5);
    app.dig.set_lqMaxIncrease(3, 99);
    auto t = tables();
    ASSERT_TRUE(startStandards(data, t, StdsProgram::KBSetup14));
    expectConverted(app);
    EXPECT_TRUE(app.dig.newCpcMode());
    EXPECT_EQ(app.dig.lqMaxIncrease(3), 99);
    EXPECT_EQ(app.extraStds.miscName(42), "");
}

TEST_F(ConversionTest, NeitherFileStopsTheStartWithAMessage) {
    auto t = tables();
    EXPECT_FALSE(startStandards(data, t, StdsProgram::Kestrelbid));
    EXPECT_EQ(notes.quitRequests, 1);
    EXPECT_TRUE(sawMessage(stdsfile::noStandardsText()));
    EXPECT_FALSE(fs::exists(stdsFile));
    EXPECT_FALSE(fs::exists(previous()));
}

// A conversion that cannot finish leaves the previous file under its own
// name, writes no new file and changes nothing in memory.
TEST_F(ConversionTest, FailedConversionsKeepThePreviousFile) {
    struct Case {
        const char* what;
        std::string file;
        bool blockSave;
        const char* messageStart;
    };
    // The first file lacks one byte of the 284854; the second is whole, but its result cannot be
    // written.
    const Case cases[] = {
        {"short", previousFile().substr(0, 284853), false, "The standards file KBdigitalstds is damaged"},
        {"unwritable", previousFile(), true, "The standards could not be saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notes.messages.clear();
        notes.quitRequests = 0;
        put(previous(), c.file);
        std::error_code ec;
        // A folder under the lock file's name makes the lock impossible to open, so the save fails
        // after the old file was read.
        if (c.blockSave) fs::create_directory(data / ".KB14digitalstds.lock", ec);
        // Differs from the 35.5 in the old file, so values reaching memory before the conversion
        // has succeeded would be noticed.
        app.std.set_markup(12.0f);
        auto t = tables();
        EXPECT_FALSE(startStandards(data, t, StdsProgram::Kestrelbid));
        EXPECT_EQ(notes.quitRequests, 1);
        EXPECT_TRUE(sawMessageStarting(c.messageStart));
        EXPECT_EQ(bytesOf(previous()), c.file);
        EXPECT_FALSE(fs::exists(kept()));
        EXPECT_FALSE(fs::exists(stdsFile));
        EXPECT_EQ(app.std.markup(), 12.0f);
        fs::remove_all(data / ".KB14digitalstds.lock", ec);
    }
}

} // namespace
} // namespace kb
