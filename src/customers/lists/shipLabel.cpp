/*
 * Prints the typed lines as shipping labels: OK reads the count, opens the print job, then copies
 * the five fields and hands them to the drawing routine, leaving the window open.
 */
#include "customers/lists/shipLabel.h"

#include <array>

#include "app/App.h"
#include "customers/lists/CustomerLists.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/Application.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/controls/TextField.h"

namespace kb {

shipLabel& shipLabelInstance() { return ui::Application::current().instance<shipLabel>(); }

void shipLabel::OK_Action() {
    App& a = kb::app();
    const double typed = typedNumber(numLabels->text());
    // A fraction is cut off, so 2.7 gives 2; less than 1 gives 0.
    const std::int64_t count = typed >= 1 ? static_cast<std::int64_t>(typed) : 0;
    std::unique_ptr<ui::Graphics> g = openReportPrintJob(a);
    if (!g) return;
    std::array<std::string, 5> lines;
    for (int k = 0; k < 5; ++k) lines[k] = labelLine[k]->text();
    drawShippingLabels(*g, boldReportFace(a.propFontReg, a.propFontBold, a.okToBoldPropFont), a.std, lines, count);
    g->finish();
}

} // namespace kb
