// Printing on the Qt backend: pages drawn at 72 units per inch from the
// printable area's corner land where the program put them in the PDF, and
// the setup string written for a setup reads back to the same setup.

#include "QtBackendFixture.h"
#include "support/DecimalCommaLocale.h"

#include "platform/qt/QtPrinterSetup.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/drawing/PrinterSetup.h"

#include <QFile>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cmath>
#include <map>

namespace kbtest {
namespace {

using namespace kb::ui;

struct Word {
    double xMin, yMin, xMax, yMax;
    int page;
};

struct PdfText {
    std::multimap<QString, Word> words;
    std::vector<QSizeF> pages;
};

// The words of a PDF with their boxes in points from each page's top-left.
PdfText readPdf(const QString& pdf, const QString& dir) {
    PdfText out;
    QString html = dir + "/words.html";
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, html});
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return out;
    QFile f(html);
    if (!f.open(QIODevice::ReadOnly)) return out;
    QString text = QString::fromUtf8(f.readAll());
    QRegularExpression re(R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = re.globalMatch(text); it.hasNext();) {
        auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            out.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        out.words.emplace(m.captured(7), Word{m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                              m.captured(6).toDouble(), static_cast<int>(out.pages.size())});
    }
    return out;
}

// Whether the paper of a setup nobody chose comes from the Qt locale here
// (no default printer, a C library locale that names no country).
bool paperFollowsQtLocale() {
    std::string paper = std::setlocale(LC_PAPER, nullptr);
    bool plain = paper == "C" || paper == "POSIX" || paper.rfind("C.", 0) == 0;
    return plain && QPrinterInfo::defaultPrinter().isNull();
}

class QtPrintTest : public QtBackendTest {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(dir.isValid());
        // A setup nobody chose starts from the locale's paper: US Letter here.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
    QTemporaryDir dir;
};

TEST_F(QtPrintTest, WithNoSetupThePaperIsTheLocalesOwn) {
    if (!paperFollowsQtLocale()) GTEST_SKIP() << "a default printer or the C library's locale decides the paper here";
    struct Case {
        QLocale locale;
        double width, height;   // the printable area inside half-inch margins
    };
    for (const Case& c : {Case{QLocale(QLocale::German, QLocale::Germany), 595.28 - 72, 841.89 - 72},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), 612 - 72, 792 - 72}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        PrinterSetup none;
        auto g = backend->openPdfJob((dir.path() + "/default.pdf").toStdString(), &none);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->width(), c.width, 0.5);
        EXPECT_NEAR(g->height(), c.height, 0.5);
        g->finish();
    }
    // A setup that was chosen keeps its paper under any locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PrinterSetup letter;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    qtprint::readBack(printer, letter);
    auto g = backend->openPdfJob((dir.path() + "/letter.pdf").toStdString(), &letter);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->width() + letter.pageLeft * 2, 612, 1);
    g->finish();
}

// Where the C library knows the country's paper (LC_PAPER), that paper wins
// over Qt's guess from the measurement system: a German desktop prints on A4
// even where Qt's own locale would say Letter.
TEST_F(QtPrintTest, WithNoSetupTheCLibrarysPaperWinsOverQtsGuess) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer decides the paper here";
    kb::test::DecimalCommaLocale german;
    KB_UNDER_DECIMAL_COMMA(german);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PrinterSetup none;
    auto g = backend->openPdfJob((dir.path() + "/german.pdf").toStdString(), &none);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->width(), 595.28 - 72, 0.5);
    EXPECT_NEAR(g->height(), 841.89 - 72, 0.5);
    g->finish();
}

// A job that turns out to have nothing to print is abandoned without a
// page (no file at all); one finished undrawn still prints its empty page,
// and one drawn on keeps what it drew. A PDF that cannot be written is
// refused when the job is opened, before anything is drawn.
TEST_F(QtPrintTest, AnAbandonedJobPrintsNothingAndAFinishedOneItsPages) {
    PrinterSetup setup;
    const QString abandoned = dir.path() + "/abandoned.pdf", empty = dir.path() + "/empty.pdf",
                  drawn = dir.path() + "/drawn.pdf";
    {
        auto g = backend->openPdfJob(abandoned.toStdString(), &setup);
        ASSERT_NE(g, nullptr);
        g->abandon();
    }
    EXPECT_FALSE(QFile::exists(abandoned));
    {
        auto g = backend->openPdfJob(empty.toStdString(), &setup);
        ASSERT_NE(g, nullptr);
        g->finish();
    }
    EXPECT_EQ(readPdf(empty, dir.path()).pages.size(), 1u);
    {
        auto g = backend->openPdfJob(drawn.toStdString(), &setup);
        ASSERT_NE(g, nullptr);
        g->setTextFont("Courier");
        g->setTextSize(12);
        g->drawString("Kept", 100, 100);
        g->abandon();  // too late to take back: the page is printed
    }
    const PdfText text = readPdf(drawn, dir.path());
    EXPECT_EQ(text.pages.size(), 1u);
    EXPECT_EQ(text.words.count("Kept"), 1u);
    EXPECT_EQ(backend->openPdfJob((dir.path() + "/no such folder/x.pdf").toStdString(), &setup), nullptr);
}

TEST_F(QtPrintTest, TextLandsAtItsBaselineFromThePrintableCorner) {
    QString pdf = dir.path() + "/page.pdf";
    PrinterSetup setup;   // US Letter, half-inch margins
    double width = 0, secondLine = 0;
    {
        auto g = backend->openPdfJob(pdf.toStdString(), &setup);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->width(), 540, 0.5);
        EXPECT_NEAR(g->height(), 720, 0.5);
        g->setTextFont("Helvetica");
        g->setTextSize(12);
        g->drawString("Kestrelbid", 72, 100);
        width = g->stringWidth("Kestrelbid");
        g->setTextFont("Courier");
        g->setTextSize(10);
        g->setBold(true);
        g->drawString("Quote\r1234", 200, 300);
        secondLine = g->textHeight();
        g->nextPage();
        g->setBold(false);
        g->drawString("Second", 0, 20);
        g->finish();
    }
    PdfText t = readPdf(pdf, dir.path());
    ASSERT_EQ(t.pages.size(), 2u);
    EXPECT_NEAR(t.pages[0].width(), 612, 0.5);
    EXPECT_NEAR(t.pages[0].height(), 792, 0.5);

    ASSERT_EQ(t.words.count("Kestrelbid"), 1u);
    Word k = t.words.find("Kestrelbid")->second;
    EXPECT_EQ(k.page, 1);
    // 72 points in from a 36-point margin; the baseline 100 points down.
    EXPECT_NEAR(k.xMin, 108, 1.0);
    EXPECT_NEAR(k.xMax - k.xMin, width, 1.5);
    EXPECT_LT(k.yMin, 136);
    EXPECT_GT(k.yMin, 136 - 14);
    EXPECT_GT(k.yMax, 136);
    EXPECT_LT(k.yMax, 136 + 5);

    ASSERT_EQ(t.words.count("Quote"), 1u);
    ASSERT_EQ(t.words.count("1234"), 1u);
    Word q = t.words.find("Quote")->second, n = t.words.find("1234")->second;
    EXPECT_NEAR(q.xMin, 236, 1.0);
    EXPECT_NEAR(n.yMax - q.yMax, secondLine, 0.5);

    ASSERT_EQ(t.words.count("Second"), 1u);
    Word s = t.words.find("Second")->second;
    EXPECT_EQ(s.page, 2);
    EXPECT_NEAR(s.xMin, 36, 1.0);
}

TEST_F(QtPrintTest, ALandscapeSetupPrintsAcrossTheLongSide) {
    PrinterSetup setup;
    setup.landscape = true;
    setup.pageWidth = 792;
    setup.pageHeight = 612;
    setup.pageLeft = 18;
    setup.pageTop = 24;
    setup.width = 756;
    setup.height = 564;
    QString pdf = dir.path() + "/wide.pdf";
    {
        auto g = backend->openPdfJob(pdf.toStdString(), &setup);
        ASSERT_NE(g, nullptr);
        EXPECT_NEAR(g->width(), 756, 0.5);
        EXPECT_NEAR(g->height(), 564, 0.5);
        g->setTextFont("Helvetica");
        g->drawString("Across", 600, 500);
    }
    PdfText t = readPdf(pdf, dir.path());
    ASSERT_EQ(t.pages.size(), 1u);
    EXPECT_NEAR(t.pages[0].width(), 792, 0.5);
    EXPECT_NEAR(t.pages[0].height(), 612, 0.5);
    ASSERT_EQ(t.words.count("Across"), 1u);
    EXPECT_NEAR(t.words.find("Across")->second.xMin, 618, 1.0);
    EXPECT_GT(t.words.find("Across")->second.yMax, 524);
}

TEST_F(QtBackendTest, ASetupStringReadsBackToTheSameSetup) {
    PrinterSetup chosen;
    chosen.landscape = true;
    chosen.pageWidth = 842;   // A4 across
    chosen.pageHeight = 595;
    chosen.pageLeft = 20;
    chosen.pageTop = 30;
    chosen.width = 800;
    chosen.height = 540;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    qtprint::configure(printer, &chosen);
    PrinterSetup written;
    qtprint::readBack(printer, written);
    EXPECT_TRUE(written.landscape);
    EXPECT_NEAR(written.pageWidth, 842, 1);
    EXPECT_NEAR(written.pageLeft, 20, 0.5);
    EXPECT_NEAR(written.width, 800, 1);
    ASSERT_FALSE(written.setupString().empty());

    // Through the model, as a stored setup comes back at the next start.
    PrinterSetup restored;
    ASSERT_TRUE(restored.setSetupString(written.setupString()));
    EXPECT_EQ(restored.landscape, written.landscape);
    EXPECT_DOUBLE_EQ(restored.pageWidth, written.pageWidth);
    EXPECT_DOUBLE_EQ(restored.pageHeight, written.pageHeight);
    EXPECT_DOUBLE_EQ(restored.pageLeft, written.pageLeft);
    EXPECT_DOUBLE_EQ(restored.pageTop, written.pageTop);
    EXPECT_DOUBLE_EQ(restored.width, written.width);
    EXPECT_DOUBLE_EQ(restored.height, written.height);

    // Text this backend did not write leaves a setup as it was.
    for (const char* bad : {"", "some other program's setup", "kestrelbid-qt-printer-setup 1\npaper=0x0\nmargins=0,0,0,0\n",
                            "kestrelbid-qt-printer-setup 1\npaper=612x792\nmargins=400,0,400,0\n"}) {
        PrinterSetup s;
        EXPECT_FALSE(s.setSetupString(bad)) << bad;
        EXPECT_DOUBLE_EQ(s.width, 540);
    }
}

} // namespace
} // namespace kbtest
