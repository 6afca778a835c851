#pragma once
// The application object's working records, as the layers below the windows
// see them: the current quote or job, the current customer, the production and
// digital standards, the time and cost slots of the last calculation, the
// current paper-order record and the invoice under edit, on top of the shared
// module state. The main program's application object derives from this and
// installs itself; tests build one and install it with ScopedAppState.

#include "records/ModuleState.h"
#include "records/myDigRec.h"
#include "records/nbillRec.h"
#include "records/ncompanyRec.h"
#include "records/njobRec.h"
#include "records/nragRec.h"
#include "records/productionRec.h"
#include "records/rateRec.h"

#include <cstdint>

namespace kb {

class AppState : public ModuleState {
public:
    AppState() = default;
    virtual ~AppState() = default;
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    njobRec grec;          // the current quote or job
    ncompanyRec custdata;  // the current customer
    productionRec std;     // production standards (block 1 of the standards file)
    myDigRec dig;          // digital standards (block 2)
    rateRec time;          // hours of each operation of the last calculation
    rateRec cost;          // money of each operation of the last calculation
    nragRec pstock;        // the current paper-order record
    nbillRec invoice;      // the invoice or payment being built

    // Counts the jobs the estimator has had in hand: it moves on whenever a
    // new job is started or a stored one is loaded or recalled into grec, so
    // a window filled from one job can tell that grec now holds another.
    // A finished-size preset's request for a parent sheet of that size
    // belongs to the job it was chosen for, and ends with it.
    std::uint64_t jobGeneration = 0;
    // The generation whose misc job file handling was priced when it was
    // first shown: later showings keep the amount stored or typed.
    std::uint64_t miscFileHandlingPriced = ~std::uint64_t{0};
    void anotherJob() {
        ++jobGeneration;
        finishAsPressSheet = 0;
    }
};

// The application object in use. Throws std::logic_error when none is
// installed, so a layer that reaches for it too early fails loudly.
AppState& AppInstance();
bool hasAppInstance();

// Makes app the current application object; returns the previous one (or
// nullptr). The application object calls it once it is built.
AppState* setAppInstance(AppState* app);

// Installs an application object for the lifetime of the guard and puts the
// previous one back afterwards.
class ScopedAppState {
public:
    explicit ScopedAppState(AppState& app) : previous_(setAppInstance(&app)) {}
    ~ScopedAppState() { setAppInstance(previous_); }
    ScopedAppState(const ScopedAppState&) = delete;
    ScopedAppState& operator=(const ScopedAppState&) = delete;

private:
    AppState* previous_;
};

} // namespace kb
