#pragma once
// The cost fields of a large-format setup window with the sell fields beside
// them. The large-format markup is a share of the sell price: a sell is
// cost / (1 - markup / 100) and a sell typed by the user comes back to the
// cost sell x (1 - markup / 100). A markup of 100 or more leaves no price at
// all: the sells show nothing and no sell works back a cost. Only a sell the
// user edited works back its cost, from its final text when it is left, so
// passing through a sell leaves the cost exactly as it was.

#include <optional>
#include <string>
#include <vector>

namespace kb::ui {
class Control;
class TextField;
}

namespace kb::setup {

class ShownFields;

// The divisor 1 - percent / 100 of a markup, nothing for 100 or more.
std::optional<double> markupDivisor(double percent);

// A number through its pattern, empty when it is not finite.
std::string shownNumber(double value, const char* pattern);

class SellRows {
public:
    // A row: its cost, its sell, and the pattern of both.
    void add(ui::TextField& cost, ui::TextField& sell, const char* pattern);

    // Rewrites every sell from the number its cost stands for; gives the
    // sum of the costs.
    double showSells(std::optional<double> divisor, const ShownFields& shown);
    // The sum of the costs.
    double costTotal(const ShownFields& shown) const;

    // The sell of row i was left: when the user edited it, its cost is set
    // from it, through the row's pattern. True when a cost was set.
    bool sellLeft(std::size_t i, std::optional<double> divisor);
    // The row whose sell holds the focus, if any.
    std::optional<std::size_t> rowOf(const ui::Control* focus) const;

private:
    struct Row {
        ui::TextField* cost;
        ui::TextField* sell;
        const char* pattern;
        std::string computed;  // what showSells last wrote into the sell
    };
    std::vector<Row> rows_;
};

} // namespace kb::setup
