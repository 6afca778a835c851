#pragma once
// What both job-jacket styles share: the page they draw on with the shop's
// faces, the texts every block prepares from the job (sizes, money, leaders,
// proofs, plates), the guarded look-ups into the shop's name tables, and the
// sheet counts. A jacket is a function of the job, the standards, the last
// calculation and a customer record; it writes no file.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Currency.h"

namespace kb {

class App;
struct EngineOutputs;
class njobRec;
class ncompanyRec;

namespace ui {
class Graphics;
class Picture;
}

namespace jacket {

// The page and the shop's faces.
class JacketPage {
public:
    JacketPage(App& app, ui::Graphics& g);

    App& app;
    ui::Graphics& g;
    njobRec& job;
    EngineOutputs& out;

    // The proportional font made bold (by the bold style when the shop
    // allows it, else by its bold font).
    void boldFace();
    // Back from the bold face to the regular proportional font.
    void regularFace();
    // The fixed-pitch face of the charges columns.
    void fixedFace();
    void size(double points);
    void text(const std::string& s, double x, double y, double wrapWidth = 0, bool condense = false);

    // Look-ups that give an empty text where a stored number lies outside
    // the table it indexes.
    std::string mitemName(int row, int entry) const;
    std::string proofName(int kind) const;
    std::string fileHandName(int fileType) const;
    std::string lfPrinterName(int printer) const;
    double lfBleed(int printer) const;
    double pressGripMargin(int press) const;
    // The misc-charge presets of lines 0..2 that ask for a starting number
    // (a stored 5000 is cleared to 0 first, as the misc-charges window does).
    bool asksStartingNumber();

    // Number texts.
    std::string sizeText(double v) const;        // "######" metric, "##.00" inches
    std::string moneyText(double v, int digits) const;
    std::string moneyText(Currency c, int digits) const;   // rounded once to cents
    std::string sellText(double v) const;        // money or " " when prices are hidden
    std::string sellText(Currency c) const;
    bool showSell() const;
    bool metric() const;
};

// The size name of a proof: empty for 0 and anything outside 1..6.
std::string proofSizeName(int size);
// " for work and T" for a work-and-turn job with more than one up.
std::string workAndTurnText(const njobRec& job);
// A description's dot leader to width 45 (empty for an empty description).
std::string leader45(const std::string& text, int storedLength);
// Sheets to cut: the true ceiling of sheets / perSheet, as plain digits;
// empty when perSheet is not above 0.
std::string sheetsNeeded(double sheets, double perSheet);
// Plain number text (whole numbers without a point, no trailing zeros).
std::string plain(double v);
std::string plain(std::int64_t v);
// Parts (stored times 10) as a plain number: 25 gives "2.5", 30 gives "3".
std::string partsPlain(std::int32_t parts10);
// The money pattern of the jackets (formatMoney of the running program).
std::string moneyPattern(int digits);

// The proof line of the pre-press blocks: empty when neither proof has a
// quantity. kind 6 on digital and booklet jobs is "additional piece/set".
std::string proofLine(const JacketPage& p);

// The plates row of the pre-press blocks: pieces at x, x + step, ... on one
// line. Returns whether the line was used (the caller advances).
bool platesRow(JacketPage& p, double x, double y, double burnStep);
// "N metal plates[ and ]" and "N direct plates." / " ".
std::string metalPlatesText(const njobRec& job);
std::string directPlatesText(const njobRec& job);

// The roll-media need line of the large-format jackets: " You need ",
// the linear length (stored in tenths), the roll width and the medium.
std::string rollNeedLine(const JacketPage& p);

// Lines both styles print alike.
// " Order is for 500[ x 2] <description> on <paper>" (digital jobs).
std::string digitalOrderLine(const njobRec& job);
// " Run 250 12 x 18 sheets total on <printer> with ink-sides: 4/4".
std::string digitalRunLine(const JacketPage& p);
// " <press>     You will need to do 2 washups for <inks>" or "... Job prints <inks>".
std::string pressLine(const JacketPage& p);
// The large-format printing lines of sheet or roll media, in order.
std::vector<std::string> lfPrintingLines(const JacketPage& p, const std::string& pressWidth,
                                         const std::string& pressLength, const std::string& finishedWidth,
                                         const std::string& finishedLength);

// The job-jacket form picture "jjform.tif" of the resources folder, loaded
// on the first call that finds it and then kept; a null picture while it
// cannot be loaded.
const ui::Picture& jjformPicture();

} // namespace jacket
} // namespace kb
