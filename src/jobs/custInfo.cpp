#include "jobs/custInfo.h"

#include <algorithm>

#include "services/EmailHandOff.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/Services.h"
#include "quoting/documents/WrittenQuote.h"
#include "records/AppState.h"
#include "records/store/customers/CustomerStore.h"

namespace kb {

namespace {

constexpr int kSlots = 7;
constexpr std::uint8_t kCellPhoneWidth = 20;

// A slot from a menu's row: rows 0..6 stand for slots 0..6; while a menu is
// being refilled it may report no row, which stands for the first slot.
int slotOf(const ui::PopupMenu& menu) { return std::clamp(menu.listIndex(), 0, kSlots - 1); }

void fillMenu(ui::PopupMenu& menu, const char* billTo, const char* shipTo, const char* other) {
    menu.deleteAllRows();
    menu.addRow(billTo);
    menu.addRow(shipTo);
    for (int k = 1; k <= 5; ++k) menu.addRow(std::string(other) + std::to_string(k));
    menu.setListIndex(0);
}

} // namespace

custInfo& custInfoInstance() { return ui::Application::current().instance<custInfo>(); }

std::string contactCardText(const ncompanyRec& customer, int n) {
    std::string text = customer.contact(n) + "   email: " + customer.email(n) + "\r";
    if (std::min(customer.cellPhoneLen(n), kCellPhoneWidth) > 1) text += "Cell Phone: " + customer.cellPhone(n) + "    ";
    return text;
}

std::optional<std::string> contactMailto(const std::string& address) {
    if (address.empty()) return std::string("mailto:");
    // Only one plain address: anything a mail program could read as more
    // (a second address, a subject, headers) is refused.
    if (!isPlainEmailAddress(address)) return std::nullopt;
    return "mailto:" + mailtoEncode(address, true);
}

void custInfo::showInfo() {
    AppState& app = AppInstance();
    fillMenu(*contactType, "Bill To Contact", "Ship To Contact", "Other Contact ");
    fillMenu(*addressType, "Bill To Address", "Ship To Address", "Other Address ");
    StaticText2->setText(custAddressText(app, 0));
    showContact(0);
    StaticText1->setText("Customer # " + std::to_string(app.custdata.number()));
    // Each part of the instructions as far as its length byte, as the job
    // jacket shows them: the rest of the field is no text of the customer's.
    SpecialInstructions->setText(app.custdata.instructions1() + "\r" + app.custdata.instructions2());
}

void custInfo::showContact(std::int32_t n) { contactText->setText(contactCardText(AppInstance().custdata, n)); }

void custInfo::contactType_Change() { showContact(slotOf(*contactType)); }

void custInfo::addressType_Change() { StaticText2->setText(custAddressText(AppInstance(), slotOf(*addressType))); }

void custInfo::email_Action() {
    const std::string address = AppInstance().custdata.email(slotOf(*contactType));
    const std::optional<std::string> url = contactMailto(address);
    if (!url) {
        ui::MsgBox("The e-mail address \"" + address +
                       "\" cannot be given to the mail program. An address must be one plain address such as "
                       "name@example.com; please correct it in the customer's information.",
                   ui::mb::Caution, "Important");
        return;
    }
    ui::ShowURL(*url);
}

void custInfo::OK_Action() { close(); }

} // namespace kb
