// The notices of the layers below held while an operation runs: kept for the
// operation's own message when it fails, shown as they came when it goes on,
// and never holding up a question or a wait.

#include <gtest/gtest.h>

#include "records/HeldMessages.h"

namespace kb::test {
namespace {

using Texts = std::vector<std::string>;

Texts texts(const RecordingNotifier& n) {
    Texts out;
    for (const auto& m : n.messages) out.push_back(m.text);
    return out;
}

TEST(HeldMessages, NoticesAreHeldQuestionsAndWaitsGoOnAtOnce) {
    RecordingNotifier screen;
    ScopedNotifier onScreen(screen);
    screen.answers.push_back(msg::kAnswerNo);
    {
        HeldMessages held;
        EXPECT_EQ(&notifier(), &held);
        EXPECT_EQ(notifier().MsgBox("Unable to open file quotes", msg::kStop), msg::kAnswerOK);
        EXPECT_EQ(notifier().MsgBox("Replace it?", msg::kYesNo + msg::kCaution), msg::kAnswerNo);
        EXPECT_TRUE(notifier().waitingForFile("quotes", 3));
        notifier().fileWaitEnded();
        EXPECT_EQ(texts(screen), Texts{"Replace it?"}) << "the question is asked when it is asked";
        EXPECT_EQ(screen.waits, Texts{"quotes"});
        EXPECT_EQ(screen.waitsEnded, 1);
        notifier().MsgBox("and why");
        EXPECT_EQ(held.take(), "Unable to open file quotes and why");
        EXPECT_EQ(held.take(), "") << "taken once";
    }
    EXPECT_EQ(&notifier(), &screen);
    EXPECT_EQ(texts(screen), Texts{"Replace it?"}) << "what was taken is not shown again";
}

// What an operation that went on did not take is shown, in order, with its
// style and title; even when the holder goes by an exception.
TEST(HeldMessages, WhatIsNotTakenIsShown) {
    RecordingNotifier screen;
    ScopedNotifier onScreen(screen);
    for (bool released : {true, false}) {
        SCOPED_TRACE(released);
        screen.messages.clear();
        try {
            HeldMessages held;
            notifier().MsgBox("Posting completed", msg::kNote, "Kestrelbid");
            notifier().MsgBox("second");
            if (released) {
                held.release();
                EXPECT_EQ(texts(screen), (Texts{"Posting completed", "second"}));
            } else {
                throw std::runtime_error("stopped");
            }
        } catch (const std::runtime_error&) {
        }
        ASSERT_EQ(texts(screen), (Texts{"Posting completed", "second"}));
        EXPECT_EQ(screen.messages[0].style, msg::kNote);
        EXPECT_EQ(screen.messages[0].title, "Kestrelbid");
    }
}

} // namespace
} // namespace kb::test
