// Windows and controls on the Qt backend: widgets at their bounds, changes
// from code mirrored without events of their own, and the user's clicks and
// keys raising the same events in the same order as on the headless backend.

#include "ParityWindow.h"
#include "QtBackendFixture.h"
#include "QtInput.h"

#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/UiDriver.h"
#include "platform/qt/QtFonts.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/Services.h"
#include "platform/ui/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTableView>
#include <QPlainTextEdit>

#include <algorithm>

namespace kbtest {
namespace {

using namespace kb::ui;

// What a user does, once per backend.
class User {
public:
    virtual ~User() = default;
    virtual void clickEmptyField(TextField& f) = 0;
    virtual void type(TextControl& f, const std::string& text) = 0;
    virtual void key(TextControl& f, const std::string& key) = 0;
    virtual void click(Control& c) = 0;
    virtual void clickRow(ListBox& l, int row) = 0;
    virtual void clickHeading(ListBox& l, int column) = 0;
};

class HeadlessUser : public User {
public:
    explicit HeadlessUser(kb::headless::UiDriver& d) : d_(d) {}
    void clickEmptyField(TextField& f) override { d_.clickText(f, 0); }
    void type(TextControl&, const std::string& text) override { d_.type(text); }
    void key(TextControl&, const std::string& k) override { d_.key(k); }
    void click(Control& c) override { d_.click(c); }
    void clickRow(ListBox& l, int row) override { d_.clickCell(l, row, 0); }
    void clickHeading(ListBox& l, int column) override { d_.clickHeading(l, column); }

private:
    kb::headless::UiDriver& d_;
};

class QtUser : public User {
public:
    void clickEmptyField(TextField& f) override {
        input::clickField(f);
    }
    void type(TextControl& f, const std::string& text) override {
        input::type(QtBackend::Impl::widgetOf(f), text);
    }
    void key(TextControl& f, const std::string& k) override {
        Qt::Key q = k == keys::Tab ? Qt::Key_Tab : k == keys::Return ? Qt::Key_Return : k == keys::Backspace ? Qt::Key_Backspace : Qt::Key_Left;
        input::key(QtBackend::Impl::widgetOf(f), q);
    }
    void click(Control& c) override { input::click(c); }
    void clickRow(ListBox& l, int row) override {
        auto* t = static_cast<QTableView*>(QtBackend::Impl::widgetOf(l));
        input::click(t->viewport(), t->visualRect(t->model()->index(row, 0)).center());
    }
    void clickHeading(ListBox& l, int column) override {
        auto* t = static_cast<QTableView*>(QtBackend::Impl::widgetOf(l));
        QHeaderView* h = t->horizontalHeader();
        input::click(h->viewport(), QPoint(h->sectionViewportPosition(column) + 10, h->height() / 2));
    }
};

// Typing with a KeyDown filter, Tab, Return on the default button, a check
// box, a radio button in a group, a list row and a heading (sorted by the model).
void scenario(User& u, ParityWindow& w) {
    u.clickEmptyField(*w.name);
    u.type(*w.name, "azb");
    u.key(*w.name, keys::Left);
    u.type(*w.name, "c");
    u.key(*w.name, keys::Tab);
    u.type(*w.city, "Laval");
    u.key(*w.city, keys::Backspace);
    u.key(*w.city, keys::Return);
    u.click(*w.rush);
    u.click(*w.radioB);
    u.click(*w.radioA);
    u.clickRow(*w.list, 1);
    u.clickHeading(*w.list, 0);
    u.click(*w.ok);
}

std::vector<std::string> headlessRun() {
    kb::headless::HeadlessBackend hb;
    Application app(&hb);
    kb::headless::UiDriver d(app, hb);
    auto& w = app.openNew<ParityWindow>();
    HeadlessUser u(d);
    scenario(u, w);
    return w.log;
}

QStringList tableColumn(QTableView* t, int column) {
    QStringList out;
    for (int r = 0; r < t->model()->rowCount(); ++r) out << t->model()->index(r, column).data().toString();
    return out;
}

TEST_F(QtBackendTest, WidgetsSitAtTheirControlsBoundsInTheContentArea) {
    auto& w = app->openNew<ParityWindow>();
    QWidget* area = content(w);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(frame(w)->isVisible());
    EXPECT_EQ(frame(w)->windowTitle(), QString("Parity"));
    EXPECT_EQ(area->size(), QSize(420, 330));
    for (Control* c : w.controls()) {
        QWidget* wd = widget(*c);
        ASSERT_NE(wd, nullptr) << c->name();
        EXPECT_EQ(wd->parentWidget(), area) << c->name();
        EXPECT_EQ(wd->geometry(), QRect(c->left(), c->top(), c->width(), c->height())) << c->name();
        EXPECT_TRUE(wd->isVisibleTo(area)) << c->name();
        // The model moves the focus; Qt never does (buttons never take it).
        EXPECT_EQ(wd->focusPolicy(), Qt::NoFocus) << c->name();
    }
    EXPECT_EQ(static_cast<QLabel*>(widget(*w.caption))->text(), QString("Customer"));
    EXPECT_EQ(static_cast<QRadioButton*>(widget(*w.radioB))->text(), QString("Customer"));

    // A list: headings, the hidden key column, every row.
    auto* t = static_cast<QTableView*>(widget(*w.list));
    EXPECT_EQ(t->model()->columnCount(), 3);
    EXPECT_TRUE(t->isColumnHidden(1));
    EXPECT_EQ(t->columnWidth(0), 120);
    EXPECT_EQ(t->model()->headerData(2, Qt::Horizontal).toString(), QString("City"));
    EXPECT_EQ(tableColumn(t, 0), QStringList({"Zeta Press", "alpha Print", "Beta Graphics"}));
    EXPECT_EQ(static_cast<QComboBox*>(widget(*w.popup))->count(), 2);
}

TEST_F(QtBackendTest, ChangesFromCodeAreMirroredAndRaiseTheirEventOnce) {
    auto& w = app->openNew<ParityWindow>();
    w.log.clear();
    w.name->setBounds({20, 200, 90, 24});
    EXPECT_EQ(widget(*w.name)->geometry(), QRect(20, 200, 90, 24));
    w.name->setText("Acme");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(*w.name))->text(), QString("Acme"));
    w.notes->setText("line one\rline two");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(widget(*w.notes))->toPlainText(), QString("line one\nline two"));
    w.rush->setValue(true);
    EXPECT_TRUE(static_cast<QCheckBox*>(widget(*w.rush))->isChecked());
    w.popup->setListIndex(1);
    EXPECT_EQ(static_cast<QComboBox*>(widget(*w.popup))->currentIndex(), 1);
    w.list->setListIndex(2);
    auto* t = static_cast<QTableView*>(widget(*w.list));
    ASSERT_EQ(t->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(t->selectionModel()->selectedRows().front().row(), 2);
    // Each change raised its event once, from the model only.
    EXPECT_EQ(w.log, (std::vector<std::string>{"name.TextChange Acme", "notes.TextChange line one\rline two",
                                               "rush.Action 1", "popup.Change Uncoated", "list.Change 2"}));

    // Containers hide and disable what they hold.
    w.group->setVisible(false);
    EXPECT_FALSE(widget(*w.radioA)->isVisibleTo(content(w)));
    w.group->setVisible(true);
    w.group->setEnabled(false);
    EXPECT_TRUE(widget(*w.radioA)->isVisibleTo(content(w)));
    EXPECT_FALSE(widget(*w.radioA)->isEnabled());
    // A disabled control takes no click.
    w.log.clear();
    input::click(*w.radioA);
    EXPECT_TRUE(w.log.empty());
}

TEST_F(QtBackendTest, ClicksAndKeysRaiseTheSameEventsInTheSameOrderAsHeadless) {
    std::vector<std::string> expected = headlessRun();
    auto& w = app->openNew<ParityWindow>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
    QtUser u;
    scenario(u, w);
    EXPECT_EQ(w.log, expected);
    // Sanity of the scenario itself: the swallowed key never landed.
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "name.TextChange acb"), w.log.end());
    EXPECT_NE(std::find(w.log.begin(), w.log.end(), "ok.Action"), w.log.end());

    // The screen shows the model.
    EXPECT_EQ(static_cast<QLineEdit*>(widget(*w.name))->text(), QString("acb"));
    EXPECT_EQ(w.city->text(), "Lava");
    EXPECT_EQ(static_cast<QLineEdit*>(widget(*w.city))->text(), QString("Lava"));
    EXPECT_TRUE(static_cast<QCheckBox*>(widget(*w.rush))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(widget(*w.radioA))->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(widget(*w.radioB))->isChecked());
    auto* t = static_cast<QTableView*>(widget(*w.list));
    EXPECT_EQ(tableColumn(t, 0), QStringList({"alpha Print", "Beta Graphics", "Zeta Press"}));
    ASSERT_EQ(t->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(t->selectionModel()->selectedRows().front().row(), w.list->listIndex());
    EXPECT_EQ(w.list->cell(w.list->listIndex(), 0), "alpha Print");
}

TEST_F(QtBackendTest, TheCloseBoxAsksTheWindow) {
    struct Stubborn : ParityWindow {
        bool refuse = true;
        bool Event_CancelClose() override { return refuse; }
    };
    auto& w = app->openNew<Stubborn>();
    frame(w)->windowHandle()->close();
    EXPECT_TRUE(w.isOpen());
    EXPECT_TRUE(frame(w)->isVisible());
    w.refuse = false;
    frame(w)->windowHandle()->close();
    EXPECT_FALSE(w.isOpen());
}

TEST_F(QtBackendTest, KeysWithoutAFocusedControlGoToTheWindow) {
    struct KeyWindow : Window {
        std::vector<std::string> keysSeen;
        void layout() override { setBounds({10, 10, 200, 100}); }
        bool Event_KeyDown(const std::string& k) override {
            keysSeen.push_back(k);
            return true;
        }
    };
    auto& w = app->openNew<KeyWindow>();
    input::type(w, "q1");
    input::key(w, Qt::Key_Escape);
    EXPECT_EQ(w.keysSeen, (std::vector<std::string>{"q", "1", keys::Escape}));
}

// A long styled report: the view lays out only the lines it shows, each
// run keeps its font and size, the user reaches the last line, and typing
// into it is the model's text as before.
TEST_F(QtBackendTest, ALongStyledTextIsLaidOutOnlyWhereItShows) {
    auto& w = app->openNew<ParityWindow>();
    w.notes->setStyled(true);
    kb::ui::StyleRun heading;
    heading.font = "Helvetica";
    heading.size = 18;
    heading.text = "Schedule\r";
    kb::ui::StyleRun body;
    body.font = "Courier";
    body.size = 10;
    for (int i = 1; i <= 20000; ++i) body.text += "job " + std::to_string(i) + "\r";
    kb::ui::StyledText st;
    st.setText("", heading);
    st.appendRun(heading);
    st.appendRun(body);
    w.notes->setStyledText(st);
    w.notes->setSelection(0, 0);
    auto* e = static_cast<QPlainTextEdit*>(widget(*w.notes));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
    QCoreApplication::processEvents();

    QTextDocument* doc = e->document();
    EXPECT_EQ(doc->blockCount(), 20002);
    EXPECT_GT(doc->firstBlock().layout()->lineCount(), 0) << "the first line shows";
    EXPECT_EQ(doc->findBlockByNumber(15000).layout()->lineCount(), 0) << "a line far below is not laid out";
    QTextCursor at(doc);
    at.setPosition(3);
    EXPECT_EQ(at.charFormat().font().pixelSize(), 18);
    at.setPosition(static_cast<int>(heading.text.size()) + 4);
    EXPECT_EQ(at.charFormat().font().pixelSize(), 10);
    EXPECT_EQ(at.charFormat().font().family(), kb::ui::qtfonts::family("Courier"));

    // The same text set again leaves the widget as it is.
    const int revision = doc->revision();
    w.notes->setStyledText(st);
    w.notes->setText(w.notes->text());
    EXPECT_EQ(doc->revision(), revision);

    // The end of the text is reached, and typed at.
    QScrollBar* bar = e->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    input::click(e->viewport(), QPoint(5, 5));
    ASSERT_TRUE(w.notes->hasFocus());
    input::key(w, Qt::Key_End, Qt::ControlModifier);
    input::type(w, "end");
    EXPECT_GT(bar->value(), bar->maximum() / 2);
    EXPECT_TRUE(e->viewport()->rect().contains(e->cursorRect().center())) << "the caret shows at the end";
    EXPECT_EQ(w.notes->text(), st.text() + "end");
    EXPECT_EQ(w.notes->selStart(), w.notes->length());
}

TEST_F(QtBackendTest, ATextAreaTakesReturnAsALineBreak) {
    auto& w = app->openNew<ParityWindow>();
    QWidget* viewport = static_cast<QPlainTextEdit*>(widget(*w.notes))->viewport();
    input::click(viewport, QPoint(5, 5));
    ASSERT_TRUE(w.notes->hasFocus());
    input::type(w, "ab");
    input::key(w, Qt::Key_Return);
    input::type(w, "c");
    EXPECT_EQ(w.notes->text(), "ab\rc");
    EXPECT_EQ(w.notes->selStart(), 4);
    // Return in a multi-line area is the area's, not the default button's.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "ok.Action"), 0);
    // An area that takes tabs types them; others pass the focus on.
    w.notes->acceptTabs = true;
    input::key(w, Qt::Key_Tab);
    EXPECT_EQ(w.notes->text(), "ab\rc\t");
    EXPECT_TRUE(w.notes->hasFocus());
    w.notes->acceptTabs = false;
    input::key(w, Qt::Key_Tab);
    EXPECT_EQ(w.notes->text(), "ab\rc\t");
    EXPECT_TRUE(w.list->hasFocus());
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, EditingKeysOfAFieldReachTheModelWithoutKeyDown) {
    auto& w = app->openNew<ParityWindow>();
    kb::ui::SetClipboardText("Dupont");
    QWidget* name = widget(*w.name);
    input::click(name, QPoint(3, name->height() / 2));
    w.log.clear();
    input::key(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.name->text(), "Dupont");
    input::key(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.name->selStart(), 0);
    EXPECT_EQ(w.name->selLength(), 6);
    EXPECT_EQ(w.log, (std::vector<std::string>{"name.TextChange Dupont", "name.SelChange 6,0", "name.SelChange 0,6"}));
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, AResizableWindowMovesItsAnchoredControls) {
    struct Sizable : kb::ui::Window {
        kb::ui::PushButton* corner = nullptr;
        kb::ui::ListBox* list = nullptr;
        int resizes = 0;
        void layout() override {
            setBounds({40, 40, 300, 200});
            setResizable(true);
            list = add<kb::ui::ListBox>("list", {10, 10, 280, 150});
            list->lockRight = list->lockBottom = true;
            corner = add<kb::ui::PushButton>("corner", {210, 170, 80, 22});
            corner->lockLeft = corner->lockTop = false;
            corner->lockRight = corner->lockBottom = true;
        }
        void Event_Resized() override { ++resizes; }
    };
    auto& w = app->openNew<Sizable>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
    QSize extra = frame(w)->size() - content(w)->size();
    frame(w)->resize(QSize(400, 260) + extra);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.width() == 400; }, 2000));
    EXPECT_EQ(content(w)->size(), QSize(400, 260));
    EXPECT_EQ(w.height(), 260);
    EXPECT_GE(w.resizes, 1);
    EXPECT_EQ(widget(*w.corner)->geometry(), QRect(310, 230, 80, 22));
    EXPECT_EQ(widget(*w.list)->geometry(), QRect(10, 10, 380, 210));
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, ALimitStopsTypingButNeverCutsTextSetFromCode) {
    auto& w = app->openNew<ParityWindow>();
    w.name->setLimitText(5);
    w.name->setText("Imprimerie Dupont");
    auto* e = static_cast<QLineEdit*>(widget(*w.name));
    EXPECT_EQ(e->text(), QString("Imprimerie Dupont"));
    // A click and a key in the field leave the stored text whole.
    input::click(e, QPoint(3, e->height() / 2));
    input::key(w, Qt::Key_Right);
    EXPECT_EQ(w.name->text(), "Imprimerie Dupont");
    w.name->setText("Abc");
    input::click(e, QPoint(e->width() - 3, e->height() / 2));
    input::type(w, "defg");
    EXPECT_EQ(w.name->text(), "Abcde");
    EXPECT_EQ(e->text(), QString("Abcde"));
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, ALineBreakInAFieldsTextIsNotLostByAClick) {
    auto& w = app->openNew<ParityWindow>();
    w.city->setText("Laval\rQuebec");
    w.log.clear();
    auto* e = static_cast<QLineEdit*>(widget(*w.city));
    input::click(e, QPoint(3, e->height() / 2));
    input::key(w, Qt::Key_Left);
    EXPECT_EQ(w.city->text(), "Laval\rQuebec");
    for (const std::string& s : w.log) EXPECT_EQ(s.find("TextChange"), std::string::npos) << s;
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, ARightClickIsTheContextualClick) {
    auto& w = app->openNew<ParityWindow>();
    std::vector<std::string> seen;
    w.caption->MouseDown = [&](int, int) {
        seen.push_back(std::string("caption ") + (kb::ui::IsContextualClick() ? "contextual" : "plain"));
        return true;
    };
    w.caption->MouseUp = [&](int, int) { seen.push_back("caption up"); };
    w.list->CellClick = [&](int row, int, int, int) {
        seen.push_back("cell " + std::to_string(row) + (kb::ui::IsContextualClick() ? " contextual" : " plain"));
        return false;
    };
    input::click(*w.caption, QPoint(5, 5), Qt::RightButton);
    input::click(*w.caption, QPoint(5, 5));
    auto* t = static_cast<QTableView*>(widget(*w.list));
    input::click(t->viewport(), t->visualRect(t->model()->index(2, 0)).center(), Qt::RightButton);
    EXPECT_EQ(seen, (std::vector<std::string>{"caption contextual", "caption up", "caption plain", "caption up",
                                              "cell 2 contextual"}));
    EXPECT_FALSE(kb::ui::IsContextualClick());
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

TEST_F(QtBackendTest, TheWindowTheUserActivatesComesToTheFront) {
    struct Plain : kb::ui::Window {
        std::vector<std::string>* log = nullptr;
        std::string name;
        void layout() override { setBounds({20, 20, 150, 80}); }
        void Event_Activate() override { log->push_back(name + " activate"); }
        void Event_Deactivate() override { log->push_back(name + " deactivate"); }
    };
    std::vector<std::string> log;
    auto first = std::make_unique<Plain>();
    first->log = &log;
    first->name = "first";
    auto& a = static_cast<Plain&>(app->open(std::move(first)));
    auto second = std::make_unique<Plain>();
    second->log = &log;
    second->name = "second";
    auto& b = static_cast<Plain&>(app->open(std::move(second)));
    ASSERT_EQ(app->frontWindow(), &b);
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame(b)));
    log.clear();
    frame(a)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame(a)));
    QCoreApplication::processEvents();
    EXPECT_EQ(app->frontWindow(), &a);
    EXPECT_EQ(log, (std::vector<std::string>{"second deactivate", "first activate"}));
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// The lightness gap between what a widget writes with and what it writes on.
int contrast(QWidget* w, QPalette::ColorGroup g) {
    const QPalette& p = w->palette();
    return std::abs(p.color(g, w->foregroundRole()).lightness() - p.color(g, w->backgroundRole()).lightness());
}

TEST_F(QtBackendTest, EveryControlReadsUnderADarkDesktopTheme) {
    // A dark desktop: near-black bases and windows, light text.
    QPalette before = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
    dark.setColor(QPalette::Text, QColor(0xF0, 0xF0, 0xF0));
    QApplication::setPalette(dark);
    struct Restore {
        QPalette p;
        ~Restore() { QApplication::setPalette(p); }
    } restore{before};

    auto& w = app->openNew<ParityWindow>();
    w.rush->setTextColor(kb::ui::Color::rgb(0x000080));
    w.caption->setHasBackColor(true);
    w.caption->setBackColor(kb::ui::Color::rgb(0xFFFFCC));
    for (kb::ui::Control* c : w.controls()) {
        QWidget* wd = widget(*c);
        for (auto g : {QPalette::Active, QPalette::Inactive})
            EXPECT_GE(contrast(wd, g), 120) << c->name();
    }
    // A text field is white with black text, as the program draws it.
    QPalette field = widget(*w.name)->palette();
    EXPECT_EQ(field.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(field.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    // The window under the labels is light, as their black text needs.
    EXPECT_GE(content(w)->palette().color(QPalette::Window).lightness(), 200);
    auto* t = static_cast<QTableView*>(widget(*w.list));
    EXPECT_GE(contrast(t->horizontalHeader(), QPalette::Active), 120);
    EXPECT_GE(contrast(t->viewport(), QPalette::Active), 120);

    // A popup's list is a window of its own: it opens light over the light
    // window, not in the desktop's dark colours, also under a desktop style
    // that draws the list as a menu (which would take the menus' colours).
    struct MenuLikePopups : QProxyStyle {
        int styleHint(StyleHint h, const QStyleOption* o, const QWidget* wd, QStyleHintReturn* r) const override {
            return h == SH_ComboBox_Popup ? 1 : QProxyStyle::styleHint(h, o, wd, r);
        }
    };
    auto* box = static_cast<QComboBox*>(widget(*w.popup));
    MenuLikePopups style;
    box->setStyle(&style);
    struct Unstyle {
        QComboBox* b;
        ~Unstyle() { b->setStyle(nullptr); }
    } unstyle{box};
    // The box gives its list colours when it makes the list and whenever its
    // own colours change; under such a style, the menus' colours.
    QEvent changed(QEvent::PaletteChange);
    QApplication::sendEvent(box, &changed);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
    input::click(*w.popup);
    QAbstractItemView* list = box->view();
    ASSERT_TRUE(list->isVisible()) << "the list did not open";
    for (QWidget* x : {static_cast<QWidget*>(list), list->window(), list->viewport()}) {
        const QPalette& p = x->palette();
        EXPECT_GE(p.color(QPalette::Active, QPalette::Base).lightness(), 200);
        EXPECT_GE(p.color(QPalette::Active, QPalette::Window).lightness(), 200);
        EXPECT_LE(p.color(QPalette::Active, QPalette::Text).lightness(), 60);
    }
    box->hidePopup();
}

} // namespace
} // namespace kbtest

namespace kbtest {
namespace {

// A window of the default placement is placed by the window manager: no
// position is given before it shows (one at 0,0 would put its title bar
// above the screen); once on screen, code moves it. A window given its
// place opens there.
TEST_F(QtBackendTest, TheWindowManagerPlacesAWindowOfTheDefaultPlacement) {
    struct Placed : kb::ui::Window {
        bool given = false;
        void layout() override {
            setBounds({0, 0, 300, 200});
            if (given) {
                setPlacedByWindowManager(false);
                setBounds({40, 120, 300, 200});
            }
        }
    };
    auto& free = app->openNew<Placed>();
    ASSERT_TRUE(frame(free)->isVisible());
    EXPECT_FALSE(frame(free)->testAttribute(Qt::WA_Moved)) << "a position was given before the window showed";
    free.setBounds({50, 140, 300, 200});
    EXPECT_EQ(frame(free)->pos().x(), 50);

    auto* given = new Placed;
    given->given = true;
    app->open(std::unique_ptr<kb::ui::Window>(given));
    EXPECT_TRUE(frame(*given)->testAttribute(Qt::WA_Moved));
    EXPECT_EQ(frame(*given)->pos().x(), 40);
}

TEST_F(QtBackendTest, ShowingAMinimisedWindowRestoresIt) {
    auto& w = app->openNew<ParityWindow>();
    auto& other = app->openNew<kb::ui::Window>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame(w)));
    frame(w)->showMinimized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame(w)->isMinimized());
    ASSERT_EQ(app->frontWindow(), &other);
    w.show();
    EXPECT_FALSE(frame(w)->isMinimized());
    EXPECT_TRUE(frame(w)->isVisible());
    EXPECT_EQ(app->frontWindow(), &w);
    // Brought to the front while already in front, too.
    frame(w)->showMinimized();
    QCoreApplication::processEvents();
    w.show();
    EXPECT_FALSE(frame(w)->isMinimized());
}

// The frame of a window as the window system is told it: a maximise button
// on none, a fixed window fixed, a resizable one no smaller than its minimum.
TEST_F(QtBackendTest, NoWindowHasAMaximiseButtonAndAFixedOneKeepsItsSize) {
    struct Framed : kb::ui::Window {
        bool sizable = false;
        void layout() override {
            setBounds({0, 0, 300, 200});
            setResizable(sizable);
            setMinimumSize({64, 64});
        }
    };
    for (bool sizable : {false, true}) {
        SCOPED_TRACE(sizable ? "resizable" : "fixed");
        auto* w = new Framed;
        w->sizable = sizable;
        app->open(std::unique_ptr<kb::ui::Window>(w));
        QMainWindow* f = frame(*w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
        ASSERT_NE(f->windowHandle(), nullptr);
        EXPECT_FALSE(f->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(f->windowHandle()->flags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(f->windowHandle()->flags() & Qt::WindowCloseButtonHint);
        f->resize(10, 10);
        QCoreApplication::processEvents();
        if (sizable) {
            EXPECT_EQ(content(*w)->size(), QSize(64, 64));
            EXPECT_EQ(w->width(), 64);
            EXPECT_EQ(w->height(), 64);
        } else {
            EXPECT_EQ(f->windowHandle()->minimumSize(), f->windowHandle()->maximumSize());
            EXPECT_EQ(content(*w)->size(), QSize(300, 200));
            EXPECT_EQ(w->width(), 300);
        }
        // Made resizable (or fixed) while open: still no maximise button.
        w->setResizable(!sizable);
        EXPECT_FALSE(f->windowHandle()->flags() & Qt::WindowMaximizeButtonHint);
        w->close();
    }
}

// A window that hides the menu bar shows none, its content keeps its size,
// and Ctrl+key in its fields is no menu shortcut.
TEST_F(QtBackendTest, AWindowThatHidesTheMenuBarShowsNone) {
    auto bar = std::make_unique<kb::ui::MenuBar>();
    bar->add("FileMenu", "&File").add("FileQuit", "Quit", "Q").autoEnable = true;
    app->setMenuBar(std::move(bar));
    int quits = 0;
    app->bindMenu("FileQuit", [&quits] {
        ++quits;
        return true;
    });
    struct Bare : ParityWindow {
        void layout() override {
            ParityWindow::layout();
            setMenuBarVisible(false);
        }
    };
    auto& w = app->openNew<Bare>();
    QMainWindow* f = frame(w);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    EXPECT_TRUE(f->menuWidget() == nullptr || !f->menuWidget()->isVisible());
    EXPECT_EQ(content(w)->size(), QSize(w.width(), w.height()));
    EXPECT_EQ(content(w)->y(), 0);
    input::clickField(*w.name);
    ASSERT_TRUE(w.name->hasFocus());
    input::key(w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 0);

    // Shown again, the bar sits above the content, which keeps its size.
    w.setMenuBarVisible(true);
    QCoreApplication::processEvents();
    ASSERT_NE(f->menuWidget(), nullptr);
    EXPECT_TRUE(f->menuWidget()->isVisible());
    EXPECT_EQ(content(w)->size(), QSize(w.width(), w.height()));
    EXPECT_GT(content(w)->y(), 0);
    input::key(w, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

} // namespace
} // namespace kbtest
