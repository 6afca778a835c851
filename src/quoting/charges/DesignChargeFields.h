#pragma once
// The two design-charge fields of a charges window, money and minutes, each
// following the other at the shop's DTP rate: the minutes follow the money
// when the money field is left, the money follows every change of the
// minutes. One field's conversion writing the other never starts the
// other's conversion, so a rounded minute never rewrites the money typed.

namespace kb {

namespace ui {
class TextField;
}

class DesignChargeFields {
public:
    ui::TextField* dollars = nullptr;
    ui::TextField* minutes = nullptr;

    // Binds the two fields' handlers.
    void bind();
    // Shows a stored design charge and its whole minutes (none when the
    // rate gives no minutes).
    void show(double money);
    // 1: the minutes from the money; 2: the money from the minutes.
    void calctype(int direction);

private:
    bool converting_ = false;
};

} // namespace kb
