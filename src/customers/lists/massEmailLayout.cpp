// The mass e-mail window's controls: dark green edge bars, the body, the
// test address with its three buttons, the subject and the "Processing"
// note that a send to all shows.

#include "customers/lists/massEmail.h"

#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/controls/TextArea.h"
#include "controls/FormParts.h"

namespace kb {

void massEmail::layout() {
    form::resizableWindow(*this, "Create Email", {0, 0, 778, 598}, ui::Color::rgb(0xD1CBCD));

    const ui::Color green = ui::Color::rgb(0x1B4D1D);
    // The bottom band fills the last five rows of the 598 high window (593 + 5) and the right band
    // its last five columns (773 + 5 = 778). The right band reaches row 595, two rows into the
    // bottom one, so the corner shows no gap.
    Rectangle1 = form::bottomBand(*this, "Rectangle1", {0, 593, 778, 5}, green, 0);
    Rectangle2 = form::rightBand(*this, "Rectangle2", {773, 0, 5, 595}, green, 1);

    ef = add<ui::TextArea>("ef", {11, 18, 756, 459});
    ef->lockRight = true;
    // Printing draws the body from its styled text, while the messages take its plain text, so
    // styles set here show on paper but not in the mail.
    ef->setStyled(true);
    ef->acceptTabs = true;
    ef->setTextSize(13);
    ef->setTabIndex(2);
    ProgressWheel1 = add<ui::ProgressWheel>("ProgressWheel1", {381, 2, 16, 16});
    // Stays hidden until groupSend has opened the customers file.
    ProgressWheel1->setVisible(false);
    ProgressWheel1->setTabIndex(3);
    testEmail = add<ui::TextField>("testEmail", {11, 559, 307, 22});
    testEmail->setTextSize(13);
    testEmail->setTabIndex(4);
    sendTest = form::bevel(*this, "sendTest", "Test", {368, 559, 80, 22}, 13, true, 5);
    sendAll = form::bevel(*this, "sendAll", "Send All", {524, 560, 80, 22}, 13, true, 6);
    Cancel = form::bevel(*this, "Cancel", "Done", {681, 559, 80, 22}, 13, true, 7);
    email = form::label(*this, "email", "Email address for test", {27, 537, 271, 18}, ui::Alignment::Left, 13, 8);
    staticField = form::label(*this, "staticField", "Email subject :", {11, 499, 90, 18}, ui::Alignment::Left, 13, 9);
    subject = add<ui::TextField>("subject", {105, 497, 422, 22});
    subject->setTextSize(13);
    subject->setTabIndex(10);
    processing = form::label(*this, "processing", "Processing . . .", {548, 501, 213, 20}, ui::Alignment::Left, 13, 11);
    processing->setTextColor(ui::Color::rgb(0x150888));
    // groupSend shows this as its first step and closes the window at its end, so nothing has to
    // hide it again.
    processing->setVisible(false);

    // The handlers read the control pointers assigned above.
    sendTest->Action = [this] { sendTest_Action(); };
    sendAll->Action = [this] { sendAll_Action(); };
    Cancel->Action = [this] { Cancel_Action(); };
    AddMenuHandlers();
}

} // namespace kb
