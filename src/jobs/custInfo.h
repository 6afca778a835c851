#pragma once
// The customer contact card: the current customer's contacts and addresses,
// one of each at a time as chosen in two menus, its number and its special
// instructions, for reading only, and a button that starts an e-mail to the
// contact shown.

#include <cstdint>
#include <optional>
#include <string>

#include "controls/SharedControls.h"
#include "platform/ui/windows/Window.h"

namespace kb {

class ncompanyRec;

namespace ui {
class Label;
class PopupMenu;
class Rectangle;
class RoundRectangle;
}

class custInfo : public ui::Window {
public:
    ui::RoundRectangle* RoundRectangle1 = nullptr;
    ui::Label* SpecialInstructions = nullptr;
    ui::Rectangle* Rectangle1 = nullptr;
    ui::Rectangle* Rectangle2 = nullptr;
    cursorBevBtn* OK = nullptr;
    ui::Label* StaticText1 = nullptr;
    ui::PopupMenu* contactType = nullptr;
    ui::Label* contactText = nullptr;
    ui::PopupMenu* addressType = nullptr;
    ui::Label* StaticText2 = nullptr;
    cursorBevBtn* email = nullptr;
    ui::Label* Label1 = nullptr;

    void layout() override;   // custInfoLayout.cpp

    void OK_Action();
    void contactType_Change();
    void addressType_Change();
    void email_Action();
    // Fills the whole card from the current customer.
    void showInfo();
    // Shows contact slot n (0..6) of the current customer.
    void showContact(std::int32_t n);

private:
    void CreateControls();
    void _CreateControls0();
};

custInfo& custInfoInstance();

// The text of contact slot n of a customer: the name, "   email: ", the
// address and a line break, then "Cell Phone: ", the number and four blanks
// when the cell phone has two characters or more.
std::string contactCardText(const ncompanyRec& customer, int n);

// The mailto: URL of one plain address (percent-encoded), "mailto:" alone for
// an empty address; nothing for any other text.
std::optional<std::string> contactMailto(const std::string& address);

} // namespace kb
