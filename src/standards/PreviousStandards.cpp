/*
 * Converts three parts of the previous standards file into the current records. The rates part is
 * read value by value, since its scaled integers become fractional numbers, whereas the other two
 * parts are copied whole as bytes and only their text tables are rearranged. Each function starts
 * wherever the ByteReader it is given stands and leaves it just past its own part, so the caller
 * must have placed it at the part's start. The length has to be checked beforehand, as past the
 * end the reader supplies zeros that would be stored like real values.
 */
#include "standards/PreviousStandards.h"

#include <string>

namespace kb {

namespace {

// Values of the rates part: signed integers, stored as they are or divided.
double h16(ByteReader& in) { return in.readInt16() / 100.0; }
// Thousandths: a stored 85 becomes 0.085, and the signed 16 bits reach from -32.768 to 32.767.
double t16(ByteReader& in) { return in.readInt16() / 1000.0; }
double h32(ByteReader& in) { return in.readInt32() / 100.0; }
float h16f(ByteReader& in) { return static_cast<float>(in.readInt16() / 100.0); }

// A text field: its length byte, then its text bytes as they are.
template <typename SetLen, typename SetBytes>
void readText(ByteReader& in, std::size_t width, SetLen setLen, SetBytes setBytes) {
    // The full width is consumed whatever the length byte says: wpcreate with width 5 takes 6
    // bytes even when its text is shorter. Both calls move the reader, so their order is fixed.
    setLen(in.readUInt8());
    setBytes(in.readBytes(width));
}

// A table of texts stored as pairs (length byte, text) in the previous file,
// laid into the record's form: all length bytes first, then all texts.
template <typename R>
void relayPairs(R& rec, std::string_view part, std::size_t offset, int count, std::size_t width,
                void (R::*setLen)(int, std::uint8_t), void (R::*setBytes)(int, std::string_view)) {
    for (int i = 0; i < count; ++i) {
        // Entry i starts after i whole pairs. For progDesc at offset 0 with width 41, entry 2 has
        // its length byte at 84 and its text at 85 to 125. The part must be at least offset +
        // count * (1 + width) bytes long.
        std::size_t at = offset + static_cast<std::size_t>(i) * (1 + width);
        (rec.*setLen)(i, static_cast<std::uint8_t>(part[at]));
        (rec.*setBytes)(i, part.substr(at + 1, width));
    }
}

} // namespace

// The sequence and width of these reads are the layout of the old part. One read added, dropped or
// changed in size shifts every value after it, with no error raised, so a field that is no longer
// wanted still needs its bytes consumed.
void readOldStdRates(ByteReader& in, productionRec& p) {
    p.set_reserved0_bytes(in.readBytes(6));
    p.set_markup(h16f(in));
    p.set_paperMarkup(h16f(in));
    p.set_wasteFirstPass(h16f(in));
    p.set_wasteAddPass(h16f(in));
    p.set_wasteFold(h16f(in));
    p.set_imagesetPrice(h16(in));
    p.set_negMaterial(h16(in));
    p.set_negOutside(h16(in));
    p.set_reserved50(h16(in));
    p.set_reserved58(h16(in));
    p.set_prePressRate(h32(in));
    // The six values of one index lie together, 12 bytes a turn, unlike the press tables below,
    // which each have a loop of their own; six separate loops here would mix the columns up.
    for (int i = 0; i < 12; ++i) {
        p.set_stripMat(i, h16(in));
        p.set_stripTime(i, h16(in));
        p.set_plateMat(i, h16(in));
        p.set_plateTime(i, h16(in));
        p.set_pplateMat(i, h16(in));
        p.set_pplateTime(i, h16(in));
    }
    for (int i = 0; i < 4; ++i) p.set_ps1Mat(i, h16(in));
    for (int i = 0; i < 4; ++i) p.set_ps1Tim(i, h16(in));
    p.set_brknPak(in.readInt16());
    for (int i = 0; i < 3; ++i) p.set_reserved722(i, h16(in));
    for (int i = 0; i < 84; ++i) p.set_oldTable746(i, h16(in));
    for (int i = 0; i < 12; ++i) p.set_pressRate(i, h32(in));
    for (int i = 0; i < 12; ++i) p.set_pressSetup(i, h32(in));
    for (int i = 0; i < 12; ++i) p.set_pressWash(i, h32(in));
    // Taken whole: dividing as for the rates would turn 5000 into 50.
    for (int i = 0; i < 12; ++i) p.set_IPH(i, in.readInt32());
    for (int i = 0; i < 12; ++i) p.set_pressClose(i, h16(in));
    for (int i = 0; i < 12; ++i) p.set_pressMat(i, h16(in));
    p.set_inkPerImp(t16(in));
    p.set_foldRate(h32(in));
    p.set_foldSetup(h16(in));
    p.set_foldPlate(h16(in));
    p.set_foldIPH(in.readInt32());
    p.set_cutRate(h32(in));
    p.set_cutSheetsHr(in.readInt32());
    p.set_boxRate(h32(in));
    p.set_boxIPH(in.readInt32());
    p.set_boxMat(h16(in));
    p.set_jobTicketStyle(static_cast<float>(in.readInt16()));
    p.set_turnTime(in.readInt16());
    readText(in, 5, [&](std::uint8_t n) { p.set_wpcreate_len(n); }, [&](std::string_view b) { p.set_wpcreate_bytes(b); });
    readText(in, 21, [&](std::uint8_t n) { p.set_wpextension_len(n); },
             [&](std::string_view b) { p.set_wpextension_bytes(b); });
    readText(in, 33, [&](std::uint8_t n) { p.set_oldText2048_len(n); },
             [&](std::string_view b) { p.set_oldText2048_bytes(b); });
    p.set_reserved2082(0, t16(in));
    p.set_reserved2082(1, t16(in));
    p.set_reserved2082(2, in.readInt16());
    p.set_reserved2082(3, t16(in));
    p.set_reserved2082(4, t16(in));
    p.set_labeltop(in.readInt16());
    p.set_reserved2130(0, t16(in));
    p.set_reserved2130(1, t16(in));
    p.set_labelvspace(in.readInt16());
    p.set_dtpRate(h32(in));
    p.set_fileMin(h16f(in));
    p.set_dtpPageMin(h16f(in));
    p.set_dtpPageMat(h16f(in));
    p.set_reserved2174(h16f(in));
    p.set_slidePercent(h32(in));
    p.set_slideHr(h32(in));
    p.set_reserved2194(0, in.readInt32());
    p.set_reserved2194(1, h32(in));
    p.set_rafoldIPH(in.readInt32());
    p.set_CvrCutSheetsHr(in.readInt32());
    readText(in, 49, [&](std::uint8_t n) { p.set_oldText2222_len(n); },
             [&](std::string_view b) { p.set_oldText2222_bytes(b); });
    for (int i = 0; i < 20; ++i) p.set_oldTable2272(i, h32(in));
    for (int i = 0; i < 20; ++i) p.set_oldTable2432(i, h32(in));
    for (int i = 0; i < 20; ++i) p.set_oldTable2592(i, h32(in));
    for (int i = 0; i < 12; ++i) p.set_oldTable2752(i, h16(in));
    // Each turn takes 1 + 21 + 2 + 2 = 26 bytes. The 21 name bytes are passed on as one block,
    // with no length byte split off.
    for (int i = 0; i < 23; ++i) {
        p.set_plateType(i, in.readInt8());
        p.set_oldNames2871_bytes(i, in.readBytes(21));
        p.set_oldTable3354(i, h16f(in));
        p.set_oldTable3446(i, h16f(in));
    }
    readText(in, 21, [&](std::uint8_t n) { p.set_oldText3538_len(n); },
             [&](std::string_view b) { p.set_oldText3538_bytes(b); });
    p.set_reserved3560(in.readInt16());
    p.set_whichImageset(in.readInt16());
    p.set_setupSaved(in.readInt16());
    for (int i = 0; i < 8; ++i) {
        p.set_paperCatLen(i, in.readUInt8());
        p.set_paperCatName_bytes(i, in.readBytes(13));
    }
    p.set_freeDel(in.readInt16());
    p.set_extDesc(in.readInt16());
    for (int i = 0; i < 4; ++i) p.set_prevTimepf(i, h16(in));
    for (int i = 0; i < 4; ++i) p.set_pMat(i, h16(in));
    for (int i = 0; i < 4; ++i) p.set_pMin(i, h16f(in));
    // Not divided: the proofs window ticks its box only for exactly 1, and a stored 1 read as
    // hundredths would become 0.01.
    for (int i = 0; i < 4; ++i) p.set_pFlat(i, static_cast<float>(in.readInt16()));
    for (int i = 0; i < 12; ++i) p.set_ctpMat(i, h16(in));
    for (int i = 0; i < 12; ++i) p.set_ctpTim(i, h16(in));
    p.set_intlLabelLayout(in.readInt16());
    p.set_showJobCost(in.readInt16());
    p.set_reserved3986(in.readInt16());
    p.set_showSellPrice(in.readInt16());
    p.set_blankFields(in.readInt16());
    p.set_reserved4010(t16(in));
    p.set_interestRate(t16(in));
    p.set_lateDays(in.readInt16());
    p.set_dueDays(in.readInt16());
    // Read in thousandths, unlike setupSaved above, which is taken whole: 1000 gives 1.0 here.
    p.set_setupSaved2(t16(in));
    p.set_useBtemp(t16(in));
    p.set_usePrtf1(t16(in));
    p.set_defTax1(t16(in));
    p.set_defTax2(t16(in));
    p.set_compTax(t16(in));
    p.set_invHdrPrint(in.readInt16());
    p.set_reserved4092(t16(in));
    p.set_reserved4100(t16(in));
    p.set_reserved4108(h16f(in));
    p.set_reserved4112(h16f(in));
    p.set_reserved4116(t16(in));
    for (int i = 0; i < 12; ++i) {
        p.set_oldTable4124(i, in.readInt16());
        p.set_oldTable4148(i, in.readInt16());
        p.set_inkCost(i, t16(in));
    }
    // Each turn fills one bkHrRate and two plateMR entries: i = 2 sets plateMR 4 and 5, and i = 5
    // ends at 11.
    for (int i = 0; i < 6; ++i) {
        p.set_bkHrRate(i, h16(in));
        p.set_plateMR(2 * i, in.readInt16());
        p.set_plateMR(2 * i + 1, in.readInt16());
    }
    p.set_reserved4412(in.readInt32());
    p.set_clrType(in.readInt8());
    p.set_clrAA(in.readInt8());
    p.set_reserved4420(static_cast<float>(in.readInt16()));
    p.set_oldInk(static_cast<float>(in.readInt16()));
    // Five old values for a field of four that nothing reads: the first four
    // are kept as they are, the fifth is passed over.
    for (int i = 0; i < 4; ++i) p.set_oldTable4432(i, static_cast<float>(in.readInt16()));
    in.readInt16();
    // These two take no bytes from the old part, so they are zeroed explicitly instead of keeping
    // whatever p held.
    p.set_rushOnMisc(0);
    p.set_discMiscJob(0);
    for (int i = 0; i < 6; ++i) {
        p.set_perbkMat(i, h32(in));
        p.set_bkSetupTim(i, h32(in));
        p.set_colSPH(i, h32(in));
        p.set_bkRate(i, h32(in));
    }
    for (int i = 0; i < 6; ++i) p.set_presetdf(i, h16(in));
    for (int i = 0; i < 15; ++i) p.set_oldTable4688(i, h32(in));
    for (int i = 0; i < 12; ++i) p.set_oldTable4808(i, h32(in));
    for (int i = 0; i < 3; ++i) p.set_oldTable4904(i, h32(in));
    for (int i = 0; i < 3; ++i) p.set_oldTable4928(i, h32(in));
    for (int i = 0; i < 3; ++i) p.set_oldTable4952(i, h32(in));
    for (int i = 0; i < 6; ++i) p.set_totalCopies(i, h32(in));
    for (int i = 0; i < 2; ++i) p.set_oldTable5024(i, h32(in));
    for (int i = 0; i < 4; ++i) p.set_oldTable5040(i, h32(in));
    // The last 60 bytes are reserved; nothing reads them, the record's
    // reserved tail keeps its value.
    in.skip(60);
}

void readOldStdPart3(ByteReader& in, myDigRec& dig) {
    const std::string part = in.readBytes(myDigRec::kSize);
    // Every field outside the four text tables sits at its own offset with
    // its own value, so the part is laid in whole and the tables re-laid.
    myDigRec rec;
    // The text tables land here still in pair form. relayPairs then overwrites them from part,
    // which stays unchanged, so no entry is read after being overwritten.
    rec.setStringValue(false, part);
    const std::string_view v(part);
    relayPairs(rec, v, 0, 11, 41, &myDigRec::set_progDesc_len, &myDigRec::set_progDesc_bytes);
    relayPairs(rec, v, 530, 11, 41, &myDigRec::set_fileHand_len, &myDigRec::set_fileHand_bytes);
    relayPairs(rec, v, 1398, 73, 41, &myDigRec::set_stdPaperDesc_len, &myDigRec::set_stdPaperDesc_bytes);
    relayPairs(rec, v, 6398, 11, 81, &myDigRec::set_invBottomText_len, &myDigRec::set_invBottomText_bytes);
    // The old part's 42 bytes at 7516 are dropped: the low-quantity bump
    // keeps what the record held.
    for (int i = 0; i < 7; ++i) {
        // Must run before dig = rec below, which would replace the values being kept.
        rec.set_lowQtyHinge(i, dig.lowQtyHinge(i));
        rec.set_lqMaxIncrease(i, dig.lqMaxIncrease(i));
    }
    dig = rec;
}

void readOldExtraStds(ByteReader& in, extraStdsRec& extraStds) {
    const std::string part = in.readBytes(extraStdsRec::kSize);
    extraStdsRec rec;
    rec.setStringValue(false, part);
    const std::string_view v(part);
    using R = extraStdsRec;
    relayPairs(rec, v, 0, 21, 30, &R::set_lfFinSizeName_len, &R::set_lfFinSizeName_bytes);
    // The offsets follow from the pair size: 987 + 11 * 31 = 1328, where the next table begins.
    relayPairs(rec, v, 987, 11, 30, &R::set_lfPrinterName_len, &R::set_lfPrinterName_bytes);
    relayPairs(rec, v, 1328, 41, 30, &R::set_lfFinishName_len, &R::set_lfFinishName_bytes);
    relayPairs(rec, v, 4895, 121, 30, &R::set_lfSpeedName_len, &R::set_lfSpeedName_bytes);
    relayPairs(rec, v, 11879, 43, 41, &R::set_miscName_len, &R::set_miscName_bytes);
    // Replaces the record entirely; unlike in readOldStdPart3, nothing of its earlier contents is
    // carried over.
    extraStds = rec;
}

} // namespace kb
