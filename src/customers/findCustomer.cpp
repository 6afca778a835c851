#include "customers/findCustomer.h"

#include <cstdlib>
#include <filesystem>

#include "app/PendingAction.h"
#include "controls/SharedControls.h"
#include "customers/CustomerDefaults.h"
#include "customers/CustomerRows.h"
#include "customers/customerData.h"
#include "customers/lists/massEmail.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/UserInput.h"
#include "records/AppState.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace {

std::string notFoundText(std::int32_t n) { return "Customer number " + Str(n) + " could not be found!"; }

std::int32_t negativeOf(std::int32_t n) {
    // -|n| without overflowing on the smallest Int32.
    return n > 0 ? -n : n;
}

} // namespace

findCustomer& findCustomerInstance() { return ui::Application::current().instance<findCustomer>(); }

void showFindCustomer() {
    findCustomer& w = findCustomerInstance();
    w.showFindCustomer();
    w.show();
}

void findCustomer::bindHandlers() {
    companyName->TextChange = [this] { companyName_TextChange(); };
    companyName->KeyDown = [this](const std::string& key) { return companyName_KeyDown(key); };
    find->Action = [this] { find_Action(); };
    addNew->Action = [this] { addNew_Action(); };
    CustomerListBox->CellClick = [this](int row, int column, int x, int y) {
        return CustomerListBox_CellClick(row, column, x, y);
    };
    CustomerListBox->MouseDown = [this](int x, int y) { return CustomerListBox_MouseDown(x, y); };
    CustomerListBox->CompareRows = [this](int r1, int r2, int column, int& result) {
        return CustomerListBox_CompareRows(r1, r2, column, result);
    };
}

std::int32_t findCustomer::wholeValue(const std::string& text) { return truncateTo<std::int32_t>(typedNumber(text)); }

void findCustomer::Event_Open() {
    SetCustHelp();
    CustomerListBox->setSelectionType(ui::ListBox::SelectionType::Multiple);
    if (AppInstance().pendingAction == "MASS") {
        addNew->setCaption("Continue");
        find->setDefault(false);
        addNew->setDefault(true);
    } else {
        addNew->setCaption("Add New");
        addNew->setDefault(false);
        find->setDefault(true);
    }
}

void findCustomer::Event_Close() {
    if (!hasAppInstance()) return;   // the program is being torn down
    AppState& a = AppInstance();
    if (a.pendingAction == "MASS") a.pendingAction.clear();
    // Closing the finder without choosing or adding a customer abandons a web
    // job request that was being taken through it; left set, the old request
    // would be typed into every later search and poured into the next new
    // customer.
    if (!ledOn_ && a.webImportPending > 0) a.webImportPending = 0;
    // Nor may a later choice (a vendor, say) be copied into the job as its
    // customer.
    if (!ledOn_) a.changeJobCustomer = false;
}

void findCustomer::SetCustHelp() {
    const AppState& a = AppInstance();
    companyName->setHelpTag(a.helpTags[45]);
    CustomerListBox->setHelpTag(a.helpTags[46]);
    customerNumber->setHelpTag(a.helpTags[47]);
    addNew->setHelpTag(a.helpTags[48]);
    find->setHelpTag(a.helpTags[49]);
}

void findCustomer::showFindCustomer() {
    AppState& a = AppInstance();
    ledOn_ = false;
    std::filesystem::path indexFile =
        a.customersIndexFile.empty() ? DataFolder::file("customersx") : a.customersIndexFile;
    std::error_code ec;
    if (std::filesystem::is_regular_file(indexFile, ec)) {
        CustomerListBox->deleteAllRows();
        setTitle(a.vendorMode ? "Find Vendor" : "Find Customer");
        {
            // The rows reach the screen in one step, not one at a time; the
            // list formats those it shows. Whole entries only, so a torn
            // last entry (a write cut short) is not listed.
            ui::ListBox::Batch batch(*CustomerListBox);
            if (auto index = openDataStream(false, indexFile))
                CustomerListBox->setRows(readCustomerRows(*index, a.vendorMode));
            CustomerListBox->setSortedColumn(0);
            CustomerListBox->setColumnSortDirection(0, ui::ListBox::SortAscending);
            CustomerListBox->sort();
        }
        a.newCustomer = false;
    }
    if (a.webImportPending > 0) companyName->setText(Left(a.webImportFields[1], 40));
    if (a.grec.customerNumber() > 0) customerNumber->setText(Str(a.grec.customerNumber()));
}

void findCustomer::companyName_TextChange() {
    int column = CustomerListBox->sortedColumn();
    if (column < 0 || column >= CustomerListBox->columnCount()) column = 0;
    // The first row in list order whose cell begins with the typed text,
    // letter case ignored; the list compares without copying its cells.
    int row = CustomerListBox->findRowStartingWith(column, companyName->text());
    if (row < 0) return;
    CustomerListBox->setListIndex(row);
    // The found row is brought to the top of the list.
    CustomerListBox->setScrollPosition(row);
}

bool findCustomer::companyName_KeyDown(const std::string& key) {
    // A printable key starts a search by name, so a number left in the number
    // field (which Find prefers) must not choose another customer.
    if (!key.empty() && static_cast<unsigned char>(key[0]) > 32) customerNumber->setText("");
    return false;
}

bool findCustomer::CustomerListBox_MouseDown(int, int) { return ui::IsContextualClick(); }

bool findCustomer::CustomerListBox_CompareRows(int row1, int row2, int column, int& result) {
    if (column != 1) return false;
    // Each cell's number is read once, however often it is compared.
    double v1 = CustomerListBox->cellValue(row1, 1);
    double v2 = CustomerListBox->cellValue(row2, 1);
    result = v1 < v2 ? -1 : (v1 > v2 ? 1 : 0);
    return true;
}

bool findCustomer::CustomerListBox_CellClick(int row, int, int, int) {
    AppState& a = AppInstance();
    if (a.pendingAction == "MASS") return false;
    if (row < 0 || row >= CustomerListBox->listCount()) return false;
    std::int32_t n = wholeValue(CustomerListBox->cell(row, 1));
    if (a.vendorMode) n = negativeOf(n);
    chooseNumber(n);
    return false;
}

void findCustomer::chooseNumber(std::int32_t n) {
    AppState& a = AppInstance();
    if (n != 0) loadCustomerByNumber(a, n);
    if (n == 0 || a.custdata.number() != n) {
        ui::MsgBox(notFoundText(n), ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    if (a.changeJobCustomer) {
        a.grec.set_customerNumber(n);
        a.grec.set_companyName(a.custdata.company(0));
        a.changeJobCustomer = false;
    }
    ledOn_ = true;
    runPendingAction();
    close();
}

void findCustomer::find_Action() {
    AppState& a = AppInstance();
    std::int32_t n = 0;
    if (customerNumber->number() > 0) {
        n = wholeValue(customerNumber->text());
    } else if (!companyName->text().empty() && CustomerListBox->listIndex() >= 0) {
        n = wholeValue(CustomerListBox->cell(CustomerListBox->listIndex(), 1));
    }
    if (a.vendorMode) n = negativeOf(n);
    if (a.pendingAction == "MASS") return;
    chooseNumber(n);
}

void findCustomer::addNew_Action() {
    AppState& a = AppInstance();
    if (a.pendingAction == "MASS") {
        // The mass e-mail window takes the selected rows from here; the
        // finder stays open with its selection.
        massEmailInstance().show();
        return;
    }
    // A number that is not a whole 1 or more (0.5 made whole is 0, the mark of
    // a deleted customer) is refused like an empty field.
    if (!(customerNumber->number() > 0) || wholeValue(customerNumber->text()) <= 0) {
        a.newCustomer = false;
        ui::MsgBox("Please enter a 4 digit customer number, such as the last 4 digits of the customers phone number.",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    std::int32_t n = wholeValue(customerNumber->text());
    if (n == 1) {
        int answer = ui::MsgBox(
            "Customer number 1 can only be used temporarily for casual quotes. You must enter in complete customer "
            "info under a different number to print a jo ticket  ",
            ui::mb::OKCancel | ui::mb::Caution, "Important");
        if (answer != ui::mb::AnswerOK) {
            a.newCustomer = false;
            return;
        }
    }
    if (a.vendorMode) n = negativeOf(n);
    loadCustomerByNumber(a, n);
    if (a.custdata.number() == n) {
        // Refused: the flag must not stay set, or a later save would append
        // the chosen customer again as a new record.
        a.newCustomer = false;
        ui::MsgBox(a.custdata.company(0) + " already has that number!", ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    newcust = ncompanyRec{};
    newcust.set_number(n);
    applyNewCustomerSettings(newcust, a.std);
    a.custdata = newcust;
    a.newCustomer = true;
    ledOn_ = true;
    close();
    customerDataInstance().showcustdata(n);
}

} // namespace kb
