/*
 * Prepares the application state that the large-format tests share and offers helpers to set up a
 * job, open its windows and write the media file. SetUp starts the application and fills the
 * standards and customers; a test then either walks in with reach or calls storedJob, loads the
 * customer and calls showStored. The helpers meet in app.grec, the current job record, which the
 * windows read and write. storedJob sets only the job, so the customer has to be loaded separately
 * before the window is shown.
 */
#pragma once
// A started Kestrelbid with the large-format standards the windows read
// (three printers, their speeds, finished-size presets, file types,
// categories), two customers, and the road to the large-format job window.

#include "support/AppTestFixture.h"
#include "quoting/QuotingTestSupport.h"
#include "customers/CustomerTestSupport.h"

#include "app/MainMenu.h"
#include "largeformat/LFpaper.h"
#include "largeformat/largeFormat.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/NumConvert.h"
#include "records/materialRec.h"
#include "records/store/stock/StockPapers.h"

#include <string>
#include <vector>

namespace kbtest {

// Gives the positions at which two record images differ, as in "12 13 ", so a failed test names
// the bytes instead of printing binary text. Positions past the end of the shorter string are not
// looked at, so a difference in length alone also gives an empty result.
inline std::string differingBytes(const std::string& a, const std::string& b) {
    std::string out;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) out += std::to_string(i) + " ";
    return out;
}

// Tests get a fresh setup from SetUp and find windows by type. window and media return null when
// theirs is not open, which the tests use to see whether a window was closed.
class LargeFormatTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        // Only the first three of twenty categories have names. The window still lists twenty
        // rows, whereas it lists just the three named printers.
        for (int i = 1; i <= 20; ++i) app.mitem(1, i) = i <= 3 ? "Category " + std::to_string(i) : "";
        for (int i = 1; i <= 10; ++i) app.dig.set_fileHand(i, "Files " + std::to_string(i));
        kb::extraStdsRec& lf = app.extraStds;
        for (int p = 1; p <= 10; ++p) {
            lf.set_lfPrinterName(p, p <= 3 ? "Printer " + std::to_string(p) : "");
            lf.set_lfBleed(p, 0);
            // The speeds of the printers lie in one row of names, and lfSpeedIndex turns printer
            // and speed into the place there. The names carry both numbers, so a list filled for
            // the wrong printer shows at once.
            for (int s = 1; s <= 12; ++s)
                lf.set_lfSpeedName(kb::extraStdsRec::lfSpeedIndex(p, s),
                                   s <= 3 ? "P" + std::to_string(p) + " speed " + std::to_string(s) : "");
        }
        for (int i = 1; i <= 20; ++i) lf.set_lfFinSizeName(i, "");
        lf.set_lfFinSizeName(1, "Poster");
        lf.set_lfFinSizeWidth(1, 24);
        lf.set_lfFinSizeLength(1, 36);
        lf.set_lfFinSizeName(2, "Banner");
        // This preset is 24 x 36 inches in millimetres, 24 x 25.4 = 609.6, with fractions on
        // purpose: in metric mode the window must round to 610 and 914.
        lf.set_lfFinSizeWidth(2, 609.6);
        lf.set_lfFinSizeLength(2, 914.4);
        lf.set_lfFinSizeName(3, "X");   // one character ends the list
        lf.set_lfFinSizeName(4, "After");
        lf.set_lfMarkup(40);

        kb::ncompanyRec acme = makeCustomer({1234, "Acme Press", "Springfield", "Wile"});
        acme.set_contact(1, "Road Runner");
        // The two customers have different salespeople, 7 and 9, so a test can tell whose number
        // was taken over into the job.
        acme.set_salesman(7);
        appendCustomer(acme);
        kb::ncompanyRec other = makeCustomer({555, "Beta Print", "Shelbyville", "Bart"});
        other.set_salesman(9);
        appendCustomer(other);
    }

    kb::largeFormat* window() { return app.findWindow<kb::largeFormat>(); }
    kb::LFpaper* media() { return app.findWindow<kb::LFpaper>(); }

    // The road of a new large-format job: the main menu's button, the
    // customer's number in the finder, Find.
    kb::largeFormat& reach(const char* number = "1234") {
        drv.click(*kb::MainMenuInstance().lformatBtn);
        findCustomerNumber(drv, number);
        kb::largeFormat* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    // A large-format job as the estimator left it, on Acme's record.
    void storedJob() {
        kb::njobRec& g = app.grec;
        g.set_jobType("L");
        g.set_customerNumber(1234);
        g.set_companyName("Acme Press");
        g.set_contact(1);
        g.set_quantity(1, 10);
        g.set_parts(10);
        g.set_description("Trade show banners");
        g.set_finishedWidth(24.0f);
        g.set_finishedLength(36.0f);
        g.set_poNumber("PO-9");
        // Nine hours, in seconds, are added to the date. A job stored untouched must keep them
        // although the window shows a date.
        g.set_dueDate(kb::Date::fromParts(2027, 3, 2).toStored().value() + 3600 * 9);
        g.set_salesmaker(7);
        g.set_numFiles(2);
        g.set_rush(-10);
        g.set_bleedsTB(1, 2);
        g.set_bleedsLR(1, 0);
        g.set_category(2);
        g.set_printer(2);
        g.set_fileType(3);
        g.set_digDifficulty(1, 2);
        g.set_digDifficulty(2, 3);
        g.set_coverage(1, 2);
        g.set_coverage(2, 5);
        g.set_lfColor(1, 1);
        g.set_lfColor(2, 3);
        g.set_inkMode(2);
        // These texts must match what the window composes from printer, speed, colour and coverage
        // above. OK writes them anew, so a text that disagreed would appear as changed bytes in
        // the test that stores the job untouched.
        g.set_inkSides(1, "Face: P2 speed 2, Color, 10% - 25% coverage.");
        g.set_inkSides(2, "Back: P2 speed 3, Grayscale, over 75% coverage.");
    }

    // Shows the stored job as Window > Enter Specs does.
    kb::largeFormat& showStored() {
        kb::showLF();
        return *window();
    }

    // Writes the media file's records.
    static void mediaFile(const std::vector<kb::materialRec>& media) {
        auto s = kb::openLFMediaFile(true);
        ASSERT_TRUE(s);
        // Emptying the file first keeps longer contents of an earlier call from leaving records
        // behind the new ones. A failed ASSERT here leaves this helper only; the calling test runs
        // on.
        ASSERT_TRUE(s->setLength(0));
        for (std::size_t i = 0; i < media.size(); ++i)
            ASSERT_TRUE(kb::writeMaterialRec(*s, media[i], static_cast<std::int32_t>(i)));
    }

    static kb::materialRec medium(const std::string& stock, const std::string& desc, double width, double length,
                                  bool roll, std::int32_t available = 0) {
        kb::materialRec m;
        m.set_stockNum(stock);
        m.set_desc(desc);
        m.set_supplier("ab");
        m.set_parentWidth(kb::toCurrency(width));
        m.set_parentLength(kb::toCurrency(length));
        // Kind 1 is a roll and 2 a sheet. Factors are hundredths, so 125 shows as 1.25, and only
        // sheets get a count per box.
        m.set_mediaKind(roll ? 1 : 2);
        m.set_price(0, kb::toCurrency(180));
        m.set_price(1, kb::toCurrency(5.5));
        m.set_factor(1, 125);
        m.set_factor(2, 80);
        m.set_qtyForBkt2(roll ? 0 : 50);
        m.set_sheetsAvail(available);
        return m;
    }

    std::vector<std::string> messages() const { return backend.dialogs.messages(); }
};

} // namespace kbtest
