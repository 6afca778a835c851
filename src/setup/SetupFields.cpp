/*
 * Carries numbers between text fields and the standards, deciding for each field whether the
 * stored number or the typed one counts. ShownFields keeps the text a field held once filled, with
 * the number behind it; FieldReader asks it first and range-checks only changed fields. Fill
 * fields before reading them, since one without an entry counts as changed. The first failure is
 * kept for refuse(), so a caller does its reads, tests the outcome and only then stores.
 */
#include "setup/SetupFields.h"

#include "platform/runtime/NumConvert.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"

#include <cmath>
#include <limits>

namespace kb::setup {

namespace {
// A double holds both Int32 limits exactly, so comparing against them involves no rounding.
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
} // namespace

std::string plainText(double value) {
    std::string s = Str(value);
    // Seven digits that need an exponent would not read back as typed.
    if (s.find('e') != std::string::npos) s = Format(value, "0.#######");
    return s;
}

std::string captionSymbol(const std::string& heldSymbol) {
    std::string out;
    for (std::size_t i = 0; i < heldSymbol.size(); ++i) {
        // The character after a backslash is copied without being examined, so a doubled backslash
        // yields one; a backslash at the very end is kept.
        if (heldSymbol[i] == '\\' && i + 1 < heldSymbol.size()) ++i;
        out += heldSymbol[i];
    }
    return out;
}

void ShownFields::show(ui::TextField& f, double stored, std::int64_t factor) {
    // The field shows the number through its display pattern at once.
    f.setText(plainText(factor == 1 ? stored : stored / static_cast<double>(factor)));
    // The text is read back from the field because the display pattern may have altered it, while
    // the number is kept undivided: 250 with factor 500 is shown from 0.5 but remembered as 250.
    shown_[&f] = {f.text(), stored};
}

void ShownFields::remember(const ui::TextField& f, double stored) { shown_[&f] = {f.text(), stored}; }

bool ShownFields::changed(const ui::TextField& f) const {
    auto it = shown_.find(&f);
    return it == shown_.end() || f.text() != it->second.text;
}

std::optional<double> ShownFields::unchangedValue(const ui::TextField& f) const {
    if (changed(f)) return std::nullopt;
    // at() cannot throw here, because changed() is false only for a field that has an entry.
    return shown_.at(&f).stored;
}

double ShownFields::valueOf(const ui::TextField& f) const {
    if (auto v = unchangedValue(f)) return *v;
    return f.number();
}

std::string outOfRangeText(const std::string& text, const std::string& caption, const std::string& range) {
    return "\"" + text + "\" is out of range for " + caption + ". Please enter a number from " + range + ".";
}

void FieldReader::fail(ui::TextField& f, const std::string& caption, const std::string& range) {
    if (bad_) return;
    bad_ = &f;
    message_ = outOfRangeText(f.text(), caption, range);
}

double FieldReader::real(ui::TextField& f, const std::string& caption) {
    if (auto v = shown_.unchangedValue(f)) return *v;
    const double v = f.number();
    if (!std::isfinite(v)) {
        fail(f, caption, "-1.7E+308 to 1.7E+308");
        return 0;
    }
    return v;
}

std::int32_t FieldReader::whole(ui::TextField& f, const std::string& caption) {
    if (auto v = shown_.unchangedValue(f)) return static_cast<std::int32_t>(*v);
    // Dropping the fraction before the range test lets 2147483647.9 through as 2147483647.
    const double v = std::trunc(f.number());
    if (!std::isfinite(v) || v < kInt32Min || v > kInt32Max) {
        fail(f, caption, "-2147483648 to 2147483647");
        return 0;
    }
    return static_cast<std::int32_t>(v);
}

std::int32_t FieldReader::scaled(ui::TextField& f, const std::string& caption, std::int64_t factor) {
    if (auto v = shown_.unchangedValue(f)) return static_cast<std::int32_t>(*v);
    const double v = f.number();
    // Integer division rounds toward zero, so either limit times the factor still fits an Int32:
    // with factor 500 the upper limit is 4294967, and 4294967 times 500 is 2147483500.
    const std::int64_t lo = static_cast<std::int64_t>(kInt32Min) / factor;
    const std::int64_t hi = static_cast<std::int64_t>(kInt32Max) / factor;
    if (!std::isfinite(v) || v < static_cast<double>(lo) || v > static_cast<double>(hi)) {
        fail(f, caption, std::to_string(lo) + " to " + std::to_string(hi));
        return 0;
    }
    return scaleTo<std::int32_t>(v, factor);
}

// True, with no message, when every value read so far fitted.
bool FieldReader::refuse() {
    if (!bad_) return true;
    ui::MsgBox(message_, ui::mb::Caution);
    if (bad_->window().isOpen()) bad_->window().setFocus(bad_);
    return false;
}

} // namespace kb::setup
