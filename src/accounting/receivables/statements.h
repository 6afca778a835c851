#pragma once
// The statements window: the period (this month or last month), all
// statement customers or one chosen in the finder, whether interest is
// charged and whether only unpaid invoices are shown. The statements of a
// run are drawn with this window's choices.

#include <cstdint>

#include "accounting/receivables/Statement.h"
#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

class App;

namespace ui {
class CheckBox;
class Graphics;
class GroupBox;
class Label;
class RadioButton;
class Rectangle;
}

class statements : public ui::Window {
public:
    ui::Label* StaticText3 = nullptr;
    ui::Label* StaticText2 = nullptr;
    ui::GroupBox* GroupBox3 = nullptr;
    ui::Rectangle* Rectangle5 = nullptr;
    ui::RadioButton* thisMonth = nullptr;
    ui::RadioButton* lastMonth = nullptr;
    ui::GroupBox* GroupBox2 = nullptr;
    ui::Rectangle* Rectangle4 = nullptr;
    ui::RadioButton* stateCust = nullptr;
    ui::RadioButton* specifiedCust = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Rectangle* Rectangle3 = nullptr;
    ui::RadioButton* No = nullptr;
    ui::RadioButton* yes = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    ui::Label* StaticText1 = nullptr;
    cursorBevBtn* cancel = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::CheckBox* unpaid = nullptr;

    void layout() override;

    void thisMonth_Action();
    void lastMonth_Action();
    void cancel_Action();
    void OK_Action();

    // Draws the statement of customer (the record of that number).
    StatementOutcome oneCustStatement(ui::Graphics& g, const ncompanyRec& customer);

    bool isInterest = false;
    bool gthismonth = false;
    bool OnlyUnPaid = false;
    std::int32_t pageNumber() const { return pnum; }

private:
    std::int32_t pnum = 0;
};

statements& statementsInstance();

// Prints the statements of every statement customer (customers, not
// prospects, marked for statements) on one print job.
void makestatements(App& app);
// Prints the statement of the current customer for e-mailing: the window is
// titled "s" and the number, and the main menu waits for the printed file.
void emailStatement(App& app);

} // namespace kb
