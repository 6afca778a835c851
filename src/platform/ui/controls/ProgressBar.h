#pragma once
// A progress bar: value out of maximum (maximum 0: indeterminate).

#include "platform/ui/controls/Control.h"

namespace kb::ui {

class ProgressBar : public Control {
public:
    ProgressBar() : Control(ControlKind::ProgressBar) {}
    int value() const { return value_; }
    void setValue(int v) { if (v != value_) { value_ = v; changed(Property::Value); } }
    int maximum() const { return maximum_; }
    void setMaximum(int m) { if (m != maximum_) { maximum_ = m; changed(Property::Maximum); } }

private:
    int value_ = 0, maximum_ = 100;
};

} // namespace kb::ui
