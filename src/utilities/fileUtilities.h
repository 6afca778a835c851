#pragma once
// "File Utilities": the housekeeping hub. Its buttons open the customer and
// vendor editing (through the finder), the customer lists, shipping labels,
// the price analysis, the order-frequency report, the purge of old quotes
// (which also starts the customer import) and the data reset; its check box
// says whether the page setups are kept between runs, stored whenever the
// window closes.

#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"

namespace kb {

namespace ui {
class CheckBox;
class Graphics;
class Label;
class Rectangle;
class TextField;
}

class fileUtilities : public ui::Window {
public:
    cursorBevBtn* changeCustData = nullptr;
    cursorBevBtn* printShip = nullptr;
    cursorBevBtn* phoneList = nullptr;
    cursorBevBtn* mailList = nullptr;
    cursorBevBtn* exportBtn = nullptr;
    cursorBevBtn* initialBalances = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::Label* StaticText1 = nullptr;
    cursorBevBtn* panalysis = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    cursorBevBtn* purgeBtn = nullptr;
    ui::TextField* purgeDate = nullptr;
    cursorBevBtn* EmailBtn = nullptr;
    cursorBevBtn* vendorBtn = nullptr;
    ui::CheckBox* savePrtr = nullptr;
    cursorBevBtn* OrderBtn = nullptr;

    void layout() override;   // fileUtilitiesLayout.cpp
    void Event_Close() override;

    void changeCustData_Action();
    void printShip_Action();
    void phoneList_Action();
    void mailList_Action();
    void exportBtn_Action();
    void initialBalances_Action();
    void panalysis_Action();
    void purgeBtn_Action();
    void EmailBtn_Action();
    void vendorBtn_Action();
    void savePrtr_Open();
    void savePrtr_Close();
    void OrderBtn_Action();

    // The customer import (the purge field's "i").
    void importCust();
    // The order-frequency report; the window closes when it ends.
    void jobFrequency();

private:
    void showSelection(const std::string& action);
    bool closing_ = false;
};

fileUtilities& fileUtilitiesInstance();

} // namespace kb
