#pragma once
// The first row of a charges window, as every job kind's charges window has
// it: the design charge in money and in minutes (each following the other at
// the shop's DTP rate), the delivery charge and the production status. It
// shows them from the job, gives their help tags, and reads and stores them
// on OK. The window makes the controls and binds its own status handler.

#include "platform/runtime/Currency.h"
#include "quoting/charges/DesignChargeFields.h"

namespace kb {

namespace ui {
class PopupMenu;
class TextField;
}

class EntryReader;
class njobRec;

class ChargeTopRow {
public:
    ChargeTopRow() = default;
    ChargeTopRow(ui::TextField* typeDollars, ui::TextField* typeMinutes, ui::TextField* deliveryEF,
                 ui::PopupMenu* statusPop);

    // Binds the design fields to follow each other.
    void bind();
    // Shows the job's design charge with its minutes, its delivery charge
    // and its status.
    void show(const njobRec& job);
    void setHelpTags();
    // 1: the minutes from the money; 2: the money from the minutes.
    void calctype(int direction) { design_.calctype(direction); }

    struct Charges {
        Currency design;
        Currency delivery;
    };
    // The two charges as typed; one the job cannot hold is refused through in.
    Charges read(EntryReader& in) const;
    // Stores the charges read and the status chosen.
    void store(njobRec& job, const Charges& charges) const;

private:
    ui::TextField* deliveryEF_ = nullptr;
    ui::PopupMenu* statusPop_ = nullptr;
    DesignChargeFields design_;
};

} // namespace kb
