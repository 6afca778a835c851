/*
 * Moves the design charge, delivery charge and status between a job and the controls of a charges
 * window's first row. The constructor that takes the controls must have been used before show,
 * read or store.
 */
#include "quoting/charges/ChargeTopRow.h"

#include <cstdint>

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/ChargeRows.h"
#include "quoting/entry/EntryFields.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"

namespace kb {

ChargeTopRow::ChargeTopRow(ui::TextField* typeDollars, ui::TextField* typeMinutes, ui::TextField* deliveryEF,
                           ui::PopupMenu* statusPop)
    : deliveryEF_(deliveryEF), statusPop_(statusPop) {
    design_.dollars = typeDollars;
    design_.minutes = typeMinutes;
}

void ChargeTopRow::bind() { design_.bind(); }

void ChargeTopRow::show(const njobRec& job) {
    design_.show(job.designCharge().toDouble());
    deliveryEF_->setText(Format(job.deliveryCharge().toDouble(), "###0.00"));
    charges::fillStatus(*statusPop_, job.status());
}

void ChargeTopRow::setHelpTags() {
    giveHelpTags({{deliveryEF_, 94}, {statusPop_, 102}, {design_.dollars, 103}, {design_.minutes, 103}});
}

ChargeTopRow::Charges ChargeTopRow::read(EntryReader& in) const {
    Charges c;
    // Both fields are read even if the first is refused. The job is not touched here, so the
    // caller can check in.ok before calling store.
    c.design = in.money(*design_.dollars, "Design/Layout");
    c.delivery = in.money(*deliveryEF_, "Delivery");
    return c;
}

void ChargeTopRow::store(njobRec& job, const Charges& charges) const {
    job.set_designCharge(charges.design);
    job.set_deliveryCharge(charges.delivery);
    // Reverses fillStatus: row 5 is stored as stage 6, and no selection, -1, as 0.
    job.set_status(static_cast<std::int8_t>(statusPop_->listIndex() + 1));
}

} // namespace kb
