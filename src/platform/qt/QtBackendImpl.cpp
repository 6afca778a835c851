/*
 * Turns model objects into Qt widgets, windows and menus and keeps the two sides equal. State
 * flows out through apply and the sync functions, which read the model and write the widget with
 * its signals blocked. User actions flow in through signal handlers and reconcile, which call
 * UserInput inside input() and then show the model again, since a handler may have changed it. The
 * maps targets and windows tie Qt objects to model objects, and a missing entry means the object
 * is no longer served. A control needs its peer before anything can be applied to it.
 */
#include "platform/qt/QtBackendImpl.h"

#include "platform/qt/QtContentWidget.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtInputFilter.h"
#include "platform/qt/QtListModel.h"
#include "platform/qt/QtMenuItemPeer.h"
#include "platform/qt/QtPopupBox.h"
#include "platform/qt/QtShapeWidget.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindowPeer.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Label.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/UserInput.h"

#include <QApplication>
#include <QMessageBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTextBlock>
#include <QPlainTextEdit>

#include <cstdio>

namespace kb::ui {

using qtext::fromQ;
using qtext::toQ;

namespace {
QColor qc(const Color& c) { return QColor(c.r, c.g, c.b); }

// Left is also the answer for alignment values without a case of their own.
Qt::Alignment horizontal(Alignment a) {
    switch (a) {
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

Qt::CursorShape shape(Cursor c) {
    switch (c) {
    case Cursor::PointingHand: return Qt::PointingHandCursor;
    case Cursor::Wait: return Qt::WaitCursor;
    case Cursor::IBeam: return Qt::IBeamCursor;
    case Cursor::Cross: return Qt::CrossCursor;
    default: return Qt::ArrowCursor;
    }
}

// Widgets are created as direct children of the window's content widget, whatever container the
// model puts them in. Qt therefore does not hide a control along with its container, and the
// answer has to come from the model's parent chain, starting at the control itself.
bool reachVisible(const Control& c) {
    for (const Control* p = &c; p; p = p->parent())
        if (!p->visible()) return false;
    return true;
}

// Same walk as reachVisible: an enabled field in a disabled group box counts as disabled.
bool reachEnabled(const Control& c) {
    for (const Control* p = &c; p; p = p->parent())
        if (!p->enabled()) return false;
    return true;
}

// The limit handed to Qt is never shorter than the present text, counted in UTF-16 units. With a
// limit of 10 and a text of 14 units the result is 14; with a text of 4 it is 10. A limit of 0 or
// less means no limit of the model's own, so the result is 32767, or the text's size if that is
// larger.
int maxLengthFor(const TextField& t) {
    int chars = static_cast<int>(toQ(t.text()).size());
    if (t.limitText() <= 0) return std::max(32767, chars);
    return std::max(t.limitText(), chars);
}

// A control counts as inside itself, so applyReach treats a container and its contents in one
// pass.
bool inside(const Control* c, const Control* container) {
    for (const Control* p = c; p; p = p->parent())
        if (p == container) return true;
    return false;
}

// A styled text area's runs are sized in points of a 72-dpi screen: pixels here.
QTextCharFormat runFormat(const StyleRun& r) {
    QTextCharFormat f;
    QFont font(qtfonts::family(r.font));
    // Rounds to the nearest pixel, 11.5 becoming 12, and keeps at least 1 because Qt rejects a
    // pixel size of 0.
    font.setPixelSize(std::max(1, static_cast<int>(r.size + 0.5)));
    font.setBold(r.bold);
    font.setItalic(r.italic);
    font.setUnderline(r.underline);
    f.setFont(font);
    f.setForeground(qc(r.color));
    return f;
}
} // namespace

QtBackend::Impl::Impl(QtBackend& b) : backend(b) {
    filter = std::make_unique<QtInputFilter>(*this);
    qApp->installEventFilter(filter.get());
    // A counter rather than a flag, so that a wait begun inside another wait does not end the
    // outer one. timerDue lets timers fire inside a handler while it is above zero.
    clock.waiting = [this](bool on) { waitDepth += on ? 1 : -1; };
    // Finds the first open, visible window that still takes input during a wait. Null means there
    // is none, also when no application is current yet or any more.
    clock.inputWindow = []() -> QWidget* {
        if (!Application::hasCurrent()) return nullptr;
        for (Window* w : Application::current().windows())
            if (w->takesInputWhileWaiting && w->isOpen() && w->visible()) return contentOf(*w);
        return nullptr;
    };
}

// The filter leaves the application first, so no event reaches it while the rest is taken down.
// Timers and menus are held by guarded pointers, and entries whose Qt object has already gone are
// skipped.
QtBackend::Impl::~Impl() {
    if (qApp) qApp->removeEventFilter(filter.get());
    for (auto& [t, qt] : timers)
        if (qt) delete qt.data();
    for (auto& m : menus)
        if (m) delete m.data();
    // Every connection to the model runs in the filter's context: none
    // outlives the backend, whatever widgets still wait for their deleteLater.
    filter.reset();
}

void QtBackend::Impl::reportFailure(const char* what) {
    // The action stopped half-way: say so on the screen, never only in a
    // terminal nobody reads, so the user does not take it for done.
    std::fprintf(stderr, "Kestrelbid: an event handler failed: %s\n", what);
    // The box has no parent and runs its own event loop until it is dismissed, so timers can come
    // due while it is open.
    QMessageBox::critical(nullptr, QStringLiteral("Important"),
                          QStringLiteral("This action could not be completed:\n") + QString::fromUtf8(what));
}

// Timers that came due inside a handler wait in dueTimers. Once modelDepth is back at zero, one
// flush is posted to the event loop rather than run here, so it starts after the present call has
// unwound. flushPosted keeps several inputs in a row from posting several flushes.
void QtBackend::Impl::afterInput() {
    if (modelDepth > 0 || dueTimers.empty() || flushPosted) return;
    flushPosted = true;
    QTimer::singleShot(0, filter.get(), [this] {
        // Cleared before the flush, so that a timer queued again by a handler during the flush can
        // get a new one posted.
        flushPosted = false;
        flushTimers();
    });
}

// One shared palette, built on first use. Menus take it whole, and apply takes from it the
// background of a control without a fill of its own.
const QPalette& QtBackend::Impl::windowPalette() {
    // From a light button and window colour Qt works out the rest: white
    // base, black text, grey for what is disabled.
    static const QPalette light(QColor(0xEC, 0xEC, 0xEC), QColor(0xEC, 0xEC, 0xEC));
    return light;
}

// ------------------------------------------------------------------ lookups

Window* QtBackend::Impl::windowOf(const QObject* o) const {
    for (const QObject* p = o; p; p = p->parent()) {
        auto it = windows.find(p);
        if (it != windows.end()) return it->second;
        if (p->isWidgetType() && static_cast<const QWidget*>(p)->isWindow()) break;
    }
    return nullptr;
}

// Looks up the exact object without climbing to its parents. That is why viewports and inner line
// edits get entries of their own in createWidget. An unknown object gives a default QtTarget.
QtTarget QtBackend::Impl::targetOf(const QObject* o) const {
    auto it = targets.find(o);
    return it == targets.end() ? QtTarget{} : it->second;
}

// Null when the control has no peer, a peer of another type, or a widget Qt has already destroyed.
// Callers test for it before use.
QWidget* QtBackend::Impl::widgetOf(const Control& c) {
    auto* p = dynamic_cast<QtControlPeer*>(c.peer());
    return p ? p->widget.data() : nullptr;
}

QMainWindow* QtBackend::Impl::frameOf(const Window& w) {
    auto* p = dynamic_cast<QtWindowPeer*>(w.peer());
    return p ? p->frame.data() : nullptr;
}

QWidget* QtBackend::Impl::contentOf(const Window& w) {
    auto* p = dynamic_cast<QtWindowPeer*>(w.peer());
    return p ? p->content.data() : nullptr;
}

// The widget that has to receive keystrokes for a control. An open cell editor comes before the
// list it lies over, and an editable combo box hands its keys to its line edit.
QWidget* QtBackend::Impl::keyTarget(const Control& c) {
    auto* p = dynamic_cast<QtControlPeer*>(c.peer());
    if (!p) return nullptr;
    if (p->cellEditor) return p->cellEditor.data();
    if (auto* cb = qobject_cast<QComboBox*>(p->widget.data()); cb && cb->isEditable()) return cb->lineEdit();
    return p->widget.data();
}

// Once the entry is gone, the live checks in createWidget fail for this object, so signals that
// still arrive from it are ignored.
void QtBackend::Impl::forget(QObject* o) {
    targets.erase(o);
    windows.erase(o);
}

// ------------------------------------------------------------------ widgets

void QtBackend::Impl::createWidget(Control& c) {
    QWidget* content = contentOf(c.window());
    if (!content || c.kind() == ControlKind::Timer) return;
    auto peer = std::make_unique<QtControlPeer>();
    QWidget* w = nullptr;
    Control* cp = &c;
    // Signal handlers ask this before touching the control, and again after running model code,
    // which may have destroyed it. It compares addresses without dereferencing the control, and
    // also fails when the widget's address now belongs to another control.
    auto live = [this, cp](const QObject* o) {
        auto it = targets.find(o);
        return it != targets.end() && it->second.control == cp;
    };
    switch (c.kind()) {
    case ControlKind::Label: {
        auto* l = new QLabel(content);
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
    }
    case ControlKind::TextField: {
        auto* e = new QLineEdit(content);
        // Edits that did not come through our key handling (input methods,
        // drops, the undo of the widget) are reported the same way.
        QObject::connect(e, &QLineEdit::textEdited, filter.get(), [this, cp, e, live] {
            if (live(e) && delivering == 0) reconcile(*cp);
        });
        w = e;
        break;
    }
    case ControlKind::TextArea: {
        // A plain-text view lays out only the lines it shows, so a report of
        // tens of thousands of lines appears at once; the runs of styled
        // text keep their own fonts, sizes and colours.
        auto* e = new QPlainTextEdit(content);
        e->setTabChangesFocus(false);
        // In a Qt scroll area the viewport, not the outer widget, receives the mouse events, so it
        // must lead to the control as well.
        targets[e->viewport()] = {cp, QtTarget::Viewport};
        e->viewport()->setMouseTracking(true);
        // Unlike textEdited on a line edit, textChanged also fires when code sets the text.
        // syncText blocks the widget's signals for that reason; otherwise the model's own text
        // would come back here as an edit.
        QObject::connect(e, &QPlainTextEdit::textChanged, filter.get(), [this, cp, e, live] {
            if (live(e) && delivering == 0) reconcile(*cp);
        });
        w = e;
        break;
    }
    case ControlKind::PopupMenu: {
        auto* b = new QtPopupBox(content);
        auto* p = static_cast<PopupMenu*>(cp);
        // MouseDown runs as the list opens, before it shows; the row chosen
        // then reaches the model once (a list closed without one adds nothing).
        b->popupOpening = [this, b, p, live] {
            if (!live(b)) return false;
            bool open = false;
            input([&] { open = UserInput::popupOpening(*p); });
            return open && live(b);
        };
        QObject::connect(b, &QComboBox::activated, filter.get(), [this, b, p, live](int row) {
            if (!live(b)) return;
            input([&] { UserInput::popupRowChosen(*p, row); });
            // The handler may have set another row or refused this one, so the box goes back to
            // what the model now says.
            if (live(b)) syncListIndex(*p);
        });
        b->popupClosed = [this, b, p, live] {
            // In the backend's context: the box may outlive the backend by a deleteLater.
            QPointer<QtPopupBox> box(b);
            // Putting the row back waits for the next turn of the event loop, so that a choice
            // made as the list closes can reach the model first. Done at once, it could reset the
            // box before activated is handled. The guarded pointer covers a box destroyed in
            // between.
            QTimer::singleShot(0, filter.get(), [this, box, p, live] {
                if (box && live(box)) syncListIndex(*p);
            });
        };
        w = b;
        break;
    }
    case ControlKind::ComboBox: {
        auto* b = new QtPopupBox(content);
        // Must come first: the line edit used below exists only in an editable combo box. NoInsert
        // keeps Enter from adding rows the model does not have, and without a completer Qt does
        // not extend what the user types.
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        b->setCompleter(nullptr);
        b->lineEdit()->setFocusPolicy(Qt::NoFocus);
        b->lineEdit()->setMouseTracking(true);
        targets[b->lineEdit()] = {cp, QtTarget::Edit};
        auto* cb = static_cast<ComboBox*>(cp);
        // As with popups: MouseDown as the list opens (a window may rebuild
        // the rows there), then the row chosen.
        b->popupOpening = [this, b, cb, live] {
            if (!live(b)) return false;
            bool open = false;
            input([&] { open = UserInput::comboOpening(*cb); });
            return open && live(b);
        };
        QObject::connect(b, &QComboBox::activated, filter.get(), [this, b, cb, live](int row) {
            if (!live(b)) return;
            input([&] { UserInput::comboRowChosen(*cb, row); });
            if (live(b)) {
                syncListIndex(*cb);
                syncText(*cb);
            }
        });
        QObject::connect(b->lineEdit(), &QLineEdit::textEdited, filter.get(), [this, cb, b, live] {
            if (live(b) && delivering == 0) reconcile(*cb);
        });
        w = b;
        break;
    }
    case ControlKind::CheckBox: w = new QCheckBox(content); break;
    case ControlKind::RadioButton: {
        auto* r = new QRadioButton(content);
        // The model keeps the group; Qt must not switch the others itself.
        r->setAutoExclusive(false);
        w = r;
        break;
    }
    case ControlKind::PushButton: {
        auto* b = new QPushButton(content);
        b->setAutoDefault(false);
        w = b;
        break;
    }
    case ControlKind::BevelButton: w = new QPushButton(content); break;
    case ControlKind::ListBox: {
        auto* l = static_cast<ListBox*>(cp);
        QTableView* t = QtListModel::makeView(*l, content);
        QtListModel* model = QtListModel::of(t);
        t->viewport()->setMouseTracking(true);
        targets[t->viewport()] = {cp, QtTarget::Viewport};
        // The sort a heading click makes reaches the view through the
        // model's own changes; only the header's arrow is shown again, in
        // case the header turned it by itself.
        QObject::connect(t->horizontalHeader(), &QHeaderView::sectionClicked, filter.get(), [this, t, l, model, live](int col) {
            if (!live(t)) return;
            input([&] { UserInput::clickHeading(*l, col); });
            if (live(t)) model->sortIndicatorChanged();
        });
        QObject::connect(t->verticalScrollBar(), &QScrollBar::valueChanged, filter.get(), [this, t, l, model, live](int v) {
            // While mirroring, the scroll bar moves because the model moved it. Reporting that as
            // a user's scroll would send the model's own change back to it.
            if (live(t) && !model->mirroring()) input([&] { UserInput::scrolled(*l, v); });
        });
        w = t;
        break;
    }
    case ControlKind::GroupBox: w = new QGroupBox(content); break;
    case ControlKind::ProgressBar: {
        auto* p = new QProgressBar(content);
        p->setTextVisible(false);
        w = p;
        break;
    }
    // Kinds without a case above are drawn by the shape widget, so a newly added kind lands here
    // unless it gets its own case.
    default: w = new QtShapeWidget(c, content); break;
    }
    // The model decides where the focus is; Qt never moves it by itself
    // (by Tab or click), and buttons never take it.
    w->setFocusPolicy(Qt::NoFocus);
    // Covers the inner parts too, such as viewports and line edits, so it has to run after the
    // widget has been fully built.
    for (QWidget* child : w->findChildren<QWidget*>()) child->setFocusPolicy(Qt::NoFocus);
    w->setMouseTracking(true);
    w->setAcceptDrops(true);
    // The entry in targets and the peer must both be in place before applyAll: apply finds the
    // widget through the peer and does nothing without one.
    targets[w] = {cp, QtTarget::Main};
    peer->widget = w;
    c.setPeer(std::move(peer));
    applyAll(c);
}

// Brings a new widget up to date in an order that matters. Style precedes Value because a bevel
// button must be checkable before it can be checked, and Text precedes Selection because positions
// refer to the shown text. Enabled and Visible are left to applyReach at the end, and BackColor
// shares its case with TextColor.
void QtBackend::Impl::applyAll(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    for (Property p : {Property::Font, Property::Bounds, Property::Style, Property::Columns, Property::Text,
                       Property::Value, Property::Maximum, Property::Picture, Property::Default,
                       Property::TextColor, Property::HelpTag, Property::MouseCursor})
        apply(c, p);
    // The rows go in before ListIndex, since a combo box cannot make a row current that it does
    // not hold yet.
    if (c.kind() == ControlKind::PopupMenu || c.kind() == ControlKind::ComboBox) backend.rowsChanged(c, {RowChange::AllRows, 0, 0});
    apply(c, Property::ListIndex);
    apply(c, Property::Selection);
    apply(c, Property::Scroll);
    applyReach(c);
}

// Works out visibility and enabling again for the control and for everything nested in it at any
// depth. Hiding a group box hides its fields although their own visible() stays true, and showing
// it again brings back just those not hidden themselves.
void QtBackend::Impl::applyReach(Control& c) {
    for (Control* x : c.window().controls()) {
        if (!inside(x, &c)) continue;
        if (QWidget* w = widgetOf(*x)) {
            w->setVisible(reachVisible(*x));
            w->setEnabled(reachEnabled(*x));
        }
    }
}

void QtBackend::Impl::apply(Control& c, Property p) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    // Without this, checking a box or setting a text from the model could raise the same signals
    // as a user's action.
    QSignalBlocker block(w);
    switch (p) {
    case Property::Bounds:
        // A negative width or height from the model becomes 0. A list also lays out its columns
        // again, because their room depends on the width.
        w->setGeometry(c.left(), c.top(), std::max(0, c.width()), std::max(0, c.height()));
        if (c.kind() == ControlKind::ListBox) syncColumns(static_cast<ListBox&>(c));
        break;
    case Property::Enabled:
    case Property::Visible: applyReach(c); break;
    case Property::HelpTag: w->setToolTip(toQ(c.helpTag())); break;
    case Property::Font: {
        QFont f = qtfonts::controlFont(c);
        w->setFont(f);
        if (QtListModel* m = QtListModel::of(w)) m->fontChanged();
        break;
    }
    case Property::TextColor:
    // Both colours are applied together from the model's current values, so the order in which
    // they change does not matter. The text colour skips the Disabled group, which leaves disabled
    // controls with Qt's grey.
    case Property::BackColor: {
        QPalette pal = w->palette();
        QColor text = qc(c.textColor());
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::WindowText, text);
            pal.setColor(group, QPalette::Text, text);
            pal.setColor(group, QPalette::ButtonText, text);
        }
        bool transparent = c.kind() == ControlKind::Label && static_cast<Label&>(c).transparent();
        bool fill = c.hasBackColor() && !transparent;
        // Without a fill the colour comes from the shared palette, not from the widget's present
        // one, so removing a background colour really brings the normal one back.
        const QPalette& base = windowPalette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Window, fill ? qc(c.backColor()) : base.color(group, QPalette::Window));
            if (c.kind() == ControlKind::TextField || c.kind() == ControlKind::TextArea || c.kind() == ControlKind::ListBox)
                pal.setColor(group, QPalette::Base, fill ? qc(c.backColor()) : base.color(group, QPalette::Base));
        }
        w->setPalette(pal);
        // These three do not paint a background of their own, so a fill shows only if Qt paints it
        // for them.
        if (c.kind() == ControlKind::Label || c.kind() == ControlKind::CheckBox || c.kind() == ControlKind::RadioButton)
            w->setAutoFillBackground(fill);
        w->update();
        break;
    }
    case Property::MouseCursor:
        // Unsetting, rather than setting an arrow, lets the widget follow the cursor of its
        // parent.
        if (c.mouseCursor() == Cursor::Standard)
            w->unsetCursor();
        else
            w->setCursor(shape(c.mouseCursor()));
        break;
    // Nothing to pass on: the model moves the focus, and Qt's own tab order is not used.
    case Property::TabIndex: break;
    case Property::Text: syncText(c); break;
    case Property::Selection:
        if (auto* t = dynamic_cast<TextControl*>(&c)) syncSelection(*t);
        break;
    case Property::Value:
        switch (c.kind()) {
        case ControlKind::CheckBox: static_cast<QCheckBox*>(w)->setChecked(static_cast<CheckBox&>(c).value()); break;
        case ControlKind::RadioButton: static_cast<QRadioButton*>(w)->setChecked(static_cast<RadioButton&>(c).value()); break;
        case ControlKind::BevelButton: static_cast<QPushButton*>(w)->setChecked(static_cast<BevelButton&>(c).value()); break;
        case ControlKind::ProgressBar: {
            auto& pb = static_cast<ProgressBar&>(c);
            // With a maximum of 100, 140 is shown as 100 and -3 as 0. The inner max keeps the
            // upper bound from falling below 0, which std::clamp does not allow.
            static_cast<QProgressBar*>(w)->setValue(std::clamp(pb.value(), 0, std::max(0, pb.maximum())));
            break;
        }
        default: break;
        }
        break;
    case Property::ListIndex: syncListIndex(c); break;
    case Property::Style:
        switch (c.kind()) {
        case ControlKind::Label: {
            auto& l = static_cast<Label&>(c);
            auto* q = static_cast<QLabel*>(w);
            q->setWordWrap(l.multiline());
            q->setAlignment(horizontal(l.alignment()) | (l.multiline() ? Qt::AlignTop : Qt::AlignVCenter));
            break;
        }
        case ControlKind::TextField: {
            auto& t = static_cast<TextField&>(c);
            auto* e = static_cast<QLineEdit*>(w);
            e->setAlignment(horizontal(t.alignment()) | Qt::AlignVCenter);
            e->setReadOnly(t.readOnly());
            e->setEchoMode(t.password() ? QLineEdit::Password : QLineEdit::Normal);
            e->setMaxLength(maxLengthFor(t));
            break;
        }
        case ControlKind::TextArea: {
            auto& t = static_cast<TextArea&>(c);
            auto* e = static_cast<QPlainTextEdit*>(w);
            e->setReadOnly(t.readOnly());
            // The alignment is the whole text's, as the area has one.
            QTextOption option = e->document()->defaultTextOption();
            if (option.alignment() != horizontal(t.alignment())) {
                option.setAlignment(horizontal(t.alignment()));
                e->document()->setDefaultTextOption(option);
            }
            // Styled runs may have changed: show them again.
            if (t.styled()) {
                // A change of font or colour leaves the characters equal, and syncText would then
                // take the text as already shown. Clearing the mark forces the rewrite.
                e->setProperty("kbShown", QVariant());
                syncText(c);
            }
            break;
        }
        case ControlKind::BevelButton: {
            auto& b = static_cast<BevelButton&>(c);
            // Checkable has to be set before the value, because Qt ignores setChecked(true) on a
            // button that is not checkable.
            static_cast<QPushButton*>(w)->setCheckable(b.buttonType() == BevelButton::Type::Toggle);
            static_cast<QPushButton*>(w)->setChecked(b.value());
            break;
        }
        case ControlKind::ListBox: {
            auto& l = static_cast<ListBox&>(c);
            auto* t = static_cast<QTableView*>(w);
            t->setSelectionMode(l.selectionType() == ListBox::SelectionType::Multiple ? QAbstractItemView::MultiSelection
                                                                                     : QAbstractItemView::SingleSelection);
            const QFrame::Shape frameShape = l.hasBorder() ? QFrame::StyledPanel : QFrame::NoFrame;
            if (t->frameShape() != frameShape) {
                t->setFrameShape(frameShape);
                syncColumns(l);  // the room for the columns changed
            }
            syncListIndex(c);
            break;
        }
        default: break;
        }
        break;
    case Property::Picture:
        if (c.kind() == ControlKind::BevelButton) {
            auto& b = static_cast<BevelButton&>(c);
            auto* q = static_cast<QPushButton*>(w);
            if (b.icon().isNull()) {
                q->setIcon(QIcon());
            } else {
                QImage img = qtimages::toImage(b.icon());
                q->setIcon(QIcon(QPixmap::fromImage(img)));
                // Uses the picture's own size; otherwise Qt would scale a larger one down to its
                // default icon size.
                q->setIconSize(img.size());
            }
        }
        if (auto* shape = dynamic_cast<QtShapeWidget*>(w)) shape->pictureChanged();
        w->update();
        break;
    case Property::Columns:
        if (c.kind() == ControlKind::ListBox) syncColumns(static_cast<ListBox&>(c));
        break;
    case Property::Scroll:
        if (c.kind() == ControlKind::ListBox) syncScroll(static_cast<ListBox&>(c));
        if (c.kind() == ControlKind::TextArea) static_cast<QPlainTextEdit*>(w)->ensureCursorVisible();
        break;
    case Property::Maximum:
        if (c.kind() == ControlKind::ProgressBar) {
            auto& pb = static_cast<ProgressBar&>(c);
            // Maximum 0: an indeterminate (busy) bar.
            static_cast<QProgressBar*>(w)->setRange(0, std::max(0, pb.maximum()));
            // The value is set again after the range. A new bar runs from 0 to 100, so for a
            // maximum of 500 and a value of 300 the earlier Value step was ignored by Qt, and it
            // takes effect here.
            static_cast<QProgressBar*>(w)->setValue(std::clamp(pb.value(), 0, std::max(0, pb.maximum())));
        }
        break;
    case Property::Shape: w->update(); break;
    case Property::Default:
        if (c.kind() == ControlKind::PushButton) static_cast<QPushButton*>(w)->setDefault(static_cast<PushButton&>(c).isDefault());
        break;
    }
}

// Shows the model's text or caption, rewriting editable text only where it differs, so that caret,
// undo and scroll position survive. Text fields and areas end by syncing the selection, whose
// positions make sense only against the text just shown.
void QtBackend::Impl::syncText(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    QSignalBlocker block(w);
    switch (c.kind()) {
    case ControlKind::Label: static_cast<QLabel*>(w)->setText(qtext::toQLines(static_cast<Label&>(c).text())); break;
    case ControlKind::TextField: {
        auto* e = static_cast<QLineEdit*>(w);
        QString t = toQ(static_cast<TextField&>(c).text());
        // The limit is on typing: a longer text set from code is shown whole
        // (QLineEdit would cut it, and the cut would come back as an edit).
        e->setMaxLength(maxLengthFor(static_cast<TextField&>(c)));
        // The text counts as shown when it is equal, or when the field was last given this very
        // text and still holds what it made of it. If the field turned A into B, then kbShown is A
        // and kbShownAs is B, and a B on screen stands for A in the model.
        bool shown = e->text() == t ||
                     (e->property("kbShown").toString() == t && e->text() == e->property("kbShownAs").toString());
        if (!shown) e->setText(t);
        // What the widget made of the text (it may drop line breaks), so a
        // click never reports that as the user's edit.
        e->setProperty("kbShown", t);
        e->setProperty("kbShownAs", e->text());
        syncSelection(static_cast<TextControl&>(c));
        break;
    }
    case ControlKind::TextArea: {
        auto& a = static_cast<TextArea&>(c);
        auto* e = static_cast<QPlainTextEdit*>(w);
        QTextDocument* doc = e->document();
        QSignalBlocker blockDoc(doc);
        auto* peer = dynamic_cast<QtControlPeer*>(c.peer());
        // Keeps the text last put on screen with the document's revision at that moment. While the
        // revision stays the same, later calls can compare strings without reading the document.
        auto remember = [peer, doc](std::string shown) {
            if (!peer) return;
            if (peer->shownText != shown) peer->shownText = std::move(shown);
            peer->shownRevision = doc->revision();
        };
        // Text the user typed is already on screen: rewriting it would lose
        // the widget's undo and scroll position.
        if (e->property("kbShown").toBool()) {
            // An untouched document is judged by the remembered string, which spares converting a
            // long report on each call. After typing, the document is read once; if it equals the
            // model, it is remembered and the widget is left alone.
            const bool untouched = peer && peer->shownRevision == doc->revision();
            if (untouched ? peer->shownText == a.text() : qtext::fromQLines(e->toPlainText()) == a.text()) {
                if (!untouched) remember(a.text());
                syncSelection(a);
                break;
            }
        }
        if (a.styled()) {
            // One change of the document, kept out of the widget's undo: the
            // view lays out the new text once, when it shows it.
            doc->clear();
            doc->setUndoRedoEnabled(false);
            QTextCursor cur(doc);
            cur.beginEditBlock();
            for (const StyleRun& r : a.styledText().runs()) cur.insertText(qtext::toQLines(r.text), runFormat(r));
            cur.endEditBlock();
            doc->setUndoRedoEnabled(true);
        } else {
            e->setPlainText(qtext::toQLines(a.text()));
        }
        e->setProperty("kbShown", true);
        // Styled runs may be set a moment before the text they make up.
        remember(a.styled() ? a.styledText().text() : a.text());
        syncSelection(a);
        break;
    }
    case ControlKind::ComboBox: {
        auto* b = static_cast<QComboBox*>(w);
        QString t = toQ(static_cast<ComboBox&>(c).text());
        if (b->currentText() != t) b->setEditText(t);
        break;
    }
    case ControlKind::CheckBox: static_cast<QCheckBox*>(w)->setText(qtext::caption(static_cast<CheckBox&>(c).caption())); break;
    case ControlKind::RadioButton: static_cast<QRadioButton*>(w)->setText(qtext::caption(static_cast<RadioButton&>(c).caption())); break;
    case ControlKind::PushButton: static_cast<QPushButton*>(w)->setText(qtext::caption(static_cast<PushButton&>(c).caption())); break;
    case ControlKind::BevelButton: static_cast<QPushButton*>(w)->setText(qtext::caption(static_cast<BevelButton&>(c).caption())); break;
    case ControlKind::GroupBox: static_cast<QGroupBox*>(w)->setTitle(qtext::caption(static_cast<GroupBox&>(c).caption())); break;
    default: break;
    }
}

// Carries the model's selection to the widget, where a length of 0 is a plain caret. An unchanged
// selection is left alone, since setting it again would move the caret to its end.
void QtBackend::Impl::syncSelection(TextControl& t) {
    QWidget* w = widgetOf(t);
    if (!w) return;
    QSignalBlocker block(w);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QString text = e->text();
        // The model counts characters and Qt counts UTF-16 units. If one emoji precedes the
        // selection, it counts as one character there and two units here, so a start of 1 becomes
        // 2.
        int a = qtext::toUtf16(text, t.selStart());
        int b = qtext::toUtf16(text, t.selStart() + t.selLength());
        int curA = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        int curB = e->hasSelectedText() ? e->selectionEnd() : e->cursorPosition();
        if (curA == a && curB == b) return;
        if (b > a)
            e->setSelection(a, b - a);
        else
            e->setCursorPosition(a);
    } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        // The area shows the model's text (it is synced before its selection).
        int a = qtext::toUtf16(t.text(), t.selStart());
        int b = qtext::toUtf16(t.text(), t.selStart() + t.selLength());
        QTextCursor cur = e->textCursor();
        if (cur.selectionStart() == a && cur.selectionEnd() == b) return;
        // The first call drops the old selection and sets the anchor; the second extends it to b.
        // With a equal to b, only the caret is placed.
        cur.setPosition(a);
        cur.setPosition(b, QTextCursor::KeepAnchor);
        e->setTextCursor(cur);
    }
}

void QtBackend::Impl::syncListIndex(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w) return;
    QSignalBlocker block(w);
    switch (c.kind()) {
    case ControlKind::PopupMenu: {
        auto& p = static_cast<PopupMenu&>(c);
        // An index without a row, such as -1, leaves the box with no current row.
        static_cast<QComboBox*>(w)->setCurrentIndex(p.listIndex());
        break;
    }
    case ControlKind::ComboBox: {
        auto& cb = static_cast<ComboBox&>(c);
        auto* b = static_cast<QComboBox*>(w);
        b->setCurrentIndex(cb.listIndex());
        // Choosing a row in Qt rewrites the edit text; the model's text stands.
        if (b->currentText() != toQ(cb.text())) b->setEditText(toQ(cb.text()));
        break;
    }
    case ControlKind::ListBox:
        if (QtListModel* m = QtListModel::of(w)) m->selectionChanged();
        break;
    default: break;
    }
}

void QtBackend::Impl::syncColumns(ListBox& l) {
    if (QtListModel* m = QtListModel::of(widgetOf(l))) m->columnsChanged();
}

void QtBackend::Impl::syncScroll(ListBox& l) {
    if (QtListModel* m = QtListModel::of(widgetOf(l))) m->scrollChanged();
}

// ------------------------------------------------------------------ windows

void QtBackend::Impl::applyWindowFlags(Window& w) {
    QMainWindow* f = frameOf(w);
    if (!f) return;
    // No window of the program has a maximise (zoom) button, whether its
    // size is fixed or the user may drag its edges.
    Qt::WindowFlags fl = Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
    if (w.hasCloseBox()) fl |= Qt::WindowCloseButtonHint;
    if (w.hasMinimizeBox()) fl |= Qt::WindowMinimizeButtonHint;
    // Changing the flags hides a window in Qt and may create it anew, so equal flags end here and
    // a window that was visible is shown again below.
    if (f->windowFlags() == fl) return;
    bool shown = f->isVisible();
    f->setWindowFlags(fl);
    if (shown) f->show();
}

// The model's bounds describe the content, while the frame also holds the menu bar. Content of 600
// by 400 with a bar of 22 needs a frame of 600 by 422, and for the content to start at 100 the
// frame is moved to 78. A top of 10 would give -12, and 0 is used instead.
void QtBackend::Impl::applyWindowGeometry(Window& w) {
    QMainWindow* f = frameOf(w);
    QWidget* content = contentOf(w);
    if (!f || !content) return;
    // isVisibleTo asks whether the bar would show once the frame does, so the height is right even
    // before the window is on screen.
    int bar = f->menuWidget() && f->menuWidget()->isVisibleTo(f) ? f->menuWidget()->sizeHint().height() : 0;
    if (w.resizable()) {
        content->setMinimumSize(w.minimumSize().width, w.minimumSize().height);
        content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        f->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        f->resize(w.width(), w.height() + bar);
    } else {
        // Here the frame is not resized directly: the layout takes its fixed size from the content
        // and the menu bar.
        content->setFixedSize(w.width(), w.height());
        f->layout()->setSizeConstraint(QLayout::SetFixedSize);
    }
    content->resize(w.width(), w.height());
    // Only a place the model set moves the window: a window the user dragged
    // elsewhere stays there when it is resized or its flags change. A window
    // of the default placement is not moved before it is on screen, so the
    // window manager places it whole, title bar included; a position given
    // before would be taken as the user's and could put the bar off screen.
    const QPoint model(w.bounds().left, w.bounds().top);
    const QVariant last = f->property("kbPlace");
    f->setProperty("kbPlace", model);
    // No native window exists yet. The place was recorded above all the same, so a window left to
    // the window manager is not moved by a later call with the same bounds. Recorded at (40, 60),
    // it stays put on a resize and moves once the model says (200, 60).
    if (!f->windowHandle()) {
        if (!w.placedByWindowManager()) f->move(model.x(), std::max(0, model.y() - bar));
        return;
    }
    if (last.isValid() && last.toPoint() == model) return;
    f->move(model.x(), std::max(0, model.y() - bar));
}

// Puts the shared menus into one window's bar, or hides the bar if there are none or the window
// wants none. The hiding branch asks menuWidget, because menuBar would create a bar where none
// exists.
void QtBackend::Impl::installMenus(Window& w) {
    QMainWindow* f = frameOf(w);
    if (!f) return;
    bool any = false;
    for (auto& m : menus) any = any || m;
    if (!any || !w.menuBarVisible()) {
        if (QWidget* mw = f->menuWidget()) mw->hide();
        return;
    }
    QMenuBar* bar = f->menuBar();
    // Clearing takes the menus out of the bar without deleting them; the same QMenu objects also
    // serve the bars of other windows.
    bar->clear();
    for (auto& m : menus)
        if (m) bar->addMenu(m.data());
    bar->show();
}

// Replaces the whole set of Qt menus with one built from the model, then installs it in the
// windows. A null bar leaves no menus, and installMenus then hides the bars.
void QtBackend::Impl::rebuildMenus(MenuBar* bar) {
    for (auto& m : menus) {
        if (!m) continue;
        // The old actions may be the one being triggered right now.
        for (QAction* a : m->actions()) QObject::disconnect(a, nullptr, filter.get(), nullptr);
        // The old menu lives on until the event loop deletes it. Its handlers hold plain pointers
        // to model menus and items, so they are cut off now, before those can go away.
        QObject::disconnect(m.data(), nullptr, filter.get(), nullptr);
        m->deleteLater();
    }
    menus.clear();
    if (bar) {
        for (int i = 0; i < bar->count(); ++i) {
            Menu& menu = bar->menu(i);
            auto* qm = new QMenu(qtext::menuCaption(menu.text()));
            // A menu is a window of its own: it takes the program's colours
            // as the menu bar it drops from does.
            qm->setPalette(windowPalette());
            Menu* mp = &menu;
            QObject::connect(qm, &QMenu::aboutToShow, filter.get(), [this, mp] { input([&] { UserInput::menuWillShow(*mp); }); });
            for (int k = 0; k < menu.count(); ++k) {
                MenuItem& item = menu.item(k);
                if (item.isSeparator()) {
                    qm->addSeparator();
                    continue;
                }
                QAction* a = qm->addAction(QString());
                auto peer = std::make_unique<QtMenuItemPeer>();
                peer->action = a;
                item.setPeer(std::move(peer));
                MenuItem* ip = &item;
                QObject::connect(a, &QAction::triggered, filter.get(), [this, ip] { input([&] { UserInput::menuChoice(*ip); }); });
                // Comes after setPeer, since updateAction reaches the action through the item's
                // peer.
                updateAction(item);
            }
            menus.emplace_back(qm);
        }
    }
    for (auto& [o, w] : windows)
        if (frameOf(*w) == o) installMenus(*w);
}

void QtBackend::Impl::updateAction(MenuItem& item) {
    auto* p = dynamic_cast<QtMenuItemPeer*>(item.peer());
    if (!p || !p->action) return;
    QString text = qtext::menuCaption(item.text());
    // The shortcut is shown, not bound: the key goes through the enabling
    // step first (the input filter), so a disabled item never swallows it.
    if (!item.shortcutKey().empty())
        text += QLatin1String("\tCtrl+") + (item.shortcutShift() ? QLatin1String("Shift+") : QLatin1String("")) +
                toQ(item.shortcutKey()).toUpper();
    p->action->setText(text);
    p->action->setEnabled(item.enabled());
    // An unchecked item is not checkable either, so it shows no empty box. The order matters,
    // because an action that is not checkable cannot be checked.
    p->action->setCheckable(item.checked());
    p->action->setChecked(item.checked());
}

// ------------------------------------------------------------------ native edits

void QtBackend::Impl::reconcile(Control& c) {
    QWidget* w = widgetOf(c);
    if (!w || !c.window().isOpen()) return;
    switch (c.kind()) {
    case ControlKind::TextField:
    case ControlKind::TextArea: {
        auto& t = static_cast<TextControl&>(c);
        QString text;
        int a = 0, b = 0;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            text = e->text();
            a = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
            b = e->hasSelectedText() ? e->selectionEnd() : e->cursorPosition();
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            text = e->toPlainText();
            QTextCursor cur = e->textCursor();
            a = cur.selectionStart();
            b = cur.selectionEnd();
        }
        std::string s = qtext::fromQLines(text);
        int ca = qtext::toChars(text, a), cb = qtext::toChars(text, b);
        bool edited = s != t.text();
        // If the field still shows what it made of the model's present text, the difference is
        // Qt's and not the user's, so a mere click does not count as an edit.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && e->property("kbShownAs").toString() == text &&
                                                   e->property("kbShown").toString() == toQ(t.text()))
            edited = false;
        if (edited) {
            // A text area has no native limit: typing past it is refused here.
            if (c.kind() == ControlKind::TextArea && t.limitText() > 0 && utf8::length(s) > t.limitText() &&
                utf8::length(s) > t.length()) {
                QApplication::beep();
            } else {
                input([&] { UserInput::textEdited(t, s, ca, cb - ca); });
            }
        } else if (ca != t.selStart() || cb - ca != t.selLength()) {
            input([&] { UserInput::selectionEdited(t, ca, cb - ca); });
        }
        // Handlers may have rewritten the text: the screen shows the model.
        if (c.window().isOpen() && widgetOf(c)) {
            if (auto* ta = dynamic_cast<TextArea*>(&c)) {
                auto* e = static_cast<QPlainTextEdit*>(w);
                // The handlers changed or refused the text, so the mark is cleared and syncText
                // writes the area again.
                if (qtext::fromQLines(e->toPlainText()) != ta->text()) e->setProperty("kbShown", false);
            }
            syncText(c);
        }
        break;
    }
    case ControlKind::ComboBox: {
        auto& cb = static_cast<ComboBox&>(c);
        std::string s = fromQ(static_cast<QComboBox*>(w)->currentText());
        if (s != cb.text()) input([&] { UserInput::comboTextEdited(cb, s); });
        if (c.window().isOpen()) syncText(c);
        break;
    }
    case ControlKind::ListBox: {
        auto& l = static_cast<ListBox&>(c);
        auto* p = dynamic_cast<QtControlPeer*>(c.peer());
        // Applies only while the model has a cell in editing and its editor widget exists. The
        // text is reported but not written back here.
        if (p && p->cellEditor && l.editRow() >= 0) {
            std::string s = fromQ(p->cellEditor->text());
            if (s != l.editText()) input([&] { UserInput::cellEdited(l, s); });
        }
        break;
    }
    default: break;
    }
}

// ------------------------------------------------------------------ timers

void QtBackend::Impl::timerDue(Timer* t) {
    // The pointer serves as a mere key until it is found, so a timer already removed is never
    // dereferenced.
    if (!timers.count(t)) return;
    // Never in the middle of a handler (a message box's own loop runs
    // inside one); only from the event loop or a clock wait.
    if (modelDepth > 0 && waitDepth == 0) {
        // Queued at most once: several ticks during one long handler become a single firing
        // afterwards.
        if (std::find(dueTimers.begin(), dueTimers.end(), t) == dueTimers.end()) dueTimers.push_back(t);
        return;
    }
    input([&] { UserInput::timerFired(*t); });
}

void QtBackend::Impl::flushTimers() {
    // The list is taken over before anything fires, because timerDue may queue timers again while
    // the loop runs. The clear makes sure the moved-from list is empty.
    std::vector<Timer*> due = std::move(dueTimers);
    dueTimers.clear();
    for (Timer* t : due) {
        // The handler of an earlier timer in this round may have removed this one.
        if (!timers.count(t)) continue;
        timerDue(t);
    }
}

} // namespace kb::ui
