#include "quoting/documents/WrittenQuote.h"

#include <exception>
#include <optional>

#include "services/EmailHandOff.h"
#include "app/MainMenu.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/MacRoman.h"
#include "platform/runtime/TextInputStream.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/Services.h"
#include "platform/ui/Application.h"
#include "quoting/documents/CombinedQuoteLetter.h"
#include "quoting/documents/FixedQuote.h"
#include "quoting/combined/combineQuotes.h"
#include "quoting/documents/QuoteTemplate.h"
#include "quoting/pricelist/PriceListDocument.h"
#include "quoting/pricelist/PriceListRun.h"
#include "records/AppState.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace fs = std::filesystem;

std::string writtenQuoteReference(const AppState& app) { return "q" + std::to_string(app.grec.jobNumber()); }

fs::path writtenQuotePath(const AppState& app) {
    return DataFolder::file("KBtext", writtenQuoteReference(app) + app.std.wpextension());
}

NewDocument makeNewDocument(const fs::path& path, const std::string& bytes) {
    // Written whole under a temporary name and renamed into place only when
    // the name is free: a stop half way never leaves an empty or partial
    // document that the next run would take for the real one. The rename
    // that refuses to replace is what makes two workstations agree, so no
    // lock file is needed beside the document.
    const std::error_code ec = replaceWhole(path, bytes, Replace::NewOnly);
    if (!ec) return NewDocument::Made;
    return ec == std::errc::file_exists ? NewDocument::Exists : NewDocument::Failed;
}

namespace {

void important(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution, "Important"); }

WrittenQuoteResult recall(AppState& app, const fs::path& path) {
    important(kRecallMessage);
    std::error_code ec;
    const fs::path older = DataFolder::file("KBtext", writtenQuoteReference(app));
    if (app.std.wpextension_len() > 0 && older != path && fs::exists(older, ec)) ui::MoveToTrash(older.string());
    ui::LaunchDocument(path.string());
    return WrittenQuoteResult::Recalled;
}

// The combined quote's letter, from the open combined-quote window's quote
// and choice of quantities, or from the combined quote in hand.
std::string fillCombinedLetter(std::string_view templateText, AppState& app, const std::string& date) {
    if (const combineQuotes* w = ui::Application::current().findWindow<combineQuotes>()) {
        const njobRec combined = w->brec;
        return fillCombinedQuoteTemplate(templateText, app, combined, w->gOneQty == 1, date);
    }
    const njobRec combined = app.grec;
    return fillCombinedQuoteTemplate(templateText, app, combined, std::nullopt, date);
}

// The template quotation (or a combined quote's letter) of the current
// quote as the document's bytes; nothing when the user has been told why not.
std::optional<std::string> templateDocument(AppState& app, WrittenQuoteResult& failure) {
    // The template is read and filled before the document is made, so a
    // missing or unreadable template leaves no empty document to be recalled.
    // The letter of a combined quote loads its parts into the current record:
    // the document keeps the combined quote's number.
    const bool combined = app.grec.isJobType('C');
    const std::string name = combined ? combinedTemplateFileName(app) : templateFileName(app);
    const fs::path templatePath = DataFolder::file("KBtext", name);
    std::error_code ec;
    if (!fs::is_regular_file(templatePath, ec)) {
        important("Can't find KBdata:KBtext:" + name + ".");
        failure = WrittenQuoteResult::TemplateMissing;
        return std::nullopt;
    }
    failure = WrittenQuoteResult::Failed;
    TextInputStream in = TextInputStream::open(templatePath);
    if (!in.isOpen()) {
        important("The quotation template KBdata:KBtext:" + name + " could not be read. No written quote was made.");
        return std::nullopt;
    }
    const std::string templateText = in.readAll();
    // A word processor's own format (.docx, .doc, .odt, .pages: zipped or
    // binary, always with zero bytes) holds its placeholders in a form no
    // search can see, and filling it would only damage the file.
    if (templateText.find('\0') != std::string::npos) {
        important("The quotation template KBdata:KBtext:" + name +
                  " is not a text document. Save it from the word processor as rich text (RTF) and set the "
                  "template file extension to match. No written quote was made.");
        return std::nullopt;
    }
    try {
        const std::string date = Date::now().shortDate();
        return quoteDocumentBytes(combined ? fillCombinedLetter(templateText, app, date)
                                           : fillQuoteTemplate(templateText, app, date),
                                  app.std.wpcreate());
    } catch (const std::exception& e) {
        important("The written quote could not be made from KBdata:KBtext:" + name + ": " + e.what() +
                  ". No written quote was made.");
        return std::nullopt;
    }
}

} // namespace

WrittenQuoteResult makeWrittenQuote(AppState& app) {
    const fs::path path = writtenQuotePath(app);
    std::error_code ec;
    if (fs::exists(path, ec)) return recall(app, path);

    const std::int32_t number = app.grec.jobNumber();
    const std::string reference = writtenQuoteReference(app);
    std::string bytes;
    if (app.pendingAction == "KBTE" && !app.grec.isJobType('C')) {
        // A price list: the job priced at the run of its price-list window.
        bytes = priceListDocumentBytes(app, priceListRun(app), Date::now().shortDate());
    } else {
        WrittenQuoteResult failure = WrittenQuoteResult::Failed;
        std::optional<std::string> filled = templateDocument(app, failure);
        if (!filled) return failure;
        bytes = std::move(*filled);
    }

    switch (makeNewDocument(path, bytes)) {
    case NewDocument::Exists: return recall(app, path);
    case NewDocument::Failed:
        important("The written quote " + path.filename().string() +
                  " could not be written in KBdata:KBtext. Check that the folder is there and can be written to.");
        return WrittenQuoteResult::Failed;
    case NewDocument::Made: break;
    }
    ui::LaunchDocument(path.string());

    // Armed for e-mail: the PDF the user prints of it goes to the customer.
    app.awaitedDocNumber = number;
    app.mailBody = "Estimate is attached.";
    app.mailAddress = app.custdata.email(0);
    app.mailSubject = "Printing quote " + reference;
    MainMenuInstance().awaitDocument(MailDocument::Quotation);
    return WrittenQuoteResult::Built;
}

WrittenQuoteResult makeWrittenQuote() { return makeWrittenQuote(AppInstance()); }

std::string estimateMailto(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + mailtoEncode(address, true) + "?subject=" + mailtoEncode(subject) + "&body=" + mailtoEncode(body);
}

bool emailEstimate(AppState& app) {
    // The shop's terms are stored in Mac Roman; a missing file has none.
    std::string footer;
    TextInputStream in = TextInputStream::open(DataFolder::file("email footer"));
    if (in.isOpen()) footer = macRomanToUtf8(in.readAll());
    const std::string body = quoteLetterText(app, Date::now().shortDate(), footer);
    const std::string subject =
        "Printing estimate " + std::to_string(app.grec.jobNumber()) + " for " + app.grec.description();

    // The address goes through the same check as every mail hand-off.
    const std::string keep = app.mailAddress;
    app.mailAddress = app.custdata.email(0);
    checkMailAddress(app);
    const std::string address = app.mailAddress;
    app.mailAddress = keep;
    if (ui::ShowURL(estimateMailto(address, subject, body))) return true;
    important("The estimate could not be handed to the mail program. Check that a mail program is set up on this "
              "computer.");
    return false;
}

bool emailEstimate() { return emailEstimate(AppInstance()); }

} // namespace kb
