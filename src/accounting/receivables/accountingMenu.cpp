/*
 * Builds the Accounting window and starts the work behind each of its ten buttons. Some open
 * another window or a report by its code, while View Account and Credit Memo first leave a word in
 * the application's pendingAction and then show the customer search. Past-due and aging reports
 * share one path, printReceivables, which reads and totals the ledgers and then hands the drawing
 * to runReport. The two reports differ only in the name width and in the read and draw functions
 * passed in.
 */
#include "accounting/receivables/accountingMenu.h"

#include <filesystem>

#include "accounting/receivables/ReceivablesReports.h"
#include "accounting/receivables/checkDep.h"
#include "accounting/receivables/statements.h"
#include "accounting/reports/report2.h"
#include "app/App.h"
#include "app/MainMenu.h"
#include "customers/findCustomer.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/Canvas.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/Services.h"
#include "controls/FormParts.h"
#include "records/TextFormat.h"

namespace kb {

namespace {

// The accounting stamp from the resources; a missing picture leaves the
// canvas blank.
ui::Picture stampPicture() {
    const std::string folder = ui::ResourcesFolder();
    if (folder.empty()) return {};
    const std::filesystem::path file = std::filesystem::path(folder) / "pdstamp.tif";
    // With an error_code the check answers false on a failed lookup instead of throwing, so that
    // case also ends in an empty picture.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    return ui::LoadPicture(file.string());
}

// A report run: the wait cursor while it prints, the standard one after.
template <class Draw>
std::int32_t runReport(Draw draw) {
    App& a = kb::app();
    std::unique_ptr<ui::Graphics> g = openReportJob(a);
    // Without a print job nothing is drawn and the cursor is left alone; the 0 tells
    // printReceivables that there is no last page.
    if (!g) return 0;
    a.setCursor(ui::Cursor::Wait);
    const std::int32_t last = draw(*g, a);
    g->finish();
    a.setCursor(ui::Cursor::Standard);
    return last;
}

} // namespace

accountingMenu& accountingMenuInstance() { return ui::Application::current().instance<accountingMenu>(); }

void accountingMenu::layout() {
    form::fixedWindow(*this, "Accounting", {0, 0, 296, 471}, ui::Color::rgb(0xC8C2C2));
    setPlacedByWindowManager(true);
    Canvas1 = add<ui::Canvas>("Canvas1", {72, 12, 143, 104});
    Canvas1->setBackdrop(stampPicture());
    // Holds the address of the member pointer, so that the loop below can fill in deposit, view
    // and the others through it.
    struct B {
        cursorBevBtn** control;
        const char* name;
        const char* caption;
        void (accountingMenu::*handler)();
    };
    const B buttons[] = {
        {&deposit, "deposit", "Post Payments", &accountingMenu::deposit_Action},
        {&view, "view", "View Account", &accountingMenu::view_Action},
        {&pastDue, "pastDue", "Past Due Accounts", &accountingMenu::pastDue_Action},
        {&balance, "balance", "Balance of All Accounts", &accountingMenu::balance_Action},
        {&receive, "receive", "Accts Receivable Report", &accountingMenu::receive_Action},
        {&age, "age", "Accts Aging Report", &accountingMenu::age_Action},
        {&printStatements, "printStatements", "Print Statements", &accountingMenu::printStatements_Action},
        {&salesByCat, "salesByCat", "Sales By Category", &accountingMenu::salesByCat_Action},
        {&dailySales, "dailySales", "Daily Sales Report", &accountingMenu::dailySales_Action},
        {&creditBtn, "creditBtn", "Credit Memo", &accountingMenu::creditBtn_Action},
    };
    // Buttons are 32 apart, so the tenth is at 138 + 9 * 32 = 426 and ends at 448, above the bar
    // at 466. An eleventh would start at 458 and run into it.
    int top = 138;
    for (const B& b : buttons) {
        *b.control = form::bevel(*this, b.name, b.caption, {53, top, 190, 22}, 13, true);
        // Copied out of the table because buttons is local to layout: a lambda holding b would
        // refer to an array that is gone when the button is pressed.
        auto handler = b.handler;
        (*b.control)->Action = [this, handler] { (this->*handler)(); };
        top += 32;
    }
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 466, 296, 5}, ui::Color::rgb(0xB0CC8F));
    Rectangle2 = form::bar(*this, "Rectangle2", {291, 0, 5, 468}, ui::Color::rgb(0xB0CC8F));
}

void accountingMenu::deposit_Action() {
    AppState& s = kb::app();
    // Cheques are numbered from 1, and showDeposit does not reset the index but only displays it,
    // so it has to be set before that call.
    s.depositCheckIndex = 1;
    for (int j = 1; j <= 40; ++j) s.depositPayments[j].set_amount(0);
    checkDepInstance().showDeposit();
    close();
}

void accountingMenu::view_Action() {
    // Set before the search window opens, so the choice is already in place when a customer is
    // picked.
    kb::app().pendingAction = "VACCT";
    showFindCustomer();
}

void accountingMenu::pastDue_Action() { printPastDue(); }

void accountingMenu::balance_Action() {
    showReport("ABAL");
}

void accountingMenu::receive_Action() {
    showReport("ARECV");
}

void accountingMenu::age_Action() { agingReport(); }

void accountingMenu::printStatements_Action() {
    close();
    statementsInstance().show();
}

void accountingMenu::salesByCat_Action() {
    showReport("CAT");
}

void accountingMenu::dailySales_Action() {
    showReport("SALES");
}

void accountingMenu::creditBtn_Action() {
    // A credit memo is a misc job of its own for the customer chosen next.
    MainMenuInstance().NewMisc();
    // Follows NewMisc so that this value stands, whatever that call does to pendingAction.
    kb::app().pendingAction = "CREDIT";
    showFindCustomer();
}

void accountingMenu::printPastDue() { printReceivables(0, pastDueEntries, drawPastDue); }

void accountingMenu::agingReport() { printReceivables(23, agingEntries, drawAging); }

// The ledgers are read and added up first: a total that money cannot hold is
// told before any dialog, and nothing is printed.
void accountingMenu::printReceivables(int nameWidth, ReadEntries read, DrawEntries draw) {
    // One moment serves both reading and drawing, so the ages worked out and the date handed to
    // the drawing cannot disagree, even if the print dialog stays open past midnight.
    const Date now = Date::now();
    std::int64_t records = 0;
    const std::vector<ReportCustomer> customers = reportCustomers(nameWidth, &records);
    const ReportEntries entries = read(customers, now);
    if (entries.tooLarge) {
        ui::MsgBox(*entries.tooLarge, ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    // Capturing by reference is fine here, since runReport calls the lambda before it returns.
    const std::int32_t last = runReport([&](ui::Graphics& g, App& a) {
        return draw(g, ReportFonts::of(a), customers, entries, records, now, formatMoney(a, 7, true));
    });
    // A run without pages keeps the page number of the previous report.
    if (last > 0) pnum = last;
}

} // namespace kb
