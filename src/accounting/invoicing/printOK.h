#pragma once
// The print confirmation ("Verify Printing"): asks whether the invoice or
// deposit receipt printed correctly and beeps every 9 seconds until it is
// answered. "Yes" posts the snapshot taken when it opened (the jobs move to
// the customer's history, the entry to the ledger); when a file stays busy
// nothing is written and the question stays for another "Yes". "No -
// reprint" posts nothing and keeps the invoice number for the reprint. A
// zero invoice is posted at once, without a question.

#include "accounting/invoicing/InvoicePosting.h"
#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Label;
class Rectangle;
class Timer;
}

class printOK : public ui::Window {
public:
    ui::Label* StaticText1 = nullptr;
    cursorBevBtn* reprint = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::Timer* Timer1 = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;

    // Takes the snapshot of the invoice (the first call only) and asks, or
    // for a zero invoice posts at once.
    void showPrintOk();
    void OK_Action();
    void reprint_Action();
    void Timer1_Action();

    const InvoiceSnapshot& snapshot() const { return snapshot_; }

private:
    // Posts the snapshot; true when every file was written.
    bool post();
    InvoiceSnapshot snapshot_;
    bool taken_ = false;
};

printOK& printOKInstance();

// While a confirmation waits for its answer, another invoice, receipt or
// credit memo must not start: true, after saying so, when one waits.
bool answerConfirmationFirst();

} // namespace kb
