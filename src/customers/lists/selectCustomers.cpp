/*
 * Turns the selection window's buttons into application state and starts the list job that
 * pendingAction names. doSelectCust stores newsletterOnly and custSelection first, because the
 * jobs take their choice from the application through customerChoiceOf and not from the controls.
 * The phone list and the labels share printChosenList, which differs for them only in how entries
 * are gathered and drawn. The individual box switches pendingAction between "EMAI" and "MASS", and
 * so decides which window OK opens next.
 */
#include "customers/lists/selectCustomers.h"

#include "app/App.h"
#include "customers/findCustomer.h"
#include "customers/lists/CustomerLists.h"
#include "customers/lists/massEmail.h"
#include "platform/runtime/Date.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/RadioButton.h"

namespace kb {

namespace {

// The list's entries, each record read once (the customers file is closed
// again before the dialogs, so other workstations may write it meanwhile),
// then the report page setup and print dialog, then the drawing.
template <class Entries, class Draw>
void printChosenList(App& a, Entries entriesOf, Draw draw) {
    std::optional<DataStream> customers = openCustomersForList(a.customersFile);
    if (!customers) return;
    const auto entries = entriesOf(*customers, customerChoiceOf(a));
    customers.reset();
    std::unique_ptr<ui::Graphics> g = openReportPrintJob(a);
    // Without a print job the entries gathered are dropped and nothing is drawn.
    if (!g) return;
    draw(*g, boldReportFace(a.propFontReg, a.propFontBold, a.okToBoldPropFont), entries);
    g->finish();
}

} // namespace

selectCustomers& selectCustomersInstance() { return ui::Application::current().instance<selectCustomers>(); }

void selectCustomers::selectOK_Action() { doSelectCust(); }

// layout calls this, so pendingAction has to be set before the window is built.
void selectCustomers::individualBtn_Open() { individualBtn->setVisible(kb::app().pendingAction == "EMAI"); }

void selectCustomers::individualBtn_Action() {
    const bool individually = individualBtn->value();
    // The casts give the mixed pointers one type, which the braced list needs. A disabled button
    // keeps its value, but a "MASS" send takes its recipients from the finder's rows instead.
    for (ui::Control* c : {static_cast<ui::Control*>(customers), static_cast<ui::Control*>(newsletterBtn),
                           static_cast<ui::Control*>(prospects), static_cast<ui::Control*>(RadioButton3)})
        c->setEnabled(!individually);
    kb::app().pendingAction = individually ? "MASS" : "EMAI";
}

void selectCustomers::doSelectCust() {
    App& a = kb::app();
    a.newsletterOnly = newsletterBtn->value() ? 1 : 0;
    // Neither button set means both kinds: "B".
    a.custSelection = customers->value() ? "C" : prospects->value() ? "P" : "B";
    const std::string action = a.pendingAction;
    if (action == "PHON") {
        printphone();
    } else if (action == "MAIL") {
        printmail();
    } else if (action == "EXPT") {
        exportlist();
    } else if (action == "EMAI") {
        massEmailInstance().show();
    } else if (action == "MASS") {
        // pendingAction stays "MASS", which groupSend tests later to read the rows selected in the
        // finder.
        findCustomerInstance();
        showFindCustomer();
    }
    // Also reached when a dialog was cancelled or the action matched no branch.
    close();
}

void selectCustomers::printphone() {
    const std::string date = Date::now().shortDate();
    // The date is captured by reference, which holds because printChosenList runs the drawing
    // before it returns.
    printChosenList(kb::app(), phoneListEntries,
                    [&date](ui::Graphics& g, const ReportFace& face, const std::vector<PhoneListEntry>& entries) {
                        drawPhoneList(g, face, date, entries);
                    });
}

void selectCustomers::printmail() {
    App& a = kb::app();
    printChosenList(a, mailingLabels,
                    [&a](ui::Graphics& g, const ReportFace& face, const std::vector<MailingLabel>& labels) {
                        drawMailingLabels(g, face, a.std, labels);
                    });
}

void selectCustomers::exportlist() {
    const std::optional<std::string> file = ui::GetSaveFile("kbCustExport.txt", ui::FileType{}, "Export Customer List");
    if (!file) return;
    App& a = kb::app();
    // A customers file the opener gave up on has been reported by it.
    if (writeCustomerExport(*file, a.customersFile, customerChoiceOf(a)) == ExportResult::NotWritten)
        ui::MsgBox("The customer list could not be written to " + *file +
                       ". Check that the folder may be written to and has room, then export again.",
                   ui::mb::OK | ui::mb::Caution, "Important");
}

} // namespace kb
