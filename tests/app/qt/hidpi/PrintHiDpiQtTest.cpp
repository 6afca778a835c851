// File > Print on a screen scaled to twice its size: the picture of the
// window holds twice as many pixels as the window has points, and is still
// printed at two thirds of the window's size, centred, at full resolution.
// A test program of its own, since the scale is fixed when Qt starts.

#include "platform/qt/QtTestApp.h"
#include "support/AppTestFixture.h"

#include "app/App.h"
#include "app/MainMenu.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/drawing/Graphics.h"
#include "platform/ui/Services.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>

namespace kbtest {
namespace {

// The print dialog answered at once: the pages go to a PDF file.
class PdfBackend : public kb::ui::QtBackend {
public:
    std::string pdf;
    std::unique_ptr<kb::ui::Graphics> openPrintJob(kb::ui::PrinterSetup* setup, bool) override {
        return openPdfJob(pdf, setup);
    }
};

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(20000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class PrintHiDpiQtTest : public ::testing::Test {
protected:
    PrintHiDpiQtTest() : data_(tmp_.path() / "KBdata") {
        qputenv("QT_SCALE_FACTOR", "2");
        qtApp();
        ::setenv("XDG_DATA_HOME", (tmp_.path() / "share").c_str(), 1);
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<PdfBackend>();
        backend->pdf = (tmp_.path() / "window.pdf").string();
        app = std::make_unique<kb::App>(backend.get());
    }
    ~PrintHiDpiQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
        ::unsetenv("XDG_DATA_HOME");
    }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<PdfBackend> backend;
    std::unique_ptr<kb::App> app;
};

TEST_F(PrintHiDpiQtTest, TheWindowPrintsAtTwoThirdsOfItsSizeInPointsCentred) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfimages").isEmpty())
        GTEST_SKIP() << "pdftotext and pdfimages (poppler-utils) are not installed";
    ASSERT_TRUE(app->mystart());
    kb::MainMenu* mm = app->findWindow<kb::MainMenu>();
    ASSERT_NE(mm, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kb::ui::QtBackend::Impl::frameOf(*mm)));

    kb::ui::Picture shot = kb::ui::WindowPicture(*mm);
    ASSERT_DOUBLE_EQ(shot.devicePixelRatio(), 2.0);
    EXPECT_EQ(shot.width(), 2 * mm->width());
    EXPECT_DOUBLE_EQ(shot.pointWidth(), mm->width());

    ASSERT_TRUE(app->_printItem_Action());
    QString pdf = QString::fromStdString(backend->pdf);

    // The heading starts where the picture does: centred on the printable
    // width (the page less half an inch each side) for a picture two thirds
    // of the window's width in points.
    QString html = run("pdftotext", {"-bbox", pdf, "-"});
    QRegularExpression page(R"re(<page width="([\d.]+)")re");
    auto pm = page.match(html);
    ASSERT_TRUE(pm.hasMatch()) << html.toStdString();
    double pageWidth = pm.captured(1).toDouble();
    QRegularExpression word(R"re(<word xMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    auto wm = word.match(html);
    ASSERT_TRUE(wm.hasMatch()) << html.toStdString();
    double printable = pageWidth - 72;
    double expectedLeft = 36 + (printable - mm->width() * 2.0 / 3.0) / 2;
    EXPECT_NEAR(wm.captured(1).toDouble(), expectedLeft, 1.5) << wm.captured(2).toStdString();

    // Every pixel of the scaled screen went to the page.
    QString images = run("pdfimages", {"-list", pdf});
    QRegularExpression size(R"re(^\s*\d+\s+\d+\s+\w+\s+(\d+)\s+(\d+))re", QRegularExpression::MultilineOption);
    auto im = size.match(images);
    ASSERT_TRUE(im.hasMatch()) << images.toStdString();
    EXPECT_EQ(im.captured(1).toInt(), 2 * mm->width());
    EXPECT_EQ(im.captured(2).toInt(), 2 * mm->height());
}

} // namespace
} // namespace kbtest
