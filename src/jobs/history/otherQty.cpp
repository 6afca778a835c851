/*
 * Edits quantities 2 to 5 of the current job in four rows, where row r stands for quantity r + 2.
 * showQty loads the rows from the job record and fills the preset lists, a choice in a list is
 * copied into the field beside it, and OK runs saveQty, which closes the window only on success.
 * The text fields are what gets saved; the lists serve only to fill them.
 */
#include "jobs/history/otherQty.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "controls/SharedControls.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "records/AppState.h"

namespace kb {

namespace {

constexpr const char* kSheetFed[] = {"500",   "1000",  "1500",  "2000",  "2500",  "3000",
                                     "4000",  "5000",  "7500",  "10000", "15000", "20000",
                                     "25000", "30000", "40000", "50000", "75000", "100000"};
constexpr const char* kShortRunStart[] = {"50", "100", "200", "250"};

} // namespace

otherQty& otherQtyInstance() { return ui::Application::current().instance<otherQty>(); }

void showOtherQuantities() { otherQtyInstance().showQty(); }

void otherQty::fillPresets(ui::PopupMenu& p, bool sheetFed) {
    p.deleteAllRows();
    if (sheetFed) {
        for (const char* q : kSheetFed) p.addRow(q);
        return;
    }
    // The short-run list: the small quantities, then the sheet-fed list
    // without its two largest.
    for (const char* q : kShortRunStart) p.addRow(q);
    // Stops at "50000", leaving out "75000" and "100000". Adding 2 to i avoids a subtraction on an
    // unsigned size.
    for (std::size_t i = 0; i + 2 < std::size(kSheetFed); ++i) p.addRow(kSheetFed[i]);
}

void otherQty::showQty() {
    const njobRec& g = AppInstance().grec;
    const bool sheetFed = equalsText(g.jobType(), "O");
    for (int r = 0; r < kRows; ++r) {
        sQty[r]->setText(Str(g.quantity(r + 2)));
        fillPresets(*sQtyPop[r], sheetFed);
    }
}

void otherQty::sQtyPop_Change(int index) {
    // An index below 0 means that no row is chosen, as when fillPresets has emptied the list; the
    // quantity in the field is then left alone.
    if (sQtyPop[index]->listIndex() >= 0) sQty[index]->setText(sQtyPop[index]->text());
}

bool otherQty::saveQty() {
    // Every row is read before any is stored: a quantity the job cannot hold
    // is refused naming its row, and nothing is stored.
    std::int32_t typed[kRows] = {};
    for (int r = 0; r < kRows; ++r) {
        // The fraction is dropped toward zero before the range test, so 250.9 is stored as 250.
        const double v = std::trunc(typedNumber(sQty[r]->text()));
        // Written as a negated "inside the range" test so that a value that is not a number is
        // refused too. It has to come before the cast, which is undefined for a double outside the
        // 32-bit range.
        if (!(v >= -2147483648.0 && v <= 2147483647.0)) {
            ui::MsgBox(outOfRangeText("Qty of row " + std::to_string(r + 1), INT32_MIN, INT32_MAX),
                       ui::mb::OK | ui::mb::Caution, "Important");
            return false;
        }
        typed[r] = static_cast<std::int32_t>(v);
    }
    AppState& app = AppInstance();
    for (int r = 0; r < kRows; ++r) {
        // The job record and the working array app.qty hold the same quantities under the same
        // index and must be written together.
        app.grec.set_quantity(r + 2, typed[r]);
        app.qty[r + 2] = typed[r];
    }
    return true;
}

void otherQty::OK_Action() {
    if (saveQty()) close();
}

} // namespace kb
