// The written-quote document and the e-mailed estimate on a headless
// Kestrelbid: naming, recall, the missing template, the hand-off to the
// e-mail watcher and the mailto: message.

#include "support/AppTestFixture.h"

#include "app/MainMenu.h"
#include "quoting/summary/QuoteActions.h"
#include "quoting/documents/WrittenQuote.h"
#include "records/store/jobs/JobStore.h"
#include "services/EmailHandOff.h"

#include <fstream>
#include <sstream>

namespace kbtest {
namespace {

namespace fs = std::filesystem;
using kb::WrittenQuoteResult;

// Binary mode keeps newline bytes untranslated, so the comparisons below see the exact bytes. A
// file that cannot be opened gives "", the same as an empty one, so tests for an absent document
// ask fs::exists instead.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces whatever the file held. The stream creates no folders, so the target folder, "Email to
// Customer" included, has to exist already.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class WrittenQuoteTest : public AppTest {
protected:
    void SetUp() override {
        startApp();
        app.grec.set_jobNumber(1234);
        app.grec.set_jobType("O");
        // The name and the description carry spaces, &, #, % and quotes on purpose: these have to
        // be percent-encoded in the estimate's mailto: text, but stay plain in a document.
        app.grec.set_companyName("Acme & Co");
        app.grec.set_description("Cards #10 & 100% \"best\"");
        app.custdata.set_email(0, "ann@example.com");
        // This extension names the document that is made, while mitem(20, 4) below names the
        // template that is read. The two are independent: with a ".docx" or ".bin" template the
        // document is still q1234.rtf.
        app.std.set_wpextension(".rtf");
        app.std.set_wpcreate("MSWD");
        app.mitem(20, 4) = ".rtf";
    }
    fs::path text() const { return h.kbdata() / "KBtext"; }
};

TEST_F(WrittenQuoteTest, NamesTheDocumentAfterTheQuote) {
    EXPECT_EQ(kb::writtenQuotePath(app), text() / "q1234.rtf");
    // The reference is "q" and the job number without the extension. With an empty extension it is
    // also the name of the file, which matters when an older copy is cleared away on recall.
    EXPECT_EQ(kb::writtenQuoteReference(app), "q1234");
    app.std.set_wpextension("");
    EXPECT_EQ(kb::writtenQuotePath(app), text() / "q1234");
}

TEST_F(WrittenQuoteTest, MissingTemplateIsReportedAndNothingIsMade) {
    backend.dialogs.expectMsgBox("Can't find KBdata:KBtext:quoteTemplate.rtf.");
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::TemplateMissing);
    EXPECT_FALSE(fs::exists(text() / "q1234.rtf"));
    EXPECT_TRUE(backend.launches.empty());
    // 0 means that no printed document is awaited, so a failed start leaves the e-mail watcher
    // unarmed.
    EXPECT_EQ(app.awaitedDocNumber, 0);
}

TEST_F(WrittenQuoteTest, BuildsOpensAndHandsThePrintedPdfToTheWatcher) {
    // [quote number] is replaced by the reference q1234 and not by the bare 1234; the RTF codes
    // and the line ends around the fields pass through unchanged.
    writeBytes(text() / "quoteTemplate.rtf", "{\\rtf1\\mac To [company name]\\par\nRef [quote number]\\par\n}");
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Built);
    EXPECT_EQ(readBytes(text() / "q1234.rtf"), "{\\rtf1\\mac To Acme & Co\\par\nRef q1234\\par\n}");
    // ASSERT stops the test here when nothing was launched, since the next line reads element 0.
    ASSERT_EQ(backend.launches.size(), 1u);
    EXPECT_EQ(fs::path(backend.launches[0]), text() / "q1234.rtf");
    // Building arms the watcher with the job number and keeps subject, body and address for later.
    // No mail leaves until the PDF of that quote turns up.
    EXPECT_EQ(app.awaitedDocNumber, 1234);
    EXPECT_EQ(app.mailSubject, "Printing quote q1234");
    EXPECT_EQ(app.mailBody, "Estimate is attached.");
    EXPECT_EQ(app.mailAddress, "ann@example.com");

    // The user prints the document as a PDF into "Email to Customer".
    writeBytes(text() / "Email to Customer" / "q1234.pdf", "%PDF-1.4");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    // Subject, body and attachment path travel as separate arguments and so stay unencoded; the
    // address comes last, as a mailto: item.
    const std::vector<std::string> expected{"--subject", "Printing quote q1234", "--body", "Estimate is attached.",
                                            "--attach", (text() / "Email to Customer" / "q1234.pdf").string(),
                                            "mailto:ann@example.com"};
    EXPECT_EQ(backend.mails[0], expected);
}

TEST_F(WrittenQuoteTest, ABinaryOrZippedTemplateGivesADocumentOrAMessageNeverAnAbort) {
    // Bytes a binary file holds plenty of: every control byte, and some
    // between two 0x1f bytes.
    std::string control;
    // The loop starts at 1 because a zero byte is what gets a template refused; the second half of
    // the test needs these bytes to be accepted.
    for (int c = 1; c < 32; ++c) control += static_cast<char>(c);
    control += "\x1fPK\x1f";

    // A zipped word-processor document (.docx): it holds zero bytes and is
    // refused with a message; nothing is made.
    app.mitem(20, 4) = ".docx";
    // The length 12 is given because the literal holds zero bytes; built from the bare pointer,
    // the string would end after the fifth byte.
    std::string zip("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00", 12);
    zip += "[Content_Types].xml" + control + std::string(40, '\0') + "word/document.xml[company name]";
    writeBytes(text() / "quoteTemplate.docx", zip);
    backend.dialogs.expectMsgBox("The quotation template KBdata:KBtext:quoteTemplate.docx is not a text document.");
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Failed);
    EXPECT_FALSE(fs::exists(text() / "q1234.rtf"));
    EXPECT_TRUE(backend.launches.empty());
    EXPECT_EQ(readBytes(text() / "quoteTemplate.docx"), zip) << "the template is never written";

    // Any other bytes make a document, the template's bytes kept as they are.
    app.mitem(20, 4) = ".bin";
    std::string bytes = control;
    for (int c = 128; c < 256; ++c) bytes += static_cast<char>(c);
    writeBytes(text() / "quoteTemplate.bin", bytes + " [company name] " + control + " [quote number]");
    // The result is Built and not Recalled because the refused .docx above left no q1234.rtf
    // behind. Fields are replaced between control bytes and bytes above 127 without converting any
    // of them.
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Built);
    EXPECT_EQ(readBytes(text() / "q1234.rtf"), bytes + " Acme & Co " + control + " q1234");
}

TEST_F(WrittenQuoteTest, AnExistingDocumentIsRecalledUnchanged) {
    writeBytes(text() / "q1234.rtf", "kept");
    writeBytes(text() / "q1234", "older copy");
    // The template is present and usable, so "kept" further down proves that an existing document
    // wins over it. The file without an extension is the older copy that goes to the trash.
    writeBytes(text() / "quoteTemplate.rtf", "[company name]");
    backend.dialogs.expectMsgBox(kb::kRecallMessage);
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Recalled);
    EXPECT_EQ(readBytes(text() / "q1234.rtf"), "kept");
    ASSERT_EQ(backend.trashMoves.size(), 1u);
    EXPECT_EQ(fs::path(backend.trashMoves[0]), text() / "q1234");
    ASSERT_EQ(backend.launches.size(), 1u);
    EXPECT_EQ(app.awaitedDocNumber, 0) << "a recall is not armed for e-mail";

    // Without an extension the reference name is the document itself.
    app.std.set_wpextension("");
    backend.dialogs.expectMsgBox(kb::kRecallMessage);
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Recalled);
    // Document and reference now share the name q1234, so clearing the older copy would remove the
    // document itself. The count stays at the 1 of the first recall.
    EXPECT_EQ(backend.trashMoves.size(), 1u);
}

TEST_F(WrittenQuoteTest, PriceListsNeedNoTemplate) {
    app.pendingAction = "KBTE";
    app.listStartQty = 100;
    app.listIncrement = 100;
    app.std.set_useBtemp(0);
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Built);
    // rfind with position 0 can match at the start only, so this is a test of the prefix. useBtemp
    // 0 gives the rtf0 header, and 1 the longer rtf1 header below.
    EXPECT_EQ(readBytes(text() / "q1234.rtf").rfind("{\\rtf0\\mac\\ansicpg10000", 0), 0u);
    EXPECT_EQ(backend.launches.size(), 1u);
    EXPECT_EQ(app.awaitedDocNumber, 1234);
    // A new number is needed: q1234.rtf exists by now and would be recalled instead of built.
    app.grec.set_jobNumber(1235);
    app.std.set_useBtemp(1);
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Built);
    EXPECT_EQ(readBytes(text() / "q1235.rtf").rfind("{\\rtf1\\mac\\ansicpg10000\\cocoartf100", 0), 0u);
}

TEST_F(WrittenQuoteTest, SavingWithTheWrittenQuoteActionBuildsTheDocument) {
    writeBytes(text() / "quoteTemplate.rtf", "[quote number]");
    app.grec.set_jobNumber(3);
    // The pending action makes saveQuote go on to the document once the job is saved. The number 3
    // is not padded, hence q3.
    app.pendingAction = "WQTE";
    backend.dialogs.expectMsgBox("Quote has been saved.");
    kb::saveQuote();
    EXPECT_EQ(readBytes(text() / "q3.rtf"), "q3");
}

TEST(MailtoUrl, EveryComponentIsPercentEncoded) {
    // Encoding works byte by byte: the two UTF-8 bytes of the accented letter become %C3%A9, and
    // CR LF becomes %0D%0A. The slash is encoded as well.
    EXPECT_EQ(kb::mailtoEncode("70# Offset & 5% \"x\" /\r\n\xC3\xA9?a=b"),
              "70%23%20Offset%20%26%205%25%20%22x%22%20%2F%0D%0A%C3%A9%3Fa%3Db");
    // The @ of the address stays literal, while the & of the body becomes %26; left plain it would
    // end the body and begin another field.
    EXPECT_EQ(kb::estimateMailto("ann@example.com", "Printing estimate 7 for #10", "a&b"),
              "mailto:ann@example.com?subject=Printing%20estimate%207%20for%20%2310&body=a%26b");
}

TEST_F(WrittenQuoteTest, EstimateOpensOneMessageWithTheWholeText) {
    // Byte 8E is an accented e in Mac Roman. It has to arrive as UTF-8, %C3%A9, so the footer is
    // converted before it is encoded.
    writeBytes(h.kbdata() / "email footer", "Terms \x8E");  // Mac Roman
    app.custdata.set_email(0, "ann@example.com");
    EXPECT_TRUE(kb::emailEstimate(app));
    ASSERT_EQ(backend.urls.size(), 1u);
    const std::string& url = backend.urls[0];
    const std::string head =
        "mailto:ann@example.com?subject=Printing%20estimate%201234%20for%20Cards%20%2310%20%26%20100%25%20%22best%22"
        "&body=Quotation%20Prepared%20for%20Acme%20%26%20Co%0D%0A";
    EXPECT_EQ(url.substr(0, head.size()), head);
    EXPECT_TRUE(url.ends_with("q1234%0D%0A%0D%0ATerms%20%C3%A9")) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST_F(WrittenQuoteTest, EstimateRefusesAnAddressThatCouldAddHeaders) {
    app.custdata.set_email(0, "ann@example.com?bcc=eve@example.com");
    backend.dialogs.expectMsgBox(
        "The e-mail address of customer number 0 cannot be given to the mail program: "
        "\"ann@example.com?bcc=eve@example.com\". An address must be one plain address such as name@example.com. "
        "The message opens without an address; please correct it in the customer's information.");
    EXPECT_TRUE(kb::emailEstimate(app));
    ASSERT_EQ(backend.urls.size(), 1u);
    // The 17 characters are "mailto:" (7), "?subject=" (9) and the first letter of the subject, so
    // nothing stands where the address would be. The call still returns true, since a message was
    // opened.
    EXPECT_EQ(backend.urls[0].substr(0, 17), "mailto:?subject=P");
}

// An address as mail allows it goes out with the written quote and with the
// estimate, percent-encoded; the quote is never sent unaddressed for it.
TEST_F(WrittenQuoteTest, ARealAddressIsNotRefused) {
    app.custdata.set_email(0, "o'brien@orchard.example");
    writeBytes(text() / "quoteTemplate.rtf", "[quote number]");
    EXPECT_EQ(kb::makeWrittenQuote(app), WrittenQuoteResult::Built);
    // The PDF is written after the quote was made, when the watcher is armed for 1234. Both ways
    // out then give the apostrophe as %27 and keep the @.
    writeBytes(text() / "Email to Customer" / "q1234.pdf", "%PDF-1.4");
    drv.advance(2000);
    ASSERT_EQ(backend.mails.size(), 1u);
    EXPECT_EQ(backend.mails[0].back(), "mailto:o%27brien@orchard.example");
    EXPECT_TRUE(kb::emailEstimate(app));
    ASSERT_EQ(backend.urls.size(), 1u);
    EXPECT_TRUE(backend.urls[0].starts_with("mailto:o%27brien@orchard.example?subject=")) << backend.urls[0];
}

} // namespace
} // namespace kbtest
