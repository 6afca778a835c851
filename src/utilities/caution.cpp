/*
 * Works in two stages inside one window. getcaution passes the typed fields to resetData and, once
 * that is done, enables the lower controls and calls showInit. From then on each press of OK runs
 * storeBalance, which writes one ledger and calls showInit again, until no customer without a
 * ledger is found and the window closes. nextPos and thisCustNum carry the place in this walk from
 * one press to the next.
 */
#include "utilities/caution.h"

#include "app/App.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/TextField.h"
#include "utilities/DataReset.h"

namespace kb {

caution& cautionInstance() { return ui::Application::current().instance<caution>(); }

// Keeps OK from storing a balance before showInit has set thisCustNum, which is 0 until then. The
// controls are used through their pointers, so layout must have made them first.
void caution::Event_Open() {
    for (ui::Control* c : {static_cast<ui::Control*>(OK), static_cast<ui::Control*>(startBalance),
                           static_cast<ui::Control*>(StaticText8), static_cast<ui::Control*>(StaticText7)})
        c->setEnabled(false);
}

// The typed password is never kept once the window is gone.
void caution::Event_Close() { password->setText(""); }

void caution::deleteData_Action() { getcaution(); }

// Works during the walk too: balances already stored stay, and the customer shown gets none.
void caution::cancel_Action() { close(); }

void caution::OK_Action() { storeBalance(); }

void caution::getcaution() {
    ResetRequest request;
    request.password = password->text();
    request.jobStart = jobNumber->text();
    request.invoiceStart = invoiceNumber->text();
    request.keepQuotes = keepQuotes->value();
    // Emptied at once: the text is held nowhere but in the request.
    password->setText("");
    // The message comes first, whatever the outcome. closeWindow wins over done; when neither is
    // set the window stays open for another try, and the password must be typed again.
    const ResetOutcome r = resetData(request);
    if (!r.message.empty())
        ui::MsgBox(r.message, r.title.empty() ? ui::mb::OK : ui::mb::OK | ui::mb::Caution, r.title);
    if (r.closeWindow) {
        close();
        return;
    }
    if (!r.done) return;
    for (ui::Control* c : {static_cast<ui::Control*>(OK), static_cast<ui::Control*>(startBalance),
                           static_cast<ui::Control*>(StaticText8), static_cast<ui::Control*>(StaticText7)})
        c->setEnabled(true);
    showInit();
}

// nextPos moves to where the customer was found, passing over those that have a ledger. Found at
// position 3, it becomes 3; storeBalance raises it to 4 before the next search.
void caution::showInit() {
    const std::optional<OpeningCustomer> next = nextCustomerWithoutLedger(nextPos);
    if (!next) {
        close();
        return;
    }
    nextPos = next->position;
    lcustdata = next->rec;
    thisCustNum = next->rec.number();
    StaticText8->setText(openingCustomerText(next->rec));
}

// The text must first read as a number and then fit a Currency. Each failure returns before
// anything is written, leaving the typed text and the customer as they are.
void caution::storeBalance() {
    const std::optional<double> amount = wholeTypedNumber(startBalance->text());
    if (!amount) {
        ui::MsgBox("Please enter the starting balance as a number, such as 1250.00 (or 0 for none).",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    const std::optional<Currency> balance = checkedCurrency(*amount);
    if (!balance) {
        ui::MsgBox(outOfRangeText("Starting balance", -Currency::kWholeMax, Currency::kWholeMax),
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    // A time that cannot be stored becomes 0 rather than stopping the entry.
    const std::uint32_t now = Date::now().toStored().value_or(0);
    if (!storeOpeningBalance(thisCustNum, openingBalanceEntry(*balance, now))) {
        // The entry stays on this customer for another try.
        ui::MsgBox("The ledger of customer " + std::to_string(thisCustNum) +
                       " could not be created. Check that the accounts folder of KBdata may be written to, then "
                       "press OK again.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    // Reached only after the ledger was stored. The field is emptied so that one customer's
    // balance is not entered for the next by a second press of OK.
    ++nextPos;
    startBalance->setText("");
    showInit();
}

} // namespace kb
