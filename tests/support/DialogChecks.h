#pragma once
// What every headless fixture checks of the dialogs its test scripted: each
// expected dialog was shown, and none other was. A dialog nobody expected
// fails the test even when the program caught the responder's exception and
// went on (a handler that reports every error as a message, an opener that
// gives up quietly): the responder keeps the first one.

#include "platform/headless/DialogResponder.h"

#include <gtest/gtest.h>

namespace kbtest {

inline void expectNoUnexpectedDialog(const kb::headless::DialogResponder& dialogs) {
    if (const auto& unexpected = dialogs.firstUnexpected()) ADD_FAILURE() << *unexpected;
}

inline void expectEveryExpectedDialogShown(const kb::headless::DialogResponder& dialogs) {
    EXPECT_EQ(dialogs.pending(), 0u) << "an expected dialog was never shown";
}

inline void expectDialogsAsScripted(const kb::headless::DialogResponder& dialogs) {
    expectEveryExpectedDialogShown(dialogs);
    expectNoUnexpectedDialog(dialogs);
}

} // namespace kbtest
