#pragma once
// Checks every ListRows of the program must pass: the number each gives of
// a cell is the one Val reads from the cell's text, so a list sorts and
// compares a row by its number exactly as by the text it shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/ListRows.h"

namespace kb::test {

inline void expectNumbersReadAsTheirTexts(const ui::ListRows& rows, int columns) {
    std::string scratch;
    for (int r = 0; r < rows.count(); ++r)
        for (int c = 0; c < columns; ++c)
            EXPECT_EQ(rows.number(r, c), Val(rows.text(r, c, scratch))) << "row " << r << " column " << c;
}

// The texts of a row, column by column.
inline std::vector<std::string> rowTexts(const ui::ListRows& rows, int row, int columns) {
    std::vector<std::string> out;
    std::string scratch;
    for (int c = 0; c < columns; ++c) out.emplace_back(rows.text(row, c, scratch));
    return out;
}

} // namespace kb::test
