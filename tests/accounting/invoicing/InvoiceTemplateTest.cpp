// Invoices and delivery tickets written from the shop's template: the 72
// placeholder patterns, the filled text (empty line slots and rows that do
// not apply removed with their layout), the document's name and counter.

#include "accounting/invoicing/InvoicingTestSupport.h"

#include "accounting/invoicing/InvoiceTemplate.h"

namespace kbtest {
namespace {

using kb::Currency;

// Fixture for filling a template without a window. SetUp() gives the print input the addresses of
// one customer and of invoice 1234, so a change a test makes to the invoice afterwards is still
// seen when the text is filled. The totals come back through drawn.
class InvoiceTemplateTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.mitem(6, 1) = "GST";
        customer = invoiceCustomer();
        invoice.set_invoiceNumber(1234);
        in.invoice = &invoice;
        in.customer = &customer;
        in.app = &app;
        in.documentDate = kb::Date::fromParts(2026, 3, 2);
    }
    // The jobs take the way through the job file: they are stored, their numbers go into the
    // invoice's line slots from 0 up, and loadInvoiceLines() reads them back. Slots beyond the
    // vector stay empty, which the checks on vacant lines rely on.
    std::string fill(std::string_view text, std::vector<kb::njobRec> jobs) {
        writeJobFile(jobs);
        for (std::size_t i = 0; i < jobs.size(); ++i) invoice.set_lineJob(static_cast<int>(i), jobs[i].jobNumber());
        const kb::InvoiceLines lines = kb::loadInvoiceLines(invoice, kb::JobStore::kJobs, 0);
        return kb::fillInvoiceTemplate(text, in, lines, drawn);
    }
    kb::ncompanyRec customer;
    kb::nbillRec invoice;
    kb::InvoicePrintInput in;
    kb::InvoiceDrawn drawn;
};

TEST(InvoiceLookFor, SeventyTwoPatternsInTheirOrder) {
    const auto look = kb::invoiceLookFor();
    EXPECT_EQ(look[0], "[[]date.+?[]]");
    // A line takes five patterns, so line A fills 13 to 17, line B starts at 18 and line J, the
    // tenth, ends at 13 + 9 * 5 + 4 = 62. The bracket classes match a literal bracket, and .+?
    // needs at least one character, hence the blank in [qtyA ].
    EXPECT_EQ(look[13], "[[]qtyA.+?[]]");
    EXPECT_EQ(look[17], "[[]spaceA.+?[]]");
    EXPECT_EQ(look[18], "[[]qtyB.+?[]]");
    EXPECT_EQ(look[62], "[[]spaceJ.+?[]]");
    EXPECT_EQ(look[71], "[[]terms.+?[]]");
}

TEST_F(InvoiceTemplateTest, LinesTotalsAndEmptySlots) {
    // A deposit of 120.00 against a 100.00 job leaves -20.00, written in parentheses. The total in
    // drawn stays 100.00, because the deposit is not taken off it.
    in.charges.deposit = Currency::fromCents(12000);
    const std::string text =
        "{\\rtf1\\mac [invnum ] [qtyA ]\\tab [descA ]\\tab [priceA ]\\par\n"
        "[inkA ]\\par\n[spaceA ]\\par\n"
        "[qtyB ]\\tab [descB ]\\tab [priceB ]\\par\n[inkB ]\\par\n[spaceB ]\\par\n"
        "[mysub ] \\tab \\tab [depNa ]\\tab [mydep ]\\par\n[tot ] [fax ] Fax [fax ]}";
    const std::string out = fill(text, {productionJob(7, 100, "M")});
    EXPECT_NE(out.find("1234"), std::string::npos) << out;
    EXPECT_NE(out.find("500\\tab Flyers (job 7)\\tab 100.00"), std::string::npos) << out;
    EXPECT_EQ(out.find("qtyB"), std::string::npos) << "an empty slot goes: " << out;
    EXPECT_EQ(out.find("Fax"), std::string::npos) << "a short fax takes its label: " << out;
    EXPECT_NE(out.find("Deposit"), std::string::npos);
    EXPECT_NE(out.find("-120.00"), std::string::npos);
    EXPECT_NE(out.find(" $(20.00)"), std::string::npos) << "a deposit above the total: " << out;
    EXPECT_EQ(drawn.totals.total, Currency::fromCents(10000));
}

TEST_F(InvoiceTemplateTest, PhrasesAreLiteralAndEscapedForRichText) {
    kb::njobRec j = productionJob(8, 10, "M");
    // The description holds text shaped like a placeholder of the empty slot B. It must survive as
    // typed, so text that was filled in may not be searched for placeholders again; braces and the
    // backslash gain a backslash each.
    j.set_description("Brace {yourself} \\ [descB x]");
    const std::string out = fill("{\\rtf1\\mac [descA ] [descB ]}", {j});
    EXPECT_NE(out.find("Brace \\{yourself\\} \\\\ [descB x] (job 8)"), std::string::npos) << out;
}

TEST(InvoiceDocumentName, ExtensionOnlyWhenLettersAndDigits) {
    EXPECT_EQ(kb::invoiceDocumentExtension(".rtf"), ".rtf");
    EXPECT_EQ(kb::invoiceDocumentExtension("rtf"), "rtf");
    EXPECT_EQ(kb::invoiceDocumentExtension(""), "");
    EXPECT_EQ(kb::invoiceDocumentExtension("/../x"), "");
    // Nine digits are too long for an extension. A refused one gives an empty string, not a
    // shortened one.
    EXPECT_EQ(kb::invoiceDocumentExtension(".123456789"), "");
}

TEST_F(InvoiceTemplateTest, DocumentAndTicketCounter) {
    app.mitem(20, 4) = ".rtf";
    app.std.set_wpextension(".rtf");
    kb::test::putFileBytes(kb::DataFolder::file("KBtext", "invoiceTemplate.rtf"), "{\\rtf1 [invnum ]}");
    kb::test::putFileBytes(kb::DataFolder::file("KBtext", "deliveryTemplate.rtf"), "{\\rtf1 [invnum ]}");
    writeJobFile({productionJob(9, 10)});
    invoice.set_lineJob(0, 9);
    // Each document folder holds its documents alone (and at most the
    // folder's making lock): nothing is left beside a document for good.
    const auto filesIn = [](const char* folder) {
        return kb::test::folderNames(kb::DataFolder::file("KBtext", folder), ".making");
    };
    ASSERT_TRUE(kb::createWPinvoice(app, in));
    EXPECT_EQ(kb::test::fileBytes(kb::DataFolder::file("KBtext", "invoices") / "i1234.rtf"), "{\\rtf1 1234}");
    ASSERT_TRUE(kb::createWPinvoice(app, in)) << "printed again, over the first";
    EXPECT_EQ(filesIn("invoices"), std::vector<std::string>{"i1234.rtf"});
    // The counter is four bytes, highest first, here 41, so the next ticket is 42. The explicit
    // length is needed because the literal starts with a zero byte.
    kb::test::putFileBytes(kb::DataFolder::file("delTicketNum"), std::string("\0\0\0\x29", 4));
    in.deliveryTicket = true;
    ASSERT_TRUE(kb::createWPinvoice(app, in));
    EXPECT_TRUE(std::filesystem::exists(kb::DataFolder::file("KBtext", "deliveryTkts") / "d42.rtf"));
    EXPECT_EQ(filesIn("deliveryTkts"), std::vector<std::string>{"d42.rtf"});
    EXPECT_EQ(counterValue("delTicketNum"), 42);
    EXPECT_EQ(backend.launches.size(), 3u);
    // A missing template: nothing drawn, nothing written.
    std::filesystem::remove(kb::DataFolder::file("KBtext", "deliveryTemplate.rtf"));
    // The template is looked for before a ticket number is drawn, so the counter stays at 42 and
    // no number is lost.
    backend.dialogs.expectMsgBox("Can't find KBdata:KBtext:deliveryTemplate.rtf.");
    EXPECT_FALSE(kb::createWPinvoice(app, in));
    EXPECT_EQ(counterValue("delTicketNum"), 42);
}

} // namespace
} // namespace kbtest
