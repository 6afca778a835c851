// The Job History window's controls: the number and search fields, the
// Load, Print and Search buttons, the edit/resave box, the press picture
// and the list of jobs with its hidden date key.

#include "jobs/history/history.h"

#include "controls/KBPressPicture.h"
#include "platform/ui/controls/Canvas.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ListBox.h"
#include "controls/FormParts.h"

namespace kb {

// The control pointers hold nothing usable until CreateControls has run, so the handlers are bound
// last.
void history::layout() {
    form::fixedWindow(*this, "Job History", {0, 0, 798, 550}, ui::Color::rgb(0xD1CBCD));
    CreateControls();
    bindHandlers();
}

void history::CreateControls() { _CreateControls0(); }

void history::_CreateControls0() {
    // These values are tab positions, not the order of creation. The Search button comes last here
    // although it sits beside the search field, and both labels take a place between Load and the
    // picture.
    enum { tNumber, tSearch, tLoad, tLabel1, tLabel2, tCanvas, tList, tEditResave, tPrint, tSearchBtn };
    number = form::field<ui::TextField>(*this, "number", {93, 39, 80, 22}, 13, tNumber);
    number->setAlignment(ui::Alignment::Center);
    search = form::field<ui::TextField>(*this, "search", {93, 71, 245, 22}, 13, tSearch);
    loadBtn = form::bevel(*this, "loadBtn", "Load", {386, 112, 80, 22}, 13, true, tLoad);
    StaticText1 = form::label(*this, "StaticText1", "Number", {16, 40, 67, 20}, ui::Alignment::Right, 13, tLabel1);
    StaticText2 = form::label(*this, "StaticText2", "Search for", {16, 72, 67, 20}, ui::Alignment::Right, 13, tLabel2);
    Canvas1 = add<ui::Canvas>("Canvas1", {619, 6, 159, 137});
    Canvas1->setBackdrop(KBPressPicture());
    Canvas1->setTabIndex(tCanvas);

    quoteList = add<ui::ListBox>("quoteList", {16, 155, 762, 375});
    // The count, the width list and the heading text must agree on eight columns. Changing one
    // alone shifts captions or widths against the cells that the report reads by column.
    quoteList->setColumnCount(8);
    // The zero width keeps column 0, the date key, in the list but out of sight. The seven visible
    // widths add up to 763, about the 762 of the list.
    quoteList->setColumnWidths("0,100,72,223,121,68,80,99");
    quoteList->setHasHeading(true);
    // The text opens with a tab so that column 0 gets an empty caption and "Date" falls on column
    // 1.
    quoteList->setHeading(-1, "\tDate\tQty\tDescription\tInk\tQte#\tPO#\tSell");
    quoteList->setSelectionType(ui::ListBox::SelectionType::Single);
    quoteList->setTextSize(13);
    quoteList->setTabIndex(tList);

    editResave = add<ui::CheckBox>("editResave", {20, 112, 147, 20});
    editResave->setCaption("Load to edit/resave");
    editResave->setTextSize(13);
    editResave->setTabIndex(tEditResave);
    Print = form::bevel(*this, "Print", "Print", {214, 112, 80, 22}, 13, true, tPrint);
    searchBtn = form::bevel(*this, "searchBtn", "Search", {386, 71, 80, 22}, 13, true, tSearchBtn);
}

} // namespace kb
