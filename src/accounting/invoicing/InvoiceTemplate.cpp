/*
 * Fills a rich-text template with the figures of one invoice, deposit receipt or delivery ticket,
 * saves the result and opens it. createWPinvoice runs the whole job: it reads the template, loads
 * and checks the lines, lets the caller draw the invoice number, and only then fills and writes.
 * fillInvoiceTemplate pairs each pattern from invoiceLookFor, found by its index, with the text to
 * put there. The order of that array is therefore shared knowledge between the two functions.
 * Totals travel back to the caller through InvoiceDrawn, and checkForPdfInvoice separately sets up
 * the e-mail from the invoice held in AppState.
 */
#include "accounting/invoicing/InvoiceTemplate.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/App.h"
#include "app/MainMenu.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/Services.h"
#include "quoting/documents/QuoteTemplate.h"
#include "quoting/entry/EntryReader.h"
#include "records/AppState.h"
#include "records/TextFormat.h"
#include "records/ncompanyRec.h"
#include "records/store/Counters.h"
#include "records/store/DataFolder.h"
#include "records/store/jobs/JobDocuments.h"
#include "records/store/jobs/JobStore.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

// As a regular expression this is a literal \tab followed lazily by at least one character. Joined
// to a placeholder pattern, it removes the tab stop together with the placeholder.
constexpr const char* kTab = "\\\\tab.+?";
constexpr std::string_view kDelTicketCounter = "delTicketNum";

// The brackets are written as one-character classes to match literally. The lazy part needs at
// least one character between the name and the closing bracket.
std::string pattern(const std::string& name) { return "[[]" + name + ".+?[]]"; }

// The currency symbol as the locale shows it, without the pattern escapes.
std::string plainCurrency(const std::string& stored) {
    // A backslash is dropped and the character after it kept, so \$ becomes $. A lone backslash at
    // the very end has nothing to escape and stays.
    std::string out;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i] == '\\' && i + 1 < stored.size()) ++i;
        out += stored[i];
    }
    return out;
}

// The cut counts stored Mac Roman bytes, one to a character, and is made before the conversion.
// Cutting the UTF-8 result could split a character in two.
std::string cutBytes(const std::string& stored, std::size_t len, std::size_t most) {
    return macRomanToUtf8(stored.substr(0, std::min(len, most)));
}

} // namespace

// Positions are fixed: 0 to 12 for the heading fields, 13 to 62 for the ten lines A to J with five
// fields each, 63 to 71 for the closing fields. A name added or moved here shifts the index
// numbers used in fillInvoiceTemplate.
std::array<std::string, 72> invoiceLookFor() {
    static const char* head[] = {"date", "company", "invnum", "addressA", "duedate", "addressB", "city",
                                 "st",   "myzip",   "mycust", "phone",    "fax",     "ponum"};
    static const char* tail[] = {"mysub", "depNa", "mydep", "tnameA", "taxA", "tnameB", "taxB", "tot", "terms"};
    static const char* line[] = {"qty", "desc", "price", "ink", "space"};
    std::array<std::string, 72> out;
    std::size_t i = 0;
    for (const char* n : head) out[i++] = pattern(n);
    for (char letter = 'A'; letter <= 'J'; ++letter)
        for (const char* n : line) out[i++] = pattern(std::string(n) + letter);
    for (const char* n : tail) out[i++] = pattern(n);
    return out;
}

std::string fillInvoiceTemplate(std::string_view templateText, const InvoicePrintInput& in,
                                const InvoiceLines& lines, InvoiceDrawn& drawn) {
    const AppState& app = *in.app;
    const ncompanyRec& c = *in.customer;
    const int s = in.addressSlot;
    // Appended to a pattern, this takes the line break away with the placeholder, so an unused row
    // closes up instead of leaving a gap.
    const std::string brk = rtfBreakPattern(templateText);
    const std::array<std::string, 72> look = invoiceLookFor();
    std::vector<TemplateFill> fills;
    auto put = [&fills](std::string pat, std::string phrase) { fills.push_back({std::move(pat), std::move(phrase)}); };

    const bool line2 = c.addressLine2_len(s) > 2;
    put(look[0], in.documentDate.shortDate());
    put(look[1], line2 ? c.company(s) : " ");
    put(look[2], in.deliveryTicket ? std::string() : std::to_string(in.invoice->invoiceNumber()));
    put(look[3], line2 ? c.addressLine1(s) : c.company(s));
    // The document's own date counts as the first day: 30 days due adds 29, and 1 gives the same
    // date. Zero days, or a delivery ticket, leaves a space.
    put(look[4], c.daysDue() >= 1 && !in.deliveryTicket ? in.documentDate.addDays(c.daysDue() - 1).shortDate()
                                                        : std::string(" "));
    put(look[5], line2 ? c.addressLine2(s) : c.addressLine1(s));
    put(look[6], c.city(s));
    put(look[7], c.st(s));
    put(look[8], c.zip(s));
    put(look[9], std::to_string(c.number()));
    put(look[10], c.phone(s));
    // With fewer than three characters stored, the pattern also takes in the printed word "Fax "
    // before the placeholder, so no label is left standing without a number.
    put(c.fax_len(s) < 3 ? "Fax " + look[11] : look[11], c.fax(s));
    put(look[12], in.invoice->poNumber());

    // The ten line slots: the used lines in their order, then empty slots.
    for (int k = 0; k < 10; ++k) {
        // The texts start empty, so a slot beyond the loaded lines falls into the removal cases
        // below.
        std::string qty, desc, ink, price;
        if (k < static_cast<int>(lines.lines.size())) {
            const InvoiceLine& l = lines.lines[static_cast<std::size_t>(k)];
            const njobRec& j = l.job;
            if (l.described) {
                qty = std::to_string(j.quantity(1));
                desc = j.description() + " (job " + std::to_string(l.jobNumber) + ")";
                if (app.std.extDesc() >= 1 && !j.isJobType('M') && !j.isJobType('C')) {
                    ink = cutBytes(j.inkSides_bytes(1), j.inkSides_len(1), 31) + " on " +
                          cutBytes(j.paperDesc_bytes(1), j.paperDesc_len(1), 36);
                } else if (j.isJobType('M') && j.paperDesc_len(0) > 2) {
                    // The line's record is const and fixMiscJobRecord works on the record it is
                    // given, so it gets a copy.
                    njobRec fixed = j;
                    fixMiscJobRecord(fixed);
                    ink = cutBytes(fixed.paperDesc_bytes(0), fixed.paperDesc_len(0), 69);
                }
            }
            // A credit shows its amount with its sign, as the printed invoice does.
            if (l.showsAmount && j.price(1) != Currency{}) price = moneyText(j.price(1), "-######0.00");
        }
        // Index of this slot's quantity pattern. Slot 2 gives 13 + 10 = 23, which is qtyC;
        // description, price, ink and space follow at 24 to 27.
        const std::size_t b = 13 + static_cast<std::size_t>(k) * 5;
        if (Val(qty) == 0) put(look[b] + kTab, "");
        else put(look[b], qty);
        // A described line has at least its job number in the text, so this case is a slot with no
        // description.
        if (desc.size() < 2) put(look[b + 1] + kTab, "");
        else put(look[b + 1], desc);
        // A ticket never shows prices. Its line break goes only when the slot has no description,
        // so that described lines stay on separate rows.
        if (in.deliveryTicket) put(desc.size() < 2 ? look[b + 2] + brk : look[b + 2], "");
        else if (price.size() < 2) put(look[b + 2] + brk, "");
        else put(look[b + 2], price);
        // Without ink text the whole row goes: the tab before it, the placeholder and the break.
        if (ink.size() < 4) put(kTab + look[b + 3] + brk, "");
        else put(look[b + 3], ink);
        // The spacer row after a slot closes up when there was no ink row. The last slot keeps its
        // break in either case.
        put(k < 9 && ink.size() < 4 ? look[b + 4] + brk : look[b + 4], "");
    }

    // Delivery tickets skip this block, so drawn is left untouched and the patterns from 63 on get
    // no replacement.
    if (!in.deliveryTicket) {
        const InvoiceCharges& ch = in.charges;
        drawn.totals = totalsOf(lines, ch).value_or(InvoiceTotals{});
        drawn.creditWithTax = creditWithTax(lines, ch).value_or(Currency{});
        const InvoiceTotals& t = drawn.totals;
        put(look[63], moneyText(t.subtotal, "-######0.00"));
        if (ch.deposit == Currency{}) {
            // Two fills remove the row between them: the first takes the label with two tabs
            // before it, the second the amount with its tab and the break. The tax rows below use
            // the same scheme.
            put(std::string(kTab) + kTab + look[64], "");
            put(kTab + look[65] + brk, "");
        } else {
            put(look[64], "Deposit");
            put(look[65], moneyText(-ch.deposit, "-######0.00"));
        }
        const bool row1 = showsTax(ch, 1);
        const bool row2 = showsTax(ch, 2);
        if (row1) {
            // The code picks its name from the same list that fills the tax menus of the invoice
            // window, where code 1 is the first row.
            put(look[66], app.mitem(6, ch.tax1Code));
            put(look[67], moneyText(t.tax1, "-#####0.00"));
        } else {
            put(std::string(kTab) + kTab + look[66], "");
            put(kTab + look[67] + brk, "");
        }
        if (row2) {
            put(look[68], app.mitem(6, ch.tax2Code));
            put(look[69], moneyText(t.tax2, "-#####0.00"));
        } else {
            put(std::string(kTab) + kTab + look[68], "");
            put(kTab + look[69] + brk, "");
        }
        // The total itself stays free of the deposit, which is subtracted only for the printed
        // amount due. A total of 100.00 with a deposit of 150.00 prints as (50.00) after the
        // currency symbol.
        const Currency due = t.total - ch.deposit;
        put(look[70], " " + (due < Currency{} ? plainCurrency(app.currencySymbol) + moneyText(-due, "(#######0.00)")
                                              : moneyText(due, formatMoney(app, 8, true))));
        std::string terms;
        const bool french = app.language == 3;
        if (c.daysDue() == 0) {
            terms = french ? "            payable sur livraison" : "           Payment Due Upon Delivery";
        } else if (c.interestRate() != 0) {
            // The rate is stored in tenths, so 30 days and a rate of 15 read "Net 30 days, 1.50%
            // per month thereafter". Days due without a rate leave the terms empty.
            terms = std::string("   Net ") + std::to_string(c.daysDue()) + (french ? " jours, " : " days, ") +
                    Format(c.interestRate() / 10.0, "#0.00") +
                    (french ? "% par mois pass\xC3\xA9 d\xC3\xBB" : "% per month thereafter");
        }
        put(look[71], terms);
    }
    return fillTemplatePlaceholders(templateText, fills);
}

std::string invoiceDocumentExtension(const std::string& wpextension) {
    std::string_view e = wpextension;
    const bool dot = !e.empty() && e.front() == '.';
    if (dot) e.remove_prefix(1);
    // The limit of eight does not count the dot. A lone dot, like an empty setting, gives no
    // extension.
    if (e.empty() || e.size() > 8) return {};
    // Letting through only letters and digits keeps path separators out of the file name. The cast
    // is needed because isalnum is undefined for negative char values.
    for (char ch : e)
        if (!std::isalnum(static_cast<unsigned char>(ch))) return {};
    return wpextension;
}

std::optional<std::int32_t> getDelNum() { return Counters::draw(kDelTicketCounter, true, false); }

void checkForPdfInvoice(AppState& a) {
    // The number is read from the invoice here, so it must have been drawn before this call. The
    // mail fields are set before the main menu is told to wait; with no main menu open, no wait
    // begins.
    a.awaitedDocNumber = a.invoice.invoiceNumber();
    a.mailBody = "Your invoice is attached.";
    a.mailAddress = a.custdata.email(0);
    a.mailSubject = "Invoice " + std::to_string(a.invoice.invoiceNumber());
    if (MainMenu* m = ui::Application::current().findWindow<MainMenu>()) m->awaitDocument(MailDocument::Invoice);
}

bool createWPinvoice(App& a, const InvoicePrintInput& in, InvoiceDrawn* drawn,
                     const std::function<bool()>& beforeWriting) {
    const std::string name = std::string(in.deliveryTicket ? "deliveryTemplate" : "invoiceTemplate") + a.mitem(20, 4);
    const fs::path templatePath = DataFolder::file("KBtext", name);
    std::error_code ec;
    if (!fs::is_regular_file(templatePath, ec)) {
        important("Can't find KBdata:KBtext:" + name + ".");
        return false;
    }
    std::string templateText;
    {
        std::ifstream file(templatePath, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (!file) {
            important("The template KBdata:KBtext:" + name + " could not be read. No document was written.");
            return false;
        }
        templateText = bytes.str();
    }
    // A reprint looks its jobs up under the customer's number, a new document among the jobs in
    // production.
    const std::int32_t fileSel = in.isReprint ? in.customer->number() : JobStore::kJobs;
    const InvoiceLines lines = loadInvoiceLines(*in.invoice, fileSel, in.individualDescriptions);
    if (const std::string problem = invoiceLinesProblem(lines, in.charges, in.isReprint); !problem.empty()) {
        important(problem);
        return false;
    }

    const fs::path folder = DataFolder::file("KBtext", in.deliveryTicket ? "deliveryTkts" : "invoices");
    if (!fs::is_directory(folder, ec)) {
        // create_directory also returns false when the folder already exists, so the second test
        // accepts one that appeared in the meantime.
        if (!fs::create_directory(folder, ec) && !fs::is_directory(folder, ec)) {
            important("The folder " + folder.string() + " could not be made. No document was written.");
            return false;
        }
        DataFolder::applyFolderMode(folder);
    }
    // The template, lines and folder have been checked by now. New checks that can refuse the
    // document belong above this step, because the callback may use up an invoice number.
    if (beforeWriting && !beforeWriting()) return false;
    std::string docName;
    if (in.deliveryTicket) {
        const auto ticket = getDelNum();
        if (!ticket) return false;  // the counter has said why
        docName = "d" + std::to_string(*ticket);
    } else {
        docName = "i" + std::to_string(in.invoice->invoiceNumber());
    }
    const fs::path path = folder / (docName + invoiceDocumentExtension(a.std.wpextension()));
    // An existing document that cannot be written to is taken to be open in the word processor.
    if (fs::exists(path, ec) && ::access(path.c_str(), W_OK) != 0) {
        important("Invoice document is still open. Please close and try again");
        return false;
    }
    InvoiceDrawn d;
    const std::string filled = fillInvoiceTemplate(templateText, in, lines, d);
    // A true result means the write failed.
    if (writeFileAtomically(path, quoteDocumentBytes(filled, a.std.wpcreate()))) {
        important("The document " + path.string() + " could not be written. Check that the folder can be written to.");
        return false;
    }
    // The caller's totals are set only once the document is on disk; after any failure they keep
    // their earlier values.
    if (drawn) *drawn = d;
    ui::LaunchDocument(path.string());
    return true;
}

} // namespace kb
