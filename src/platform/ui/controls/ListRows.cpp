/*
 * Supplies the fallback that reads a cell's number by running Val over its text.
 */
#include "platform/ui/controls/ListRows.h"

#include "platform/runtime/NumberText.h"

namespace kb::ui {

double ListRows::number(int row, int column) const {
    // Must outlive the Val call, since the text returned may lie in it.
    std::string scratch;
    return Val(text(row, column, scratch));
}

} // namespace kb::ui
