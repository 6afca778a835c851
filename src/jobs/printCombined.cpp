/*
 * Prints the one-page ticket of a combined job and then moves that job into production. OK first
 * makes sure the window still belongs to the job it was opened for, then loads the combined quote
 * over the current job, prints from that record and asks whether the paper came out. Loading must
 * come before printing, because the ticket is drawn from whatever job is current.
 */
#include "jobs/printCombined.h"

#include <memory>

#include "app/App.h"
#include "jobs/JacketPage.h"
#include "jobs/JobTicketHandOver.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

printCombined& printCombinedInstance() { return ui::Application::current().instance<printCombined>(); }

void printCombined::Event_Open() { owner_.take(); }

void printCombined::OK_Action() {
    if (!owner_.mayStore(*this)) return;
    // True means the quote was not found, hence the negation. Printing reports nothing back, so
    // the user's answer alone decides the move.
    if (!prepareToPrint()) {
        myprintCombined();
        if (ui::MsgBox("Did the combined ticket print OK?", ui::mb::YesNo, "Printing Status") == ui::mb::AnswerYes)
            moveCombinedToProduction(kb::app());
    }
    close();
}

bool printCombined::prepareToPrint() {
    App& a = kb::app();
    // Read before getJob, which replaces the current job; the comparison afterwards shows whether
    // the quote really was loaded.
    const std::int32_t d = a.grec.combinedJobNums(2);
    // Number 0 would match a free place: it names no quote.
    if (d != 0) getJob(a, d, JobStore::kQuotes);
    if (d == 0 || d != a.grec.jobNumber()) {
        ui::MsgBox("Quote number " + std::to_string(d) + " could not be found!", ui::mb::OK | ui::mb::Caution,
                   "Important");
        return true;
    }
    return false;
}

void printCombined::myprintCombined() {
    App& a = kb::app();
    if (!a.reportPrinter) a.reportPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& setup = *a.reportPrinter;
    const std::optional<std::string> decoded = decodeBase64(a.ReportSettings);
    if (a.ReportSettings.size() < 5 || !decoded) setup.setLandscape(true);
    if (!ui::PageSetupDialog(setup)) return;
    // The settings are encoded again only when the dialog changed them.
    if (setup.setupString() != decoded.value_or("")) a.ReportSettings = encodeBase64(setup.setupString(), 76);
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&setup);
    if (!g) return;
    jacket::combinedTicket(a, *g);
    g->finish();
}

namespace jacket {

void combinedTicket(App& app, ui::Graphics& g) {
    JacketPage p(app, g);
    const njobRec& j = app.grec;
    const ncompanyRec& c = app.custdata;
    p.boldFace();
    p.size(20);
    p.text(j.companyName(), 14, 25);
    p.text(Str(j.jobNumber()), 450, 25);
    p.size(10);
    int n = 1;
    auto y = [&] { return 60.0 + 12.0 * n; };
    // Whole currency units, rounded once from the exact amount.
    auto money = [&](Currency v, int digits) {
        // Raw values count ten-thousandths: 12.50 is 125000, plus 5000 gives 13 after the
        // division. Negatives are mirrored, so -12.50 gives -13.
        const std::int64_t raw = v.raw();
        const std::int64_t units = raw >= 0 ? (raw + 5000) / 10000 : -((-raw + 5000) / 10000);
        return Format(static_cast<double>(units), moneyPattern(digits));
    };
    p.text(Str(j.quantity(1)) + "  " + j.description(), 14, y());
    n = 3;
    p.text(c.contact(0), 14, y());
    p.text("Due Date: " + Date::fromStored(j.dueDate()).shortDate(), 440, y());
    ++n;
    p.text(c.addressLine1(0), 14, y());
    p.text("Phone: " + c.phone(0), 254, y());
    ++n;
    // A second address line under four characters is skipped without advancing n, so no gap is
    // left.
    if (c.addressLine2_len(0) >= 4) {
        p.text(c.addressLine2(0), 14, y());
        ++n;
    }
    p.text(c.city(0) + " " + c.st(0) + " " + c.zip(0), 14, y());
    p.text("Fax: " + c.fax(0), 254, y());
    ++n;
    p.text("Customer # " + Str(j.customerNumber()), 14, y());
    p.text("Email: " + c.email(0), 254, y());
    n += 2;
    // Job k has its description in slot k but its price in slot 2, 3, 4 or 0; price slot 1 belongs
    // to the binding.
    static const int kPriceSlot[4] = {2, 3, 4, 0};
    for (int k = 1; k <= 4; ++k) {
        const std::int32_t number = j.combinedJobNums(k - 1);
        // The first two jobs are always listed, the third and fourth only when they have a number.
        if (k > 2 && number <= 0) continue;
        p.text("Job " + Str(number) + " " + j.miscLineDesc(k), 14, y());
        p.text(money(j.miscLineFirstPrice(kPriceSlot[k - 1]), 6), 300, y());
        ++n;
    }
    if (j.miscLineFirstPrice(1).raw() > 0) {
        p.text("Binding: " + j.bindingDesc(), 14, y());
        p.text(money(j.miscLineFirstPrice(1), 6), 300, y());
        ++n;
    }
    if (p.showSell()) {
        p.text("------------", 295, y());
        ++n;
        p.text("Grand Total ..................", 164, y());
        p.text(money(j.price(1), 8), 300, y());
    }
}

} // namespace jacket
} // namespace kb
