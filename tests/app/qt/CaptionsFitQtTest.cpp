// Every caption of every window of both programs, measured in the real Qt
// program, offscreen, with the fonts the windows are drawn in: the text of a
// label, check box or radio button fits the box the layout gives it, so no
// caption shows clipped ("ategory:" for "Category:").

#include "platform/qt/QtInput.h"
#include "support/AppTestFixture.h"

#include "app/App.h"
#include "controls/FileWaitWindow.h"
#include "controls/cursorBevBtn.h"
#include "customers/customerData.h"
#include "customers/findCustomer.h"
#include "digital/digJob.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtBackendImpl.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/RadioButton.h"
#include "quoting/entry/EnterSpecs.h"
#include "quoting/summary/calcSummary.h"
#include "quoting/paper/choosePaperCat.h"
#include "quoting/summary/loadQuote.h"
#include "quoting/charges/miscCharges.h"
#include "quoting/paper/paperCut.h"
#include "quoting/paper/paperSpecs.h"
#include "quoting/paper/standardPapers.h"
#include "setup/SetupApp.h"
#include "setup/SetupMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace kbtest {
namespace {

using kb::ui::Control;
using kb::ui::ControlKind;
using Impl = kb::ui::QtBackend::Impl;

// The clipped captions of a window: "window / control: text (needs n, has m)".
std::vector<std::string> clippedCaptions(const kb::ui::Window& w) {
    std::vector<std::string> out;
    auto clipped = [&](const Control& c, const QString& text, int need, int room) {
        out.push_back(w.title() + " / " + c.name() + ": \"" + text.toStdString() + "\" needs " + std::to_string(need) +
                      " pixels, has " + std::to_string(room));
    };
    for (const Control* c : w.controls()) {
        QWidget* wd = Impl::widgetOf(*c);
        if (!wd) continue;
        const QFontMetrics fm(wd->font());
        if (c->kind() == ControlKind::Label) {
            auto* l = static_cast<QLabel*>(wd);
            QString text = l->text();
            while (text.endsWith(QLatin1Char('\n'))) text.chop(1);  // an empty last line shows nothing
            if (text.trimmed().isEmpty()) continue;
            const QRect room = l->contentsRect();
            if (l->wordWrap()) {
                // Wrapped over its lines: every word on a line, every line in the box.
                const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                                   static_cast<int>(l->alignment()) | Qt::TextWordWrap, text);
                if (need.width() > room.width()) clipped(*c, text, need.width(), room.width());
                else if (need.height() > room.height() + fm.descent()) clipped(*c, text, need.height(), room.height());
            } else {
                for (const QString& line : text.split(QLatin1Char('\n'))) {
                    const int need = fm.horizontalAdvance(line);
                    if (need > room.width()) clipped(*c, line, need, room.width());
                }
            }
        } else if (c->kind() == ControlKind::CheckBox || c->kind() == ControlKind::RadioButton) {
            auto* b = static_cast<QAbstractButton*>(wd);
            if (b->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            opt.rect = b->rect();
            const bool box = c->kind() == ControlKind::CheckBox;
            const QRect room = b->style()->subElementRect(box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                                          &opt, b);
            const int need = fm.horizontalAdvance(b->text());
            if (need > room.width()) clipped(*c, b->text(), need, room.width());
        }
    }
    return out;
}

// Presses Return in every message box a window shows as it opens.
class MessageAnswerer {
public:
    MessageAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                input::key(box, Qt::Key_Return);
        });
        poll_.start(5);
    }

private:
    QTimer poll_;
};

class CaptionsFitQtTest : public ::testing::Test {
protected:
    CaptionsFitQtTest() : data_(tmp_.path() / "KBdata") {
        qtApp();
        ::setenv("XDG_DATA_HOME", (tmp_.path() / "share").c_str(), 1);
        makeKBdata(tmp_.path() / "KBdata");
        backend = std::make_unique<kb::ui::QtBackend>();
    }
    ~CaptionsFitQtTest() override {
        backend.reset();
        flushDeletes();
        ::unsetenv("XDG_DATA_HOME");
    }

    // Measures every window open in the program; each window class once.
    void measure(const kb::ui::Application& app, std::set<std::string>& seen, std::vector<std::string>& bad) {
        for (const kb::ui::Window* w : app.windows()) {
            if (!seen.insert(typeid(*w).name()).second) continue;
            for (std::string& b : clippedCaptions(*w)) bad.push_back(std::move(b));
        }
    }

    AppTempFolder tmp_;
    ScopedDataFolder data_;
    std::unique_ptr<kb::ui::QtBackend> backend;
};

TEST_F(CaptionsFitQtTest, EveryCaptionOfKestrelbidFitsItsBox) {
    auto app = std::make_unique<kb::App>(backend.get());
    MessageAnswerer answer;
    ASSERT_TRUE(app->mystart());
    std::set<std::string> seen;
    std::vector<std::string> bad;
    // Each window as its road shows it, over the blank job of a new start.
    const std::vector<std::function<void()>> roads = {
        [] { kb::showFindCustomer(); },   [] { kb::showcustdata(0); },      [] { kb::showEspecs(); },
        [] { kb::showPaperspecs(); },     [] { kb::showChoosePaper(); },    [] { kb::ShowStandard(); },
        [] { kb::showPaperCut(); },       [] { kb::forceCutInstance().showForce(); },
        [] { kb::showMiscCharges(); },    [] { kb::showCalcSummary(); },    [] { kb::showQuotes(); },
        [] { kb::showDig(); },
        [&app] { app->openNew<kb::FileWaitWindow>().showWait("customers", 300); },
    };
    for (const auto& road : roads) {
        road();
        measure(*app, seen, bad);
    }
    EXPECT_GE(seen.size(), 14u) << "a window did not open";
    for (const std::string& b : bad) ADD_FAILURE() << b;
    app.reset();
}

TEST_F(CaptionsFitQtTest, EveryCaptionOfKBSetup14FitsItsBox) {
    auto app = std::make_unique<kb::setup::App>(backend.get());
    MessageAnswerer answer;
    ASSERT_TRUE(app->Event_Open());
    kb::setup::SetupMain* main = app->findWindow<kb::setup::SetupMain>();
    ASSERT_NE(main, nullptr);
    std::set<std::string> seen;
    std::vector<std::string> bad;
    measure(*app, seen, bad);
    // Every button that opens a window; those still to come say so and open none.
    for (kb::cursorBevBtn* b : main->buttons()) {
        input::click(*b);
        measure(*app, seen, bad);
    }
    EXPECT_GE(seen.size(), 14u) << "a window did not open";
    for (const std::string& b : bad) ADD_FAILURE() << b;
    app.reset();
}

} // namespace
} // namespace kbtest
