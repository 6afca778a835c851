#include "platform/qt/QtInputFilter.h"

#include "platform/qt/QtBackendImpl.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/TextControl.h"
#include "platform/ui/UserInput.h"
#include "platform/ui/windows/Window.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>
#include <QPlainTextEdit>
#include <QTimer>

#include <optional>

namespace kb::ui {

using Impl = QtBackend::Impl;

namespace {

Modifiers modifiers(Qt::KeyboardModifiers q) {
    Modifiers m;
    m.shift = q.testFlag(Qt::ShiftModifier);
    m.control = q.testFlag(Qt::ControlModifier);
    m.alt = q.testFlag(Qt::AltModifier);
    m.meta = q.testFlag(Qt::MetaModifier);
    return m;
}

// The key as the model's KeyDown receives it; nothing for keys it never
// sees (function keys, modifiers alone).
std::optional<std::string> modelKey(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return: return keys::Return;
    case Qt::Key_Enter: return keys::Enter;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return keys::Tab;
    case Qt::Key_Backspace: return keys::Backspace;
    case Qt::Key_Escape: return keys::Escape;
    case Qt::Key_Left: return keys::Left;
    case Qt::Key_Right: return keys::Right;
    case Qt::Key_Up: return keys::Up;
    case Qt::Key_Down: return keys::Down;
    case Qt::Key_Delete: return keys::Delete;
    case Qt::Key_Home: return std::string(1, '\x01');
    case Qt::Key_End: return std::string(1, '\x04');
    case Qt::Key_PageUp: return std::string(1, '\x0B');
    case Qt::Key_PageDown: return std::string(1, '\x0C');
    default: break;
    }
    QString t = e->text();
    if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127) return std::nullopt;
    return qtext::fromQ(t);
}

// The key of a menu shortcut ("P", "1", ",").
std::string shortcutName(const QKeyEvent* e) {
    int k = e->key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return std::string(1, static_cast<char>('A' + (k - Qt::Key_A)));
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return std::string(1, static_cast<char>('0' + (k - Qt::Key_0)));
    return qtext::fromQ(QKeySequence(k).toString(QKeySequence::PortableText));
}

// Controls whose widget applies typed keys itself (we report the result).
bool editsNatively(const Control* f) {
    if (!f) return false;
    switch (f->kind()) {
    case ControlKind::TextField:
    case ControlKind::TextArea:
    case ControlKind::ComboBox: return true;
    case ControlKind::ListBox: return static_cast<const ListBox*>(f)->editRow() >= 0;
    default: return false;
    }
}

bool isButton(ControlKind k) {
    return k == ControlKind::PushButton || k == ControlKind::BevelButton || k == ControlKind::CheckBox ||
           k == ControlKind::RadioButton;
}

// The point of a mouse event in w's coordinates, whichever widget it reached
// (w itself, a part of it such as a list's viewport, or another widget that
// holds the mouse while the button is down).
QPoint pointIn(QWidget* w, QWidget* receiver, const QMouseEvent* e) {
    QPoint local = e->position().toPoint();
    if (receiver == w) return local;
    QWidget* top = w->window();
    if (receiver->window() == top) return w->mapFrom(top, receiver->mapTo(top, local));
    return w->mapFromGlobal(e->globalPosition().toPoint());
}

std::vector<std::string> droppedFiles(const QMimeData* mime) {
    std::vector<std::string> out;
    if (!mime || !mime->hasUrls()) return out;
    for (const QUrl& u : mime->urls())
        if (u.isLocalFile()) out.push_back(qtext::fromQ(u.toLocalFile()));
    return out;
}
} // namespace

bool QtInputFilter::eventFilter(QObject* obj, QEvent* e) {
    // Input passes the window-system window (a QWindow, no widget) before
    // the widget it is for; only widgets are ours to look at, and the
    // event goes on untouched to the widget that Qt hands it to.
    if (!obj->isWidgetType()) return false;
    auto* o = static_cast<QWidget*>(obj);
    switch (e->type()) {
    case QEvent::KeyPress: return keyPress(o, static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease: return keyRelease(o, static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonPress: return mousePress(o, static_cast<QMouseEvent*>(e), false);
    case QEvent::MouseButtonDblClick: return mousePress(o, static_cast<QMouseEvent*>(e), true);
    case QEvent::MouseButtonRelease: return mouseRelease(o, static_cast<QMouseEvent*>(e));
    case QEvent::MouseMove: return mouseMove(o, static_cast<QMouseEvent*>(e));
    case QEvent::Enter:
    case QEvent::Leave: {
        QtTarget t = d_.targetOf(o);
        if (t.control && t.role == QtTarget::Main) {
            Control& c = *t.control;
            if (e->type() == QEvent::Enter)
                d_.input([&] { UserInput::mouseEnter(c); });
            else
                d_.input([&] { UserInput::mouseExit(c); });
        }
        return false;
    }
    case QEvent::Wheel: {
        // A wheel over a popup must not change its row behind the model's back.
        QtTarget t = d_.targetOf(o);
        return t.control && (t.control->kind() == ControlKind::PopupMenu || t.control->kind() == ControlKind::ComboBox);
    }
    case QEvent::ContextMenu:
        // The contextual click went to MouseDown; widgets show no menus of their own.
        return d_.targetOf(o).control != nullptr;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        QtTarget t = d_.targetOf(o);
        auto* de = static_cast<QDropEvent*>(e);
        if (t.control && t.control->acceptFileDrop && !droppedFiles(de->mimeData()).empty()) {
            de->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        QtTarget t = d_.targetOf(o);
        auto* de = static_cast<QDropEvent*>(e);
        std::vector<std::string> files = droppedFiles(de->mimeData());
        if (t.control && t.control->acceptFileDrop && !files.empty()) {
            de->acceptProposedAction();
            Control& c = *t.control;
            d_.input([&] { UserInput::dropFiles(c, files); });
            return true;
        }
        return false;
    }
    case QEvent::Close: {
        Window* w = d_.windowOf(o);
        if (w && Impl::frameOf(*w) == o) {
            // The close box asks the model; it takes the window off the screen
            // itself when the close goes ahead.
            e->ignore();
            if (w->isOpen()) d_.input([&] { UserInput::closeBox(*w); });
            return true;
        }
        return false;
    }
    case QEvent::WindowActivate: {
        Window* w = d_.windowOf(o);
        if (!w || Impl::frameOf(*w) != o || !w->isOpen()) return false;
        if (d_.requestedFront) {
            bool ours = d_.requestedFront == o;
            bool recent = QDateTime::currentMSecsSinceEpoch() - d_.requestedAt < 1000;
            if (ours || !recent) d_.requestedFront = nullptr;
            // The model already has it in front; or this is an older request
            // of ours still arriving: neither is the user's choice.
            if (ours || recent) return false;
        }
        if (d_.modelDepth == 0) {
            d_.input([&] { UserInput::activated(*w); });
        } else {
            // Activated while the model is busy (a window hidden inside a
            // handler): tell it once the handler is done, if still so.
            QPointer<QWidget> frame(o);
            QTimer::singleShot(0, this, [this, frame] {
                if (!frame) return;
                Window* later = d_.windowOf(frame);
                if (later && later->isOpen() && frame->isActiveWindow())
                    d_.input([&] { UserInput::activated(*later); });
            });
        }
        return false;
    }
    case QEvent::Resize: {
        Window* w = d_.windowOf(o);
        if (w && Impl::contentOf(*w) == o && w->isOpen() && w->resizable()) {
            QSize s = o->size();
            if (s.width() != w->width() || s.height() != w->height())
                d_.input([&] { UserInput::resized(*w, s.width(), s.height()); });
        }
        return false;
    }
    default: return false;
    }
}

// ------------------------------------------------------------------ keys

bool QtInputFilter::keyPress(QWidget* o, QKeyEvent* e) {
    Window* wp = d_.windowOf(o);
    // The menu bar's own keyboard navigation (after Alt) stays the menu bar's.
    if (!wp || qobject_cast<QMenuBar*>(o)) return false;
    Window& w = *wp;
    if (!w.isOpen()) return true;
    Modifiers m = modifiers(e->modifiers());
    if (m.control && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab) {
        // Ctrl+key is a menu shortcut when an item has it (the enabling step
        // runs first); otherwise the field's own editing key (copy, paste).
        std::string name = shortcutName(e);
        // No KeyDown went out for it, so no KeyUp either.
        upDone_.insert(e->key());
        if (w.menuBar() && w.menuBar()->itemForShortcut(name, m.shift)) {
            d_.input([&] { UserInput::shortcut(name, m.shift); });
            return true;
        }
        // Undo is the model's, which keeps the field's history whatever
        // rewrote the widget's text since.
        Control* f = w.focus();
        if (e->matches(QKeySequence::Undo))
            if (auto* tc = dynamic_cast<TextControl*>(f)) {
                d_.input([&] { UserInput::undo(*tc); });
                return true;
            }
        // Other editing keys of the focused field (select all, paste) act in
        // the widget; what they did reaches the model like typing (a paste
        // skips KeyDown, as the framework's does).
        if (editsNatively(f))
            if (QWidget* target = Impl::keyTarget(*f)) return deliver(target, e, *f);
        return false;
    }
    std::optional<std::string> key = modelKey(e);
    if (!key) return false;
    if (e->key() == Qt::Key_Backtab) m.shift = true;
    Control* f = w.focus();
    if (!editsNatively(f)) {
        // Lists, and windows without a focused control: the model applies the key.
        upDone_.insert(e->key());
        d_.input([&] { UserInput::typeKey(w, *key, m); });
        // A list follows its selection moved by the keyboard; the scroll
        // reaches the model as the user's (UserInput::scrolled).
        if (f && f->kind() == ControlKind::ListBox && w.isOpen() && w.focus() == f)
            if (auto* tw = qobject_cast<QTableView*>(Impl::widgetOf(*f))) {
                int row = static_cast<ListBox*>(f)->listIndex();
                if (row >= 0 && row < tw->model()->rowCount()) tw->scrollTo(tw->model()->index(row, 0));
            }
        return true;
    }
    KeyResult r = KeyResult::Swallowed;
    d_.input([&] { r = UserInput::keyDown(w, *key, m); });
    if (r != KeyResult::PassOn || !w.isOpen() || w.focus() != f || !editsNatively(f)) return true;
    if (f->kind() == ControlKind::ComboBox && (*key == keys::Up || *key == keys::Down || *key == keys::Return ||
                                               *key == keys::Enter || *key == keys::Escape))
        return true;
    if (QWidget* target = Impl::keyTarget(*f)) deliver(target, e, *f);
    return true;
}

bool QtInputFilter::keyRelease(QWidget* o, QKeyEvent* e) {
    Window* wp = d_.windowOf(o);
    if (!wp || qobject_cast<QMenuBar*>(o)) return false;
    if (upDone_.erase(e->key())) return true;
    std::optional<std::string> key = modelKey(e);
    if (!key) return false;
    Window& w = *wp;
    if (w.isOpen()) d_.input([&] { UserInput::keyUp(w, *key); });
    return true;
}

bool QtInputFilter::deliver(QWidget* o, QEvent* e, Control& c) {
    ++d_.delivering;
    // QObject::event is public: the widget handles the event as if Qt had
    // delivered it, without passing our filter again.
    static_cast<QObject*>(o)->event(e);
    --d_.delivering;
    if (c.window().isOpen() && Impl::widgetOf(c)) d_.reconcile(c);
    return true;
}

// ------------------------------------------------------------------ mouse

bool QtInputFilter::mousePress(QWidget* o, QMouseEvent* e, bool dbl) {
    QtTarget t = d_.targetOf(o);
    if (!t.control) return false;
    Control& c = *t.control;
    if (!c.window().isOpen()) return true;
    QWidget* w = Impl::widgetOf(c);
    if (!w) return true;
    QPoint local = e->position().toPoint();
    QPoint pos = pointIn(w, o, e);
    const int x = pos.x(), y = pos.y();
    press_ = PressState{};
    press_.control = &c;
    press_.receiver = o;
    if (e->button() == Qt::RightButton) {
        // A contextual click (IsContextualClick): on a list it is a click on
        // its cell; elsewhere MouseDown decides, MouseUp follows when it took it.
        Modifiers m = modifiers(e->modifiers());
        m.contextual = true;
        if (c.kind() == ControlKind::ListBox && t.role == QtTarget::Viewport) {
            auto* tw = qobject_cast<QTableView*>(w);
            auto& l = static_cast<ListBox&>(c);
            QModelIndex idx = tw->indexAt(local);
            int row = idx.isValid() ? idx.row() : -1;
            int col = idx.isValid() ? idx.column() : std::max(0, tw->columnAt(local.x()));
            press_ = PressState{};
            d_.input([&] { UserInput::clickListCell(l, row, col, m); });
            return true;
        }
        press_.kind = Press::Stages;
        d_.input([&] { press_.handled = UserInput::mouseDown(c, x, y, m); });
        return true;
    }
    if (e->button() != Qt::LeftButton) return true;
    if (isButton(c.kind())) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setDown(true);
        press_.kind = Press::Button;
        return true;
    }
    switch (c.kind()) {
    case ControlKind::TextField:
    case ControlKind::TextArea: {
        auto& tc = static_cast<TextControl&>(c);
        if (dbl) {
            // A double click selects a word in the focused field.
            if (tc.hasFocus()) {
                press_.kind = Press::NativeText;
                deliver(o, e, c);
            }
            return true;
        }
        int at = 0;
        if (auto* le = qobject_cast<QLineEdit*>(w))
            at = qtext::toChars(le->text(), le->cursorPositionAt(pos));
        else if (auto* te = qobject_cast<QPlainTextEdit*>(w))
            at = qtext::toChars(te->toPlainText(), te->cursorForPosition(te->viewport()->mapFrom(w, pos)).position());
        d_.input([&] { UserInput::clickText(tc, at, 0); });
        // The click placed the caret: the widget tracks a drag from here.
        if (c.window().isOpen() && tc.hasFocus() && tc.selStart() == at && tc.selLength() == 0) {
            press_.kind = Press::NativeText;
            deliver(o, e, c);
        }
        return true;
    }
    case ControlKind::ListBox: {
        if (t.role != QtTarget::Viewport) return false;
        auto* tw = qobject_cast<QTableView*>(w);
        auto& l = static_cast<ListBox&>(c);
        QModelIndex idx = tw->indexAt(local);
        int row = idx.isValid() ? idx.row() : -1;
        int col = idx.isValid() ? idx.column() : std::max(0, tw->columnAt(local.x()));
        Modifiers m = modifiers(e->modifiers());
        press_.kind = Press::List;
        press_.row = row;
        if (dbl)
            d_.input([&] { UserInput::doubleClickListCell(l, row, col); });
        else
            d_.input([&] { UserInput::clickListCell(l, row, col, m); });
        return true;
    }
    case ControlKind::ComboBox:
        if (t.role == QtTarget::Edit) {
            d_.input([&] { UserInput::click(c, x, y); });
            if (c.window().isOpen() && c.hasFocus()) {
                press_.kind = Press::NativeText;
                deliver(o, e, c);
            }
            return true;
        }
        press_ = PressState{};
        return false;   // the arrow opens the list; the choice comes back as activated
    case ControlKind::PopupMenu: press_ = PressState{}; return false;
    default:
        press_.kind = Press::Stages;
        d_.input([&] { press_.handled = UserInput::mouseDown(c, x, y); });
        return true;
    }
}

bool QtInputFilter::mouseRelease(QWidget* o, QMouseEvent* e) {
    PressState p = press_;
    press_ = PressState{};
    if (p.kind == Press::None || !p.control) return false;
    // The control may have gone with its window while the button was down.
    if (!p.receiver || d_.targetOf(p.receiver).control != p.control) return true;
    // A release in another window (a dialog shown while the button was down)
    // is that window's.
    if (o->window() != p.receiver->window()) return false;
    Control& c = *p.control;
    QWidget* w = Impl::widgetOf(c);
    if (!w || !c.window().isOpen()) return true;
    QPoint pos = pointIn(w, o, e);
    const int x = pos.x(), y = pos.y();
    switch (p.kind) {
    case Press::Button:
        if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setDown(false);
        if (w->rect().contains(pos)) d_.input([&] { UserInput::click(c, x, y); });
        return true;
    case Press::Stages:
        if (p.handled) d_.input([&] { UserInput::mouseUp(c, x, y); });
        return true;
    case Press::NativeText: return o == p.receiver ? deliver(o, e, c) : true;
    case Press::List: {
        auto& l = static_cast<ListBox&>(c);
        auto* tw = qobject_cast<QTableView*>(w);
        if (l.enableDragReorder && p.row >= 0 && tw && o == tw->viewport()) {
            QModelIndex idx = tw->indexAt(e->position().toPoint());
            int to = idx.isValid() ? idx.row() : l.listCount() - 1;
            if (to != p.row) d_.input([&] { UserInput::dragRow(l, p.row, to); });
        }
        return true;
    }
    case Press::None: break;
    }
    return true;
}

bool QtInputFilter::mouseMove(QWidget* o, QMouseEvent* e) {
    QtTarget t = d_.targetOf(o);
    if (press_.kind == Press::NativeText && press_.control == t.control && t.control && (e->buttons() & Qt::LeftButton))
        return deliver(o, e, *t.control);
    if (press_.kind != Press::None) return press_.kind != Press::NativeText;
    if (t.control && (t.role == QtTarget::Main || t.role == QtTarget::Viewport) && e->buttons() == Qt::NoButton) {
        Control& c = *t.control;
        QWidget* w = Impl::widgetOf(c);
        if (!w) return false;
        QPoint pos = pointIn(w, o, e);
        d_.input([&] { UserInput::mouseMove(c, pos.x(), pos.y()); });
    }
    return false;
}

} // namespace kb::ui
