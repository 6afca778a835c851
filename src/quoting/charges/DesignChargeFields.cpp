#include "quoting/charges/DesignChargeFields.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/NumberText.h"
#include "platform/ui/controls/TextField.h"
#include "quoting/charges/DesignCharge.h"
#include "records/AppState.h"

namespace kb {

void DesignChargeFields::bind() {
    dollars->LostFocus = [this] { calctype(1); };
    // The money follows the minutes field's real text after every change,
    // whatever the key did (Backspace, typing in the middle, pasting).
    minutes->TextChange = [this] { calctype(2); };
    minutes->LostFocus = [this] { calctype(2); };
}

void DesignChargeFields::show(double money) {
    const productionRec& s = AppInstance().std;
    dollars->setText(Format(money, "###0.00"));
    const std::optional<double> m = designMinutes(money, s.markup(), s.dtpRate());
    converting_ = true;
    minutes->setText(m ? Str(static_cast<std::int64_t>(std::round(*m))) : "");
    converting_ = false;
}

void DesignChargeFields::calctype(int direction) {
    if (converting_) return;
    const productionRec& s = AppInstance().std;
    converting_ = true;
    if (direction == 1) {
        const std::optional<double> m = designMinutes(dollars->number(), s.markup(), s.dtpRate());
        std::string text = m ? Format(*m, "###.##") : "";
        // Whole minutes read without a bare point after them.
        if (!text.empty() && text.back() == '.') text.pop_back();
        minutes->setText(text);
    } else if (direction == 2) {
        const std::optional<double> d = designMoney(minutes->number(), s.markup(), s.dtpRate());
        if (d) dollars->setText(Format(*d, "-###0.00"));
    }
    converting_ = false;
}

} // namespace kb
