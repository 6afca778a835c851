/*
 * Tells the user that a cheque does not match its invoices and lets them take it anyway or go
 * back. The window computes only the difference: showProblem reads the invoice total and interest
 * that the last check left in checkDep, and the text and payment from the application state, so it
 * must run after that check. The answer goes back the same way, as the forgive choice stored in
 * checkDep before nextCheck moves on.
 */
#include "accounting/receivables/checkProblem.h"

#include "accounting/receivables/checkDep.h"
#include "app/App.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/RadioButton.h"
#include "controls/FormParts.h"

namespace kb {

checkProblem& checkProblemInstance() { return ui::Application::current().instance<checkProblem>(); }

void checkProblem::layout() {
    form::fixedWindow(*this, "Payment Warning", {0, 0, 539, 399}, ui::Color::rgb(0xD1CBCD));
    setPlacedByWindowManager(true);
    message = form::label(*this, "message", "", {30, 20, 480, 120}, ui::Alignment::Left, 13, 0);
    message->setMultiline(true);
    message->setTextFont("smallSystem");
    struct Row {
        ui::Label** label;
        ui::TextField** field;
        const char* labelName;
        const char* fieldName;
        const char* caption;
    };
    // Each row holds the addresses of two member pointers, so the loop can fill the fields
    // themselves. The rows stand at 150, 180, 210 and 240 and take tabs 1 to 4, which leaves 5 and
    // 6 to the radio buttons.
    const Row rows[] = {{&StaticText1, &payment, "StaticText1", "payment", "Payment amount"},
                        {&StaticText2, &invTot, "StaticText2", "invTot", "Total of invoices"},
                        {&StaticText3, &interest, "StaticText3", "interest", "Total interest charged"},
                        {&StaticText4, &difference, "StaticText4", "difference", "Difference"}};
    int top = 150;
    int tab = 1;
    for (const Row& r : rows) {
        *r.label = form::label(*this, r.labelName, r.caption, {60, top + 2, 180, 20}, ui::Alignment::Right, 13, 0);
        *r.field = form::field<ui::TextField>(*this, r.fieldName, {250, top, 100, 22}, 13, tab++);
        (*r.field)->setReadOnly(true);
        (*r.field)->setBackColor(ui::Color::rgb(0xD1CBCD));
        top += 30;
    }
    showInterest = add<ui::RadioButton>("showInterest", {60, 280, 350, 20});
    showInterest->setCaption("Show unpaid interest on future statements");
    showInterest->setTabIndex(tab++);
    forgive = add<ui::RadioButton>("forgive", {60, 305, 350, 20});
    forgive->setCaption("Forgive unpaid interest");
    forgive->setTabIndex(tab++);
    OK = form::bevel(*this, "OK", "OK", {300, 355, 80, 22}, 13, true);
    cancel = form::bevel(*this, "cancel", "Cancel/Re-enter", {395, 355, 120, 22}, 13, true);
    const ui::Color red = ui::Color::rgb(0xC92818);
    Rectangle3 = form::bar(*this, "Rectangle3", {0, 0, 5, 399}, red);
    Rectangle2 = form::bar(*this, "Rectangle2", {534, 0, 5, 399}, red);
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 394, 539, 5}, red);
    OK->Action = [this] { OK_Action(); };
    cancel->Action = [this] { cancel_Action(); };
}

void checkProblem::showProblem(bool missingInvoice) {
    AppState& s = kb::app();
    checkDep& dep = checkDepInstance();
    message->setText(s.depositProblemText);
    // An invoice total of 0 also blocks OK: there is nothing to set the cheque against.
    OK->setEnabled(dep.myInvTotal != 0 && !missingInvoice);
    // Without open interest there is nothing to show or forgive, so neither button can be chosen.
    // Otherwise the warning opens on showing it, and forgiving takes a click of its own.
    if (dep.lateInterest == 0) {
        showInterest->setEnabled(false);
        forgive->setEnabled(false);
    } else {
        showInterest->setEnabled(true);
        forgive->setEnabled(true);
        showInterest->setValue(true);
    }
    const std::int32_t paid = s.lateInvoices(s.depositCheckIndex, 1).amountCents();
    const auto money = [](double v) { return Format(v, "-#####0.00"); };
    payment->setText(money(paid / 100.0));
    invTot->setText(money(dep.myInvTotal / 100.0));
    interest->setText(money(dep.lateInterest / 100.0));
    // Each figure fits its 32-bit field; their difference need not.
    const std::int64_t gapCents = static_cast<std::int64_t>(paid) - dep.myInvTotal - dep.lateInterest;
    // Negative when the cheque falls short: 10000 paid against invoices of 12000 and interest of
    // 150 gives -2150, shown as -21.50.
    difference->setText(money(static_cast<double>(gapCents) / 100.0));
    show();
}

void checkProblem::saveForgive() { checkDepInstance().myForgive = forgive->value() ? 1 : 0; }

// The choice is saved first because nextCheck runs on the payment window, which looks for it in
// its own myForgive and not here.
void checkProblem::OK_Action() {
    saveForgive();
    close();
    checkDepInstance().nextCheck();
}

// Neither saves the forgive choice nor calls nextCheck, so the payment window stays on the same
// cheque.
void checkProblem::cancel_Action() { close(); }

} // namespace kb
