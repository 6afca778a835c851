/*
 * Makes the purchase order for the current job as a text document filled from a template, opens
 * it, and readies an e-mail to the vendor. The work runs in a fixed order: settle the path and
 * folder, recall an order that already exists, read the template, load the vendor, fill the
 * placeholders in memory, and only then write the document. The job, settings and mail fields all
 * live in the shared app state. The filling is split from the file work: it takes the template
 * text, vendor and date as arguments and returns the finished bytes.
 */
#include "jobs/PurchaseOrder.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <vector>

#include "services/EmailHandOff.h"
#include "app/MainMenu.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/TextInputStream.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/Services.h"
#include "quoting/documents/QuoteTemplate.h"
#include "quoting/documents/WrittenQuote.h"
#include "records/AppState.h"
#include "records/TextFormat.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"
#include "records/store/jobs/JobDocuments.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

// Job 1234 gives "p1234"; the same name serves for the document and for finding an older copy
// without an extension.
std::string poReference(const AppState& app) { return "p" + std::to_string(app.grec.jobNumber()); }

// The currency symbol as the document shows it: the module keeps a
// backslash before each of its further characters for the pattern
// replacement that the phrases no longer go through.
std::string plainSymbol(std::string_view symbol) {
    std::string out;
    for (std::size_t i = 0; i < symbol.size(); ++i) {
        // The character after a backslash is copied without being tested, so a doubled backslash
        // yields one; a lone backslash at the end stays.
        if (symbol[i] == '\\' && i + 1 < symbol.size()) ++i;
        out += symbol[i];
    }
    return out;
}

} // namespace

void wordBreak(std::int32_t& position, std::string_view text) {
    // Positions count from 1, so the result is the length of the line including its closing space.
    // With "red ink now" and position 9 the search stops at 8, giving "red ink " and leaving
    // "now". With no space found the position is unchanged and the word is cut at the width.
    for (std::int32_t p = position; p >= 1; --p) {
        if (static_cast<std::size_t>(p) <= text.size() && text[static_cast<std::size_t>(p) - 1] == ' ') {
            position = p;
            return;
        }
    }
}

// Lines left without a value tell the caller to drop that placeholder's whole line, which an empty
// string would not do.
std::array<std::optional<std::string>, 5> poCommentLines(std::string_view comment) {
    std::array<std::optional<std::string>, 5> lines;
    std::string rest(comment);
    // Called only when the rest is at least a full line long, so the cut cannot run past its end.
    auto takeLine = [&rest]() {
        std::int32_t position = kPOLineWidth;
        wordBreak(position, rest);
        std::string line = rest.substr(0, static_cast<std::size_t>(position));
        rest.erase(0, static_cast<std::size_t>(position));
        return line;
    };
    // Line A keeps a comment of one or two characters for line B.
    const std::size_t n = std::min<std::size_t>(kPOLineWidth, rest.size());
    if (n >= 3 && n < static_cast<std::size_t>(kPOLineWidth)) {
        lines[0] = rest;
        rest.clear();
    } else if (n == static_cast<std::size_t>(kPOLineWidth)) {
        // A comment of exactly the line width also comes here, so it is still split at its last
        // space and its final word moves to line B.
        lines[0] = takeLine();
    }
    for (int i = 1; i <= 3; ++i) {
        if (rest.empty()) continue;
        if (rest.size() < static_cast<std::size_t>(kPOLineWidth)) {
            lines[i] = rest;
            rest.clear();
        } else {
            lines[i] = takeLine();
        }
    }
    // Line E takes what is left, cut at the line width.
    if (!rest.empty()) lines[4] = rest.substr(0, static_cast<std::size_t>(kPOLineWidth));
    // Text beyond line E's width is discarded without notice.
    return lines;
}

std::string poTemplateName(const AppState& app) { return "POTemplate" + app.mitem(20, 4); }

fs::path purchaseOrderPath(const AppState& app) {
    const std::string extension = app.std.wpextension();
    return DataFolder::file("KBtext", "Purchases") /
           (poReference(app) + (isPlainExtension(extension) ? extension : std::string()));
}

std::string fillPurchaseOrder(std::string_view templateText, const AppState& app, const ncompanyRec& vendor,
                              const Date& today) {
    const njobRec& g = app.grec;
    const std::string breakPattern = rtfBreakPattern(templateText);
    const std::string size = app.isMetric() ? "######" : "##.00";
    std::vector<TemplateFill> fills;
    // The pattern needs at least one character between the key and the closing bracket, and takes
    // the shortest run up to that bracket.
    auto put = [&fills](const char* key, std::string phrase) {
        fills.push_back({std::string("[[]") + key + ".+?[]]", std::move(phrase)});
    };
    // The placeholder, the rest of its line and the paragraph mark go.
    auto dropLine = [&fills, &breakPattern](const char* key) {
        fills.push_back({std::string("[[]") + key + ".+?[]]" + breakPattern, std::string()});
    };

    put("date", today.shortDate());
    put("company", vendor.company(1));
    put("addressA", vendor.addressLine1(1));
    // Today counts as the first day: a turn time of 5 gives today plus 4, and 1 gives today. Zero
    // or less leaves the date blank.
    put("duedate", app.std.turnTime() > 0 ? today.addDays(app.std.turnTime() - 1).shortDate() : std::string());
    if (vendor.addressLine2_len(1) > 2) put("addressB", vendor.addressLine2(1));
    else dropLine("addressB");
    put("city", vendor.city(1));
    put("st", vendor.st(1));
    put("myzip", vendor.zip(1));
    // Widened before the sign is dropped, so even the lowest 32-bit number has a positive
    // counterpart.
    put("mycust", std::to_string(std::llabs(static_cast<long long>(vendor.number()))));
    put("phone", vendor.phone(1));
    if (vendor.fax_len(1) > 2) put("fax", vendor.fax(1));
    else fills.push_back({"Fax [[]fax.+?[]]", vendor.fax(1)});
    put("ponum", std::to_string(g.jobNumber()));
    put("qtyA", g.quantity(1) != 0 ? std::to_string(g.quantity(1)) : std::string());
    put("descA", g.description_len() > 1 ? g.description() : std::string());
    put("priceA", "");
    if (g.paperDesc_len(0) > 3) put("inkA", g.paperDesc(0));
    else dropLine("inkA");
    put("finished size", Format(g.finishedWidth(), size) + " x " + Format(g.finishedLength(), size));
    put("paper", g.paperDesc(1));
    if (g.pressSheets(1) > 0) {
        put("papersupplie", "supplied as " + std::to_string(g.pressSheets(1)) + " size " +
                                Format(g.pressGripper(1), size) + " x " + Format(g.pressLength(1), size));
    } else {
        dropLine("papersupplie");
    }
    put("ink sides", g.inkSides(1));
    put("folding", g.paperDesc(6));

    // Splitting is done on the stored Mac Roman bytes, one per character, and each line is
    // converted afterwards. Converting first would make accented letters count more than once and
    // could cut one in two.
    const std::string stored = g.instructions_bytes().substr(0, std::min<std::size_t>(g.instructions_len(), 250));
    const auto comments = poCommentLines(stored);
    const char* keys[] = {"commentsA", "commentsB", "commentsC", "commentsD", "commentsE"};
    for (std::size_t i = 0; i < comments.size(); ++i) {
        if (comments[i]) put(keys[i], macRomanToUtf8(*comments[i]));
        else dropLine(keys[i]);
    }

    const std::string amount = Format(g.qtyCharge(1).toDouble(), "####0.00");
    const std::string symbol = plainSymbol(app.currencySymbol);
    put("total", app.currencyLeads ? " " + symbol + amount : amount + " " + symbol);
    return fillTemplatePlaceholders(templateText, fills);
}

namespace {

bool recall(AppState& app, const fs::path& path) {
    important(kRecallMessage);
    std::error_code ec;
    const fs::path older = path.parent_path() / poReference(app);
    // The comparison with the path matters: when the extension is refused as not plain, both names
    // are the same and the order itself would go to the trash.
    if (app.std.wpextension_len() > 0 && older != path && fs::exists(older, ec)) ui::MoveToTrash(older.string());
    ui::LaunchDocument(path.string());
    return true;
}

// The Purchases folder, made with its parent's mode when missing.
bool ensurePurchasesFolder(const fs::path& folder) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    // Creation also reports false when the folder appeared since the first check, hence the second
    // look. Only the last level is made, so a missing parent fails.
    if (!fs::create_directory(folder, ec) && !fs::is_directory(folder, ec)) return false;
    DataFolder::applyFolderMode(folder);
    return true;
}

} // namespace

bool makePurchaseOrder(AppState& app) {
    const fs::path path = purchaseOrderPath(app);
    if (!ensurePurchasesFolder(path.parent_path())) {
        important("The folder KBdata:KBtext:Purchases could not be made. Check that KBtext is there and can be "
                  "written to. No purchase order was made.");
        return false;
    }
    std::error_code ec;
    // An empty document is what a purchase order stopped half way by an
    // earlier version left: no order, so it is made again over it.
    const bool leftover = fs::is_regular_file(path, ec) && fs::file_size(path, ec) == 0 && !ec;
    if (!leftover && fs::exists(path, ec)) return recall(app, path);

    // The template is read and filled before the document is made, so a
    // missing or unreadable template leaves no empty document to be recalled.
    const std::string name = poTemplateName(app);
    const fs::path templatePath = DataFolder::file("KBtext", name);
    if (!fs::is_regular_file(templatePath, ec)) {
        important("Can't find KBdata:KBtext:" + name + ".");
        return false;
    }
    TextInputStream in = TextInputStream::open(templatePath);
    const std::string templateText = in.isOpen() ? in.readAll() : std::string();
    // A zero byte marks a file that is not plain text, such as a binary word-processor document.
    if (!in.isOpen() || templateText.find('\0') != std::string::npos) {
        important("The purchase order template KBdata:KBtext:" + name +
                  " could not be read as a text document. No purchase order was made.");
        return false;
    }

    // The vendor is read into a record of its own: the job's customer stays
    // the current customer.
    ncompanyRec vendor;
    const std::int32_t vendorNumber = app.grec.vendorNumber();
    const bool vendorFound = vendorNumber != 0 && CustomerStore::loadByNumber(vendor, vendorNumber);
    if (!vendorFound) {
        // A failed lookup does not stop the order: it goes on with a fresh record, so nothing half
        // loaded reaches the page.
        vendor = ncompanyRec{};
        important("Vendor number " + std::to_string(vendorNumber) + " could not be found!");
    }

    std::string bytes;
    try {
        bytes = fillPurchaseOrder(templateText, app, vendor, Date::now());
    } catch (const std::exception& e) {
        important("The purchase order could not be made from KBdata:KBtext:" + name + ": " + e.what() + ".");
        return false;
    }
    // Mind the sense: replaceWhole returns true on failure. Only an empty leftover is overwritten;
    // otherwise the document is created as new.
    const NewDocument made = leftover ? (replaceWhole(path, bytes) ? NewDocument::Failed : NewDocument::Made)
                                      : makeNewDocument(path, bytes);
    switch (made) {
    // The document came into being after the earlier check, so it is opened as it stands and the
    // filled text is dropped.
    case NewDocument::Exists: return recall(app, path);
    case NewDocument::Failed:
        important("The purchase order " + path.filename().string() +
                  " could not be written in KBdata:KBtext:Purchases. Check that the folder can be written to.");
        return false;
    case NewDocument::Made: break;
    }
    ui::LaunchDocument(path.string());

    // The PDF the user prints of it goes to the vendor.
    app.awaitedDocNumber = app.grec.jobNumber();
    app.mailBody = "Purchase Order is attached.";
    app.mailSubject = "Purchase Order # " + std::to_string(app.grec.jobNumber());
    // The address stays empty when the vendor was not found; an address that is refused is cleared
    // below, and the message still goes ahead.
    app.mailAddress = vendorFound ? vendor.email(0) : std::string();
    if (!app.mailAddress.empty() && !isPlainEmailAddress(app.mailAddress)) {
        important("The e-mail address of vendor " + vendor.company(0) +
                  " is not one plain address; the purchase order's message opens without an address.");
        app.mailAddress.clear();
    }
    // The wait starts last, once number, subject, body and address are all set for this order. A
    // recalled order returns earlier and leaves these fields alone.
    MainMenuInstance().awaitDocument(MailDocument::PurchaseOrder);
    return true;
}

} // namespace kb
