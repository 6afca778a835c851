#pragma once
// The rows of the standard media lists: the media window's list and the
// organize window's list show each medium of "LFstock" the same way, the
// organize window with the stock counts after the prices. The lists take
// their rows as ListRows, formatted only when read or shown.

#include <memory>
#include <string>
#include <vector>

#include "records/materialRec.h"

namespace kb {

namespace ui {
class ListBox;
class ListRows;
}

enum class MediaColumns {
    MediaWindow,  // 13 columns, to "Avail" and "Order"
    Organize,     // 16 columns, to "Reorder Qty"
};

// The cells of medium `number` (from 1), column 0 its number.
std::vector<std::string> mediaRow(const materialRec& m, int number, MediaColumns columns);

// One row a medium, in the order given, numbered from 1.
std::unique_ptr<ui::ListRows> mediaRows(const std::vector<materialRec>& media, MediaColumns columns);
// One row a whole medium of "LFstock", in file order; nothing when the file
// could not be opened (the opener has said why).
std::unique_ptr<ui::ListRows> readMediaRows(MediaColumns columns);

// Empties the list and fills it with one row a medium, in file order.
void fillMediaList(ui::ListBox& list, const std::vector<materialRec>& media, MediaColumns columns);

} // namespace kb
