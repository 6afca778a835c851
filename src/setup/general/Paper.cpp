#include "setup/general/Paper.h"

#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "setup/SetupApp.h"
#include "setup/SetupFormHelpers.h"

namespace kb::setup {

namespace {
constexpr std::int64_t kScale = 500;  // the digital paper markup is held as percent x 500
}

void Paper::showPaper() {
    App& app = AppInstance();
    shown_.show(*paperMarkup, app.std.paperMarkup());
    shown_.show(*wasteFirstPass, app.std.wasteFirstPass());
    shown_.show(*wasteAddPass, app.std.wasteAddPass());
    shown_.show(*brknPak, app.std.brknPak());
    shown_.show(*wasteFold, app.std.wasteFold());
    shown_.show(*dPaperMarkup, app.dig.dPaperMarkup(), kScale);
}

bool Paper::savePaper() {
    App& app = AppInstance();
    FieldReader r(shown_);
    const double markup = r.real(*paperMarkup, StaticText1->text());
    const double first = r.real(*wasteFirstPass, StaticText2->text());
    const double further = r.real(*wasteAddPass, StaticText3->text());
    const double broken = r.real(*brknPak, StaticText4->text());
    const double fold = r.real(*wasteFold, StaticText5->text());
    const std::int32_t digital = r.scaled(*dPaperMarkup, StaticText6->text(), kScale);
    if (!r.ok()) return r.refuse();
    // Either markup of 100 or more would price paper at infinity or below
    // nothing: refused as the general markup is.
    if (!markupUsable(markup)) return refuseMarkup(*paperMarkup);
    if (!markupUsable(digital / static_cast<double>(kScale))) return refuseMarkup(*dPaperMarkup);
    if (!fitsSingle(*paperMarkup, markup, StaticText1->text()) ||
        !fitsSingle(*wasteFirstPass, first, StaticText2->text()) ||
        !fitsSingle(*wasteAddPass, further, StaticText3->text()) ||
        !fitsSingle(*wasteFold, fold, StaticText5->text()))
        return false;

    app.std.set_paperMarkup(static_cast<float>(markup));
    app.std.set_wasteFirstPass(static_cast<float>(first));
    app.std.set_wasteAddPass(static_cast<float>(further));
    app.std.set_brknPak(broken);
    app.std.set_wasteFold(static_cast<float>(fold));
    app.dig.set_dPaperMarkup(digital);
    return true;
}

void Paper::OK_Action() {
    if (!savePaper()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
