#pragma once
// The Accounting window: the hub from which payments, a customer's ledger,
// the receivables reports, statements and credit memos are started. It keeps
// no data of its own; the past-due and aging reports print from it.

#include <cstdint>

#include "accounting/receivables/ReceivablesReports.h"
#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class Canvas;
class Rectangle;
}

class accountingMenu : public ui::Window {
public:
    ui::Canvas* Canvas1 = nullptr;
    cursorBevBtn* deposit = nullptr;
    cursorBevBtn* view = nullptr;
    cursorBevBtn* pastDue = nullptr;
    cursorBevBtn* balance = nullptr;
    cursorBevBtn* receive = nullptr;
    cursorBevBtn* age = nullptr;
    cursorBevBtn* printStatements = nullptr;
    cursorBevBtn* salesByCat = nullptr;
    cursorBevBtn* dailySales = nullptr;
    cursorBevBtn* creditBtn = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;

    void layout() override;

    void deposit_Action();
    void view_Action();
    void pastDue_Action();
    void balance_Action();
    void receive_Action();
    void age_Action();
    void printStatements_Action();
    void salesByCat_Action();
    void dailySales_Action();
    void creditBtn_Action();

    // Prints the past-due report (page setup, print dialog, report).
    void printPastDue();
    // The page number of the report being printed (its last page after).
    std::int32_t pageNumber() const { return pnum; }

private:
    void agingReport();
    using ReadEntries = ReportEntries (*)(const std::vector<ReportCustomer>&, const Date&);
    using DrawEntries = int (*)(ui::Graphics&, const ReportFonts&, const std::vector<ReportCustomer>&,
                                const ReportEntries&, std::int64_t, const Date&, const std::string&);
    void printReceivables(int nameWidth, ReadEntries read, DrawEntries draw);
    std::int32_t pnum = 0;
};

accountingMenu& accountingMenuInstance();

} // namespace kb
