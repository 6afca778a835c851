// The customer finder's controls: names, kinds, bounds and captions.

#include "customers/findCustomer.h"

#include "controls/SharedControls.h"
#include "platform/ui/controls/Canvas.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/TextField.h"

#include <filesystem>

namespace kb {

namespace {

// The finder's picture from the resources; a missing picture leaves the
// canvas blank.
ui::Picture customerPicture() {
    const std::string folder = ui::ResourcesFolder();
    if (folder.empty()) return {};
    std::filesystem::path file = std::filesystem::path(folder) / "customer.tif";
    std::error_code ec;
    // Passing ec makes a failed check come back as false instead of throwing, so a path that
    // cannot be queried gives a blank picture, not an exception out of layout.
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    return ui::LoadPicture(file.string());
}

} // namespace

void findCustomer::layout() {
    setTitle("Find Customer");
    setBounds({100, 80, 685, 550});
    setResizable(false);
    setCloseBox(true);
    setBackColor(ui::Color::rgb(0xC9C5C5));
    setHasBackColor(true);

    // Counts up through the controls in creation order: companyName gets 0, find 1, addNew 2, and
    // so on to 7 for CustomerListBox.
    int tab = 0;
    companyName = add<ui::TextField>("companyName", {200, 14, 260, 22});
    companyName->setTabIndex(tab++);

    find = add<CursorPushbutton>("find", {320, 80, 110, 24});
    find->setCaption("Find");
    find->setBold(true);
    find->setTabIndex(tab++);

    addNew = add<CursorPushbutton>("addNew", {200, 80, 110, 24});
    addNew->setCaption("Add New");
    addNew->setBold(true);
    addNew->setTabIndex(tab++);

    StaticText1 = add<ui::Label>("StaticText1", {10, 15, 180, 20});
    StaticText1->setText("Search Company Name");
    StaticText1->setAlignment(ui::Alignment::Right);
    StaticText1->setTabIndex(tab++);

    StaticText2 = add<ui::Label>("StaticText2", {10, 47, 180, 20});
    StaticText2->setText("Customer Number");
    StaticText2->setAlignment(ui::Alignment::Right);
    StaticText2->setTabIndex(tab++);

    customerNumber = add<ui::TextField>("customerNumber", {200, 46, 110, 22});
    customerNumber->setTabIndex(tab++);

    Canvas1 = add<ui::Canvas>("Canvas1", {495, 8, 180, 160});
    Canvas1->setTabIndex(tab++);
    Canvas1->setBackdrop(customerPicture());

    CustomerListBox = add<ui::ListBox>("CustomerListBox", {10, 180, 665, 360});
    CustomerListBox->setColumnCount(6);
    // Six widths for the six columns, 628 in all within a list 665 wide. Column 1 must stay the
    // account number: the finder's handlers read the chosen customer's number from it and compare
    // it as a number when sorting.
    CustomerListBox->setColumnWidths("195,48,90,40,130,125");
    CustomerListBox->setHasHeading(true);
    CustomerListBox->setHeading(-1, "Company\tAcct.#\tCity\tSt.\tContact\tPhone");
    CustomerListBox->setTabIndex(tab++);

    // The casts give the braced list a single element type, which cannot be deduced from differing
    // pointer types. Canvas1 is the one control left out.
    for (ui::Control* c : {static_cast<ui::Control*>(companyName), static_cast<ui::Control*>(find),
                           static_cast<ui::Control*>(addNew), static_cast<ui::Control*>(StaticText1),
                           static_cast<ui::Control*>(StaticText2), static_cast<ui::Control*>(customerNumber),
                           static_cast<ui::Control*>(CustomerListBox)})
        c->setTextSize(13);

    // Comes last because bindHandlers writes through the control pointers, which are null until
    // the add calls above have filled them.
    bindHandlers();
}

} // namespace kb
