#pragma once
// The Paper Order window: the ink order sheet, the inks of the sheet-fed jobs
// put into production since the list was last cleared, read from the ink
// file three to a row under a dated heading. The user may edit the sheet,
// prints it with File > Print... and is then offered to clear the ink list.
// Reached from the Paper-Media Management window's "Print ink req."
// (pending action "PAPER") through showInkOrder().

#include <cstdint>

#include "platform/ui/windows/Window.h"

namespace kb {

namespace ui {
class TextArea;
}

class paperOrder : public ui::Window {
public:
    ui::TextArea* EditField1 = nullptr;

    void layout() override;  // paperOrderLayout.cpp
    void AddMenuHandlers();

    // Builds the sheet when the pending action is "PAPER"; otherwise the
    // window keeps what it holds.
    void showOrder();
    // Appends the ink list to the sheet; the first headingLength characters
    // take the heading's font.
    void ShowInk(const std::int32_t& headingLength);
    // Page setup, print dialog and the sheet's pages. False when nothing was
    // printed (a dialog cancelled).
    bool sendToPrinter();
    // File > Print...: prints, then offers to clear the ink list.
    bool _printItem_Action();

private:
    void CreateControls();
    void _CreateControls0();
};

paperOrder& paperOrderInstance();
// The "Print ink req." button of the Paper-Media Management window: the ink
// order sheet, rebuilt from the ink file.
void showInkOrder();

} // namespace kb
