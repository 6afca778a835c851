/*
 * Connects the summary window's buttons, letter keys and menus to the current job held in
 * AppState. Data moves in one direction: a pricing call leaves its results in AppState, then
 * showCalc turns them and the job record into label texts. Pricing therefore has to come before
 * showing, and edits such as the price adjustment have to be in the job before pricing. Choosing a
 * quantity prices that one alone, while the adjustment button, a standards update and
 * showRepricedSummary refresh the prices of the whole job. The save, ticket, art and new-estimate
 * actions work on the same job record and mostly hand over to other modules.
 */
#include "quoting/summary/calcSummary.h"
#include "quoting/combined/combineQuotes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/App.h"
#include "app/MainMenu.h"
#include "controls/MenuBar1.h"
#include "quoting/summary/QuoteActions.h"
#include "customers/findCustomer.h"
#include "digital/digBooklet1.h"
#include "digital/digJob.h"
#include "largeformat/largeFormat.h"
#include "engine/JobPriceRefresh.h"
#include "engine/PricingContext.h"
#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuItem.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextArea.h"
#include "quoting/summary/ArtAttachment.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/SummaryBlocks.h"
#include "quoting/pricelist/PriceListGap.h"
#include "records/AppState.h"
#include "records/materialRec.h"
#include "records/store/Counters.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperAvailability.h"
#include "standards/StandardsApp.h"

namespace kb {

namespace {

// Adds the caution icon to whatever buttons are asked for and passes the answer back, so the same
// helper serves plain warnings and Yes/No questions.
int important(const std::string& text, int buttons = ui::mb::OK) {
    return ui::MsgBox(text, buttons | ui::mb::Caution, "Important");
}

// The engine entry that prices one quantity of a job of this type.
QuantityPricer pricerFor(const njobRec& job) {
    // Types X and L have their own entries; every other type, D included, is priced by
    // calcSheetJobPrice.
    JobEntries entries = defaultJobEntries();
    if (job.isJobType('X')) return entries.copy;
    if (job.isJobType('L')) return entries.largeFormat;
    return [](PricingContext& ctx, std::int32_t q) { return calcSheetJobPrice(ctx, q); };
}

// Prices one quantity; a failure is reported once and gives 0.
double priceOne(PricingContext& ctx, const QuantityPricer& pricer, std::int32_t q) {
    // The price is returned, but the pricer also leaves the breakdown behind in the shared state,
    // and some callers want just that. A failed run yields 0, which a caller storing the result
    // cannot tell from a real price of zero.
    PriceResult r = pricer(ctx, q);
    if (!r.ok) {
        ctx.notifier.pricingFailed(r.failure, r.failureTitle);
        return 0.0;
    }
    return r.price;
}

} // namespace

calcSummary& calcSummaryInstance() { return ui::Application::current().instance<calcSummary>(); }

void showCalcSummary() {
    // The labels are filled before the window is brought up. Nothing is priced here, so the
    // figures are those of the caller's last calculation.
    calcSummary& w = calcSummaryInstance();
    w.showCalc();
    w.show();
}

void showRepricedSummary() {
    PricingContext ctx = appPricingContext(AppInstance());
    // Must run before showRepriced, which only reads what this refresh leaves.
    refreshJobPrices(ctx);
    calcSummary& w = calcSummaryInstance();
    w.showRepriced();
    w.show();
}

// ---------------------------------------------------------------- building

void calcSummary::bindHandlers() {
    mainMenuBtn->Action = [this] { mainMenuBtn_Action(); };
    priceAdjustDesc->Open = [this] { priceAdjustDesc->maxLength = 35; };
    priceAdj->TextChange = [this] { priceAdj_TextChange(); };
    calcBtn->Action = [this] { calcBtn_Action(); };
    attachArtBtn->Action = [this] { attachArtBtn_Action(); };
    attachArtBtn->acceptFileDrop = true;
    attachArtBtn->DropObject = [this](const std::vector<std::string>& paths) { attachArtBtn_DropObject(paths); };
    OpenArtBtn->Action = [this] { OpenArtBtn_Action(); };
    redo->Action = [this] { redo_Action(); };
    combineBtn->Action = [this] { combineBtn_Action(); };
    emailQteBtn->Action = [this] { emailQteBtn_Action(); };
    jobTicketBtn->Action = [this] { jobTicketBtn_Action(); };
    writtenQte->Action = [this] { writtenQte_Action(); };
    saveQte->Action = [this] { saveQte_Action(); };
    newEstimate->Action = [this] { newEstimate_Action(); };
    resaveBtn->Action = [this] { resaveBtn_Action(); };
    priceList->Action = [this] { priceList_Action(); };
    CalcQtyPop->Open = [this] { CalcQtyPop_Open(); };
    CalcQtyPop->Change = [this] { CalcQtyPop_Change(); };
    instructions->TextChange = [this] { saveInstructions(); };
    AddMenuHandlers();
    // Update Standards reprices the current job and shows it here.
    setUpdateStandardsRepricer([](AppState& app) {
        // The callback does not capture this window. It looks for an open summary when it runs, so
        // a standards update with no summary open still reprices the job but creates no window.
        PricingContext ctx = appPricingContext(app);
        refreshJobPrices(ctx);
        if (calcSummary* w = ui::Application::current().findWindow<calcSummary>()) w->showRepriced();
    });
}

void calcSummary::AddMenuHandlers() {
    bindMenu(menu::FileUpdateStandards, [this] { return _FileUpdateStandards_Action(); });
    bindMenu(menu::FileResavetoHistory, [this] { return _FileResavetoHistory_Action(); });
    bindMenu(menu::HelpToggleHelpTags, [this] { return _HelpToggleHelpTags_Action(); });
}

void calcSummary::Event_Open() {
    const AppState& a = AppInstance();
    // A job loaded from history cannot use the re-save button; Event_EnableMenuItems turns on the
    // resave-to-history menu item for exactly that case.
    resaveBtn->setEnabled(!a.historyJobLoaded);
    SetHelp();
    priceList->setEnabled(!a.grec.isJobType('L'));
}

void calcSummary::Event_EnableMenuItems() {
    ui::MenuBar& bar = MenuBar1Instance();
    auto enable = [&bar](const char* name, bool on) {
        // A name the menu bar does not have is passed over.
        if (ui::MenuItem* item = bar.item(name)) item->setEnabled(on);
    };
    enable(menu::FileResavetoHistory, AppInstance().historyJobLoaded);
    enable(menu::FileRemoveThisJob, true);
    enable(menu::FileDeleteThisQuote, true);
}

bool calcSummary::Event_KeyDown(const std::string& key) {
    // Named or multi-character keys are left alone; the switch below takes single characters in
    // either case.
    if (key.size() != 1) return false;
    // A key does what its button does, and nothing while that button is
    // disabled.
    switch (std::toupper(static_cast<unsigned char>(key[0]))) {
    // The cast matters: toupper is undefined for a negative char, which a non-ASCII byte can be.
    case 'M': mainMenuBtn_Action(); break;
    case 'R': redo_Action(); break;
    case 'C': combineBtn_Action(); break;
    case 'E': emailQteBtn_Action(); break;
    case 'P': doJobTicket(); break;
    case 'W': writtenQte_Action(); break;
    case 'Q': saveQte_Action(); break;
    case 'N': newEstimate_Action(); break;
    case 'S':
        // S and L test their buttons because Event_Open may have disabled them, for a history job
        // and a large-format job respectively.
        if (resaveBtn->enabled()) resaveBtn_Action();
        break;
    case 'L':
        if (priceList->enabled()) doPriceList();
        break;
    default: break;
    }
    return false;
}

bool calcSummary::_FileUpdateStandards_Action() {
    // The reload reprices and redraws through the repricer, the pop-up on
    // quantity 1, then says "Rates have been updated.".
    updatestds(AppInstance(), true);
    selectQuantityRow(0);
    return false;
}

bool calcSummary::_FileResavetoHistory_Action() {
    resaveToHistory(*this);
    return false;
}

bool calcSummary::_HelpToggleHelpTags_Action() {
    if (hasApp()) kb::app().SetHelp();
    SetHelp();
    return true;
}

// ---------------------------------------------------------------- showing

void calcSummary::showCalc() {
    AppState& a = AppInstance();
    PricingContext ctx = appPricingContext(a);
    const njobRec& job = a.grec;

    companyDesc->setText(summaryHeader(job));
    paperSize->setText("");
    paperInfo->setText("");
    paperReq->setText("");
    paperAvail->setText("");
    // Worked out once and used in three places: the size and stock labels here, the press name in
    // the due block, and the info text further down, where the press-sheet sentence is added to
    // it.
    SummaryPaper paper = summaryPaperTexts(ctx);
    paperSize->setText(paper.size);
    paperReq->setText(paper.required);
    if (paper.smallText)
        for (ui::Label* l : {paperInfo, paperSize, paperReq, paperAvail}) l->setTextSize(11);
    due->setText(dueBlock(ctx, paper.pressName));
    SummaryColumns pre = prepressBlock(ctx);
    prepressDesc->setText(pre.desc);
    prepressSell->setText(pre.sell);
    artFile->setText(job.artFile());
    paperInfo->setText(paper.info + pressSheetText(job));
    SummaryColumns press = pressBinderyBlock(ctx);
    pressDesc->setText(press.desc);
    pressSell->setText(press.sell);

    // Runs before miscBlock because it may update the preset links in the job; the descriptions
    // and amounts are then built from the same state as the times.
    std::string times = miscTimes(ctx);
    SummaryColumns misc = miscBlock(ctx);
    miscDesc->setText(misc.desc);
    miscSell->setText(misc.sell);
    miscTime->setText(times);

    priceAdj->setText(priceAdjustText(job));
    priceAdjustDesc->setText(kb::priceAdjustDesc(job));

    // Besides building texts, this writes quantity 1's price into the job's grand total, so
    // showing the summary does change the job record.
    SummaryPrices prices = priceBlock(ctx);
    secondarySell->setText(prices.secondary);
    primarySell->setText(prices.primary);
    // Pop-up rows count from 0 and quantities from 1: row 3 gives quantity 4. With nothing
    // selected the index is -1, which max lifts to 0, giving quantity 1.
    jobcost->setText(jobCostText(ctx, std::max(0, CalcQtyPop->listIndex()) + 1));
    // priceAdj_TextChange greys these two labels. Enabling them after the adjustment field has
    // been filled leaves them live even if that filling raised the event.
    primarySell->setEnabled(true);
    secondarySell->setEnabled(true);

    aaMiscList->deleteAllRows();
    for (const auto& row : aaListRows(job)) aaMiscList->addRow(std::vector<std::string>(row.begin(), row.end()));

    showInstructions();
    // Resets the quantity that CalcQtyPop_Change sets just before calling here, so a chosen
    // quantity stays in curQty only while the texts are being built.
    a.curQty = job.quantity(1);
    // The window itself holds the focus, so the letter keys reach it; Tab
    // goes on to the quantity pop-up.
    setFocus(nullptr);
}

void calcSummary::showRepriced() {
    selectQuantityRow(0);
    showCalc();
}

void calcSummary::showInstructions() {
    AppState& a = AppInstance();
    instructions->setText(a.grec.instructions());
    // The stock record is scratch space and is dropped on return; the result wanted here is the
    // text the check leaves in paperAvailText.
    materialRec fstock;
    checkPaperAvailability(a, fstock, false);
    paperAvail->setText(a.paperAvailText);
}

void calcSummary::saveInstructions() { AppInstance().grec.set_instructions(instructions->text()); }

// ---------------------------------------------------------------- quantity and adjustment

void calcSummary::selectQuantityRow(int row) {
    // The flag makes CalcQtyPop_Change return at once. Without it, a selection made by code could
    // set off a pricing run and a redraw as if the user had chosen the row.
    selectingQty_ = true;
    // A row past the end clears the selection: row 0 of an empty list gives -1.
    CalcQtyPop->setListIndex(row < CalcQtyPop->listCount() ? row : -1);
    selectingQty_ = false;
}

void calcSummary::CalcQtyPop_Open() {
    CalcQtyPop->deleteAllRows();
    const njobRec& job = AppInstance().grec;
    // Row order carries the meaning: row 0 is quantity 1 and row 5 is quantity 6, and the handlers
    // turn a row into a quantity by adding 1.
    for (int k = 1; k <= 6; ++k) CalcQtyPop->addRow(Str(job.quantity(k)));
    selectQuantityRow(0);
}

void calcSummary::CalcQtyPop_Change() {
    // Leaves when the selection came from selectQuantityRow or when no row is chosen, since -1
    // would become quantity 0 below.
    if (selectingQty_ || CalcQtyPop->listIndex() < 0) return;
    AppState& a = AppInstance();
    // Type M jobs keep the figures already shown; choosing a quantity does not reprice them.
    if (a.grec.isJobType('M')) return;
    const int k = CalcQtyPop->listIndex() + 1;
    PricingContext ctx = appPricingContext(a);
    QuantityPricer pricer = pricerFor(a.grec);
    const std::int32_t q = a.grec.quantity(k);
    // The returned price is dropped on purpose. The call is made for the breakdown it leaves,
    // which showCalc reads next. Choosing row 2, for example, prices quantity 3, shows it, and
    // then the last line prices qty[7] to put the slots back.
    priceOne(ctx, pricer, q);
    a.curQty = q;
    showCalc();
    // Whatever reads the slots later sees quantity 1 again; the window keeps
    // showing quantity k's breakdown.
    a.price[6] = priceOne(ctx, pricer, a.qty[7]);
}

void calcSummary::priceAdj_TextChange() {
    // The shown prices no longer match the typed adjustment, so they stay grey until the next
    // showCalc.
    primarySell->setEnabled(false);
    secondarySell->setEnabled(false);
}

void calcSummary::calcBtn_Action() {
    AppState& a = AppInstance();
    a.grec.set_miscLineDesc(8, priceAdjustDesc->text());
    a.grec.set_miscLineFirstPrice(8, Currency::fromDouble(priceAdj->number()));
    PricingContext ctx = appPricingContext(a);
    refreshJobPrices(ctx);
    showRepriced();
    primarySell->setEnabled(true);
    secondarySell->setEnabled(true);
}

// ---------------------------------------------------------------- actions

void calcSummary::mainMenuBtn_Action() {
    close();
    MainMenuInstance().show();
}

void calcSummary::redo_Action() {
    close();
    // The job lives in AppState, not in the window, so it can still be read after close.
    const njobRec& job = AppInstance().grec;
    if (job.isJobType('D'))
        showDig();
    else if (job.isJobType('X'))
        showDigBook();
    else if (job.isJobType('L'))
        showLF();
    else if (!job.isJobType('K'))
        showEspecs();
}

void calcSummary::newEstimate_Action() {
    close();
    // Picks the new estimate by the type of the job just shown, with the same split as
    // redo_Action. For type K the window closes and nothing else opens.
    const njobRec& job = AppInstance().grec;
    MainMenu& menu = MainMenuInstance();
    if (job.isJobType('D'))
        menu.newDigital();
    else if (job.isJobType('X'))
        menu.newbooklet();
    else if (job.isJobType('L'))
        menu.newLformat();
    else if (!job.isJobType('K'))
        menu.newOffset();
}

void calcSummary::combineBtn_Action() {
    close();
    combineQuotesInstance().bmerge();
}

void calcSummary::saveAs(const char* action) {
    // Set before saveQuote so that the save can see which follow-up was asked for; the e-mail,
    // written-quote and plain save buttons differ just in this code.
    AppInstance().pendingAction = action;
    if (saveQuote() == QuoteSave::Failed) return;
    // A save that leaves the summary open shows the job as saved (its number
    // may be new).
    if (isOpen()) showCalc();
}

void calcSummary::emailQteBtn_Action() { saveAs("EQTE"); }
void calcSummary::writtenQte_Action() { saveAs("WQTE"); }
void calcSummary::saveQte_Action() { saveAs("QSAVE"); }
void calcSummary::jobTicketBtn_Action() { doJobTicket(); }
void calcSummary::priceList_Action() { doPriceList(); }

void calcSummary::resaveBtn_Action() { resaveJob(); }

void calcSummary::doPriceList() {
    // Any per-quantity charge blocks the list, whatever the others add up to
    // (a charge of +5 and one of -5 must not pass).
    const njobRec& job = AppInstance().grec;
    bool perQuantity = false;
    // Tests the six quantities one by one on the stored raw value, so an amount counts whatever
    // its sign.
    for (int i = 0; i <= 5; ++i)
        if (job.qtyCharge(i).raw() != 0) perQuantity = true;
    if (perQuantity) {
        important("Price list cannot be used for estimates with misc charges entered individually for each quantity.");
        return;
    }
    PriceListGapInstance().show();
}

void calcSummary::doJobTicket() {
    AppState& a = AppInstance();
    const std::int32_t customer = a.grec.customerNumber();
    // Customer numbers 0 and 1 both count as not yet assigned. No ticket is printed; the user is
    // sent to the customer search, with pendingAction recording why.
    if (customer == 0 || customer == 1) {
        a.pendingAction = "CUST";
        ui::MsgBox("Please assign a number to this customer and enter their information");
        close();
        showFindCustomer();
        return;
    }
    // Yes drops the link to the earlier job: its number, its price and all 21 reserved1078
    // elements are cleared before a new number is drawn. Any other answer keeps the number, and
    // both ways go on to prepareToPrint.
    if (a.grec.jobNumber() == a.prevJobNum) {
        if (important("This has the same number as a previous job.\nDo you want to assign a new job number?",
                      ui::mb::YesNo) == ui::mb::AnswerYes) {
            a.prevJobNum = 0;
            a.prevJobPrice = 0;
            for (int i = 0; i <= 20; ++i) a.grec.set_reserved1078(i, 0);
            nextJobNumber(a);
        }
    }
    prepareToPrint();
}

void calcSummary::attachArtBtn_Action() {
    // The platform's panel chooses a file; a folder is attached by dropping it.
    std::optional<std::string> chosen = ui::GetOpenFile({}, "Choose either a file or a folder:");
    // No choice was made in the panel, so the job keeps the art it had.
    if (!chosen) return;
    attachArt(*chosen, ArtSource::Chosen);
}

void calcSummary::attachArtBtn_DropObject(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    // Several items can be dropped together; the first is attached and the rest are ignored.
    attachArt(paths.front(), ArtSource::Dropped);
}

void calcSummary::attachArt(const std::string& path, ArtSource source) {
    AppState& a = AppInstance();
    // The label is rewritten from the job record, and only when fileArt reports success, so a
    // failed attachment leaves the earlier name on show.
    if (fileArt(a, path, source)) artFile->setText(a.grec.artFile());
}

void calcSummary::OpenArtBtn_Action() { openArt(AppInstance()); }

} // namespace kb
