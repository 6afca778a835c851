#include "paper/standards/organizePapers.h"

#include "paper/standards/PaperLists.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/ListBox.h"
#include "quoting/entry/EntryReader.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr const char* kEdited = "edited";

std::vector<std::string> rowCells(const materialRec& m, int number) {
    std::vector<std::string> cells = paperListCells(m, number);
    for (std::int32_t v : {m.sheetsAvail(), m.sheetsCol8(), m.sheetsRequired(), m.reorderPoint(), m.reorderQty()})
        cells.push_back(std::to_string(v));
    return cells;
}

} // namespace

organizePapers& organizePapersInstance() { return ui::Application::current().instance<organizePapers>(); }

void showOrganizePapers() {
    organizePapers& w = organizePapersInstance();
    w.ShowOrgPaper();
    w.show();
}

void organizePapers::sPapersList_Open() {
    for (int c = 0; c < kColumns; ++c)
        sPapersList->setColumnType(c, c >= kFirstEditable ? ui::ListBox::ColumnType::Editable
                                                          : ui::ListBox::ColumnType::Default);
}

bool organizePapers::sPapersList_HeaderPressed(int) { return true; }

void organizePapers::ShowOrgPaper() {
    auto s = openStdPaperFile(false);
    // A file that cannot be read leaves the list as it was.
    if (!s) return;
    sPapersList->deleteAllRows();
    materialRec m;
    for (int n = 1; n <= StockPapers::kStdSlots; ++n) {
        readMaterialRec(*s, m, n - 1);
        sPapersList->addRow(rowCells(m, n));
    }
}

void organizePapers::clearBtn_Action() {
    const int row = sPapersList->listIndex();
    if (row < 0) return;
    const auto number = static_cast<std::int32_t>(Val(sPapersList->cell(row, 0)));
    if (!clearStdPaper(number)) return;
    const std::vector<std::string> cells = rowCells(blankStdPaper(), number);
    for (int c = 1; c < kColumns; ++c) {
        sPapersList->setCell(row, c, cells[static_cast<std::size_t>(c)]);
        sPapersList->setCellTag(row, c, "");
    }
}

void organizePapers::save_Action() {
    EntryReader in(EntryReader::Tell::First);
    std::vector<OrganizedPaper> rows;
    rows.reserve(static_cast<std::size_t>(sPapersList->listCount()));
    for (int r = 0; r < sPapersList->listCount(); ++r) {
        OrganizedPaper p;
        p.number = static_cast<std::int32_t>(Val(sPapersList->cell(r, 0)));
        // A cell is taken back only when it was edited: a price kept to four
        // decimals is not cut to the two the list shows.
        auto edited = [&](int c) { return sPapersList->cellTag(r, c) == kEdited; };
        // What was typed into a cell is read as typed, and a number the
        // record cannot hold is refused rather than held at the range's end.
        auto whole = [&](int c) { return in.cellWhole<std::int32_t>(*sPapersList, r, c); };
        for (int e = 0; e < 2; ++e)
            if (edited(5 + e)) p.price[e] = in.cellMoney(*sPapersList, r, 5 + e);
        if (edited(7)) p.sheetsAvail = whole(7);
        if (edited(8)) p.sheetsCol8 = whole(8);
        if (edited(9)) p.sheetsRequired = whole(9);
        if (edited(10)) p.reorderPoint = whole(10);
        if (edited(11)) p.reorderQty = whole(11);
        if (!in.ok) return;
        rows.push_back(p);
    }
    if (!saveOrganizedStdPapers(rows)) return;
    close();
}

} // namespace kb
