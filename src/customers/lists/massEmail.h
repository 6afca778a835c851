#pragma once
// "Create Email": one message, a subject and a body, made out to many
// customers. "Test" opens it addressed to the test address; "Send All" opens
// one message per recipient in the user's mail program and closes the
// window; "Done" closes it. The recipients are the customers the selection
// window's choice takes or, while pendingAction is "MASS", the rows selected
// in the customer finder. File > Page Setup and Print print the body with the
// report page setup.

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"
#include "records/ncompanyRec.h"

namespace kb {

namespace ui {
class Label;
class ProgressWheel;
class Rectangle;
class TextArea;
class TextField;
}

class massEmail : public ui::Window {
public:
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::TextArea* ef = nullptr;
    ui::ProgressWheel* ProgressWheel1 = nullptr;
    ui::TextField* testEmail = nullptr;
    cursorBevBtn* sendTest = nullptr;
    cursorBevBtn* sendAll = nullptr;
    cursorBevBtn* Cancel = nullptr;
    ui::Label* email = nullptr;
    ui::Label* staticField = nullptr;
    ui::TextField* subject = nullptr;
    ui::Label* processing = nullptr;

    // The working customer record of a send to all.
    ncompanyRec lcustdata;

    void layout() override;   // massEmailLayout.cpp
    void AddMenuHandlers();

    void sendTest_Action();
    void sendAll_Action();
    void Cancel_Action();
    bool _pageSetupItem_Action();
    bool _printItem_Action();

    // Send All: one message per recipient, then the window (and in "MASS"
    // the finder) closes. Recipients whose address is not one plain address
    // get none; how many is said before the window closes.
    void groupSend();
};

massEmail& massEmailInstance();

} // namespace kb
