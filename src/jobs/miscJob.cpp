/*
 * Runs the window in which a bought-out or hand-priced job is edited: it fills the controls from
 * the current job in AppState, prices and stores what is typed, and passes the job on as a quote,
 * production job, invoice or purchase order. Showing starts with the vendor and customer, then the
 * popups, then the fields, while a flag holds back the file handling price. The button actions
 * that leave the window check that it still belongs to the current job and store it before going
 * further. Customer and vendor searches go through a finder and come back by way of flags in
 * AppState, which the next showing reads.
 */
#include "jobs/miscJob.h"

#include <algorithm>
#include <cmath>

#include "accounting/invoicing/invoiceJobNum.h"
#include "accounting/invoicing/printOK.h"
#include "app/App.h"
#include "app/MainMenu.h"
#include "quoting/summary/QuoteActions.h"
#include "controls/MenuBar1.h"
#include "customers/findCustomer.h"
#include "jobs/PurchaseOrder.h"
#include "jobs/miscJobHandOver.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/summary/ArtAttachment.h"
#include "quoting/entry/EntryReader.h"
#include "quoting/entry/JobCustomer.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperSpecs.h"
#include "records/AppState.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/jobs/JobDocuments.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace {

// With margin taken as a share of the sell price, a cost of 60 at 40 percent means a sell of 100.
// At 100 percent nothing would be left for the cost, so saveMiscJob refuses it.
constexpr const char* kMarginMessage =
    "We use margin is the percent of profit in the SELL price. It may not be 100% or more.";

std::string text(const ui::TextField& f) { return f.text(); }

// The paper was booked with the hand-over; what follows the booking of a
// printed ticket follows here.
void jacketFollowUps() {
    AppSaveFollowUps next;
    // The function called here takes two arguments and is a different one from the wrapper around
    // it, so this is no recursion.
    kb::jacketFollowUps(AppInstance(), next);
}

} // namespace

miscJob& miscJobInstance() { return ui::Application::current().instance<miscJob>(); }

void showMiscJob() {
    miscJob& w = miscJobInstance();
    w.showMiscJob();
    w.show();
}

// showMiscJob returns before its own calcSell for a job loaded from history, because such a job
// keeps its stored amounts. Here the paper amounts have just changed, so the total is worked out
// again for those jobs too.
void showMiscJobAndSell() {
    miscJob& w = miscJobInstance();
    w.showMiscJob();
    w.calcSell();
    w.show();
}

// The window is not refilled from the job here; miscCalc alone brings in the new charges before it
// is shown.
void miscJobMiscCalc() {
    miscJob& w = miscJobInstance();
    w.miscCalc();
    w.show();
}

void miscJob::important(const std::string& message) {
    ui::MsgBox(message, ui::mb::OK | ui::mb::Caution, "Important");
}

// saveMiscJob writes into whatever job AppState holds and makes no ownership test itself, so this
// has to be asked before it.
bool miscJob::mayStore() { return owner_.mayStore(*this); }

// ---------------------------------------------------------------- building

void miscJob::bindHandlers() {
    const std::pair<LimitEditField*, int> limits[] = {
        {desc, 50},     {desc1, 70},      {ponumber, 15}, {comments, 250},
        {paperDescription, 70}, {vendorName, 40}, {inkSides, 50}, {foldFld, 70},
    };
    // The field and its limit are captured by value, since the handler runs long after the loop
    // variables are gone.
    for (const auto& [f, n] : limits) f->Open = [f = f, n = n] { f->maxLength = n; };
    // Files of every kind may be dropped on "Attach art", and only there.
    attachArtBtn->Open = [this] { attachArtBtn->acceptFileDrop = true; };
    attachArtBtn->Action = [this] { attachArtBtn_Action(); };
    attachArtBtn->DropObject = [this](const std::vector<std::string>& p) { attachArtBtn_DropObject(p); };
    OpenArtBtn->Action = [this] { OpenArtBtn_Action(); };

    resave->Action = [this] { resave_Action(); };
    invoice->Action = [this] { invoice_Action(); };
    SaveJobBtn->Action = [this] { SaveJobBtn_Action(); };
    saveQteBtn->Action = [this] { saveQteBtn_Action(); };
    WritQteBtn->Action = [this] { WritQteBtn_Action(); };
    printPOBtn->Action = [this] { printPOBtn_Action(); };
    vendorBtn->Action = [this] { vendorBtn_Action(); };
    paperCutBtn->Action = [this] { paperCutBtn_Action(); };
    MiscBtn->Action = [this] { MiscBtn_Action(); };
    changeCust->MouseDown = [this](int x, int y) { return changeCust_MouseDown(x, y); };
    changeCust->MouseEnter = [] {};
    calcBtn->Action = [this] { calcBtn_Action(); };

    // A change in one of these amounts renews the total at once. There is no filling_ test here,
    // which is why showMiscJob puts the stored total in after them.
    for (SATextField* f : {miscChg, printSell, paperSell, fileHandleFld}) f->TextChange = [this] { calcSell(); };
    for (SATextField* f : {numFiles, finishedWidth, finishedLength})
        f->TextChange = [this] {
            // showMiscJob sets these fields too. Without the test, filling the window would
            // reprice file handling that the job already has stored.
            if (!filling_) calcFileHandle();
        };
    fileTypePop->Change = [this] {
        if (!filling_) calcFileHandle();
    };
    // Cost and margin both lead to the print sell. These handlers do not test filling_ either, so
    // code that sets the two fields must set printSell after them to keep a stored amount.
    costFld->TextChange = [this] { calcPrint(); };
    marginFld->TextChange = [this] { calcPrint(); };
    marginFld->LostFocus = [this] { marginFld_LostFocus(); };
    proofPop->Change = [this] { proofPop_Change(); };
    marginPop->Change = [this] { marginPop_Change(); };
    finishedPop->Change = [this] { finishedPop_Change(); };
    runSize->Change = [this] { runSize_Change(); };
    qtyPop->MouseDown = [this](int x, int y) { return qtyPop_MouseDown(x, y); };
    qtyPop->Change = [this] { qtyPop_Change(); };
    AddMenuHandlers();
}

void miscJob::AddMenuHandlers() {
    bindMenu(menu::FileResavetoHistory, [this] { return _FileResavetoHistory_Action(); });
}

void miscJob::Event_EnableMenuItems() {
    ui::MenuBar& bar = MenuBar1Instance();
    auto enable = [&bar](const char* name, bool on) {
        // A name for which the menu bar gives no item is passed over.
        if (ui::MenuItem* item = bar.item(name)) item->setEnabled(on);
    };
    enable(menu::FileResavetoHistory, AppInstance().historyJobLoaded);
    enable(menu::FileRemoveThisJob, true);
    enable(menu::FileDeleteThisQuote, true);
    // Served by neither this window nor the application while it is in front.
    enable(menu::FileUpdateStandards, false);
    enable(menu::FileOtherQuantities, false);
    enable(menu::FileImportJobFromWebSite, false);
}

bool miscJob::_FileResavetoHistory_Action() {
    // The history is rewritten only after the window has been stored. The method returns true even
    // when the store was refused.
    if (mayStore() && saveMiscJob()) resaveToHistory(*this);
    return true;
}

// ---------------------------------------------------------------- showing

void miscJob::fillPopups() {
    AppState& a = AppInstance();
    const njobRec& g = a.grec;

    contact->deleteAllRows();
    if (myCust.number() != 0) {
        // The list ends at the first name shorter than two characters, so a row number is always
        // the contact's own number, 0 to 6.
        for (int i = 0; i <= 6; ++i) {
            const std::string name = myCust.contact(i);
            if (name.size() < 2) break;
            contact->addRow(name);
        }
    }
    // With three names listed, a stored contact of 2 selects the last row, while a stored 3 has no
    // row and leaves nothing selected.
    contact->setListIndex(g.contact() < contact->listCount() ? g.contact() : -1);

    category->deleteAllRows();
    for (int i = 1; i <= 20; ++i) category->addRow(a.mitem(1, i));
    // The job counts categories from 1 and the popup counts rows from 0: category 5 is row 4. No
    // selection is row -1, which saveMiscJob stores as 0 by adding 1.
    category->setListIndex(g.category() >= 1 && g.category() <= 20 ? g.category() - 1 : -1);

    finishedPop->deleteAllRows();
    for (int i = 0; i <= 19; ++i) {
        if (a.mitem(17, i).size() < 3) break;
        finishedPop->addRow(a.mitem(17, i));
    }
}

void miscJob::showMiscJob() {
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    owner_.take();
    filling_ = true;

    duedate->setText(Date::fromStored(g.dueDate()).shortDate());
    // This has to come before the popups and fields. It sets myCust, whose contacts fillPopups
    // lists, and after a vendor search it puts a new vendor name, margin and print sell into the
    // job for the lines below to show.
    SetVender();
    fillPopups();
    closeRegBtn->setValue(g.closeRegisters(1) > 0);
    bleedsBtn->setValue(g.bleedsLR(1) > 0);
    // Coverage of 2 or more shows as heavy, but saving writes 3 for a checked box and 1 for a
    // clear one, so a stored 2 comes back as 3.
    heavyCovBtn->setValue(g.coverage(1) >= 2);

    qtyPop->deleteAllRows();
    for (int i = 1; i <= 5; ++i) qtyPop->addRow(Str(g.quantity(i)));
    // Going through -1 first makes the next call a real change of row, even if myQty was selected
    // before.
    qtyPop->setListIndex(-1);
    qtyPop->setListIndex(myQty);
    jobQty->selectAll();

    fileTypePop->deleteAllRows();
    for (int i = 1; i <= 10; ++i) fileTypePop->addRow(a.dig.fileHand(i));
    proofPop->deleteAllRows();
    for (int i = 1; i <= 9; ++i) {
        if (a.mitem(8, i).size() < 2) break;
        proofPop->addRow(a.mitem(8, i));
    }
    runSize->deleteAllRows();
    for (int i = 1; i <= 7; ++i) runSize->addRow(a.mitem(11, i));

    // A job whose customer is not on file keeps its own customer; it never
    // takes whoever is loaded (the vendor, another customer).
    if (myCust.number() != 0 && myCust.number() == g.customerNumber()) giveJobCurrentCustomer(a);
    custno->setText(Str(g.customerNumber()));
    company->setText(g.companyName());

    desc->setText(g.description());
    // Several values of this window live in job fields with other names: desc1 in paperDesc(0),
    // foldFld in paperDesc(6), the vendor's name in qtyChargeDesc. saveMiscJob writes to the same
    // places, so the two methods must be changed together.
    desc1->setText(g.paperDesc(0));
    ponumber->setText(g.poNumber());
    salesmaker->setText(Str(g.salesmaker()));
    finishedWidth->showNumber(g.finishedWidth());
    finishedLength->showNumber(g.finishedLength());
    const int proofRow = g.proofKind(0) - 1;
    // A proof kind of 0 gives row -1, no selection. A kind beyond the rows listed is shown the
    // same way.
    proofPop->setListIndex(proofRow < proofPop->listCount() ? proofRow : -1);
    const int typeRow = g.fileType() - 1;
    fileTypePop->setListIndex(typeRow < fileTypePop->listCount() ? typeRow : -1);
    inkSides->setText(g.inkSides(1));
    foldFld->setText(g.paperDesc(6));
    vendorName->setText(g.qtyChargeDesc());
    marginFld->showNumber(g.marginPercent());
    const int k = myQty + 1;
    costFld->showNumber(g.qtyCharge(k).toDouble());
    // This follows the margin and the cost because their change handlers call calcPrint; the
    // stored print sell is put in last and stays.
    printSell->showNumber(g.printSell(k).toDouble());
    numFiles->setText(Str(static_cast<std::int32_t>(g.numFiles())));
    // The amount is kept in the job's originals field as a whole number of five-hundredths: 12.50
    // is stored as 6250 and 6250 / 500 shows 12.5 again. The factor must match the 500 in
    // saveMiscJob.
    fileHandleFld->showNumber(g.originals() / 500.0);
    pressLength->showNumber(g.pressLength(1));
    pressGripper->showNumber(g.pressGripper(1));
    paperDescription->setText(g.paperDesc(1));
    numShts->setText(Str(g.pressSheets(k)));
    paperSell->showNumber(g.paperAmount(k));
    // The misc charge uses the same scale of 500, in blankPages of the quantity shown.
    miscChg->showNumber(g.blankPages(k) / 500.0);
    nonTax->setValue(g.fileOrTaxFlag() == "Y");
    comments->setText(g.instructions());
    jobnum->setText(Str(g.jobNumber()));
    // The stored total goes in after the amounts that feed calcSell, so a history job, for which
    // the method returns below, ends up showing its own price.
    sell->showNumber(g.price(k).toDouble());
    filling_ = false;

    // A job loaded from its customer's history keeps its stored amounts. Any
    // other job has its file handling priced once, when it is first shown;
    // later showings keep what was stored or typed, and the total is always
    // the sum of the amounts on screen.
    if (a.prevJobNum != 0) return;
    // The mark is compared with the job's generation, not its number. If the mark is 6 and the
    // generation 7, the handling is priced and the mark becomes 7; showing the job again then
    // skips to calcSell.
    if (a.miscFileHandlingPriced != a.jobGeneration) {
        a.miscFileHandlingPriced = a.jobGeneration;
        calcFileHandle();
    }
    calcSell();
}

// Settles who the vendor and the customer are before the window is filled. After a vendor search
// the finder's record becomes myVend; otherwise a negative vendor number in the job is looked up.
// In both cases the job's own customer is then loaded again into AppState and myCust.
void miscJob::SetVender() {
    AppState& a = AppInstance();
    njobRec& g = a.grec;
    auto fillMargins = [this](int row) {
        marginPop->deleteAllRows();
        for (int i = 0; i <= 6; ++i) marginPop->addRow(myVend.markupDesc(i));
        marginPop->setListIndex(-1);
        marginPop->setListIndex(row);
    };
    if (a.vendorMode) {
        myVend = a.custdata;
        // The finder left the vendor in custdata. The customer that vendorBtn_Action kept in
        // myCust goes back there, and clearing the flag makes sure the swap happens once.
        a.custdata = myCust;
        a.vendorMode = false;
        g.set_qtyChargeDesc_bytes(myVend.company_bytes(0));
        // The job keeps at most 40 bytes of the name, the same limit as the vendorName field: a
        // length of 55 is stored as 40.
        g.set_qtyChargeDesc_len(std::min<std::uint8_t>(myVend.companyLen(0), 40));
        // A newly chosen vendor starts with its first markup, matching row 0 of the popup.
        g.set_marginPercent(myVend.markupValue(0));
        fillMargins(0);
        marginFld->setText(Str(myVend.markupValue(0)));
        calcPrint();
        // showMiscJob refills printSell from the job soon after this, so the fresh result must be
        // in the job or it would be lost from the screen.
        g.set_printSell(myQty + 1, toCurrency(printSell->number()));
    } else if (g.vendorNumber() < 0) {
        // The vendor is read into its own record: the current customer stays.
        ncompanyRec vendor;
        myVend = CustomerStore::loadByNumber(vendor, g.vendorNumber()) ? vendor : ncompanyRec{};
        // difficulty(0) holds the chosen row of marginPop. Saving with nothing selected stores -1,
        // which falls outside 0 to 6 and comes back as row 0.
        const int row = g.difficulty(0) >= 0 && g.difficulty(0) <= 6 ? g.difficulty(0) : 0;
        fillMargins(row);
    }
    if (loadJobsOwnCustomer(a)) {
        myCust = a.custdata;
    } else {
        // A blank record keeps an earlier customer's contacts out of the popup; the job's own
        // customer number and name are not touched.
        myCust = ncompanyRec{};
        important("Customer number " + std::to_string(g.customerNumber()) +
                  " could not be found! The job keeps its customer " + g.companyName() + ".");
    }
}

// ---------------------------------------------------------------- storing

bool miscJob::saveMiscJob() {
    AppState& a = AppInstance();
    // Every entry is read and checked before anything is stored: a refused
    // entry leaves the job and the customer exactly as they were, and no
    // number is stored other than as typed.
    const std::optional<Date> due = Date::parse(duedate->text());
    // The date must be readable and must also have a stored form; failing either one refuses the
    // save.
    if (!due || !due->toStored()) {
        important("Bad start date format!");
        return false;
    }
    // Written as a negated comparison so that a value that is not a number is refused along with
    // 100 and above; 99.5 passes.
    if (!(marginFld->number() < 100)) {
        important(kMarginMessage);
        return false;
    }
    // The reader collects the outcome of all the entries in ok, which is tested once after the
    // last. Values read before a failure are simply dropped.
    EntryReader in(EntryReader::Tell::First);
    const double margin = in.real<double>(*marginFld, "Margin");
    const std::int16_t salesperson = in.whole<std::int16_t>(*salesmaker, "Salesmaker");
    const float width = in.real<float>(*finishedWidth, "The finished width");
    const float length = in.real<float>(*finishedLength, "The finished length");
    // The job holds the number of files in a signed byte, so 127 is the most that can be stored.
    const std::int8_t files = in.whole<std::int8_t>(*numFiles, "# Files");
    const std::int32_t fileHandling = in.scaled<std::int32_t>(*fileHandleFld, 500, "File handling");
    const double cutLength = in.real<double>(*pressLength, "The cut size");
    const double cutWidth = in.real<double>(*pressGripper, "The cut size");
    if (!in.ok) return false;
    ShownQuantity shown;
    // Read only once the entries above have passed, so a refusal there does not bring a second
    // message from this reader.
    if (!readShownQuantity(shown)) return false;

    // The changes are made on a copy that replaces the job in one assignment after the last field
    // is set.
    njobRec g = a.grec;
    g.set_contact(static_cast<std::int8_t>(contact->listIndex()));
    g.set_category(static_cast<std::int8_t>(category->listIndex() + 1));
    // Both directions get the same value from one checkbox; showing the job looks at the
    // left-right one alone.
    g.set_bleedsLR(1, bleedsBtn->value() ? 2 : 0);
    g.set_bleedsTB(1, bleedsBtn->value() ? 2 : 0);
    g.set_closeRegisters(1, closeRegBtn->value() ? 1 : 0);
    g.set_coverage(1, heavyCovBtn->value() ? 3 : 1);
    g.set_fileType(static_cast<std::int8_t>(fileTypePop->listIndex() + 1));
    g.set_description(text(*desc));
    g.set_paperDesc(0, text(*desc1));
    g.set_poNumber(text(*ponumber));
    g.set_dueDate(*due->toStored());

    g.set_salesmaker(salesperson);
    g.set_finishedWidth(width);
    g.set_finishedLength(length);
    g.set_inkSides(1, text(*inkSides));
    g.set_paperDesc(6, text(*foldFld));
    g.set_qtyChargeDesc(text(*vendorName));
    g.set_difficulty(0, static_cast<std::int16_t>(marginPop->listIndex()));
    g.set_marginPercent(margin);
    g.set_numFiles(files);
    g.set_originals(fileHandling);
    g.set_proofKind(0, static_cast<std::int8_t>(proofPop->listIndex() + 1));
    // Row 0 stores proof kind 1 with a quantity of 0, and row 2 stores kind 3 with a quantity of
    // 1. No selection gives 0 for both.
    g.set_proofQty(0, proofPop->listIndex() > 0 ? 1 : 0);
    g.set_pressLength(1, cutLength);
    g.set_pressGripper(1, cutWidth);
    g.set_paperDesc(1, text(*paperDescription));
    g.set_instructions(text(*comments));
    g.set_fileOrTaxFlag_bytes(nonTax->value() ? "Y" : "N");
    storeShownQuantity(g, myQty + 1, shown);
    a.grec = g;
    // The name belongs to the job's customer only, never to another record.
    if (a.custdata.number() == g.customerNumber() && g.customerNumber() != 0)
        a.custdata.set_company(0, company->text());

    // AppState numbers these prices differently from the job. The job's price 1 goes to places 5
    // and 6, and its prices 2 to 5 go to places 1 to 4, while the quantities below keep their own
    // numbers.
    a.price(6) = g.price(1).toDouble();
    for (int i = 1; i <= 4; ++i) a.price(i) = g.price(i + 1).toDouble();
    a.price(5) = g.price(1).toDouble();
    for (int i = 1; i <= 5; ++i) a.qty(i) = g.quantity(i);
    return true;
}

// On false, q may be partly filled and must not be stored.
bool miscJob::readShownQuantity(ShownQuantity& q) {
    EntryReader in(EntryReader::Tell::First);
    q.cost = in.money(*costFld, "Cost");
    q.printSell = in.money(*printSell, "Printing (sell)");
    q.sheets = in.whole<std::int32_t>(*numShts, "Qty cut sheets");
    q.paper = in.real<double>(*paperSell, "The paper amount");
    q.quantity = in.whole<std::int32_t>(*jobQty, "Quantity");
    q.sell = in.money(*sell, "Total sell price");
    q.misc = in.scaled<std::int32_t>(*miscChg, 500, "The misc charge");
    return in.ok;
}

// Works on the record it is given, not on the current job, so saveMiscJob can use it on its copy.
// k runs from 1 to 5, one more than the popup row.
void miscJob::storeShownQuantity(njobRec& g, int k, const ShownQuantity& q) {
    g.set_qtyCharge(k, q.cost);
    g.set_printSell(k, q.printSell);
    g.set_pressSheets(k, q.sheets);
    g.set_paperAmount(k, q.paper);
    g.set_quantity(k, q.quantity);
    g.set_price(k, q.sell);
    g.set_blankPages(k, q.misc);
}

// ---------------------------------------------------------------- actions

void miscJob::saveQteBtn_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    AppInstance().pendingAction = "QSAVE";
    // A quote that did not reach the disk stays in its window for another try.
    if (saveQuote() == QuoteSave::Failed) return;
    close();
}

// Unlike saveQteBtn_Action, this leaves the window open whether or not the quote was saved.
void miscJob::WritQteBtn_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    AppInstance().pendingAction = "WQTE";
    saveQuote();
}

void miscJob::SaveJobBtn_Action() {
    AppState& a = AppInstance();
    // Cleared before the checks, so a refused entry does not leave the result of an earlier save
    // standing.
    a.savedAsNew = 0;
    if (!mayStore() || !saveMiscJob()) return;
    const std::int32_t n = a.grec.jobNumber();
    // The first flag forbids replacing, so a job number already in production comes back as
    // AlreadyThere with nothing written. The second books the paper in the same posting as the
    // job.
    switch (handMiscJobToProduction(a, false, true)) {
    case JobHandOver::Added:
    case JobHandOver::Replaced:
        jacketFollowUps();
        close();
        return;
    case JobHandOver::AlreadyThere:
        important("Not Saved! A job with number " + std::to_string(n) +
                  " already exists. Use the Resave button to overwrite and existing job. ");
        return;
    case JobHandOver::Failed: return;
    }
}

void miscJob::resave_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    // The window closes only if the resave succeeded; otherwise the entries stay on screen.
    if (resaveJob()) close();
}

void miscJob::invoice_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    AppState& a = AppInstance();
    // A job already in production is rewritten there; a failed save stops.
    if (handMiscJobToProduction(a, true) == JobHandOver::Failed) return;
    // Set after the hand-over has been committed, so it changes the job in memory and not the
    // record just written to production.
    a.grec.set_status(0);
    // The job goes to the chooser as it stands in production.
    if (!answerConfirmationFirst()) addJobToInvoiceList(a);
    // Reached whether the job was added to the invoice list or answerConfirmationFirst returned
    // true and the adding was skipped.
    close();
}

void miscJob::printPOBtn_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    savePO();
}

bool miscJob::changeCust_MouseDown(int, int) {
    // What was typed is stored first: the finder's choice refills the window
    // from the job.
    if (!mayStore() || !saveMiscJob()) return true;
    AppState& a = AppInstance();
    // These settings must stand before the finder opens. With vendorMode off, SetVender will not
    // take the record chosen there for a vendor.
    a.pendingAction = "MISC";
    a.changeJobCustomer = true;
    a.vendorMode = false;
    showFindCustomer();
    return true;
}

void miscJob::vendorBtn_Action() {
    AppState& a = AppInstance();
    // The finder is about to put a vendor into custdata, so the customer is kept here for
    // SetVender to restore.
    myCust = a.custdata;
    if (!mayStore() || !saveMiscJob()) return;
    // A vendor chosen now must never become the job's customer.
    a.changeJobCustomer = false;
    a.vendorMode = true;
    a.pendingAction = "MISC";
    showFindCustomer();
}

void miscJob::paperCutBtn_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    // saveMiscJob has just stored the sheet count, so this tests what is on screen for the
    // quantity shown.
    if (AppInstance().grec.pressSheets(myQty + 1) != 0) {
        showPaperspecs();
    } else {
        ui::MsgBox("Sheets required must be entered before paper can be calculated.");
    }
}

void miscJob::MiscBtn_Action() {
    if (!mayStore() || !saveMiscJob()) return;
    showMiscCharges();
}

void miscJob::savePO() {
    AppState& a = AppInstance();
    const std::int32_t n = a.grec.jobNumber();
    // The job goes to production with its paper booked, as one posting,
    // before its purchase order is made: the order only ever goes out for a
    // job that is in production.
    const JobHandOver handed = handMiscJobToProduction(a, false, true);
    if (handed == JobHandOver::Failed) return;
    if (handed == JobHandOver::Added) {
        // The job keeps its number: a later resave finds it in the job file.
        if (!myPOPrint()) return;
        // Reached only when the purchase order was made. If it was not, the job is already in
        // production, and the window stays open without the follow-ups.
        jacketFollowUps();
        close();
        return;
    }
    important("Not Saved! A job with number " + std::to_string(n) +
              " already exists. Use the Resave button to overwrite and existing job. ");
    // The hand-over stopped before its commit, so neither the job nor the paper stock has changed
    // at this point. On OK the order is made first, and the existing job is overwritten only if
    // that worked.
    const int answer = ui::MsgBox("You already have a job by that number.\rWould you like to reprint this job ticket?",
                                  ui::mb::OKCancel | ui::mb::Caution, "Important");
    if (answer != ui::mb::AnswerOK) return;
    if (myPOPrint()) resaveJob();
}

bool miscJob::myPOPrint() {
    AppState& a = AppInstance();
    if (a.grec.description_len() < 3) saveMiscJob();
    return makePurchaseOrder(a);
}

// ---------------------------------------------------------------- artwork

void miscJob::attachArtBtn_Action() {
    // The platform's panel chooses a file; a folder is attached by dropping it.
    std::optional<std::string> chosen = ui::GetOpenFile({}, "Choose either a file or a folder:");
    // Cancelling the panel leaves the job's artwork as it was.
    if (!chosen) return;
    AppState& a = AppInstance();
    // The label is read back from the job instead of from the chosen path, so it shows what was
    // recorded; when fileArt returns false it keeps its old text.
    if (fileArt(a, *chosen, ArtSource::Chosen)) artFile->setText(a.grec.artFile());
}

void miscJob::attachArtBtn_DropObject(const std::vector<std::string>& paths) {
    // A job takes one piece of art from a drop: the first path is used and the others are ignored.
    if (paths.empty()) return;
    AppState& a = AppInstance();
    if (fileArt(a, paths.front(), ArtSource::Dropped)) artFile->setText(a.grec.artFile());
}

void miscJob::OpenArtBtn_Action() { openArt(AppInstance()); }

} // namespace kb
