/*
 * Builds pricing contexts that refer to an application object's own records, so results land there
 * directly.
 */
#include "engine/PricingContext.h"

#include "records/AppState.h"

namespace kb {

PricingContext appPricingContext() { return appPricingContext(AppInstance()); }

PricingContext appPricingContext(AppState& app) {
    // Only the discount is a copy; app must outlive the context.
    return PricingContext{app.grec, app.std,           app.dig,          app,
                          app.time, app.cost,          engineOutputs(),  engineNotifier(),
                          app.custdata.discount()};
}

} // namespace kb
