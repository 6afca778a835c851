#pragma once
// A web job request (webImportFields) written over the new job just started
// in App.grec: company, description, PO number, inks, parts, folds, due
// date, quantities, bleeds, colour inks, finished size, two misc-charge
// presets and the kind of art supplied. Everything else keeps the new job's
// values. Keywords of the request compare ignoring letter case.

namespace kb {

class AppState;

void importWebJob(AppState& app);

} // namespace kb
