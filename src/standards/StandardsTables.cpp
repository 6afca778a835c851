#include "standards/StandardsTables.h"

#include "platform/runtime/StringUtil.h"
#include "records/AppState.h"

namespace kb {

namespace {
constexpr int kFileRows = 25;  // mitem rows 0..24 are stored
}

StandardsTables StandardsTables::of(AppState& app) {
    StandardsTables t{app.std,   app.dig,    app.gAAmisc, app.cprice,    app.cbreak,
                      app.mitem, app.shtSize, app.cpriceB, app.extraStds, nullptr, {}};
    t.proofNames = &app.proofNames;
    return t;
}

StandardsTables StandardsTables::of(StandardsData& d) {
    return StandardsTables{d.std, d.dig, d.gAAmisc, d.cprice, d.cbreak, d.mitem, d.shtSize, d.cpriceB, d.extraStds, nullptr, {}};
}

void StandardsTables::assign(const StandardsData& d) {
    std = d.std;
    dig = d.dig;
    gAAmisc = d.gAAmisc;
    cprice = d.cprice;
    cbreak = d.cbreak;
    for (int r = 0; r < kFileRows; ++r)
        for (int e = 0; e < 31; ++e) mitem(r, e) = d.mitem(r, e);
    shtSize = d.shtSize;
    cpriceB = d.cpriceB;
    extraStds = d.extraStds;
    refreshDerived();
}

StandardsData StandardsTables::snapshot() const {
    StandardsData d;
    d.std = std;
    d.dig = dig;
    d.gAAmisc = gAAmisc;
    d.cprice = cprice;
    d.cbreak = cbreak;
    d.mitem = mitem;
    d.shtSize = shtSize;
    d.cpriceB = cpriceB;
    d.extraStds = extraStds;
    return d;
}

void StandardsTables::refreshDerived() {
    if (proofNames) {
        for (int k = 1; k <= 9; ++k) (*proofNames)(k) = mitem(8, k);
    }
    // The reports lay their columns out by characters: a data folder that
    // names no monospaced font (a new one) still prints them in a
    // fixed-pitch face, so the columns stay under one another.
    if (fonts.monofont) *fonts.monofont = Trim(mitem(24, 20)).empty() ? std::string("Courier") : mitem(24, 20);
    if (fonts.propFontReg) *fonts.propFontReg = mitem(24, 21);
    if (fonts.propFontBold) *fonts.propFontBold = mitem(24, 22);
    // Texts compare without regard to case, as everywhere in the system.
    if (fonts.okToBoldPropFont) *fonts.okToBoldPropFont = equalsText(mitem(24, 23), "True");
    if (fonts.MonoOkToBold) *fonts.MonoOkToBold = equalsText(mitem(24, 24), "True");
}

} // namespace kb
