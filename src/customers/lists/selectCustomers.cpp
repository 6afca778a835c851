#include "customers/lists/selectCustomers.h"

#include "app/App.h"
#include "customers/findCustomer.h"
#include "customers/lists/CustomerLists.h"
#include "customers/lists/massEmail.h"
#include "platform/runtime/Date.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/RadioButton.h"
#include "records/store/CustomerStore.h"

namespace kb {

namespace {

// Selection and sort by key, then the report page setup and print dialog,
// then the drawing; the customers file stays open (for reading) throughout,
// each record read a second time as it is drawn.
template <class Draw>
void printChosenList(App& a, const std::function<std::string(const ncompanyRec&)>& keyOf, Draw draw) {
    std::optional<DataStream> customers = openCustomersForList(a.customersFile);
    if (!customers) return;
    const std::vector<ChosenCustomer> chosen =
        chooseCustomers(*customers, customerChoiceOf(a), NumberRule::Listed, keyOf);
    std::unique_ptr<ui::Graphics> g = openReportPrintJob(a);
    if (!g) return;
    const CustomerReader read = [&customers](std::int32_t index) {
        ncompanyRec rec;
        readCustomer(*customers, rec, index);
        return rec;
    };
    draw(*g, boldReportFace(a.propFontReg, a.propFontBold, a.okToBoldPropFont), chosen, read);
    g->finish();
}

} // namespace

selectCustomers& selectCustomersInstance() { return ui::Application::current().instance<selectCustomers>(); }

void selectCustomers::selectOK_Action() { doSelectCust(); }

void selectCustomers::individualBtn_Open() { individualBtn->setVisible(kb::app().pendingAction == "EMAI"); }

void selectCustomers::individualBtn_Action() {
    const bool individually = individualBtn->value();
    for (ui::Control* c : {static_cast<ui::Control*>(customers), static_cast<ui::Control*>(newsletterBtn),
                           static_cast<ui::Control*>(prospects), static_cast<ui::Control*>(RadioButton3)})
        c->setEnabled(!individually);
    kb::app().pendingAction = individually ? "MASS" : "EMAI";
}

void selectCustomers::doSelectCust() {
    App& a = kb::app();
    a.newsletterOnly = newsletterBtn->value() ? 1 : 0;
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
        findCustomerInstance();
        showFindCustomer();
    }
    close();
}

void selectCustomers::printphone() {
    const std::string date = Date::now().shortDate();
    printChosenList(
        kb::app(), [](const ncompanyRec& r) { return r.company(0); },
        [&date](ui::Graphics& g, const ReportFace& face, const std::vector<ChosenCustomer>& chosen,
                const CustomerReader& read) { drawPhoneList(g, face, date, chosen, read); });
}

void selectCustomers::printmail() {
    App& a = kb::app();
    printChosenList(
        a, [](const ncompanyRec& r) { return r.zip(0); },
        [&a](ui::Graphics& g, const ReportFace& face, const std::vector<ChosenCustomer>& chosen,
             const CustomerReader& read) { drawMailingLabels(g, face, a.std, chosen, read); });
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
