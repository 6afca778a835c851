// The quantity as each job entry window reads it: the window's own range and
// message, the sixth quantity that follows the first, and a refused number
// leaving the job's quantities as they were.

#include "quoting/entry/EntryFields.h"

#include "support/AppTestFixture.h"

#include "platform/ui/controls/TextField.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"

#include <gtest/gtest.h>

namespace kbtest {
namespace {

using kb::QuantityRange;

class QuantityWindow : public kb::ui::Window {
public:
    kb::ui::TextField* quantity = nullptr;
    void layout() override { quantity = add<kb::ui::TextField>("quantity", {10, 10, 90, 22}); }
};

class EntryQuantityTest : public AppTest {
protected:
    QuantityWindow& w = app.openNew<QuantityWindow>();
};

// The ranges the windows pass: the sheet-fed specs take a negative quantity,
// the digital job none below 1, the booklet 0 on its way to the customer
// finder, and the large-format job any whole number of the record, its
// sixth quantity left alone.
const QuantityRange kSheetFed{.fewest = -1073741823, .most = 1073741823, .message = "Qty must be a number from "};
const QuantityRange kDigital{.fewest = 1, .most = 1073741823};
const QuantityRange kBookletToFinder{.fewest = 0, .most = 1073741823};
const QuantityRange kLargeFormat{.fewest = 1, .most = 2147483647, .fractionPastMost = true, .doubled = false};

TEST_F(EntryQuantityTest, EachWindowTakesItsOwnRange) {
    struct Case {
        const char* what;
        const QuantityRange& range;
        const char* typed;
        const char* refusal;   // nullptr: taken
        std::int32_t first, sixth;
    };
    const Case cases[] = {
        {"sheet-fed, negative", kSheetFed, "-5", nullptr, -5, -10},
        {"sheet-fed, the largest", kSheetFed, "1073741823", nullptr, 1073741823, 2147483646},
        {"sheet-fed, a fraction past the largest", kSheetFed, "1073741823.5",
         "Qty must be a number from -1073741823 to 1073741823.", 7, 9},
        {"sheet-fed, below the least", kSheetFed, "-1073741824",
         "Qty must be a number from -1073741823 to 1073741823.", 7, 9},
        {"digital, a fraction dropped", kDigital, "2.9", nullptr, 2, 5},
        {"digital, none", kDigital, "0", "Please enter a quantity from 1 to 1073741823.", 7, 9},
        {"digital, no number", kDigital, "many", "Please enter a quantity from 1 to 1073741823.", 7, 9},
        {"booklet to the finder, none", kBookletToFinder, "0", nullptr, 0, 0},
        {"large format, the fraction past the largest", kLargeFormat, "2147483647.5", nullptr, 2147483647, 9},
        {"large format, past the largest", kLargeFormat, "2147483648",
         "Please enter a quantity from 1 to 2147483647.", 7, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kb::njobRec job;
        job.set_quantity(1, 7);
        job.set_quantity(6, 9);
        w.quantity->setText(c.typed);
        if (c.refusal) backend.dialogs.expectMsgBox(c.refusal);
        kb::EntryReader in;
        EXPECT_EQ(kb::readQuantity(in, *w.quantity, c.range, job), c.refusal == nullptr);
        EXPECT_EQ(in.ok, c.refusal == nullptr);
        EXPECT_EQ(job.quantity(1), c.first);
        EXPECT_EQ(job.quantity(6), c.sixth);
        EXPECT_EQ(backend.dialogs.pending(), 0u);
    }
}

} // namespace
} // namespace kbtest
