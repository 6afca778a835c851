// What the UI model writes and reads as numbers stays the same under a process
// locale with a decimal comma.
#include "UiFixture.h"

#include "support/DecimalCommaLocale.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/drawing/PrinterSetup.h"

using namespace kbtest;
namespace ui = kb::ui;

namespace {

class WidthWindow : public ui::Window {
public:
    ui::ListBox* list = nullptr;
    void layout() override {
        list = add<ui::ListBox>("list", {0, 0, 400, 200});
        list->setColumnCount(3);
        list->setColumnWidths("12.5%,100.5,*");
    }
};

TEST_F(UiTest, ColumnWidthsAndPrinterSetupsUnderADecimalComma) {
    kb::test::DecimalCommaLocale german;
    KB_UNDER_DECIMAL_COMMA(german);

    auto& w = app.openNew<WidthWindow>();
    const std::vector<int> widths = w.list->columnPixelWidths();
    ASSERT_EQ(widths.size(), 3u);
    EXPECT_EQ(widths[0], 50);  // 12.5 % of 400, not 12 %
    EXPECT_EQ(widths[1], 100);

    ui::PrinterSetup choice;
    choice.pageWidth = 595.5;
    choice.pageHeight = 842.25;
    choice.pageLeft = 18.5;
    choice.width = 558.5;
    choice.height = 805.75;
    backend.pageSetupChoice = choice;
    backend.dialogs.expectPageSetup(true);
    ui::PrinterSetup setup;
    ASSERT_TRUE(ui::PageSetupDialog(setup));
    const std::string stored = setup.setupString();
    EXPECT_EQ(stored.find(','), std::string::npos) << stored;

    std::setlocale(LC_ALL, "C");  // read back on a workstation with another locale
    ui::PrinterSetup restored;
    ASSERT_TRUE(restored.setSetupString(stored));
    EXPECT_DOUBLE_EQ(restored.pageWidth, 595.5);
    EXPECT_DOUBLE_EQ(restored.height, 805.75);
}

} // namespace
