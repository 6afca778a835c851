// The standard papers list in the real program on the Qt backend, offscreen:
// a list without a border whose nine columns all show whole beside the
// vertical scroll bar its 800 rows need.

#include "quoting/qt/QuotingQtFixture.h"

#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/ListBox.h"
#include "quoting/paper/standardPapers.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

namespace kbtest {
namespace {

TEST_F(QuotingQtTest, TheStandardPapersListShowsEveryColumnWhole) {
    ASSERT_TRUE(app->mystart());
    kb::ShowStandard();
    kb::standardPapers* w = app->findWindow<kb::standardPapers>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->sPapersList->listCount(), 800);
    auto* t = static_cast<QTableView*>(kb::ui::QtBackend::Impl::widgetOf(*w->sPapersList));
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t->window()));
    EXPECT_EQ(t->frameShape(), QFrame::NoFrame) << "the list has no border";
    ASSERT_TRUE(t->verticalScrollBar()->isVisible());

    QHeaderView* h = t->horizontalHeader();
    const QFontMetrics fm(h->font());
    const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int c = 0; c < 9; ++c) {
        const std::string heading = w->sPapersList->heading(c);
        EXPECT_LE(h->sectionViewportPosition(c) + h->sectionSize(c), t->viewport()->width())
            << heading << " reaches under the scroll bar";
        EXPECT_GE(h->sectionSize(c), fm.horizontalAdvance(QString::fromStdString(heading)) + 2 * margin)
            << heading << " is cut";
    }
    EXPECT_EQ(h->sectionSize(8), 70) << "the last column keeps its width";
}

} // namespace
} // namespace kbtest
