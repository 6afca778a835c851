/*
 * Runs the window where paper requirements become orders and delivered orders are received.
 * Picking a file in the orders list sets rf, and showPapers reads it into shown_ and the paper
 * list, with the buttons set for either the requirements or an order. For requirements, Create
 * fills in proposed quantities and Place writes the orders; for an order, Receive books what was
 * delivered. The record number in each row links it back to shown_ and to the file, so the rows
 * may be sorted freely between these steps.
 */
#include "paper/stock/paperManage.h"

#include <algorithm>
#include <memory>

#include "app/App.h"
#include "jobs/history/paperOrder.h"
#include "paper/stock/PaperReports.h"
#include "paper/stock/PaperStock.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/FolderItem.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/ControlClick.h"
#include "platform/ui/UserInput.h"
#include "quoting/paper/standardPapers.h"
#include "records/AppState.h"
#include "records/store/stock/PaperOrders.h"

namespace kb {

namespace {

constexpr const char* kRequirements = "PaperRequired";

// Only the file name is compared, without regard to case; the folder plays no part.
bool isRequirements(const std::filesystem::path& p) { return equalsText(p.filename().string(), kRequirements); }

std::string sizeCell(Currency c) { return Format(c.toDouble(), "####0.00"); }

// Without a running App the defaults of ReportFonts stay in force.
ReportFonts reportFonts() {
    ReportFonts f;
    if (!hasApp()) return f;
    const App& a = app();
    f.title = a.propFontReg;
    f.titleBold = a.propFontBold;
    f.okToBoldTitle = a.okToBoldPropFont;
    f.mono = a.monofont;
    f.monoOkToBold = a.MonoOkToBold;
    return f;
}

// Page setup with a stored setup: the setup accepted is kept (in Base64
// lines) for the rest of the run. False when cancelled.
bool pageSetup(std::shared_ptr<ui::PrinterSetup>& setup, std::string& stored, bool landscapeWhenNone) {
    if (!setup) setup = std::make_shared<ui::PrinterSetup>();
    // A stored setup of fewer than five characters counts as none, and only then is landscape
    // imposed, so an orientation the user has accepted is not overruled.
    if (landscapeWhenNone && stored.size() < 5) setup->setLandscape(true);
    if (!ui::PageSetupDialog(*setup)) return false;
    // The decoded setups are compared, so the stored text is rewritten only when the setup itself
    // has changed.
    if (setup->setupString() != decodeBase64(stored).value_or("")) stored = encodeBase64(setup->setupString(), 76);
    return true;
}

// The order files outstanding, read once for every row Create works on.
struct OnOrder {
    // Runs parallel to the papers in the index: qty[i] is the quantity ordered of paper i, so
    // load() must add to both together.
    std::vector<std::int32_t> qty;
    // Held by pointer because a PaperIndex needs its whole list when it is made, and that is known
    // only after the last file is read.
    std::unique_ptr<PaperIndex> index;

    static OnOrder load() {
        OnOrder o;
        std::vector<PaperIdentity> ids;
        for (const auto& item : paperOrderItems()) {
            if (isRequirements(item) || std::filesystem::is_directory(item)) continue;
            auto recs = readPaperFile(item);
            if (!recs) continue;  // the opener has said why; the other orders still count
            for (const nragRec& r : *recs) {
                ids.push_back(PaperIdentity::of(r));
                o.qty.push_back(r.orderQty());
            }
        }
        o.index = std::make_unique<PaperIndex>(std::move(ids));
        return o;
    }
    // Adds up each outstanding order line that matches, so 500 in one order file and 1000 in
    // another count as 1500 on the way.
    std::int64_t of(const nragRec& paper) const {
        std::int64_t sum = 0;
        for (std::size_t i : index->matches(PaperIdentity::of(paper))) sum += qty[i];
        return sum;
    }
};

} // namespace

paperManage& paperManageInstance() { return ui::Application::current().instance<paperManage>(); }

void showPaperManage() {
    AppInstance().pendingAction = "PAPER";
    paperManageInstance().showPaperManage();
}

bool paperManage::requirementsShown() const { return !rf.empty() && isRequirements(rf); }

void paperManage::Done_Action() { close(); }

bool paperManage::sPapersList_CompareRows(int row1, int row2, int column, int& result) {
    return comparePaperRows(*sPapersList, row1, row2, column, result);
}

bool paperManage::sPapersList_CellClick(int, int) { return false; }

bool paperManage::sPapersList_MouseDown(int, int) { return ui::IsContextualOrControlClick(); }

// Remembers the quantity before the edit; sPapersList_CellLostFocus needs it to work out the
// change.
void paperManage::sPapersList_CellGotFocus(int row, int column) {
    origOrder = leadingWhole(sPapersList->cell(row, column));
}

void paperManage::sPapersList_CellLostFocus(int row, int column) {
    // In the order view the quantity received simply stays in its cell; in
    // the new-order view the surplus beside it follows the change.
    if (Receive->enabled() || column != kQtyCol) return;
    // Only the difference is applied: with a surplus of 400, changing the order from 1000 to 1500
    // gives 400 + 1500 - 1000 = 900. Leaving the cell unchanged adds nothing.
    const std::int64_t surplus = static_cast<std::int64_t>(leadingWhole(sPapersList->cell(row, kSecondCol))) +
                                 leadingWhole(sPapersList->cell(row, column)) - origOrder;
    sPapersList->setCell(row, kSecondCol, std::to_string(surplus));
}

// Column 1 holds the file name, which together with the folder makes the path. A click outside the
// rows leaves the current file as it is.
bool paperManage::orders_CellClick(int row, int) {
    if (row < 0 || row >= orders->listCount()) return false;
    rf = PaperOrders::folder() / orders->cell(row, 1);
    showPapers();
    return false;
}

bool paperManage::orders_MouseDown(int, int) { return ui::IsContextualOrControlClick(); }

bool paperManage::orders_CompareRows(int row1, int row2, int column, int& result) {
    if (column != 0) return false;
    // Dates order by the files' times, not by their text.
    const double a = Val(orders->rowTag(row1));
    const double b = Val(orders->rowTag(row2));
    result = b < a ? 1 : (a < b ? -1 : 0);
    return true;
}

// Rebuilds the list of files, and is called again after a delivery is booked. The requirements set
// aside must be put back before the folder is read, or they would be absent from this listing.
void paperManage::showPaperManage() {
    if (!makePaperOrdersFolder()) return;
    // Requirements a stopped placement left aside are listed with the rest.
    putBackRequirementsTakenAside();
    // One moment serves for the whole listing: the requirements take it as their date, and so does
    // a file whose modification time cannot be read.
    const Date now = Date::now();
    struct Item {
        std::int64_t seconds;
        std::string date, name;
    };
    std::vector<Item> items;
    for (const auto& path : paperOrderItems()) {
        const FolderItem f(path);
        Date d = now;
        if (!isRequirements(path)) d = f.modificationDate().value_or(now);
        items.push_back({d.totalSeconds(), d.shortDate(), f.name()});
    }
    // Newest first by the files' times; the requirements, dated today, lead
    // the files of this very second.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.seconds != b.seconds) return a.seconds > b.seconds;
        return equalsText(a.name, kRequirements) && !equalsText(b.name, kRequirements);
    });
    orders->deleteAllRows();
    {
        ui::ListBox::Batch batch(*orders);
        for (const Item& i : items) {
            const int row = orders->addRow({i.date, i.name});
            orders->setRowTag(row, std::to_string(i.seconds));
        }
    }
    // Nothing has been picked from the new list yet; showPapers enables printing again.
    print->setEnabled(false);
}

// Sets the window for the file in rf. Place stays off until Create has filled in quantities,
// because until then the quantity column of the requirements shows the stock on hand, which must
// not be placed as an order.
void paperManage::showPapers() {
    if (rf.empty()) return;
    print->setEnabled(true);
    const bool requirements = requirementsShown();
    Place->setEnabled(false);
    create->setEnabled(requirements);
    Receive->setEnabled(!requirements);
    sPapersList->setHeading(kQtyCol, requirements ? "Avail" : "Qty");
    sPapersList->setHeading(kSecondCol, requirements ? "Transit" : " ");
    sPapersList->setHeading(kThirdCol, requirements ? "Req" : " ");
    sPapersList->setColumnType(kQtyCol,
                               requirements ? ui::ListBox::ColumnType::Default : ui::ListBox::ColumnType::Editable);
    // The rows and shown_ are emptied before the read, so a file that cannot be opened leaves both
    // empty and not the papers of the previous one.
    sPapersList->deleteAllRows();
    shown_.clear();
    auto recs = readPaperFile(rf);
    if (!recs) return;
    std::optional<StockLookup> stock;
    // If the stock files cannot be opened the requirements are still listed, with 0 for the stock
    // figures, as for a paper that is not stocked.
    if (requirements) stock = StockLookup::load();
    shown_ = std::move(*recs);
    ui::ListBox::Batch batch(*sPapersList);
    for (std::size_t k = 0; k < shown_.size(); ++k) {
        const nragRec& r = shown_[k];
        std::vector<std::string> cells(13);
        // Counted from 1 for the reader; createOrder and quantities subtract 1 to get back to the
        // record, whatever row it has been sorted to.
        cells[0] = std::to_string(k + 1);
        cells[1] = r.stockNum();
        cells[2] = sizeCell(r.parentWidth()) + " x " + sizeCell(r.parentLength());
        cells[3] = r.desc();
        cells[4] = r.supplier();
        cells[5] = Format(r.price(0).toDouble(), "###0.00");
        cells[6] = Format(r.price(1).toDouble(), "###0.00");
        if (requirements) {
            const materialRec* m = stock ? stock->find(r) : nullptr;
            cells[7] = std::to_string(m ? m->sheetsAvail() : 0);
            cells[8] = std::to_string(m ? m->sheetsCol8() : 0);
            cells[9] = std::to_string(requiredOf(r));
        } else {
            cells[7] = std::to_string(r.orderQty());
        }
        cells[10] = sizeCell(r.parentWidth());
        cells[11] = sizeCell(r.parentLength());
        cells[12] = r.lineJobType(1);
        sPapersList->addRow(cells);
    }
}

// Turns the requirements view into the new-order view by replacing the stock columns with a
// proposed order and its surplus. Nothing is written to disk here; the quantities live only in the
// cells until Place_Action collects them.
void paperManage::createOrder() {
    sPapersList->setHeading(kQtyCol, "Order");
    sPapersList->setHeading(kSecondCol, "Surplus");
    sPapersList->setHeading(kThirdCol, " ");
    if (sPapersList->listCount() > 0) {
        // The outstanding orders and the stock are each read once before the loop, not once per
        // row.
        const OnOrder onOrder = OnOrder::load();
        auto stock = StockLookup::load();
        for (int row = 0; row < sPapersList->listCount(); ++row) {
            const std::int64_t k = leadingWhole(sPapersList->cell(row, kNumberCol)) - 1;
            // A row whose number cell does not lead to a record in shown_ is passed over, which
            // also protects the access below.
            if (k < 0 || k >= static_cast<std::int64_t>(shown_.size())) continue;
            const nragRec& r = shown_[static_cast<std::size_t>(k)];
            const materialRec* m = stock ? stock->find(r) : nullptr;
            if (m) fstock = *m;
            // Without a stock record the proposal is just what the jobs require, with a surplus of
            // 0; this is also the outcome for every row when the stock files could not be read.
            const OrderProposal p = proposeOrder(m, largeFormatPaper(r), onOrder.of(r), requiredOf(r));
            sPapersList->setCell(row, kSecondCol, std::to_string(p.surplus));
            sPapersList->setCell(row, kQtyCol, std::to_string(p.order));
            sPapersList->setCell(row, kThirdCol, "");
        }
    }
    sPapersList->setColumnType(kQtyCol, ui::ListBox::ColumnType::Editable);
    // A second run would overwrite quantities the user has typed, so Create stays off until a
    // requirements file is shown again.
    create->setEnabled(false);
    Place->setEnabled(true);
}

// Reads the same column for both uses: the quantity to order in the new-order view, the quantity
// received in the order view. Row 1 showing number 7 and 500 gives q[6] = 500, and a cell without
// a number counts as 0.
RecordQuantities paperManage::quantities() const {
    RecordQuantities q;
    for (int row = 0; row < sPapersList->listCount(); ++row) {
        const std::int64_t k = leadingWhole(sPapersList->cell(row, kNumberCol)) - 1;
        if (k >= 0) q[k] = leadingWhole(sPapersList->cell(row, kQtyCol));
    }
    return q;
}

void paperManage::Place_Action() {
    if (!requirementsShown()) return;
    auto placed = placePaperOrder(quantities());
    if (!placed) return;  // told why; the window stays with the user's quantities
    // Prints the records handed back by the placement, because by now the requirements file holds
    // only the papers not ordered, or is gone. Cancelling the print does not undo the orders, and
    // the window closes all the same.
    printDetailOf(kRequirements, placed->requirements);
    close();
}

void paperManage::Receive_Action() {
    if (rf.empty() || requirementsShown()) return;
    auto kept = receivePaperOrder(rf, quantities());
    if (!kept) return;  // told why; nothing was booked
    // Papers left over do not mean failure: the others have been booked, and only these remain in
    // the order file.
    if (!kept->empty()) {
        std::string list;
        for (const nragRec& r : *kept) list += "\r" + r.stockNum() + "  " + r.desc() + "  " + r.supplier();
        ui::MsgBox("These papers match no stock paper and were not booked; they stay in the order " +
                       rf.filename().string() + ":" + list,
                   ui::mb::OK | ui::mb::Caution, "Important");
    }
    // The order file is now gone or shorter, so the rows on screen no longer agree with it and the
    // folder is listed afresh.
    sPapersList->deleteAllRows();
    shown_.clear();
    orders->deleteAllRows();
    showPaperManage();
}

void paperManage::print_Action() {
    printDetail();
    close();
}

void paperManage::create_Action() { createOrder(); }

void paperManage::labelBtn_Action() { printPaperLabel(); }

void paperManage::InkBtn_Action() { showInkOrder(); }

// Reads the file again and does not use the list, so quantities typed but not yet placed or
// received do not appear in the print.
void paperManage::printDetail() {
    if (rf.empty()) return;
    auto recs = readPaperFile(rf);
    if (!recs) return;
    printDetailOf(rf.filename().string(), *recs);
}

// Cancelling the page setup or the printer dialog ends the call with nothing drawn and pnum
// unchanged. The printer setup is the one kept for paper orders, landscape when none is stored.
void paperManage::printDetailOf(const std::string& name, const std::vector<nragRec>& papers) {
    if (!hasApp()) return;
    App& a = kb::app();
    const std::string date = Date::now().shortDate();
    if (!pageSetup(a.paperOrderPrinter, a.paperOrderSettings, true)) return;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(a.paperOrderPrinter.get());
    if (!g) return;
    pnum = printPaperDetail(*g, name, date, papers, reportFonts(), a.lengthUnits);
}

void paperManage::printPaperLabel() {
    if (rf.empty()) {
        ui::MsgBox("No paper order selected!", ui::mb::OK | ui::mb::Caution, "Important");
        return;
    }
    if (!hasApp()) return;
    App& a = kb::app();
    // Labels use the general report printer setup, without landscape being imposed, separate from
    // that of the paper detail.
    if (!pageSetup(a.reportPrinter, a.ReportSettings, false)) return;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(a.reportPrinter.get());
    if (!g) return;
    // The file is read only after both dialogs are accepted, so the labels show it as it stands at
    // that moment.
    auto recs = readPaperFile(rf);
    if (!recs) return;
    pnum = 1;
    printStockLabels(*g, *recs, reportFonts(), a.lengthUnits);
}

} // namespace kb
