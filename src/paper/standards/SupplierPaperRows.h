#pragma once
// The rows of the supplier paper list, read from "Splrstock" without a
// window: every paper in file order (an empty one too), or those whose
// description holds a search text (letter case ignored; an empty search
// keeps them all), in the columns every paper list shows. The list formats
// a row's texts only when it reads or shows them.

#include <memory>
#include <string>

namespace kb {

namespace ui {
class ListRows;
}

// Nothing when the file could not be opened (the opener has said why).
std::unique_ptr<ui::ListRows> readSupplierPaperRows(const std::string& search);

} // namespace kb
