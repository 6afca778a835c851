#include "largeformat/organizeLFPapers.h"

#include <limits>

#include "largeformat/MediaRows.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/ListBox.h"
#include "quoting/entry/EntryReader.h"
#include "records/store/stock/LFMedia.h"

namespace kb {

namespace {

constexpr const char* kEdited = "edited";

} // namespace

organizeLFPapers& organizeLFPapersInstance() { return ui::Application::current().instance<organizeLFPapers>(); }

void showOrganizeLFPapers() {
    organizeLFPapers& w = organizeLFPapersInstance();
    w.ShowOrgPaper();
    w.show();
}

void organizeLFPapers::sPapersList_Open() {
    for (int c = 0; c < kColumns; ++c)
        sPapersList->setColumnType(c, c >= kFirstEditable ? ui::ListBox::ColumnType::Editable
                                                          : ui::ListBox::ColumnType::Default);
}

void organizeLFPapers::ShowOrgPaper() {
    auto media = readLFMedia();
    // A file that cannot be read leaves the list empty: nothing to save.
    listed_ = media ? std::move(*media) : std::vector<materialRec>{};
    fillMediaList(*sPapersList, listed_, MediaColumns::Organize);
}

void organizeLFPapers::clearBtn_Action() {
    const int row = sPapersList->listIndex();
    if (row < 0) return;
    const std::int64_t number = static_cast<std::int64_t>(Val(sPapersList->cell(row, 0)));
    if (number < 1 || number > static_cast<std::int64_t>(listed_.size())) return;
    if (!clearLFMedium(static_cast<std::int32_t>(number), listed_[number - 1])) return;
    listed_[number - 1] = blankLFMedium();
    const std::vector<std::string> cells = mediaRow(listed_[number - 1], static_cast<int>(number), MediaColumns::Organize);
    for (int c = 1; c < kColumns; ++c) {
        sPapersList->setCell(row, c, cells[c]);
        sPapersList->setCellTag(row, c, "");
    }
}

void organizeLFPapers::save_Action() {
    EntryReader in(EntryReader::Tell::First);
    std::vector<OrganizedMedium> rows;
    rows.reserve(static_cast<std::size_t>(sPapersList->listCount()));
    for (int r = 0; r < sPapersList->listCount(); ++r) {
        const std::int64_t number = static_cast<std::int64_t>(Val(sPapersList->cell(r, 0)));
        if (number < 1 || number > static_cast<std::int64_t>(listed_.size())) continue;
        OrganizedMedium m;
        m.number = static_cast<std::int32_t>(number);
        m.listed = listed_[number - 1];
        // A cell is taken back only when it was edited: a price kept to four
        // decimals is not cut to the two the list shows.
        auto edited = [&](int c) { return sPapersList->cellTag(r, c) == kEdited; };
        // What was typed into a cell is read as typed, and a number the
        // record cannot hold is refused rather than held at the range's end.
        auto whole = [&](int c) { return in.cellWhole<std::int32_t>(*sPapersList, r, c); };
        for (int e = 0; e < 4; ++e)
            if (edited(7 + e)) m.price[e] = in.cellMoney(*sPapersList, r, 7 + e);
        if (edited(11)) m.sheetsAvail = whole(11);
        if (edited(12)) m.sheetsCol8 = whole(12);
        if (edited(13)) m.sheetsRequired = whole(13);
        if (edited(14)) m.reorderPoint = whole(14);
        if (edited(15)) m.reorderQty = whole(15);
        if (!in.ok) return;
        rows.push_back(m);
    }
    if (!saveOrganizedLFMedia(rows)) return;
    close();
}

void organizeLFPapers::print_Action() { printLFpaper(); }

} // namespace kb
