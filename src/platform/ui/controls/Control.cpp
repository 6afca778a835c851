/*
 * Stores the state common to all controls and passes real changes on to the backend. The property
 * setters that report compare first, store next and call changed() last, so the backend finds the
 * new value in place and a repeated assignment does nothing. Both changed() and rowsChanged() go
 * through backend(), which gives null while the window is not attached; until then values are just
 * stored. Focus is held by the window, so the methods here compare its focus pointer with this.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/windows/Window.h"

namespace kb::ui {

Control::Control(ControlKind kind) : kind_(kind) {}
Control::~Control() = default;

// The control must already belong to a window, as window_ starts out null.
Application& Control::app() const { return window_->app(); }

bool Control::live() const { return window_ && window_->isOpen(); }

// Asks attached(), where live() asks isOpen(): telling the backend and raising events are gated
// separately.
Backend* Control::backend() const {
    if (!window_ || !window_->attached() || !window_->app_) return nullptr;
    return window_->app_->backend();
}

void Control::changed(Property p) {
    if (Backend* b = backend()) b->controlChanged(*this, p);
}

void Control::rowsChanged(const RowChange& rc) {
    if (Backend* b = backend()) b->rowsChanged(*this, rc);
}

void Control::setParent(Control* p) {
    parent_ = p;
}

void Control::setBounds(const Rect& r) {
    if (r == bounds_) return;
    bounds_ = r;
    changed(Property::Bounds);
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    changed(Property::Enabled);
    // A control that can no longer be used gives up the focus.
    if (!v && window_ && window_->focus() == this) window_->setFocus(nullptr);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(Property::Visible);
    // visible_ is already false here, so code run by the focus change sees the control as hidden.
    if (!v && window_ && window_->focus() == this) window_->setFocus(nullptr);
}

void Control::setHelpTag(const std::string& v) {
    if (v == helpTag_) return;
    helpTag_ = v;
    changed(Property::HelpTag);
}

void Control::setTextFont(const std::string& v) {
    if (v == textFont_) return;
    textFont_ = v;
    // Family, size, bold and italic share this one property, so the backend cannot tell which of
    // them changed.
    changed(Property::Font);
}

void Control::setTextSize(double v) {
    if (v == textSize_) return;
    textSize_ = v;
    changed(Property::Font);
}

void Control::setBold(bool v) {
    if (v == bold_) return;
    bold_ = v;
    changed(Property::Font);
}

void Control::setItalic(bool v) {
    if (v == italic_) return;
    italic_ = v;
    changed(Property::Font);
}

void Control::setTextColor(const Color& c) {
    if (c == textColor_) return;
    textColor_ = c;
    changed(Property::TextColor);
}

void Control::setBackColor(const Color& c) {
    if (c == backColor_) return;
    backColor_ = c;
    changed(Property::BackColor);
}

void Control::setHasBackColor(bool v) {
    if (v == hasBackColor_) return;
    hasBackColor_ = v;
    changed(Property::BackColor);
}

void Control::setTabIndex(int v) {
    if (v == tabIndex_) return;
    tabIndex_ = v;
    changed(Property::TabIndex);
}

void Control::setMouseCursor(Cursor c) {
    if (c == mouseCursor_) return;
    mouseCursor_ = c;
    changed(Property::MouseCursor);
}

bool Control::hasFocus() const { return window_ && window_->focus() == this; }

void Control::setFocus() {
    if (window_) window_->setFocus(this);
}

} // namespace kb::ui
