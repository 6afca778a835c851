// The production data viewer in the real Qt program, offscreen: the report of
// a run shows in the text area with its title set larger, and the user's
// typing, sent to the window as the window system sends it, lands in the text.

#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"

#include "accounting/analysis/PData.h"
#include "accounting/analysis/ProductionAnalysis.h"
#include "app/App.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/TextArea.h"

#include <QTextCursor>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace kbtest {
namespace {

class PDataQtTest : public ::testing::Test {
protected:
    PDataQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
        app = std::make_unique<kb::App>(backend.get());
    }
    ~PDataQtTest() override {
        app.reset();
        backend.reset();
        flushDeletes();
    }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
    std::unique_ptr<kb::App> app;
};

TEST_F(PDataQtTest, TheReportShowsAndTakesTheUsersTyping) {
    app->mitem(2, 1) = "Heidelberg";
    kb::ProductionAnalysis analysis;
    const std::string first = kb::Date::fromParts(2026, 11, 1).shortDate();
    const std::string last = kb::Date::fromParts(2026, 11, 30).shortDate();
    ASSERT_TRUE(analysis.panalysis(first, last));
    kb::PData* v = app->findWindow<kb::PData>();
    ASSERT_NE(v, nullptr);
    auto* edit = qobject_cast<QPlainTextEdit*>(input::widgetOf(*v->ef));
    ASSERT_NE(edit, nullptr);
    const QString shown = edit->toPlainText();
    EXPECT_TRUE(shown.contains(QString::fromStdString("Production Report for " + first)));
    EXPECT_TRUE(shown.contains("Heidelberg"));

    // The title is set larger than the figures below it.
    QTextCursor title(edit->document());
    title.setPosition(5);
    QTextCursor body(edit->document());
    body.setPosition(static_cast<int>(shown.indexOf("Heidelberg")) + 2);
    EXPECT_GT(title.charFormat().font().pointSizeF() + title.charFormat().font().pixelSize(),
              body.charFormat().font().pointSizeF() + body.charFormat().font().pixelSize());

    input::click(*v->ef);
    edit->moveCursor(QTextCursor::Start);
    input::type(*v, "Checked ");
    EXPECT_EQ(v->ef->text().rfind("Checked ", 0), 0u) << v->ef->text().substr(0, 40);
}

} // namespace
} // namespace kbtest
