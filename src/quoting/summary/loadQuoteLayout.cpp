// The quotes and jobs window's controls: names, kinds, bounds, captions,
// fonts and keyboard order (the number, the search, the list).

#include "quoting/summary/loadQuote.h"

#include "controls/KBPressPicture.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/Canvas.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

// Builds the window once its controls can be placed. bindHandlers must come after CreateControls,
// since it assigns through search, loadBtn and quoteList, which are null until then.
void loadQuote::layout() {
    // Only a starting title: showQuotes sets another one, by mode, before it shows the window.
    setTitle("Outstanding Quotes");
    setBounds({0, 0, 795, 567});
    setResizable(false);
    setCloseBox(true);
    setMinimizeBox(false);
    setBackColor(ui::Color::rgb(0xD1CBCD));
    setHasBackColor(true);
    CreateControls();
    bindHandlers();
}

void loadQuote::CreateControls() { _CreateControls0(); }

void loadQuote::_CreateControls0() {
    // Keyboard order: number, search, list; nothing else takes the focus.
    enum { tNumber, tSearch, tList, tRest };

    // A number above 0 typed here wins in loadBtn_Action; the row selected in the list counts only
    // without one, and only while the search field holds text.
    number = add<ui::TextField>("number", {171, 40, 80, 22});
    number->setAlignment(ui::Alignment::Center);
    number->setTextFont("SmallSystem");
    number->setTextSize(13);
    number->setTabIndex(tNumber);

    search = add<ui::TextField>("search", {171, 72, 253, 22});
    search->setAlignment(ui::Alignment::Left);
    search->setTextFont("SmallSystem");
    search->setTextSize(13);
    search->setTabIndex(tSearch);

    loadBtn = add<ui::BevelButton>("loadBtn", {344, 113, 80, 20});
    loadBtn->setCaption("Load");
    loadBtn->setCaptionAlignment(ui::Alignment::Center);
    loadBtn->setTextFont("System");
    loadBtn->setTextSize(13);
    loadBtn->setBold(true);
    loadBtn->setTabIndex(tRest);

    StaticText1 = add<ui::Label>("StaticText1", {52, 41, 112, 20});
    StaticText1->setText("Number");
    StaticText1->setAlignment(ui::Alignment::Right);
    StaticText1->setTextFont("System");
    StaticText1->setTextSize(13);
    StaticText1->setTabIndex(tRest);

    StaticText2 = add<ui::Label>("StaticText2", {67, 73, 97, 20});
    StaticText2->setText("Search for");
    StaticText2->setAlignment(ui::Alignment::Right);
    StaticText2->setTextFont("System");
    StaticText2->setTextSize(13);
    StaticText2->setTabIndex(tRest);

    Canvas1 = add<ui::Canvas>("Canvas1", {616, 6, 159, 137});
    Canvas1->setBackdrop(KBPressPicture());
    Canvas1->setTabIndex(tRest);

    quoteList = add<ui::ListBox>("quoteList", {20, 155, 755, 392});
    // Column positions are shared with loadQuote.cpp: 0 holds the hidden seconds that dates sort
    // by, 1 the date, 3 the description that the search matches, 5 the number used to load a job.
    // Moving a column means changing those indexes too.
    quoteList->setColumnCount(9);
    // Eight widths for nine columns; the leading 0 hides the sort column.
    quoteList->setColumnWidths("0,86,70,205,135,60,85,116");
    quoteList->setHasHeading(true);
    // The leading tab leaves column 0 without a heading, so Date falls on column 1 and Qte# on
    // column 5.
    quoteList->setHeading(-1, "\tDate\tQty\tDescription\tCompany\tQte#\tSell\tStatus\t");
    // loadBtn_Action reads a single listIndex, so one row at most may be selected.
    quoteList->setSelectionType(ui::ListBox::SelectionType::Single);
    quoteList->setTextFont("System");
    quoteList->setTextSize(13);
    quoteList->setTabIndex(tList);
}

} // namespace kb
