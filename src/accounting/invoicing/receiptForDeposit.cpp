/*
 * Books a deposit as a production job of its own and passes it on to the invoice window.
 * saveReceipt checks the amount, fills the application's current job record, draws a job number,
 * makes that job the first line of a cleared invoice and saves it. Only a saved job closes the
 * window and opens the invoice window in mode "D". The order matters, because each step uses what
 * the one before left in the application state, and a failed step returns with the window still
 * open.
 */
#include "accounting/invoicing/receiptForDeposit.h"

#include <string>

#include "accounting/invoicing/InvoiceJobStore.h"
#include "accounting/invoicing/InvoiceMoney.h"
#include "accounting/invoicing/makeInvoice.h"
#include "app/MainMenu.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/controls/TextField.h"
#include "controls/FormParts.h"
#include "platform/runtime/MacRoman.h"
#include "records/AppState.h"
#include "records/store/customers/AccountFiles.h"
#include "records/store/Counters.h"

namespace kb {

receiptForDeposit& receiptForDepositInstance() { return ui::Application::current().instance<receiptForDeposit>(); }

void receiptForDeposit::layout() {
    enum Tab { tName, tAmount, tOthers };
    form::fixedWindow(*this, "Receipt For Deposit On Order", {0, 0, 600, 135}, ui::Color::rgb(0xD1CBCD));
    StaticText1 = form::label(*this, "StaticText1", "Customer #", {20, 14, 76, 20}, ui::Alignment::Left, 13, tOthers);
    custNum = form::label(*this, "custNum", "", {104, 14, 68, 20}, ui::Alignment::Left, 13, tOthers);
    custNum->setTextFont("smallSystem");
    company = form::label(*this, "company", "", {186, 14, 292, 20}, ui::Alignment::Left, 13, tOthers);
    company->setTextFont("smallSystem");
    StaticText4 = form::label(*this, "StaticText4", "Job/Project\rName", {20, 46, 76, 35}, ui::Alignment::Left, 13,
                              tOthers);
    StaticText4->setMultiline(true);
    projectName = form::field<ui::TextField>(*this, "projectName", {104, 52, 297, 22}, 13, tName);
    StaticText5 = form::label(*this, "StaticText5", "Deposit\rAmount", {421, 46, 57, 35}, ui::Alignment::Left, 13,
                              tOthers);
    StaticText5->setMultiline(true);
    depositAmount = form::field<SATextField>(*this, "depositAmount", {482, 52, 98, 22}, 13, tAmount);
    OK = form::bevel(*this, "OK", "OK", {500, 98, 80, 22}, 13, true, tOthers);
    const ui::Color bar = ui::Color::rgb(0x90B6B6);
    Rectangle1 = form::bar(*this, "Rectangle1", {4, 130, 596, 5}, bar, tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {595, 0, 5, 132}, bar, tOthers);
    OK->Action = [this] { OK_Action(); };
    setFocus(projectName);
}

// Also called when a receipt is to be printed again, so it sets only the customer's labels and
// leaves the entry fields alone.
void receiptForDeposit::showDeposit() {
    const AppState& a = AppInstance();
    custNum->setText(std::to_string(a.custdata.number()));
    company->setText(a.custdata.company(0));
}

void receiptForDeposit::OK_Action() { saveReceipt(AppInstance(), *this); }

void saveReceipt(AppState& app, receiptForDeposit& w) {
    const auto amount = typedMoney(w.depositAmount->text(), 0.0);
    // Tested first, because an amount too large for money gets a message of its own. The next test
    // checks that there is a value before comparing it; 0 passes and -5 is refused.
    if (amount.beyondRange) {
        ui::MsgBox(moneyRangeText("Deposit Amount", false), ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    if (!amount || *amount < Currency{}) {
        ui::MsgBox("The deposit amount must be an amount of 0 or more, typed as a plain number (for example 250.00).",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    if (MainMenu* m = ui::Application::current().findWindow<MainMenu>()) m->blankGrec();
    else app.grec = njobRec{};
    // A reference to the application's own record, so the calls below that are given only app work
    // on the fields filled in here.
    njobRec& g = app.grec;
    g.set_customerNumber(app.custdata.number());
    g.set_companyName(app.custdata.company(0));
    g.set_quantity(1, 1);
    // The first 26 characters of the name, counted as the record stores them.
    const std::string stored = utf8ToMacRoman(w.projectName->text()).substr(0, 26);
    // MacRoman stores each character in one byte, so the cut at 26 cannot split a character, as a
    // cut in UTF-8 text could.
    g.set_description("Deposit on order for " + macRomanToUtf8(stored));
    g.set_price(1, *amount);
    g.set_poNumber(" ");
    g.set_jobType("M");
    // The number must be drawn before the invoice line and the saved job use it. When none is
    // drawn, the invoice has not been cleared yet.
    if (!nextJobNumber(app)) return;
    clearInvoice(app);
    app.invoice.set_lineJob(0, g.jobNumber());
    for (int i = 1; i < nbillRec::kLines; ++i) app.invoice.set_lineJob(i, 0);
    switch (saveNewProductionJob(g)) {
    case NewJobSave::Saved: break;
    case NewJobSave::NumberTaken: tellNumberTaken(g.jobNumber()); return;
    case NewJobSave::Failed: return;
    }
    // The window is closed only now that nothing more is read from it.
    w.close();
    app.invoiceReprint = 0;
    // The print confirmation tests for this mode to tell a deposit receipt from an invoice.
    app.invoiceMode = "D";
    app.pendingAction = "INVOICE";
    app.invoiceCustomer = app.custdata.number();
    makeInvoiceInstance().showCustInfo();
}

} // namespace kb
