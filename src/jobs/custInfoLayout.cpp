// The contact card's controls: the two menus, the contact, number and
// address texts, the framed special instructions, the two buttons and the
// black bars along the bottom and right edges.

#include "jobs/custInfo.h"

#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/RoundRectangle.h"
#include "controls/FormParts.h"

namespace kb {

namespace {

// The order here is the tab order: contact menu 0, address menu 1, email 2, OK 3. Everything else
// shares tOthers, 4, so a new entry stop belongs before it.
enum Tab { tContact, tAddress, tEmail, tOK, tOthers };

ui::Label* text(ui::Window& w, const std::string& name, const std::string& t, ui::Rect r, bool multiline,
                const char* font) {
    auto* l = form::label(w, name, t, r, ui::Alignment::Left, 13, tOthers);
    l->setMultiline(multiline);
    l->setTextFont(font);
    return l;
}

// The menu starts without rows; showInfo fills in the seven that slotOf maps to slots 0 to 6.
ui::PopupMenu* menu(ui::Window& w, const std::string& name, ui::Rect r, int tab) {
    auto* p = w.add<ui::PopupMenu>(name, r);
    p->setTextSize(13);
    p->setTabIndex(tab);
    return p;
}

} // namespace

void custInfo::layout() {
    form::fixedWindow(*this, "Customer Information", {0, 0, 632, 477}, ui::Color::rgb(0xD1CBCD));
    // The control pointers are null until this call, so it must come before the handlers are
    // attached below, and layout must have run before showInfo uses them.
    CreateControls();
    OK->Action = [this] { OK_Action(); };
    email->Action = [this] { email_Action(); };
    contactType->Change = [this] { contactType_Change(); };
    addressType->Change = [this] { addressType_Change(); };
}

void custInfo::CreateControls() { _CreateControls0(); }

void custInfo::_CreateControls0() {
    RoundRectangle1 = add<ui::RoundRectangle>("RoundRectangle1", {334, 178, 278, 245});
    RoundRectangle1->setOval(16, 16);
    RoundRectangle1->setBorderColor(ui::Color::rgb(0x000000));
    RoundRectangle1->setBorderWidth(1);
    RoundRectangle1->setFillColor(ui::Color::rgb(0xD8D2D6));
    RoundRectangle1->setTabIndex(tOthers);
    // This text only stands until showInfo replaces it with the customer's two instruction parts.
    SpecialInstructions =
        text(*this, "SpecialInstructions", "Special Instructions", {348, 186, 254, 227}, true, "System");
    // Both rectangles are given in window coordinates: the label spans 348 to 602 across and 186
    // to 413 down, inside the frame's 334 to 612 and 178 to 423.
    SpecialInstructions->setParent(RoundRectangle1);
    // The bars end exactly at the window's edges, 472 + 5 = 477 and 627 + 5 = 632, so they must
    // move if the size in layout changes.
    Rectangle1 = form::bar(*this, "Rectangle1", {1, 472, 628, 5}, ui::Color::rgb(0x000000), tOthers);
    Rectangle2 = form::bar(*this, "Rectangle2", {627, 3, 5, 474}, ui::Color::rgb(0x000000), tOthers);
    OK = form::bevel(*this, "OK", "OK", {535, 437, 80, 22}, 12, true, tOK);
    StaticText1 = text(*this, "StaticText1", "", {27, 120, 456, 15}, false, "smallSystem");
    contactType = menu(*this, "contactType", {27, 22, 132, 22}, tContact);
    // Multiline because contactCardText puts a line break between the e-mail address and the cell
    // phone.
    contactText = text(*this, "contactText", "", {27, 54, 474, 44}, true, "smallSystem");
    addressType = menu(*this, "addressType", {27, 144, 132, 22}, tAddress);
    StaticText2 = text(*this, "StaticText2", "", {24, 183, 298, 145}, true, "smallSystem");
    email = form::bevel(*this, "email", "email", {377, 437, 80, 22}, 12, true, tEmail);
    Label1 = text(*this, "Label1", "Special Instructions:", {347, 147, 150, 20}, false, "System");
    Label1->setBold(true);
}

} // namespace kb
