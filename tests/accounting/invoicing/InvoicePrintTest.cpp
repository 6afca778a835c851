// The printed invoice as a function of records and a page: the frame, the
// lines, the totals and terms, a ledger entry reprinted with its stored
// figures, and the mends (a missing job stops, long invoices continue on
// another page).

#include "accounting/invoicing/InvoicingTestSupport.h"

#include "accounting/invoicing/InvoiceDocument.h"
#include "platform/headless/RecordingGraphics.h"

namespace kbtest {
namespace {

using kb::Currency;
using kb::headless::DrawOp;
using kb::headless::PrintJob;

// The print input points at the fixture's own customer, invoice and app, so a test can change
// these up to the moment it draws without passing them again.
class InvoicePrintTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.mitem(6, 1) = "GST";
        app.mitem(6, 2) = "PST";
        customer = invoiceCustomer();
        invoice.set_invoiceNumber(1042);
        invoice.set_poNumber("PO-77");
        in.invoice = &invoice;
        in.customer = &customer;
        in.app = &app;
        in.documentDate = kb::Date::fromParts(2026, 3, 2);
    }
    // Runs the whole path from job file to drawn page. The returned page lives inside the job
    // member, which the next call replaces, so a page from an earlier draw must not be used after
    // a second one. Invoice lines beyond the given jobs keep their old numbers, so a later call
    // should not pass fewer jobs.
    const kb::headless::PrintedPage& draw(std::vector<kb::njobRec> jobs) {
        writeJobFile(jobs);
        for (std::size_t i = 0; i < jobs.size(); ++i) invoice.set_lineJob(static_cast<int>(i), jobs[i].jobNumber());
        // The lines are loaded anew for each draw because individualDescriptions takes effect
        // here, not in drawInvoice.
        lines = kb::loadInvoiceLines(invoice, kb::JobStore::kJobs, in.individualDescriptions);
        job = PrintJob{};
        kb::headless::RecordingGraphics g(job);
        drawn = kb::drawInvoice(in, lines, g);
        return job.pages.at(0);
    }
    // A part of the text is enough to find an operation: "Due " finds the whole due date line.
    // When nothing matches, the test fails but goes on with an empty operation, so the remaining
    // checks still report.
    const DrawOp& at(const kb::headless::PrintedPage& p, const std::string& text) {
        const DrawOp* op = p.findText(text);
        EXPECT_NE(op, nullptr) << "no text " << text << " in\n" << p.text();
        static DrawOp none;
        return op ? *op : none;
    }
    kb::ncompanyRec customer;
    kb::nbillRec invoice;
    kb::InvoicePrintInput in;
    kb::InvoiceLines lines;
    kb::InvoiceDrawn drawn;
    PrintJob job;
};

TEST_F(InvoicePrintTest, FrameShowsDatesNumbersAndTheAddressBlock) {
    const auto& p = draw({productionJob(1, 10)});
    EXPECT_EQ(at(p, "Invoice # 1042").y, 155);
    EXPECT_EQ(at(p, "Acme Print Buyers").y, 168);
    const DrawOp& due = at(p, "Due ");
    // The document date counts as the first day, so 30 days from 2 March end on 31 March.
    EXPECT_EQ(due.text, "Due " + kb::Date::fromParts(2026, 3, 31).shortDate()) << "30 days: 29 days later";
    EXPECT_EQ(at(p, "Customer # 17").y, 181);
    // The rows are 13 units apart: 155, 168, 181, 194. With a second address line the city would
    // stand one row lower, at 207, as the French test shows.
    EXPECT_EQ(at(p, "Springfield, IL  62701").y, 194) << "address line 2 empty: the city moves up";
    EXPECT_EQ(at(p, "Ph. 555-0100").y, 233);
    EXPECT_EQ(at(p, "Ph. 555-0100").text, "Ph. 555-0100") << "a fax under 3 characters is left out";
    EXPECT_EQ(at(p, "PO # PO-77").x, 427);
}

TEST_F(InvoicePrintTest, FrenchLabelsDueDateRulesAndALongPONumber) {
    app.language = 3;
    customer.set_daysDue(1);
    customer.set_addressLine2(0, "Suite 4");
    customer.set_fax(0, "555-0199");
    invoice.set_poNumber("PO-123456789");
    const auto& p = draw({productionJob(1, 10)});
    EXPECT_NE(p.findText("Facture # 1042"), nullptr);
    EXPECT_NE(p.findText("Client # 17"), nullptr);
    EXPECT_NE(p.findText("sous-total"), nullptr);
    // The first day is the document date itself, so one day adds nothing. The label "Due" stays
    // the same in French.
    EXPECT_EQ(at(p, "Due ").text, "Due " + in.documentDate.shortDate()) << "1 day: the document date";
    EXPECT_EQ(at(p, "Springfield").y, 207);
    EXPECT_EQ(at(p, "Ph. ").text, "Ph. 555-0100  Fax 555-0199");
    // A longer number starts further left, at 385 instead of 427.
    EXPECT_EQ(at(p, "PO # ").x, 385);
    EXPECT_NE(p.findText("   Net 1 jours, 1.50% par mois pass\xC3\xA9 d\xC3\xBB"), nullptr);
    // Zero days means payment on delivery: no due date is printed and the terms line changes its
    // wording.
    customer.set_daysDue(0);
    const auto& q = draw({productionJob(1, 10)});
    EXPECT_EQ(q.findText("Due "), nullptr);
    EXPECT_NE(q.findText("payable sur livraison"), nullptr);
}

TEST_F(InvoicePrintTest, LinesRoundPricesAndFollowTheirKind) {
    app.std.set_extDesc(1);
    kb::njobRec offset = productionJob(1, 12.3456);
    offset.set_inkSides(1, std::string(40, 'I'));
    offset.set_paperDesc(1, std::string(50, 'P'));
    kb::njobRec credit = productionJob(2, -25, "M");
    // This flag keeps the credit out of the taxable amount while it still counts in the subtotal.
    credit.set_fileOrTaxFlag("Y");
    credit.set_paperDesc(0, "xy");
    kb::njobRec merged = productionJob(3, 99, "O");
    // Category 20 marks a job whose price is not shown and does not enter the sums, with or
    // without its description.
    merged.set_category(20);
    const auto& p = draw({offset, credit, merged});
    EXPECT_EQ(at(p, "12.35").y, 272);
    // Inks are cut to 31 characters and paper to 36, from 40 and 50 here, and share the row below
    // the price.
    EXPECT_EQ(at(p, std::string(31, 'I') + " on " + std::string(36, 'P')).y, 285);
    EXPECT_EQ(at(p, "-25.00").y, 311);
    const DrawOp& amount = at(p, "-25.00");
    EXPECT_NEAR(amount.x + amount.w, 530, 1.0) << "right-aligned on 530";
    EXPECT_EQ(p.findText("(job 3)"), nullptr) << "category 20: not described";
    EXPECT_EQ(p.findText("99.00"), nullptr);
    // 12.3456 is rounded to 12.35 before adding, so the subtotal is 12.35 - 25.00 = -12.65. The
    // 99.00 of job 3 is in neither sum.
    EXPECT_EQ(lines.subtotal, Currency::fromCents(1235 - 2500));
    EXPECT_EQ(lines.taxable, Currency::fromCents(1235));
    in.individualDescriptions = 1;
    const auto& q = draw({offset, credit, merged});
    EXPECT_NE(q.findText("Flyers (job 3)"), nullptr);
    EXPECT_EQ(q.findText("99.00"), nullptr) << "described, still no amount";
}

// Tax 1 is 5 % of 100.00, or 5.00. With tax on tax, the second is 10 % of 105.00, or 10.50, which
// makes 115.50. The deposit lowers only the printed amount to pay, 65.50; the total handed back in
// drawn stays at 115.50.
TEST_F(InvoicePrintTest, TotalsTaxesDepositAndTerms) {
    in.charges.deposit = Currency::fromCents(5000);
    in.charges.tax1Rate = 5000;
    in.charges.tax2Rate = 10000;
    in.charges.tax2Code = 2;
    in.charges.taxOnTax = 1;
    app.dig.set_invBottomText(1, "Thank you");
    const auto& p = draw({productionJob(1, 100)});
    EXPECT_NE(p.findText("-50.00"), nullptr);
    EXPECT_EQ(at(p, "GST").x, 378);
    EXPECT_NE(p.findText("5.00"), nullptr);
    EXPECT_NE(p.findText("10.50"), nullptr);
    EXPECT_NE(p.findText("$65.50"), nullptr) << "115.50 less the deposit";
    EXPECT_EQ(drawn.totals.total, Currency::fromCents(11550));
    EXPECT_NE(p.findText("   Net 30 days, 1.50% per month thereafter"), nullptr);
    EXPECT_EQ(at(p, "Thank you").x, 140);
}

// No rate is set and 7.77 is no round percentage of 100.00, so the figure can only come from the
// entry. Code 2 selects the second tax name, PST, and the amount to pay is 100.00 + 7.77 - 10.00 =
// 97.77.
TEST_F(InvoicePrintTest, AReprintShowsTheStoredTaxesAndDeposit) {
    kb::nbillRec entry = invoice;
    entry.set_taxCode(1, 2);
    entry.set_taxCode(2, 13);
    entry.set_taxAmount(1, Currency::fromCents(777));
    entry.set_deposit(Currency::fromCents(1000));
    in.charges = kb::chargesOfLedgerEntry(entry);
    const auto& p = draw({productionJob(1, 100)});
    EXPECT_NE(p.findText("PST"), nullptr);
    EXPECT_NE(p.findText("7.77"), nullptr);
    EXPECT_NE(p.findText("$97.77"), nullptr);
}

// This test does without draw(), which would reset the page setup and return only the first page.
TEST_F(InvoicePrintTest, ALongInvoiceContinuesOnAnotherPage) {
    app.std.set_extDesc(1);
    std::vector<kb::njobRec> jobs;
    for (int i = 1; i <= 10; ++i) jobs.push_back(productionJob(i, 1));
    in.charges.tax1Rate = 5000;
    // A short page: the rows pass its foot.
    writeJobFile(jobs);
    for (int i = 0; i < 10; ++i) invoice.set_lineJob(i, i + 1);
    lines = kb::loadInvoiceLines(invoice, kb::JobStore::kJobs, 0);
    job = PrintJob{};
    // The orientation must be set before the graphics object is made on this job, so that the
    // first page already has the lower height.
    job.setup.setLandscape(true);
    kb::headless::RecordingGraphics g(job);
    kb::drawInvoice(in, lines, g);
    ASSERT_GE(job.pages.size(), 2u);
    // No page may have anything placed below its foot, and the totals must follow the rows onto
    // the last page.
    for (const auto& page : job.pages)
        for (const DrawOp& op : page.ops) EXPECT_LE(op.y, job.setup.height) << op.text;
    EXPECT_NE(job.pages.back().findText("Subtotal"), nullptr);
}

// The invoice names jobs 1 and 2 but only the first is on file. Printing must stop before a print
// job is opened, so that no partial invoice comes out.
TEST_F(InvoicePrintTest, AMissingJobStopsThePrintWithItsNumber) {
    writeJobFile({productionJob(1, 10)});
    invoice.set_lineJob(0, 1);
    invoice.set_lineJob(1, 2);
    backend.dialogs.expectMsgBox("Job 2 cannot be found");
    std::unique_ptr<kb::ui::Graphics> page;
    EXPECT_EQ(kb::printInvoice(app, in, page), kb::InvoicePrint::Stopped);
    EXPECT_TRUE(backend.printJobs.empty());
}

// A new invoice has no number until it is drawn: a deposit too large to take
// off its total is the deposit of "this invoice", and nothing is printed.
TEST_F(InvoicePrintTest, ADepositTooLargeToTakeOffTheTotalStopsThePrint) {
    // In raw units the total is about -9.0e18 and the deposit 9.0e18. Each fits in 64 bits, whose
    // limit is about 9.22e18, but the total less the deposit would be -1.8e19 and cannot be held.
    writeJobFile({productionJob(1, -900000000000000)});
    invoice.set_lineJob(0, 1);
    in.charges.deposit = Currency::fromRaw(9000000000000000000);
    backend.dialogs.expectMsgBox("The deposit of this invoice is too large to take off its total. Nothing was "
                                 "printed; please check the invoice's deposit.");
    std::unique_ptr<kb::ui::Graphics> page;
    EXPECT_EQ(kb::printInvoice(app, in, page), kb::InvoicePrint::Stopped);
    EXPECT_TRUE(backend.printJobs.empty());
}

} // namespace
} // namespace kbtest
