#include "customers/lists/massEmail.h"

#include <memory>

#include "app/App.h"
#include "services/EmailHandOff.h"
#include "services/ReportPrinter.h"
#include "controls/MenuBar1.h"
#include "customers/findCustomer.h"
#include "customers/lists/MassMail.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/NumConvert.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/ProgressWheel.h"
#include "platform/ui/Services.h"
#include "platform/ui/styledtext/StyledTextPrinter.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "records/store/customers/CustomerStore.h"

namespace kb {

massEmail& massEmailInstance() { return ui::Application::current().instance<massEmail>(); }

void massEmail::AddMenuHandlers() {
    bindMenu(menu::pageSetupItem, [this] { return _pageSetupItem_Action(); });
    bindMenu(menu::printItem, [this] { return _printItem_Action(); });
}

void massEmail::sendTest_Action() {
    const std::string address = testEmail->text();
    // An empty address opens the message for the user to address; anything
    // else must be one plain address, or it could add recipients of its own.
    if (!address.empty() && !isPlainEmailAddress(address)) {
        ui::MsgBox("The test address must be one e-mail address, such as name@example.com, without blanks or the "
                   "characters ? # , ;",
                   ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    ui::ShowURL(massMailUrl(address, subject->text(), ef->text()));
}

void massEmail::sendAll_Action() { groupSend(); }

void massEmail::Cancel_Action() { close(); }

bool massEmail::_pageSetupItem_Action() {
    reportPageSetup(kb::app());
    return true;
}

bool massEmail::_printItem_Action() {
    App& a = kb::app();
    std::unique_ptr<ui::Graphics> g = openReportPrintJob(a);
    if (!g) return true;
    const ui::PrinterSetup& ps = *a.reportPrinter;
    // One pass over the body in its own styles, a page of the printable
    // height at a time; no page follows the last block.
    ui::StyledTextPrinter printer(*g, ef->styledText(), ps.width);
    while (!printer.eof()) {
        printer.drawBlock(0, 0, ps.height);
        if (!printer.eof()) g->nextPage();
    }
    g->finish();
    return true;
}

void massEmail::groupSend() {
    App& a = kb::app();
    processing->setVisible(true);
    const bool picked = a.pendingAction == "MASS";
    int skipped = 0;
    if (std::optional<DataStream> customers = openCustomersForList(a.customersFile)) {
        ProgressWheel1->setVisible(true);
        std::vector<std::int32_t> keys;
        if (picked) {
            // The rows the user selected in the finder, top to bottom, each
            // removed from its list as it is taken.
            if (findCustomer* finder = ui::Application::current().findWindow<findCustomer>()) {
                ui::ListBox& list = *finder->CustomerListBox;
                for (int row = 0; row < list.listCount();) {
                    if (!list.selected(row)) {
                        ++row;
                        continue;
                    }
                    keys.push_back(truncateTo<std::int32_t>(Val(list.cell(row, 1))));
                    list.removeRow(row);
                }
            }
        } else {
            keys = groupRecipients(*customers, customerChoiceOf(a));
        }
        const std::string subjectText = subject->text();
        const std::string body = ef->text();
        for (std::int32_t key : keys) {
            // Records are read into the window's own record: the current
            // customer is never touched.
            if (picked) {
                if (!CustomerStore::loadByNumber(lcustdata, key)) continue;   // gone from the index meanwhile
            } else {
                readCustomer(*customers, lcustdata, key);
            }
            const std::string address = lcustdata.email(0);
            if (!isPlainEmailAddress(address)) {
                ++skipped;
                continue;
            }
            ui::ShowURL(massMailUrl(address, subjectText, body));
            a.doEvents(0);
        }
    }
    if (skipped > 0)
        ui::MsgBox(std::to_string(skipped) + (skipped == 1 ? " customer was" : " customers were") +
                       " given no message: the e-mail address on file is not one plain address such as "
                       "name@example.com.",
                   ui::mb::OK | ui::mb::Caution, "Important");
    if (picked) ui::Application::current().closeIfOpen<findCustomer>();
    close();
}

} // namespace kb
