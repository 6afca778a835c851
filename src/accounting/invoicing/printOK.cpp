/*
 * Asks whether the last document printed correctly and either posts it or clears the way for a
 * reprint. The first showPrintOk freezes the invoice in a snapshot, and posting works from that
 * snapshot, so later changes to the application state do not alter what is booked. Mode "Y" posts
 * at once; other modes wait for a button. After a successful "Yes" the invoicing flags in the
 * application state are reset, while "No" sets the reprint flag and hands the invoice number back.
 */
#include "accounting/invoicing/printOK.h"

#include "accounting/invoicing/InvoiceJobStore.h"
#include "accounting/invoicing/invoiceJobNum.h"
#include "accounting/invoicing/makeInvoice.h"
#include "accounting/invoicing/receiptForDeposit.h"
#include "services/EmailHandOff.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/Rectangle.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/Timer.h"
#include "controls/FormParts.h"
#include "records/AppState.h"

namespace kb {

namespace {
constexpr const char* kQuestion = "Did the invoice print correctly?";
constexpr const char* kUpdating = "Now updating files!";
} // namespace

printOK& printOKInstance() { return ui::Application::current().instance<printOK>(); }

// Depends on the confirmation closing itself once it is answered: a window that is still found
// counts as an open question and is brought forward again.
bool answerConfirmationFirst() {
    printOK* w = ui::Application::current().findWindow<printOK>();
    if (!w) return false;
    ui::MsgBox("Please answer \"Did the invoice print correctly?\" for the invoice printed last first.",
               ui::mb::OK | ui::mb::Caution, "Important");
    w->show();
    return true;
}

void printOK::layout() {
    setTitle("Verify Printing");
    setBounds({0, 0, 372, 190});
    setResizable(false);
    // Without a close box the window cannot be dismissed that way; the two buttons are the ways to
    // answer it.
    setCloseBox(false);
    setMinimizeBox(false);
    setBackColor(ui::Color::rgb(0x5C9FD6));
    setHasBackColor(true);
    StaticText1 = form::label(*this, "StaticText1", "", {20, 21, 332, 97}, ui::Alignment::Left, 13, 0);
    StaticText1->setTextFont("smallSystem");
    StaticText1->setMultiline(true);
    reprint = form::bevel(*this, "reprint", "No - reprint", {35, 150, 110, 22}, 13, true, 0);
    OK = form::bevel(*this, "OK", "Yes", {227, 150, 110, 22}, 13, true, 0);
    Timer1 = add<ui::Timer>("Timer1", {0, 0, 32, 32});
    Timer1->setPeriod(9000);
    Timer1->setMode(ui::Timer::ModeMultiple);
    const ui::Color band = ui::Color::rgb(0x7A4125);
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 185, 372, 5}, band, 0);
    Rectangle2 = form::bar(*this, "Rectangle2", {367, 0, 5, 190}, band, 0);
    OK->Action = [this] { OK_Action(); };
    reprint->Action = [this] { reprint_Action(); };
    Timer1->Action = [this] { Timer1_Action(); };
}

void printOK::showPrintOk() {
    AppState& a = AppInstance();
    // What is posted is what was printed: the first call (one per copy may
    // follow) takes the invoice, its mode, customer and money as they are now.
    if (!taken_) {
        snapshot_ = snapshotInvoice(a);
        taken_ = true;
    }
    if (snapshot_.mode != "Y") {
        StaticText1->setText(kQuestion);
        return;
    }
    // Both buttons are off while the files are written. After a failure only "Yes" comes back,
    // since this mode offers no reprint.
    reprint->setEnabled(false);
    OK->setEnabled(false);
    StaticText1->setText(kUpdating);
    ui::Application::current().closeIfOpen<invoiceJobNum>();
    ui::Application::current().closeIfOpen<makeInvoice>();
    if (post()) {
        close();
        return;
    }
    // Nothing was written: "Yes" tries again.
    OK->setEnabled(true);
    StaticText1->setText("The zero invoice was not posted. Press Yes to try again.");
}

// Any result other than Posted counts as a failure, and the callers keep the window open for it.
bool printOK::post() { return postInvoice(AppInstance(), snapshot_) == InvoicePosted::Posted; }

void printOK::OK_Action() {
    AppState& a = AppInstance();
    OK->setEnabled(false);
    StaticText1->setText(kUpdating);
    if (!post()) {
        OK->setEnabled(true);
        StaticText1->setText(kQuestion);
        return;
    }
    // The flags are reset only after the posting succeeded; a failed one returns above with them
    // untouched, so "Yes" can be pressed again.
    a.invoiceReprint = 0;
    if (snapshot_.mode != "D") ui::Application::current().closeIfOpen<invoiceJobNum>();
    discardPrintFile(a);
    a.invoiceCombinedJob = 0;
    a.individualDescriptions = 0;
    a.deliveryTicket = false;
    close();
}

void printOK::reprint_Action() {
    AppState& a = AppInstance();
    a.invoiceReprint = 1;
    // The reprint carries this number: it is kept, not drawn again.
    a.invoice.set_invoiceNumber(snapshot_.invoice.invoiceNumber());
    // Kept in a local because it is needed again after close(), when the snapshot should no longer
    // be relied on.
    const bool deposit = snapshot_.mode == "D";
    // The receipt's job is freed because the deposit window opens again below, and its OK books a
    // new job under a new number.
    if (deposit) freeProductionJob(snapshot_.invoice.lineJob(0));
    discardPrintFile(a);
    close();
    if (deposit) receiptForDepositInstance().showDeposit();
}

void printOK::Timer1_Action() { ui::Beep(); }

} // namespace kb
