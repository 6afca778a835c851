// The main menu's controls, control by control: name, class, caption, the
// sizes and columns it is drawn with, the order it makes them in, and its
// keyboard order (none: no control takes the focus, the letter keys act).

#include "support/AppTestFixture.h"
#include "support/ControlInventory.h"

#include "app/MainMenu.h"
#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/Services.h"

#include <map>
#include <string>
#include <vector>

namespace kbtest {
namespace {

using K = kb::ui::ControlKind;

constexpr int kLeft = 153, kRight = 333, kWidth = 123, kHeight = 22;

TEST_F(AppTest, MainMenuControls) {
    kb::MainMenu& m = kb::MainMenuInstance();
    m.show();
    EXPECT_EQ(m.title(), "Main Menu");
    EXPECT_EQ(m.width(), 514);
    EXPECT_EQ(m.height(), 483);

    auto button = [](const char* name, const char* caption, int left) {
        return ControlSpec{name, K::BevelButton, caption, left, -1, kWidth, kHeight};
    };
    const std::vector<ControlSpec> specs = {
        button("offsetBtn", "Offset estimate", kLeft),
        button("digitalBtn", "Digital estimate", kLeft),
        button("digitalBkltBtn", "digital Booklet", kLeft),
        button("miscJktBtn", "broker/Misc", kLeft),
        button("historyBtn", "job History", kRight),
        button("scheduleBtn", "Schedule", kLeft),
        button("viewJobBtn", "View job", kLeft),
        button("paperOrderBtn", "Paper order", kLeft),
        button("statusBtn", "Job status", kLeft),
        button("customerBtn", "Customer info", kRight),
        button("loadQuoteBtn", "Load quote", kRight),
        button("utilities", "File utilities", kRight),
        button("accountingBtn", "Accounting", kRight),
        button("invoiceBtn", "Invoice", kRight),
        button("receiptBtn", "deposit Receipt", kRight),
        // Once the window is open the label shows the version.
        {"vers", K::Label, std::nullopt, -1, -1, 101, 12},
        button("lformatBtn", "Large format", kLeft),
        button("DelTktBtn", "delivery Tkt", kRight),
        {"fileReady", K::Timer, std::nullopt},
    };
    expectInventory(m, specs);
    std::vector<std::string> made;
    for (const kb::ui::Control* c : m.controls()) made.push_back(controlKey(*c));
    std::vector<std::string> want;
    for (const ControlSpec& s : specs) want.push_back(s.name);
    EXPECT_EQ(made, want);

    for (const ControlSpec& s : specs)
        if (s.kind == K::BevelButton) {
            auto* b = m.find<kb::cursorBevBtn>(s.name);
            ASSERT_NE(b, nullptr) << s.name << " is not a cursorBevBtn";
            EXPECT_TRUE(b->bold()) << s.name;
            EXPECT_FALSE(b->tabStop()) << s.name;
        }
    EXPECT_EQ(m.vers->text(), "ver. " + kb::ui::ShortVersion());
    // The label stands under the right column.
    EXPECT_GE(m.vers->left(), kRight - 5);
    EXPECT_LE(m.vers->left() + m.vers->width(), kRight + kWidth + 5);
    EXPECT_GT(m.vers->top(), 440);

    // Four groups: from top to bottom, each starting near its row (about 70
    // and about 290 from the top), the buttons 32 to 40 pixels apart.
    struct Group {
        int start;
        std::vector<const char*> names;
    };
    const Group groups[] = {
        {70, {"offsetBtn", "digitalBtn", "digitalBkltBtn", "miscJktBtn", "lformatBtn"}},
        {70, {"customerBtn", "loadQuoteBtn", "utilities", "historyBtn"}},
        {290, {"scheduleBtn", "viewJobBtn", "paperOrderBtn", "statusBtn"}},
        {290, {"accountingBtn", "invoiceBtn", "DelTktBtn", "receiptBtn"}},
    };
    std::map<int, int> lowerRows;   // the lower groups share their rows
    for (const Group& g : groups) {
        int prev = -1;
        for (const char* n : g.names) {
            const kb::ui::Control* b = m.control(n);
            ASSERT_NE(b, nullptr) << n;
            if (prev < 0) {
                EXPECT_NEAR(b->top(), g.start, 5) << n;
            } else {
                EXPECT_GE(b->top() - prev, 32) << n;
                EXPECT_LE(b->top() - prev, 40) << n;
            }
            prev = b->top();
        }
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m.control(groups[2].names[i])->top(), m.control(groups[3].names[i])->top()) << i;

    // No control takes the focus: every typed key reaches the window.
    expectTabOrder(m, {});
    EXPECT_EQ(m.focus(), nullptr);
}

} // namespace
} // namespace kbtest
