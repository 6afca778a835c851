/*
 * Moves a setup window from one entry to another, storing the old entry while index still names
 * it.
 */
#include "setup/largeformat/EntryPopup.h"

#include "platform/ui/controls/PopupMenu.h"

namespace kb::setup {

void entryChosen(ui::PopupMenu& pop, std::int32_t& index, bool& filling, const std::function<bool()>& store,
                 const std::function<void()>& show) {
    if (filling) return;
    const int chosen = pop.listIndex();
    if (chosen < 0 || chosen == index) return;
    if (!store()) {
        // Setting the row may raise Change again; filling makes that nested call return at once.
        filling = true;
        pop.setListIndex(index);
        filling = false;
        return;
    }
    index = chosen;
    show();
}

} // namespace kb::setup
