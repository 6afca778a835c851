// Menus, shortcuts, timers, dialogs and desktop services on the Qt backend.

#include "ParityWindow.h"
#include "QtBackendFixture.h"
#include "QtInput.h"

#include "platform/qt/QtFonts.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/Services.h"
#include "platform/ui/controls/Timer.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace kbtest {
namespace {

using namespace kb::ui;

// Five style and button pairs each open a real box and compare what MsgBox returns with the
// framework's own answer code. The caption goes in with a carriage return and must reach Qt as a
// newline, because the framework separates lines with \r and Qt with \n.
TEST_F(QtBackendTest, MessageBoxesAnswerWithTheFrameworksCodes) {
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int answer;
    };
    for (const Case& c : {Case{mb::OK | mb::Note, QMessageBox::Ok, mb::AnswerOK},
                          Case{mb::OKCancel | mb::Caution, QMessageBox::Cancel, mb::AnswerCancel},
                          Case{mb::OKCancel, QMessageBox::Ok, mb::AnswerOK},
                          Case{mb::YesNo | mb::Question, QMessageBox::Yes, mb::AnswerYes},
                          Case{mb::YesNo | mb::Stop, QMessageBox::No, mb::AnswerNo}}) {
        QString text, title;
        // The answer is arranged before the box opens because MsgBox does not return until a
        // button is pressed. The text and title are captured while the box is up, so they can be
        // compared once it has closed.
        input::answerMessageBox(c.press, &text, &title);
        EXPECT_EQ(MsgBox("Save the quote?\rIt changed.", c.style, "Important"), c.answer) << c.style;
        EXPECT_EQ(text, QString("Save the quote?\nIt changed."));
        EXPECT_EQ(title, QString("Important"));
    }
}

// The enabling step here only ever enables FileSave. For the item to be off while canSave is
// false, it must be disabled again before each run of the step; otherwise an earlier true would
// leave it on.
struct MenuWindow : Window {
    bool canSave = false;
    int saves = 0;
    void layout() override {
        setBounds({20, 20, 200, 120});
        bindMenu("FileSave", [this] {
            ++saves;
            return true;
        });
    }
    void Event_EnableMenuItems() override {
        if (canSave) app().menuBar()->item("FileSave")->setEnabled(true);
    }
};

TEST_F(QtBackendTest, ShortcutsAndMenusRunTheEnablingStepFirst) {
    auto bar = std::make_unique<MenuBar>();
    Menu& file = bar->add("FileMenu", "&File");
    file.add("FileSave", "&Save", "S");
    file.addSeparator();
    file.add("FileQuit", "Quit", "Q").autoEnable = true;
    app->setMenuBar(std::move(bar));
    auto& w = app->openNew<MenuWindow>();

    QMenuBar* qbar = frame(w)->menuBar();
    ASSERT_EQ(qbar->actions().size(), 1);
    QMenu* menu = qbar->actions().front()->menu();
    ASSERT_NE(menu, nullptr);
    // Three actions are the Save item, the separator and the Quit item; a separator counts as an
    // action in Qt.
    ASSERT_EQ(menu->actions().size(), 3);
    // In a menu caption "&" marks the access key, as Qt reads it.
    EXPECT_EQ(menu->title(), QString("&File"));
    QAction* save = menu->actions().front();
    EXPECT_EQ(save->text(), QString("&Save\tCtrl+S"));
    EXPECT_TRUE(menu->actions().at(1)->isSeparator());

    // The enabling step runs as the menu opens.
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(save->isEnabled());
    w.canSave = true;
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(save->isEnabled());

    // A shortcut runs the step first: a disabled item does nothing.
    w.canSave = false;
    // The item was left enabled when the menu last opened. The count stays at 0 only if the key
    // press runs the enabling step again instead of trusting that old state.
    input::key(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.saves, 0);
    w.canSave = true;
    input::key(w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w.saves, 1);
    // Qt ignores trigger() on a disabled action, so this relies on the shortcut just before it
    // having left Save enabled.
    save->trigger();
    EXPECT_EQ(w.saves, 2);
}

// The OK handler samples the tick count around a message box and again around doEvents. This
// separates a nested dialog loop, where timer actions must be held back, from an explicit wait,
// where they must run.
struct TimerWindow : ParityWindow {
    Timer* tick = nullptr;
    int ticks = 0;
    // Starting at -1 makes both later checks fail if the click never reaches the handler, as 0
    // ticks during the dialog is the passing result.
    int ticksDuringDialog = -1;
    int ticksDuringWait = -1;
    void layout() override {
        // The base layout runs first because the ok button given a handler below is not created
        // here.
        ParityWindow::layout();
        tick = add<Timer>("tick", {0, 0, 1, 1});
        tick->setPeriod(2);
        tick->Action = [this] { ++ticks; };
        ok->Action = [this] {
            int before = ticks;
            MsgBox("Busy");
            ticksDuringDialog = ticks - before;
            // The count is taken again so that ticks from the dialog cannot pass for ticks from
            // the wait.
            before = ticks;
            app().doEvents(150);
            ticksDuringWait = ticks - before;
        };
    }
};

TEST_F(QtBackendTest, TimersFireFromTheLoopAndClockWaitsButNotInsideADialog) {
    auto& w = app->openNew<TimerWindow>();
    w.tick->setMode(Timer::ModeMultiple);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.ticks >= 3; }, 5000));

    // The reply has to be waiting before the click, since the click runs the handler and the
    // handler blocks in MsgBox.
    input::answerMessageBox(QMessageBox::Ok);
    QTimer::singleShot(60, [] {});
    input::click(*w.ok);
    // The dialog's own loop ran for a while, but no handler ran inside the click's.
    EXPECT_EQ(w.ticksDuringDialog, 0);
    EXPECT_GE(w.ticksDuringWait, 1);

    w.tick->setMode(Timer::ModeSingle);
    w.ticks = 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.ticks >= 1; }, 5000));
    // A little more loop time gives a wrongly repeating timer the chance to tick again before the
    // count is compared with 1.
    QTest::qWait(30);
    EXPECT_EQ(w.ticks, 1);
    EXPECT_EQ(w.tick->mode(), Timer::ModeOff);
}

TEST_F(QtBackendTest, APopupChoiceReachesTheModelOnce) {
    auto& w = app->openNew<ParityWindow>();
    auto* box = static_cast<QComboBox*>(widget(*w.popup));
    w.log.clear();
    box->showPopup();
    box->setCurrentIndex(1);   // the list's own highlight, not yet a choice
    box->hidePopup();
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // by hand. The index change and this signal together must log a single Change.
    Q_EMIT box->activated(1);
    // Anything still queued is delivered before the log is read, so a late second Change would be
    // seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.log, (std::vector<std::string>{"popup.MouseDown", "popup.Change Uncoated"}));
    EXPECT_EQ(w.popup->listIndex(), 1);

    // Closed without a choice: MouseDown only, and the row stays.
    w.log.clear();
    box->showPopup();
    box->hidePopup();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.log, (std::vector<std::string>{"popup.MouseDown"}));
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST_F(QtBackendTest, AListCellIsEditedInPlace) {
    auto& w = app->openNew<ParityWindow>();
    w.list->setColumnType(2, ListBox::ColumnType::Editable);
    std::vector<std::string> seen;
    w.list->CellAction = [&](int r, int c) { seen.push_back("CellAction " + std::to_string(r) + "," + std::to_string(c)); };
    auto* t = static_cast<QTableView*>(widget(*w.list));
    QPoint cell = t->visualRect(t->model()->index(0, 2)).center();
    // The first click selects the row; the second, on the cell of a row already selected, opens
    // the editor.
    input::click(t->viewport(), cell);
    input::click(t->viewport(), cell);
    ASSERT_EQ(w.list->editRow(), 0);
    ASSERT_EQ(w.list->editColumn(), 2);
    QWidget* editor = QtBackend::Impl::keyTarget(*w.list);
    // Keys must go to the editor and not to the table, or the typing below would not test editing
    // at all.
    ASSERT_NE(editor, t);
    input::type(w, "Levis");
    input::key(w, Qt::Key_Return);
    EXPECT_EQ(w.list->editRow(), -1);
    EXPECT_EQ(w.list->cell(0, 2), "Levis");
    EXPECT_EQ(t->model()->index(0, 2).data().toString(), QString("Levis"));
    EXPECT_EQ(seen, (std::vector<std::string>{"CellAction 0,2"}));
}

TEST_F(QtBackendTest, AWindowPictureShowsItsContent) {
    struct Red : Window {
        void layout() override {
            setBounds({10, 10, 120, 80});
            setHasBackColor(true);
            setBackColor(Color::rgb(0xCC0000));
        }
    };
    auto& w = app->openNew<Red>();
    Picture p = WindowPicture(w);
    ASSERT_EQ(p.width(), 120);
    ASSERT_EQ(p.height(), 80);
    // The mask drops the alpha byte, leaving only red, green and blue to compare.
    EXPECT_EQ(p.pixel(60, 40) & 0xFFFFFF, 0xCC0000u);
    // A backdrop over the colour, and a new one in its place.
    w.setBackdrop(Picture(20, 20, 0xFF00AA00u));
    // The backdrop is 20 by 20, so the pixel at 5,5 lies inside it while 60,40 lies outside and
    // keeps the window's red.
    EXPECT_EQ(WindowPicture(w).pixel(5, 5) & 0xFFFFFF, 0x00AA00u);
    EXPECT_EQ(WindowPicture(w).pixel(60, 40) & 0xFFFFFF, 0xCC0000u);
    w.setBackdrop(Picture(20, 20, 0xFF0000BBu));
    EXPECT_EQ(WindowPicture(w).pixel(5, 5) & 0xFFFFFF, 0x0000BBu);
}

// The families of the widths the windows were laid out in come first.
TEST(QtFonts, ClassicFamiliesMapToInstalledOnes) {
    // This test has no fixture, and Qt's font database needs an application object to exist first.
    qtApp();
    ASSERT_TRUE(QFontDatabase::hasFamily("Liberation Sans") && QFontDatabase::hasFamily("Liberation Mono"))
        << "the Liberation fonts (fonts-liberation2) are not installed; scripts/setup installs them";
    EXPECT_EQ(qtfonts::family("Helvetica"), QString("Liberation Sans"));
    EXPECT_EQ(qtfonts::family("System"), QString("Liberation Sans"));
    EXPECT_EQ(qtfonts::family("SmallSystem"), QString("Liberation Sans"));
    EXPECT_EQ(qtfonts::family("Courier"), QString("Liberation Mono"));
    EXPECT_EQ(qtfonts::family("Monaco"), QString("Liberation Mono"));
    EXPECT_EQ(qtfonts::family("No Such Family"), QString("Liberation Sans"));
    if (QFontDatabase::hasFamily("DejaVu Sans Mono"))
        EXPECT_EQ(qtfonts::family("DejaVu Sans Mono"), QString("DejaVu Sans Mono")) << "installed under its own name";
}

TEST_F(QtBackendTest, FilesGoToTheTrashOnlyWhenThere) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A Trash of our own, not the user's.
    QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The variable belongs to the whole process, so its old value is put back at the end for later
    // tests.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QString file = home.path() + "/Email to Customer q1234.pdf";
    {
        // The inner scope closes the file, flushing it to disk, before it is moved.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
    }
    EXPECT_TRUE(MoveToTrash(file.toStdString()));
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(MoveToTrash(file.toStdString()));
    // A null value means the variable was not set at all, which differs from being set but empty,
    // so it is removed instead of being restored as an empty string.
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);
}

} // namespace
} // namespace kbtest

namespace kbtest {

struct FirstWindow : Window {
    void layout() override { setBounds({20, 20, 200, 120}); }
};
// The first window ends at x 220 and this one starts at 260, so the two do not overlap.
struct SecondWindow : Window {
    void layout() override { setBounds({260, 20, 200, 120}); }
};

// With several windows open the message box must still be answerable: the
// windows must not keep taking the front from each other while it waits.
TEST_F(QtBackendTest, AMessageBoxAnswersWithSeveralWindowsOpen) {
    app->showInstance<FirstWindow>();
    app->showInstance<SecondWindow>();
    // Both windows get time to appear and settle their activation before the box has to compete
    // with them.
    QTest::qWait(50);
    input::answerMessageBox(QMessageBox::Yes);
    EXPECT_EQ(MsgBox("Delete this customer?", mb::YesNo | mb::Question), mb::AnswerYes);
    input::answerMessageBox(QMessageBox::Ok);
    EXPECT_EQ(MsgBox("Done."), mb::AnswerOK);
}

} // namespace kbtest

namespace kbtest {

// MouseDown runs before the list opens, so rows a window fills there are the
// ones the user sees; MouseDown returning True keeps the list closed.
TEST_F(QtBackendTest, APopupsMouseDownRunsBeforeItsListOpens) {
    auto& w = app->openNew<ParityWindow>();
    auto* box = static_cast<QComboBox*>(widget(*w.popup));
    bool keepClosed = false;
    // The flag is captured by reference, so changing it later alters the handler's answer without
    // installing a new one.
    w.popup->MouseDown = [&](int, int) {
        w.popup->deleteAllRows();
        for (const char* r : {"Gloss", "Matte", "Silk"}) w.popup->addRow(r);
        return keepClosed;
    };
    box->showPopup();
    // The count is read before any events are processed, so the rows must have been filled within
    // showPopup itself.
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(2), QString("Silk"));
    box->hidePopup();
    QCoreApplication::processEvents();

    keepClosed = true;
    box->showPopup();
    EXPECT_FALSE(box->view()->isVisible());
}

} // namespace kbtest
