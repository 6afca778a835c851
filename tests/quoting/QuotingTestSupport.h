#pragma once
// Typing over a text field as the estimator does: focus it, select its text,
// type the new text (an empty one erases it).

#include "customers/findCustomer.h"
#include "platform/headless/UiDriver.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/TextField.h"

#include <gtest/gtest.h>

#include <string>

namespace kbtest {

inline void typeOver(kb::headless::UiDriver& drv, kb::ui::TextField& f, const std::string& text) {
    drv.focus(f);
    f.selectAll();
    if (text.empty()) drv.key(kb::ui::keys::Backspace);
    else drv.type(text);
}

// The open customer finder: the customer's number typed, Find clicked.
inline void findCustomerNumber(kb::headless::UiDriver& drv, const std::string& number) {
    kb::findCustomer* f = kb::ui::Application::current().findWindow<kb::findCustomer>();
    ASSERT_NE(f, nullptr);
    typeOver(drv, *f->customerNumber, number);
    drv.click(*f->find);
}

} // namespace kbtest
