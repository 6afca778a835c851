#pragma once
// What the digital printer windows share: where their names live in the names
// table, their backdrop and bar colours, the printer popup, the digital
// markup as a factor on cost, and the refusal of a value the pricing cannot
// use.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/myDigRec.h"

namespace kb::ui {
class Control;
class PopupMenu;
class Rectangle;
class TextField;
class Window;
}

namespace kb::setup {

class ShownFields;

constexpr int kPrinters = 6;
constexpr int kDigitalPrinterRow = 5;     // mitem row of the digital printer names
constexpr int kDigitalSheetRow = 11;      // mitem row of the standard digital sheet descriptions
constexpr int kDigitalDifficultyRow = 23; // mitem row of the digital difficulty names
// A name's slot in the standards file.
constexpr int kDigitalNameWidth = 41;

// The colour of the digital windows' edge bars (their backdrop is the one
// every setup window shares).
void setDigitalWindowColours(ui::Window& w, ui::Rectangle* bottomBar, ui::Rectangle* rightBar, std::uint32_t barRgb);

// The listed controls take the focus in this order (a container's own index
// places its contents); the others come after them.
void setFocusOrder(ui::Window& w, const std::vector<ui::Control*>& order);

// The six printer names, an empty name an empty row, so row r is printer r + 1.
void fillPrinterPopup(ui::PopupMenu& p);

// Sell = cost x factor for the digital markup (percent of the sell price,
// stored x500). None when the markup is 100 % or more: there is no sell price.
std::optional<double> digitalMarkupFactor(std::int32_t dMarkup);

// Shows the message, puts the focus in the field; false.
bool refuseEntry(ui::TextField& f, const std::string& message);

// "<caption> must be more than 0." / "... may not be negative."
std::string mustBeAboveZeroText(const std::string& caption);
std::string mayNotBeNegativeText(const std::string& caption);

// One rate of a digital printer in a rate window: its field, its element of
// the digital standards (printer n's, or n + slotOffset's) and its scale.
struct RateField {
    enum class Kind {
        Amount,      // any number that fits
        BlackSpeed,  // copies per minute: above 0 once typed (the run time divides by it)
        ColorSpeed,  // the same on a colour printer; 0 allowed on a black-and-white one
    };
    ui::TextField* field;
    std::int32_t (myDigRec::*get)(int) const;
    void (myDigRec::*set)(int, std::int32_t);
    std::int64_t factor;
    std::string caption;  // names the value in a message
    Kind kind = Kind::Amount;
    int slotOffset = 0;
};

void showRateFields(ShownFields& shown, const std::vector<RateField>& rates, const myDigRec& dig, int n);
// Reads every rate of printer n; false (with a message, the focus in the
// field) when one does not fit or cannot be used. A field the user did not
// change reads back its stored value exactly.
bool readRateFields(const ShownFields& shown, const std::vector<RateField>& rates, const myDigRec& dig, int n,
                    std::vector<std::int32_t>& values);
void storeRateFields(const std::vector<RateField>& rates, myDigRec& dig, int n, const std::vector<std::int32_t>& values);

} // namespace kb::setup
