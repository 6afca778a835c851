#include "setup/prepress/prePressMisc.h"

#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "setup/SetupApp.h"

namespace kb::setup {

namespace {
constexpr std::int64_t kScale = 500;  // sell prices are held as money x 500
int presetOf(int page, int row) { return page * prePressMisc::kRows + row + 1; }
} // namespace

void prePressMisc::showppMisc() {
    App& app = AppInstance();
    for (int i = 0; i < kRows; ++i) {
        const aaMiscrec& preset = app.gAAmisc(presetOf(whichSet, i));
        AAnum[i]->setText(std::to_string(presetOf(whichSet, i)));
        shownDesc_[i] = preset.desc();
        adesc[i]->setText(shownDesc_[i]);
        shown_.show(*aeach[i], preset.sell500(), kScale);
    }
}

bool prePressMisc::saveppMisc() {
    App& app = AppInstance();
    FieldReader r(shown_);
    std::array<std::int32_t, kRows> sell{};
    for (int i = 0; i < kRows; ++i)
        sell[i] = r.scaled(*aeach[i], "the sell price of preset " + std::to_string(presetOf(whichSet, i)), kScale);
    if (!r.ok()) return r.refuse();
    for (int i = 0; i < kRows; ++i) {
        aaMiscrec& preset = app.gAAmisc(presetOf(whichSet, i));
        // A description left as shown keeps its stored bytes; a new one is
        // cut to the 41 bytes a preset holds, its length byte with it.
        if (adesc[i]->text() != shownDesc_[i]) preset.set_desc(adesc[i]->text());
        preset.set_sell500(sell[i]);
    }
    return true;
}

bool prePressMisc::PopupMenu1_MouseDown(int, int) {
    // The page on screen is stored before the list opens; a price that does
    // not fit keeps the list closed and the user on this page.
    return !saveppMisc();
}

void prePressMisc::PopupMenu1_Change() {
    if (filling_) return;
    const int chosen = PopupMenu1->listIndex();
    if (chosen < 0 || chosen == whichSet) return;
    // Whatever changed the choice (the keyboard or the wheel skip MouseDown),
    // the page shown is stored under its own number before the next shows.
    if (!saveppMisc()) {
        filling_ = true;
        PopupMenu1->setListIndex(whichSet);
        filling_ = false;
        return;
    }
    whichSet = chosen;
    shown_ = ShownFields();
    showppMisc();
}

void prePressMisc::OK_Action() {
    if (!saveppMisc()) return;
    // A failed write has been reported; the window stays with its entries.
    if (!AppInstance().saveRates()) return;
    close();
}

} // namespace kb::setup
