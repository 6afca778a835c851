#include "largeformat/MediaRows.h"

#include "platform/runtime/NumberText.h"
#include "platform/ui/ListBox.h"

namespace kb {

std::vector<std::string> mediaRow(const materialRec& m, int number, MediaColumns columns) {
    std::vector<std::string> cells = {
        std::to_string(number),
        m.stockNum(),
        Format(m.parentWidth().toDouble(), "####0.00"),
        Format(m.parentLength().toDouble(), "####0.00"),
        m.desc(),
        m.supplier(),
        m.mediaKind() == 1 ? "roll" : "shts",
        Format(m.price(0).toDouble(), "###0.00"),
        Format(m.price(1).toDouble(), "###0.00"),
        Format(m.price(2).toDouble(), "###0.00"),
        Format(m.price(3).toDouble(), "###0.00"),
        std::to_string(m.sheetsAvail()),
        std::to_string(m.sheetsCol8()),
    };
    if (columns == MediaColumns::Organize) {
        cells.push_back(std::to_string(m.sheetsRequired()));
        cells.push_back(std::to_string(m.reorderPoint()));
        cells.push_back(std::to_string(m.reorderQty()));
    }
    return cells;
}

void fillMediaList(ui::ListBox& list, const std::vector<materialRec>& media, MediaColumns columns) {
    list.deleteAllRows();
    ui::ListBox::Batch batch(list);
    for (std::size_t i = 0; i < media.size(); ++i) list.addRow(mediaRow(media[i], static_cast<int>(i) + 1, columns));
}

} // namespace kb
