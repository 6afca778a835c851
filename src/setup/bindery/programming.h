#pragma once
// "Booklet programming": the programming charges of digital booklets. Ten
// preset tasks (a description and minutes each), the hourly programming rate
// and five automatic charges in minutes (per colour mode, per paper type,
// variable data, stapling/punching/folding, book binding). Beside every time
// the window shows its sell price, the minutes at the hourly rate with the
// digital markup added; a price typed there works back the minutes of its
// row. Prices are never stored.
//
// A field is worked out again only when the other field of its row was
// edited, from the text that field holds after the edit, and every price when
// the rate is edited; leaving a field nobody edited changes nothing. The rate
// as typed prices the whole window, but reaches the standards only with OK,
// so a window closed by its close box leaves nothing behind. OK stores what
// was edited and writes the whole standards file. Row 0 stands for the
// booklet page's "Auto" choice, whose charges are the five automatic ones.

#include "platform/ui/windows/Window.h"
#include "setup/SetupFields.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kb {
class LimitEditField;
class SATextField;
namespace ui {
class GroupBox;
class Label;
class PushButton;
class Rectangle;
class TextField;
}
}

namespace kb::setup {

class programming : public ui::Window {
public:
    static constexpr int kRows = 11;  // row 0 "Auto", rows 1 to 10 the tasks
    static constexpr int kAutoRows = 5;

    // Controls, in creation order.
    ui::GroupBox* GroupBox1 = nullptr;
    SATextField* clrModePrg = nullptr;
    SATextField* clrSell = nullptr;
    ui::Label* StaticText4 = nullptr;
    SATextField* numPaperPrg = nullptr;
    SATextField* paperSell = nullptr;
    ui::Label* StaticText5 = nullptr;
    SATextField* varDataPrg = nullptr;
    SATextField* varDataSell = nullptr;
    ui::Label* StaticText6 = nullptr;
    SATextField* staplePrg = nullptr;
    SATextField* stapleSell = nullptr;
    ui::Label* StaticText7 = nullptr;
    SATextField* bindPrg = nullptr;
    SATextField* bindSell = nullptr;
    ui::Label* StaticText8 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::Label* StaticText3 = nullptr;
    std::array<LimitEditField*, kRows> progDesc{};
    std::array<SATextField*, kRows> progMin{};
    std::array<SATextField*, kRows> digSell{};
    ui::Label* StaticText9 = nullptr;
    SATextField* progRate = nullptr;
    ui::PushButton* OK = nullptr;

    void layout() override;  // programmingLayout.cpp

    void showProgram();
    void showMinutes(ui::TextField& f, double stored);
    // Rewrites every sell price from its minutes at the rate as typed.
    void calcSell();
    // Stores the descriptions, times and rate into the digital standards in
    // memory; false (the user told, the focus in the field) when a value
    // does not fit, and then nothing is stored.
    bool saveProgram();

    void OK_Action();

private:
    // A pair of fields: minutes and the sell they come to.
    struct Pair {
        SATextField* minutes;
        SATextField* sell;
    };
    std::array<Pair, kAutoRows> autoRows() const;

    // The markup factor 1 / (1 - markup), nothing for a digital markup of
    // 100 per cent or more, which leaves no price.
    static std::optional<double> markupFactor();
    // The rate and the minutes a field stands for: the exact stored value
    // while the field holds what it was shown with, else the number typed.
    double rate() const;
    double minutesOf(const ui::TextField& f) const;
    // The sell text of some minutes, and the minutes text of a sell; empty
    // where no finite number comes of it.
    std::string sellText(double minutes) const;
    std::string minutesText(double sell) const;

    // Sets a field's text from code: its own handlers do not run.
    void put(ui::TextField& f, const std::string& text);
    void minutes_TextChange(const Pair& p);
    void sell_TextChange(const Pair& p);
    void progRate_TextChange();

    ShownFields shown_;
    std::array<std::string, kRows> shownDesc_;
    bool writing_ = false;
};

} // namespace kb::setup
