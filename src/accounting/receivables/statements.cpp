/*
 * Prints account statements, either as one run for all marked customers or for a single customer
 * by e-mail. Both ways open a report job, set the used-page count to 0, draw through the window's
 * oneCustStatement and then finish the job or abandon it if nothing was drawn. The period,
 * interest and unpaid-only choices live as flags in the window, copied from its controls when OK
 * is pressed, and each statement is drawn with the flags as they stand then.
 */
#include "accounting/receivables/statements.h"

#include <cstring>
#include <filesystem>

#include "app/App.h"
#include "app/MainMenu.h"
#include "customers/findCustomer.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/Services.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "controls/FormParts.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"

namespace kb {

namespace {

const ui::Color kBack = ui::Color::rgb(0xD1CBCD);

// A missing header file gives an empty picture, so statements can still be drawn without one. The
// error code keeps a failed file check from throwing.
ui::Picture statementHeader() {
    const auto file = DataFolder::file("KBtext") / "statementHeader.jpg";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    return ui::LoadPicture(file.string());
}

} // namespace

statements& statementsInstance() { return ui::Application::current().instance<statements>(); }

void statements::layout() {
    form::fixedWindow(*this, "make Statements", {0, 0, 570, 277}, kBack);
    setPlacedByWindowManager(true);
    // Makes the group box and a rectangle of the same bounds and hands both back through the
    // reference parameters. It has to run before the radio buttons of its group, which take the
    // rectangle as their parent.
    auto panel = [this](const char* group, const char* rect, ui::Rect r, ui::GroupBox*& g, ui::Rectangle*& box) {
        g = add<ui::GroupBox>(group, r);
        box = add<ui::Rectangle>(rect, r);
        box->setFillColor(kBack);
        box->setBorderColor(ui::Color::rgb(0xE5DFE2));
        box->setBorderWidth(3);
    };
    auto radio = [this](const char* name, const char* caption, ui::Rect r, ui::Rectangle* box, int tab) {
        auto* b = add<ui::RadioButton>(name, r);
        b->setCaption(caption);
        b->setParent(box);
        b->setTabIndex(tab);
        return b;
    };
    StaticText3 = form::label(*this, "StaticText3", "Print Statements For", {300, 50, 200, 20}, ui::Alignment::Left, 13, 0);
    StaticText2 = form::label(*this, "StaticText2", "Charge Interest", {30, 50, 200, 20}, ui::Alignment::Left, 13, 0);
    panel("GroupBox3", "Rectangle5", {300, 145, 240, 60}, GroupBox3, Rectangle5);
    thisMonth = radio("thisMonth", "This month", {315, 152, 200, 20}, Rectangle5, 1);
    lastMonth = radio("lastMonth", "Last month", {315, 177, 200, 20}, Rectangle5, 2);
    panel("GroupBox2", "Rectangle4", {300, 72, 240, 60}, GroupBox2, Rectangle4);
    stateCust = radio("stateCust", "Statement customers", {315, 79, 200, 20}, Rectangle4, 3);
    specifiedCust = radio("specifiedCust", "Specified customer", {315, 104, 200, 20}, Rectangle4, 4);
    panel("GroupBox1", "Rectangle3", {30, 72, 240, 60}, GroupBox1, Rectangle3);
    No = radio("No", "No new interest charges", {45, 79, 210, 20}, Rectangle3, 5);
    yes = radio("yes", "Yes - add interest", {45, 104, 210, 20}, Rectangle3, 6);
    const ui::Color bar = ui::Color::rgb(0x7A4125);
    Rectangle1 = form::bar(*this, "Rectangle1", {0, 272, 570, 5}, bar);
    Rectangle2 = form::bar(*this, "Rectangle2", {565, 0, 5, 277}, bar);
    StaticText1 = form::label(*this, "StaticText1", "Make sure you have plenty of paper in the printer before proceeding.",
                              {20, 15, 530, 20}, ui::Alignment::Center, 13, 0);
    cancel = form::bevel(*this, "cancel", "Cancel", {370, 235, 80, 22}, 13, true);
    OK = form::bevel(*this, "OK", "OK", {465, 235, 80, 22}, 13, true);
    unpaid = add<ui::CheckBox>("unpaid", {30, 237, 250, 20});
    unpaid->setCaption("Print Only Unpaid Invoices");
    unpaid->setTabIndex(7);
    // The opening choices are last month, one customer and no interest. They are set before the
    // handlers are attached, so setting them runs none of the actions below.
    lastMonth->setValue(true);
    specifiedCust->setValue(true);
    No->setValue(true);
    thisMonth->Action = [this] { thisMonth_Action(); };
    lastMonth->Action = [this] { lastMonth_Action(); };
    cancel->Action = [this] { cancel_Action(); };
    OK->Action = [this] { OK_Action(); };
}

// No is selected before yes is disabled; otherwise yes could stay chosen while greyed out, and
// interest would be charged for a month still running.
void statements::thisMonth_Action() {
    No->setValue(true);
    yes->setEnabled(false);
}

// Only makes yes available again. No stays selected until the user changes it.
void statements::lastMonth_Action() { yes->setEnabled(true); }

void statements::cancel_Action() { close(); }

// The flags are copied before the branch because with a specified customer the statement waits for
// a choice in the finder, and is drawn from the flags rather than the controls.
void statements::OK_Action() {
    gthismonth = !lastMonth->value();
    isInterest = !No->value();
    OnlyUnPaid = unpaid->value();
    App& a = kb::app();
    if (specifiedCust->value()) {
        a.pendingAction = "STMT";
        showFindCustomer();
    } else {
        makestatements(a);
    }
    a.setCursor(ui::Cursor::Standard);
}

// Adds this window's choices, the fonts, the header and today's date to the customer and passes
// them to the drawing function. The outcome is returned untouched, so the caller decides what to
// do with the job.
StatementOutcome statements::oneCustStatement(ui::Graphics& g, const ncompanyRec& customer) {
    App& a = kb::app();
    a.setCursor(ui::Cursor::Wait);
    const StatementOptions options{gthismonth, isInterest, OnlyUnPaid};
    // The width from the printer setup wins; the drawing surface's own width serves only when
    // there is no setup.
    const double pageWidth = a.reportPrinter ? a.reportPrinter->pageWidth : g.width();
    pnum = 1;
    const ui::Picture header = statementHeader();
    // The kb:: prefix is needed: inside this class the bare name finds the member function, which
    // hides the free one.
    const StatementOutcome outcome = kb::oneCustStatement(a, g, ReportFonts::of(a), customer, options, Date::now(),
                                                          a.statementPageUsed, header, pageWidth);
    a.setCursor(ui::Cursor::Standard);
    return outcome;
}

void makestatements(App& app) {
    std::unique_ptr<ui::Graphics> g = openReportJob(app);
    if (!g) return;
    // Must be 0 before the first customer, since the test at the end of the run takes 0 to mean
    // that nothing was drawn.
    app.statementPageUsed = 0;
    // The customers are read into a record of their own: the current
    // customer stays the one the user chose.
    std::vector<ncompanyRec> chosen;
    // If the file cannot be opened, the list stays empty and the job is abandoned below. The
    // stream is closed at the end of this block, before any drawing starts.
    if (std::optional<DataStream> in = openDataStream(false, DataFolder::file("customers"))) {
        ncompanyRec rec;
        RecordFile::scan(*in, ncompanyRec::kSize, RecordFile::count(*in, ncompanyRec::kSize),
                         [&](const std::uint8_t* image, std::int64_t) {
                             std::memcpy(rec.data(), image, ncompanyRec::kSize);
                             // Takes records with a positive number that are customers and are
                             // marked for statements. The record is copied into the list because
                             // rec is overwritten by the next one.
                             if (rec.number() > 0 && rec.isCustomer() > 0 && rec.statements()) chosen.push_back(rec);
                             return false;
                         });
    }
    statements& w = statementsInstance();
    // A customer whose statement is refused is told of and passed over; the
    // run goes on with the next.
    for (const ncompanyRec& c : chosen) w.oneCustStatement(*g, c);
    // A run that drew no statement at all prints no empty page.
    if (app.statementPageUsed == 0) g->abandon();
    else g->finish();
}

// Works on a copy of the current customer, so title, address and statement all belong to the same
// one even if the current customer changes meanwhile.
void emailStatement(App& app) {
    const ncompanyRec customer = app.custdata;
    statements& w = statementsInstance();
    w.setTitle("s" + std::to_string(customer.number()));
    w.show();
    app.awaitedDocNumber = customer.number();
    app.mailBody = "Statement is attached.";
    app.mailSubject = "Statement of account";
    app.mailAddress = customer.email(0);
    MainMenu& menu = MainMenuInstance();
    // The wait starts before the job is opened, with number, subject, body and address already
    // set. Each way out that yields no document must therefore end it again, as the cancelled
    // print and the undrawn statement do.
    menu.awaitDocument(MailDocument::Statement);
    std::unique_ptr<ui::Graphics> g = openReportJob(app);
    if (!g) {
        // The print was cancelled: there is no document to wait for.
        menu.stopAwaitingDocument();
        return;
    }
    app.statementPageUsed = 0;
    const StatementOutcome outcome = w.oneCustStatement(*g, customer);
    // The one exit that leaves the menu waiting, because finishing the job is what produces the
    // awaited file.
    if (outcome == StatementOutcome::Drawn) {
        g->finish();
        return;
    }
    // Nothing was drawn: no page is printed, and no file is waited for or
    // mailed. A refusal has been told already.
    g->abandon();
    menu.stopAwaitingDocument();
    if (outcome == StatementOutcome::NothingOwed)
        ui::MsgBox("Customer " + std::to_string(customer.number()) + " owes nothing: there is no statement to send.",
                   ui::mb::OK, "Statement");
}

} // namespace kb
