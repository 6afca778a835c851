/*
 * Draws invoices and delivery tickets and takes them through the printer dialogs. loadInvoiceLines
 * reads the jobs and sums their prices, invoiceLinesProblem refuses what is missing or too large,
 * and only then does drawInvoice put frame, lines and totals on the page. The three drawing steps
 * share one InvoicePage, whose row and top offset carry the position from one to the next, so
 * their order is fixed. Tax comes from rates on a new invoice and from stored amounts on a
 * reprint; InvoiceCharges holds either, and totalsOf turns both into one set of totals.
 */
#include "accounting/invoicing/InvoiceDocument.h"

#include <algorithm>
#include <cmath>

#include "app/App.h"
#include "services/PrinterSettings.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/Services.h"
#include "records/AppState.h"
#include "records/TextFormat.h"
#include "records/ncompanyRec.h"
#include "records/store/DataFolder.h"
#include "records/store/jobs/JobDocuments.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace {

// Height of a text row in the units of the page. Positions are a top offset plus a row count times
// this, so a change here moves the frame, the lines and the page breaks together.
constexpr double kRow = 13;
constexpr double kFrameTop = 155;
constexpr double kAmountRight = 530;
constexpr double kLabelLeft = 378;
// Where the rows of a continued page begin.
constexpr double kContinuedTop = 40;

struct Labels {
    const char* invoiceNo;
    const char* customerNo;
    const char* subtotal;
    const char* dueOnDelivery;
    const char* days;
    const char* interest;
};

// Language 3 gets French, any other value English. The accents are written as UTF-8 bytes; a hex
// escape swallows every hex digit that follows it, so a letter from a to f placed right behind one
// needs a split literal.
Labels labelsFor(std::int32_t language) {
    if (language == 3)
        return {"Facture # ", "Client # ", "sous-total", "            payable sur livraison", " jours, ",
                "% par mois pass\xC3\xA9 d\xC3\xBB"};
    return {"Invoice # ", "Customer # ", "Subtotal", "           Payment Due Upon Delivery", " days, ",
            "% per month thereafter"};
}

bool isMisc(const njobRec& j) { return j.isJobType('M'); }

// The page being drawn: its row, top offset and fonts.
class InvoicePage {
public:
    InvoicePage(ui::Graphics& g, const InvoiceFonts& f) : g_(g), f_(f) {}

    double y() const { return top_ + row_ * kRow; }
    double yOf(int row) const { return top_ + row * kRow; }
    int row() const { return row_; }
    void advance(int n = 1) { row_ += n; }
    // Rows count from 0 after this, while a fresh page object starts at row 1 below kFrameTop.
    void setTop(double top) {
        top_ = top;
        row_ = 0;
    }
    // Starts a new page when rows more rows do not fit on this one.
    void makeRoom(int rows) {
        // With a top of 40 and 50 rows used, two more rows need 40 + 52 * 13 = 716 units of
        // height; if the page has less, the next one is started. Ask before drawing a block, as
        // what is already drawn stays on the old page.
        if (top_ + (row_ + rows) * kRow <= g_.height()) return;
        g_.nextPage();
        setTop(kContinuedTop);
        // Sets the font again for the new page. A caller that needs another face must choose it
        // after makeRoom.
        mono();
    }

    void mono(double size = 12) {
        g_.setTextFont(f_.mono);
        g_.setBold(f_.monoBold);
        g_.setTextSize(size);
    }
    // The description face: the regular face bolded, or the bold face.
    void propBold(double size = 12) {
        // When the regular face can be bolded it is used with bold on; otherwise the separate bold
        // face is used with bold off, so the two are not combined.
        g_.setTextFont(f_.propBoldOk ? f_.propReg : f_.propBold);
        g_.setBold(f_.propBoldOk);
        g_.setTextSize(size);
    }
    void propRegular(double size) {
        g_.setTextFont(f_.propReg);
        g_.setBold(false);
        g_.setTextSize(size);
    }
    void text(const std::string& s, double x, double y) { g_.drawString(s, x, y); }
    void right(const std::string& s, double y) {
        // The x of a right-aligned text depends on its width in the current font, so the font must
        // be set before the call.
        g_.drawString(s, kAmountRight - std::floor(g_.stringWidth(s)), y);
    }
    ui::Graphics& g() { return g_; }

private:
    ui::Graphics& g_;
    const InvoiceFonts& f_;
    double top_ = kFrameTop;
    int row_ = 1;
};

// Draws the heading from the address in addressSlot and leaves the page at the first row for
// lines. A delivery ticket has its own picture and shows neither invoice number nor due date.
void drawFrame(const InvoicePrintInput& in, const Labels& L, InvoicePage& p) {
    const AppState& app = *in.app;
    const ncompanyRec& c = *in.customer;
    const int s = in.addressSlot;
    ui::Graphics& g = p.g();
    const std::string header = in.deliveryTicket ? "deliveryHeader.jpg" : "invoiceHeader.jpg";
    if (app.std.invHdrPrint() > 0) {
        const ui::Picture pic = ui::LoadPicture(DataFolder::file("KBtext", header).string());
        if (!pic.isNull() && pic.pointWidth() > 0) {
            const double w = g.width();
            // The picture fills the page width and keeps its proportions: 600 by 120 points on a
            // page 540 wide is drawn 108 high. The test for a width above 0 guards this division.
            g.drawPicture(pic, 0, 0, w, std::floor(w * pic.pointHeight() / pic.pointWidth()));
        }
    }
    p.mono();
    p.text(in.documentDate.shortDate(), 427, kFrameTop - kRow);
    if (!in.deliveryTicket) p.text(L.invoiceNo + std::to_string(in.invoice->invoiceNumber()), 427, kFrameTop);
    p.text(c.company(s), 59, p.y());
    if (c.daysDue() > 0 && !in.deliveryTicket)
        p.text("Due " + in.documentDate.addDays(c.daysDue() - 1).shortDate(), 427, p.y());
    p.advance();
    p.text(c.addressLine1(s), 59, p.y());
    p.text(L.customerNo + std::to_string(c.number()), 427, p.y());
    p.advance();
    const bool line2 = c.addressLine2_len(s) > 2;
    if (line2) {
        p.text(c.addressLine2(s), 59, p.y());
        p.advance();
    }
    p.text(c.city(s) + ", " + c.st(s) + "  " + c.zip(s), 59, p.y());
    // Makes up for a missing second address line, so that the phone is at row 6 either way: rows
    // 1, 2, 3 and 3 more, or rows 1, 2, 3, 4 and 2 more.
    p.advance(line2 ? 2 : 3);
    std::string phone = "Ph. " + c.phone(s);
    if (c.fax_len(s) > 2) phone += "  Fax " + c.fax(s);
    p.text(phone, 59, p.y());
    const std::string po = in.invoice->poNumber();
    // A number longer than 8 bytes starts further left to gain room.
    p.text("PO # " + po, in.invoice->poNumber_len() > 8 ? 385 : 427, p.y());
    p.advance(3);
    // Makes the current row the new row 0. From row 9 that is 155 + 9 * 13 = 272, where the first
    // job line begins.
    p.setTop(kFrameTop + p.row() * kRow);
}

// A described line takes its description row, perhaps a second small row, and a blank one. The
// room for all of them is asked for at once, so that a job is not split between two pages.
void drawLines(const InvoicePrintInput& in, const InvoiceLines& lines, InvoicePage& p) {
    const AppState& app = *in.app;
    for (const InvoiceLine& l : lines.lines) {
        const njobRec& j = l.job;
        const bool ink = l.described && app.std.extDesc() >= 1 && !isMisc(j) && !j.isJobType('C');
        // An older misc job keeps its second line in the paper slot.
        njobRec fixed = j;
        const bool second = l.described && !ink && isMisc(j) && j.paperDesc_len(0) >= 3;
        if (second) fixMiscJobRecord(fixed);
        p.makeRoom(l.described ? ((ink || second) ? 3 : 2) : 2);
        if (l.described) {
            p.text(std::to_string(j.quantity(1)), 52, p.y());
            p.propBold();
            p.text(j.description() + " (job " + std::to_string(l.jobNumber) + ")", 112, p.y());
            p.advance();
            if (ink) {
                p.propRegular(10);
                // The cut is made on the stored bytes before the conversion. Mac Roman has one
                // byte to a character, so 31 bytes are 31 characters; cutting the UTF-8 text could
                // split an accented letter.
                const std::string inks = j.inkSides_bytes(1).substr(0, std::min<std::size_t>(j.inkSides_len(1), 31));
                const std::string paper =
                    j.paperDesc_bytes(1).substr(0, std::min<std::size_t>(j.paperDesc_len(1), 36));
                p.text(macRomanToUtf8(inks) + " on " + macRomanToUtf8(paper), 112, p.y());
                p.g().setTextSize(12);
                p.advance();
            } else if (second) {
                p.g().setTextSize(10);
                const std::string d =
                    fixed.paperDesc_bytes(0).substr(0, std::min<std::size_t>(fixed.paperDesc_len(0), 69));
                p.text(macRomanToUtf8(d), 112, p.y());
                p.g().setTextSize(12);
                p.advance();
            }
        }
        p.mono();
        // The row has already moved on past the text, so this steps back to the description's row:
        // from row 7 to 5 with a second line, from row 6 to 5 without.
        const int amountRow = p.row() - ((ink || second) ? 2 : 1);
        if (l.showsAmount && !in.deliveryTicket) p.right(moneyText(j.price(1), "-######0.00"), p.yOf(amountRow));
        p.advance();
    }
}

// Prints the sums that totalsOf made and works out only the last one, the total less the deposit.
// Rows for a deposit or a tax appear only when there is one to show.
void drawTotals(const InvoicePrintInput& in, const Labels& L, const InvoiceTotals& t, InvoicePage& p) {
    const AppState& app = *in.app;
    const InvoiceCharges& ch = in.charges;
    // The whole block stays on one page.
    p.makeRoom(13);
    p.text(L.subtotal, kLabelLeft, p.y());
    p.right(moneyText(t.subtotal, "-######0.00"), p.y());
    p.advance();
    if (ch.deposit > Currency{}) {
        p.text("Deposit", kLabelLeft, p.y());
        p.right(moneyText(-ch.deposit, "-######0.00"), p.y());
        p.advance();
    }
    const bool row1 = showsTax(ch, 1);
    const bool row2 = showsTax(ch, 2);
    if (row1) {
        p.text(app.mitem(6, ch.tax1Code), kLabelLeft, p.y());
        p.right(moneyText(t.tax1, "-#####0.00"), p.y());
        p.advance();
    }
    if (row2) {
        p.text(app.mitem(6, ch.tax2Code), kLabelLeft, p.y());
        p.right(moneyText(t.tax2, "-#####0.00"), p.y());
        p.advance();
    }
    p.right("------------", p.y());
    p.advance(2);
    p.text("Total", kLabelLeft, p.y());
    // A total of 105.00 with a deposit of 20.00 prints 85.00. invoiceLinesProblem has to have
    // passed this same subtraction before anything is drawn.
    p.right(moneyText(t.total - ch.deposit, formatMoney(app, 8, true)), p.y());
    p.advance(3);
    p.propBold();
    const ncompanyRec& c = *in.customer;
    if (c.daysDue() == 0) {
        p.text(L.dueOnDelivery, 165, p.y());
        p.advance();
    } else if (c.interestRate() != 0) {
        p.text(std::string("   Net ") + std::to_string(c.daysDue()) + L.days +
                   Format(c.interestRate() / 10.0, "#0.00") + L.interest,
               165, p.y());
        p.advance();
    }
    p.text(app.dig.invBottomText(1), 140, p.y());
    p.advance();
    p.g().setTextSize(14);
    p.text(app.dig.invBottomText(2), 75, p.y() + 2);
}

} // namespace

std::string missingJobText(std::int32_t job, bool fromHistory) {
    return "Job " + std::to_string(job) + (fromHistory ? " cannot be found in the customer's job history." :
                                                         " cannot be found in the jobs in production.") +
           " Nothing was printed.";
}

// Reads each job named on the invoice from the file that fileSel selects and decides what its line
// shows and whether it counts. Slots without a job number are skipped. Problems do not stop the
// loop: the first missing and the oversized job are noted in the result, and the caller must ask
// invoiceLinesProblem before using the sums.
InvoiceLines loadInvoiceLines(const nbillRec& invoice, std::int32_t fileSel, std::int32_t individualDescriptions) {
    InvoiceLines out;
    for (int i = 0; i < nbillRec::kLines; ++i) {
        const std::int32_t n = invoice.lineJob(i);
        if (n <= 0) continue;
        InvoiceLine l;
        l.jobNumber = n;
        if (!JobStore::find(l.job, n, fileSel)) {
            if (out.missingJob == 0) out.missingJob = n;
            continue;
        }
        // Rounded before it is added, so the subtotal is the sum of the amounts as printed.
        l.job.set_price(1, roundToCents(l.job.price(1)));
        const bool cat20 = l.job.category() == 20;
        const bool misc = isMisc(l.job);
        // Category 20 jobs never enter the sums. They are described only when individual
        // descriptions are asked for, and show an amount only if they are misc jobs.
        l.described = individualDescriptions == 1 || !cat20;
        l.showsAmount = !cat20 || misc;
        l.counts = !cat20;
        // A misc job flagged "Y" counts in the subtotal but is left out of the taxable sum. With
        // jobs of 100.00 and 40.00, the second so flagged, the subtotal is 140.00 and tax is
        // figured on 100.00.
        l.taxable = l.counts && !(misc && l.job.fileOrTaxFlag() == "Y");
        l.credit = misc && l.job.price(1) < Currency{};
        // After one sum has overflowed no further job is added, so the job named is the one at
        // which it happened.
        if (l.counts && out.oversizedJob == 0) {
            // A damaged price can be too large to add up: the sum is refused
            // (and the job named), never wrapped round.
            const Currency price = l.job.price(1);
            auto add = [&](Currency& sum) {
                if (!sum.tryAdd(price)) out.oversizedJob = n;
            };
            add(out.subtotal);
            if (l.taxable) add(out.taxable);
            if (l.credit) {
                add(out.creditSubtotal);
                if (l.taxable) add(out.creditTaxable);
            }
        }
        out.lines.push_back(std::move(l));
    }
    return out;
}

InvoiceCharges chargesOfInvoiceWindow(const AppState& app) {
    InvoiceCharges c;
    c.deposit = app.invoiceDeposit;
    c.tax1Code = app.invoiceTax1Code;
    c.tax2Code = app.invoiceTax2Code;
    c.tax1Rate = app.invoiceTax1Rate;
    c.tax2Rate = app.invoiceTax2Rate;
    c.taxOnTax = app.invoiceTaxOnTax;
    return c;
}

bool isTaxRow(std::int32_t code) { return code >= 1 && code <= 12; }

bool showsTax(const InvoiceCharges& ch, int which) {
    const std::int32_t code = which == 1 ? ch.tax1Code : ch.tax2Code;
    const std::optional<Currency>& given = which == 1 ? ch.givenTax1 : ch.givenTax2;
    // A given tax shows when it is not zero, negative ones included; without one the rate decides.
    const std::int32_t rate = which == 1 ? ch.tax1Rate : ch.tax2Rate;
    // A code outside the tax table names no tax: there is no name to print.
    return isTaxRow(code) && (given ? *given != Currency{} : rate > 0);
}

// Takes the taxes as amounts from the entry, so a reprint does not depend on today's rates. Both
// are always set, to zero for a code outside the table, so an amount stored under such a code is
// not added to a total that has no row for it.
InvoiceCharges chargesOfLedgerEntry(const nbillRec& entry) {
    InvoiceCharges c;
    c.deposit = entry.deposit();
    c.tax1Code = entry.taxCode(1);
    c.tax2Code = entry.taxCode(2);
    c.givenTax1 = isTaxRow(c.tax1Code) ? entry.taxAmount(1) : Currency{};
    c.givenTax2 = isTaxRow(c.tax2Code) ? entry.taxAmount(2) : Currency{};
    return c;
}

InvoiceFonts invoiceFontsOf(const App& a) {
    InvoiceFonts f;
    f.mono = a.monofont;
    f.propReg = a.propFontReg;
    f.propBold = a.propFontBold;
    f.monoBold = a.MonoOkToBold;
    f.propBoldOk = a.okToBoldPropFont;
    return f;
}

std::optional<InvoiceTotals> totalsOf(const InvoiceLines& lines, const InvoiceCharges& ch) {
    // A given tax (a reprint's stored one) stands for its rate.
    std::optional<InvoiceTotals> t = invoiceTotals(lines.subtotal, lines.taxable, ch.givenTax1 ? 0 : ch.tax1Rate,
                                                   ch.givenTax2 ? 0 : ch.tax2Rate, ch.taxOnTax);
    if (!t || !(ch.givenTax1 || ch.givenTax2)) return t;
    if (ch.givenTax1) t->tax1 = *ch.givenTax1;
    if (ch.givenTax2) t->tax2 = *ch.givenTax2;
    // The total must be built again from the replaced taxes. Both additions are checked, and an
    // overflow gives no totals at all.
    const std::optional<Currency> withTax1 = Currency::checkedAdd(t->subtotal, t->tax1);
    const std::optional<Currency> total = withTax1 ? Currency::checkedAdd(*withTax1, t->tax2) : std::nullopt;
    if (!total) return std::nullopt;
    t->total = *total;
    return t;
}

// The sum of the credit lines with tax, so it is zero or negative. Empty means that it overflowed,
// which is not the same as the zero of an invoice without credits.
std::optional<Currency> creditWithTax(const InvoiceLines& lines, const InvoiceCharges& ch) {
    if (lines.creditSubtotal == Currency{}) return Currency{};
    const auto t = invoiceTotals(lines.creditSubtotal, lines.creditTaxable, ch.tax1Rate, ch.tax2Rate, ch.taxOnTax);
    if (!t) return std::nullopt;
    return t->total;
}

// Gives the text of the first problem found, or an empty text when the invoice can be drawn. A
// missing job comes first, since sums without it mean nothing, then a price that did not fit, then
// taxes, total and deposit.
std::string invoiceLinesProblem(const InvoiceLines& lines, const InvoiceCharges& ch, bool fromHistory,
                                std::int32_t invoiceNumber) {
    if (lines.missingJob != 0) return missingJobText(lines.missingJob, fromHistory);
    std::int32_t job = lines.oversizedJob;
    if (job == 0) {
        const std::optional<InvoiceTotals> totals = totalsOf(lines, ch);
        if (totals && creditWithTax(lines, ch)) {
            if (Currency::checkedSub(totals->total, ch.deposit)) return {};
            // The prices and taxes add up: it is the deposit taken off their
            // total that does not fit (a damaged entry's), not any price.
            const std::string invoice =
                invoiceNumber != 0 ? "invoice " + std::to_string(invoiceNumber) : std::string("this invoice");
            return "The deposit of " + invoice + " is too large to take off its total. Nothing was printed; "
                   "please check the invoice's deposit.";
        }
        // The taxes or the total overflow: the largest price is the one to check.
        double largest = -1;
        for (const InvoiceLine& l : lines.lines) {
            const double size = std::fabs(static_cast<double>(l.job.price(1).raw()));
            if (l.counts && size > largest) {
                job = l.jobNumber;
                largest = size;
            }
        }
        if (job == 0)
            return "The taxes or the deposit of this invoice are too large to add up. Nothing was printed; "
                   "please check the invoice's taxes and deposit.";
    }
    return "The price of job " + std::to_string(job) +
           " is too large to add up with its taxes on an invoice. Nothing was printed; please check that job's price.";
}

// Expects lines that invoiceLinesProblem has passed: totals that overflow are replaced by empty
// ones here, without a message. A delivery ticket ends after its lines and returns empty results.
InvoiceDrawn drawInvoice(const InvoicePrintInput& in, const InvoiceLines& lines, ui::Graphics& g) {
    const Labels L = labelsFor(in.app->language);
    InvoicePage p(g, in.fonts);
    drawFrame(in, L, p);
    drawLines(in, lines, p);
    InvoiceDrawn out;
    if (in.deliveryTicket) return out;
    out.totals = totalsOf(lines, in.charges).value_or(InvoiceTotals{});
    out.creditWithTax = creditWithTax(lines, in.charges).value_or(Currency{});
    drawTotals(in, L, out.totals, p);
    return out;
}

// The lines are loaded and checked before the first dialog, so a refused invoice opens no printer.
// The result tells a refusal from a cancel in either dialog, and drawn is filled only when the
// invoice was printed.
InvoicePrint printInvoice(App& a, const InvoicePrintInput& in, std::unique_ptr<ui::Graphics>& page, InvoiceDrawn* drawn,
                          const std::function<bool()>& beforeDrawing) {
    const std::int32_t fileSel = in.isReprint ? in.customer->number() : JobStore::kJobs;
    const InvoiceLines lines = loadInvoiceLines(*in.invoice, fileSel, in.individualDescriptions);
    // A reprinted entry has its number; a new invoice takes one only once
    // it is drawn.
    const std::int32_t number = in.isReprint ? in.invoice->invoiceNumber() : 0;
    if (const std::string problem = invoiceLinesProblem(lines, in.charges, in.isReprint, number); !problem.empty()) {
        ui::MsgBox(problem, ui::mb::OK | ui::mb::Caution, "Important");
        return InvoicePrint::Stopped;
    }
    // The setup is kept in App and used again by later prints.
    if (!a.reportPrinter) a.reportPrinter = std::make_shared<ui::PrinterSetup>();
    ui::PrinterSetup& setup = *a.reportPrinter;
    if (a.ReportSettings.size() < 5) setup.setLandscape(false);
    const std::string before = setup.setupString();
    if (!ui::PageSetupDialog(setup)) return InvoicePrint::SetupCancelled;
    // Saved only when the user changed something in the dialog and the result differs from the
    // settings already held.
    if (setup.setupString() != before && setup.setupString() != setupStringOf(a.ReportSettings))
        a.ReportSettings = setupTextOf(setup.setupString());
    page = ui::OpenPrinterDialog(&setup);
    if (!page) return InvoicePrint::PrintCancelled;
    // The last chance to stop, with the printer chosen but nothing drawn. drawFrame reads the
    // invoice number after this call, so a number the callback puts into that record is the one
    // printed.
    if (beforeDrawing && !beforeDrawing()) {
        page.reset();
        return InvoicePrint::Stopped;
    }
    const InvoiceDrawn d = drawInvoice(in, lines, *page);
    page->finish();
    if (drawn) *drawn = d;
    return InvoicePrint::Printed;
}

// Prints a ledger entry again under its own date, from which the due date is counted too. custdata
// must hold the entry's customer, because its number selects the job history that is searched. The
// input only points to entry and App, so both must outlive the call.
InvoicePrint reprintLedgerEntry(App& a, const nbillRec& entry, std::unique_ptr<ui::Graphics>& page) {
    InvoicePrintInput in;
    in.invoice = &entry;
    in.customer = &a.custdata;
    in.app = &a;
    in.fonts = invoiceFontsOf(a);
    in.isReprint = true;
    in.individualDescriptions = 1;
    in.charges = chargesOfLedgerEntry(entry);
    in.documentDate = Date::fromStored(entry.entryDate());
    return printInvoice(a, in, page);
}

} // namespace kb
