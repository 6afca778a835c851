/*
 * Builds the ink order as styled text, prints it and can then empty the ink file. showOrder puts
 * the heading and a rule into EditField1 and passes the heading's length to ShowInk, which adds
 * the ink names and divides the text into two styles at that length. Printing takes whatever
 * EditField1 holds at that moment, so the user's edits are printed, while clearing works on the
 * file and not on the text.
 */
#include "jobs/history/paperOrder.h"

#include <memory>

#include "app/App.h"
#include "controls/MenuBar1.h"
#include "services/ReportPrinter.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/styledtext/StyledTextPrinter.h"
#include "platform/ui/controls/TextArea.h"
#include "records/store/stock/InkFile.h"

namespace kb {

namespace {

constexpr int kInkNameBytes = 49;
constexpr int kHeadingSize = 18;
constexpr int kListSize = 9;

} // namespace

paperOrder& paperOrderInstance() { return ui::Application::current().instance<paperOrder>(); }

void showInkOrder() { paperOrderInstance().showOrder(); }

void paperOrder::AddMenuHandlers() {
    bindMenu(menu::printItem, [this] { return _printItem_Action(); });
}

void paperOrder::showOrder() {
    if (kb::app().pendingAction != "PAPER") return;
    const std::string heading = " \r      Ink Requirements of " + Date::now().shortDate() + "\r";
    // Measured before the rule is added, so the rule falls into the list's style. The count
    // includes the leading space and both line breaks.
    const std::int32_t n = Len(heading);
    EditField1->setText(heading + "     " + std::string(96, '_') + "\r\r");
    ShowInk(n);
}

void paperOrder::ShowInk(const std::int32_t& headingLength) {
    App& a = kb::app();
    std::string list;
    // When the file does not open, the list stays empty and the sheet shows only its heading and
    // rule.
    if (auto ink = openInkFile(false)) {
        const std::int64_t count = InkFile::count(*ink);
        int column = 0;
        for (std::int64_t k = 0; k < count; ++k) {
            std::uint8_t len = 0;
            std::string bytes;
            readInkRec(*ink, len, bytes, static_cast<std::int32_t>(k));
            // The stored length counts Mac Roman bytes, so the name is cut before conversion: an
            // accented letter is one byte there and two in UTF-8. The cap of 49 keeps a larger
            // length byte from taking in more than the name.
            const std::string desc =
                Trim(macRomanToUtf8(bytes.substr(0, std::min<std::size_t>(len, kInkNameBytes))));
            // The third name of a row ends it with a blank line and restarts the count. Five inks
            // give one full row and a second of two names with no break after it.
            if (++column > 2) {
                column = 0;
                list += "    " + desc + "\r\r";
            } else {
                list += "    " + desc;
            }
        }
    }
    // The sheet in two styles, all bold: the heading in the shop's
    // proportional font, the rule and the list in its monospaced font.
    const std::string text = EditField1->text() + list;
    ui::StyleRun base;
    base.font = a.monofont;
    base.size = kListSize;
    base.bold = true;
    base.color = EditField1->textColor();
    ui::StyleRun heading = base;
    heading.font = a.propFontReg;
    heading.size = kHeadingSize;
    ui::StyleRun body = base;
    // Mid counts from 1, so with a heading of 40 characters Left takes 1 to 40 and this takes 41
    // onward, with nothing lost or doubled.
    body.text = Mid(text, headingLength + 1);
    ui::StyledText st;
    st.setText(Left(text, headingLength), heading);
    st.appendRun(body);
    EditField1->setStyledText(st);
    EditField1->setSelection(0, 0);
}

bool paperOrder::sendToPrinter() {
    App& a = kb::app();
    // The page setup comes first because the print dialog and the page size used below are taken
    // from it.
    if (!pageSetupKept(a.paperOrderPrinter, a.paperOrderSettings)) return false;
    ui::PrinterSetup& ps = *a.paperOrderPrinter;
    std::unique_ptr<ui::Graphics> g = ui::OpenPrinterDialog(&ps);
    if (!g) return false;
    // Laid out once: a block of the printable height per page, a new page
    // only while text remains.
    ui::StyledTextPrinter printer(*g, EditField1->styledText(), ps.width);
    while (!printer.eof()) {
        printer.drawBlock(0, 0, ps.height);
        if (!printer.eof()) g->nextPage();
    }
    g->finish();
    return true;
}

bool paperOrder::_printItem_Action() {
    // Only a sheet that reached the printer may clear the list it shows.
    if (!sendToPrinter()) return true;
    if (ui::MsgBox("Do you want to clear the ink order?", ui::mb::OKCancel + ui::mb::Caution, "Important") !=
        ui::mb::AnswerOK)
        return true;
    // When clearing fails the window stays open with the sheet in it, so the user can print and
    // try again.
    if (!resetInkFile()) {
        ui::MsgBox("The ink order could not be cleared. Please try again.", ui::mb::Caution, "Important");
        return true;
    }
    close();
    return true;
}

} // namespace kb
