/*
 * Carries the ui layer's windows, controls, timers, dialogs and services over to Qt. The model
 * objects report their changes through the calls here, which bring the matching widgets up to
 * date. Impl holds the shared state: windows and targets lead from a widget back to its model
 * object, and timers holds the QTimer made for a Timer. The destroyed calls clear these entries so
 * that later Qt events cannot reach an object that is gone. Dialogs block until they are answered
 * and take the front window's frame as parent.
 */
#include "platform/qt/QtBackend.h"

#include "platform/qt/QtBackendImpl.h"
#include "platform/qt/QtContentWidget.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtInputFilter.h"
#include "platform/qt/QtListModel.h"
#include "platform/qt/QtPopupBox.h"
#include "platform/qt/QtPrinterSetup.h"
#include "platform/runtime/Trash.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtWindowPeer.h"
#include "platform/ui/Application.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/drawing/PrinterSetup.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QUrl>

namespace kb::ui {

using qtext::fromQ;
using qtext::toQ;

namespace {
// Null before an application is attached or while no window is in front; the dialog then opens
// without a parent.
QWidget* dialogParent(Application* app) {
    if (!app) return nullptr;
    Window* front = app->frontWindow();
    return front ? QtBackend::Impl::frameOf(*front) : nullptr;
}

// Builds one Qt name filter. A type named Text with the extension .txt gives "Text (*.txt *.TXT)".
// Empty extensions are skipped, and a type left with none matches every file.
QString filterFor(const FileType& t) {
    QStringList patterns;
    for (std::string e : t.extensions) {
        if (!e.empty() && e[0] == '.') e.erase(0, 1);
        if (e.empty()) continue;
        // File names on Linux are case-sensitive; the types are not.
        patterns << QStringLiteral("*.") + toQ(e).toLower() << QStringLiteral("*.") + toQ(e).toUpper();
    }
    if (patterns.isEmpty()) patterns << QStringLiteral("*");
    // An extension without letters is the same in both cases, so 001 would otherwise be listed
    // twice.
    patterns.removeDuplicates();
    return toQ(t.name.empty() ? std::string("Files") : t.name) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QStringLiteral(")");
}
} // namespace

QtBackend::QtBackend() : d_(std::make_unique<Impl>(*this)) {}

// Defaulted here, where Impl is a complete type, as the unique_ptr needs in order to delete it.
QtBackend::~QtBackend() = default;

void QtBackend::setShortVersion(const std::string& v) { d_->version = v; }

// ------------------------------------------------------------------ lifecycle

void QtBackend::attach(Application* app) { d_->app = app; }

// QCoreApplication::exit has no effect on a loop that has not started, so a quit requested earlier
// has to be noticed here or the loop would run on.
void QtBackend::run() {
    if (d_->app && d_->app->quitRequested()) return;
    QApplication::exec();
}

void QtBackend::quit() { QCoreApplication::exit(0); }

// ------------------------------------------------------------------ windows

void QtBackend::windowCreated(Window& w) {
    auto peer = std::make_unique<QtWindowPeer>();
    auto* frame = new QMainWindow(nullptr);
    // Closing must not delete the frame, since the peer goes on pointing to it and the window may
    // be shown again.
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setFocusPolicy(Qt::NoFocus);
    frame->setPalette(Impl::windowPalette());
    auto* content = new QtContentWidget(w, frame);
    frame->setCentralWidget(content);
    frame->setWindowTitle(toQ(w.title()));
    peer->frame = frame;
    peer->content = content;
    // The helpers called below receive only the window, so its peer and both map entries are put
    // in place first.
    w.setPeer(std::move(peer));
    d_->windows[frame] = &w;
    d_->windows[content] = &w;
    d_->applyWindowFlags(w);
    d_->installMenus(w);
    d_->applyWindowGeometry(w);
}

void QtBackend::windowChanged(Window& w, WindowProperty p) {
    QMainWindow* f = Impl::frameOf(w);
    if (!f) return;
    switch (p) {
    case WindowProperty::Title: f->setWindowTitle(toQ(w.title())); break;
    case WindowProperty::Bounds:
    case WindowProperty::MinimumSize: d_->applyWindowGeometry(w); break;
    case WindowProperty::BackColor:
        if (QWidget* c = Impl::contentOf(w)) c->update();
        break;
    case WindowProperty::Backdrop:
        if (auto* c = dynamic_cast<QtContentWidget*>(Impl::contentOf(w))) c->pictureChanged();
        break;
    // New flags or another menu bar can change the space around the content, so the geometry is
    // applied again after them.
    case WindowProperty::Flags:
        d_->applyWindowFlags(w);
        d_->applyWindowGeometry(w);
        break;
    case WindowProperty::MenuBar:
        d_->installMenus(w);
        d_->applyWindowGeometry(w);
        break;
    case WindowProperty::DefaultButton:
    case WindowProperty::MouseCursor: break;
    }
}

namespace {
// A window shown or brought to the front comes back from the Dock or task
// bar when the user had minimised it.
void restoreIfMinimised(QMainWindow* f) {
    // Clears only the minimised bit, so a window that was maximised before comes back maximised.
    if (f->isMinimized()) f->setWindowState((f->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}
} // namespace

void QtBackend::windowShown(Window& w) {
    if (QMainWindow* f = Impl::frameOf(w)) {
        restoreIfMinimised(f);
        f->show();
    }
}

void QtBackend::windowHidden(Window& w) {
    if (QMainWindow* f = Impl::frameOf(w)) f->hide();
}

void QtBackend::windowToFront(Window& w) {
    if (QMainWindow* f = Impl::frameOf(w)) {
        // Recorded before the activation is requested, so both values are already set when Qt
        // reports the activation.
        d_->requestedFront = f;
        d_->requestedAt = QDateTime::currentMSecsSinceEpoch();
        restoreIfMinimised(f);
        f->raise();
        f->activateWindow();
    }
}

// Only hides the frame; its entries in windows stay until windowDestroyed.
void QtBackend::windowClosed(Window& w) {
    if (QMainWindow* f = Impl::frameOf(w)) f->hide();
}

void QtBackend::windowDestroyed(Window& w) {
    if (QMainWindow* f = Impl::frameOf(w)) d_->forget(f);
    if (QWidget* c = Impl::contentOf(w)) d_->forget(c);
    // Searches by value, so the frame's and the content's entries both go, even if the peer no
    // longer gives the widgets.
    for (auto it = d_->windows.begin(); it != d_->windows.end();)
        it = it->second == &w ? d_->windows.erase(it) : std::next(it);
}

// ------------------------------------------------------------------ controls

void QtBackend::controlCreated(Control& c) { d_->createWidget(c); }

void QtBackend::controlDestroyed(Control& c) {
    // Nothing may reach the model object through its widgets from now on;
    // the widgets themselves go with the peer.
    for (auto it = d_->targets.begin(); it != d_->targets.end();)
        it = it->second.control == &c ? d_->targets.erase(it) : std::next(it);
    if (c.kind() == ControlKind::Timer) {
        auto* t = static_cast<Timer*>(&c);
        auto it = d_->timers.find(t);
        if (it != d_->timers.end()) {
            // Null when timerChanged made the entry for a timer that was never started.
            if (it->second) {
                it->second->stop();
                // deleteLater, because this can run inside that timer's own timeout signal.
                it->second->deleteLater();
            }
            d_->timers.erase(it);
        }
        // Timers waiting in this list are plain pointers, so one left behind would dangle after
        // the control is gone.
        d_->dueTimers.erase(std::remove(d_->dueTimers.begin(), d_->dueTimers.end(), t), d_->dueTimers.end());
    }
    if (QWidget* w = Impl::widgetOf(c)) {
        // Cleared so that a popup closing late cannot call back on behalf of the destroyed
        // control.
        if (auto* box = dynamic_cast<QtPopupBox*>(w)) box->popupClosed = nullptr;
        // The view may outlive the list by a deleteLater: it shows nothing more.
        if (QtListModel* m = QtListModel::of(w)) m->detach();
        w->hide();
    }
}

void QtBackend::controlChanged(Control& c, Property p) { d_->apply(c, p); }

// Brings a widget's rows in line with a control whose own rows have already changed: texts and
// counts are read from the control, and the change record only says where to look. Popups and
// combos are updated item by item, while lists pass the change to their model.
void QtBackend::rowsChanged(Control& c, const RowChange& rc) {
    QWidget* w = Impl::widgetOf(c);
    if (!w) return;
    // Rows changed by the program must not raise the box's signals, which would look like a choice
    // by the user.
    QSignalBlocker block(w);
    if (c.kind() == ControlKind::PopupMenu || c.kind() == ControlKind::ComboBox) {
        auto* b = static_cast<QComboBox*>(w);
        auto rowText = [&c](int r) {
            return c.kind() == ControlKind::PopupMenu ? static_cast<PopupMenu&>(c).list(r) : static_cast<ComboBox&>(c).list(r);
        };
        int count = c.kind() == ControlKind::PopupMenu ? static_cast<PopupMenu&>(c).listCount() : static_cast<ComboBox&>(c).listCount();
        switch (rc.kind) {
        case RowChange::Inserted:
            for (int i = 0; i < rc.count; ++i) b->insertItem(rc.row + i, toQ(rowText(rc.row + i)));
            break;
        case RowChange::Removed:
            // The same index each time, because the rows below move up. Removing 3 rows at row 2
            // takes out the old rows 2, 3 and 4.
            for (int i = 0; i < rc.count; ++i) b->removeItem(rc.row);
            break;
        case RowChange::Cleared: b->clear(); break;
        case RowChange::CellText:
            // A count of 0 still refreshes one row, and rows past the end of the control's list
            // are skipped.
            for (int i = 0; i < std::max(1, rc.count); ++i)
                if (rc.row + i < count) b->setItemText(rc.row + i, toQ(rowText(rc.row + i)));
            break;
        case RowChange::AllRows:
            b->clear();
            for (int r = 0; r < count; ++r) b->addItem(toQ(rowText(r)));
            break;
        }
        // If the single steps left the box with a different number of rows than the control, it is
        // filled again from scratch.
        if (b->count() != count) {
            b->clear();
            for (int r = 0; r < count; ++r) b->addItem(toQ(rowText(r)));
        }
        // QComboBox moves its current row by itself as rows come and go; the first row added to an
        // empty box becomes current, for instance. The control's own index is therefore put back.
        d_->syncListIndex(c);
        // Clearing a box also empties its edit field, so the control's text is written again.
        if (c.kind() == ControlKind::ComboBox) d_->syncText(c);
        return;
    }
    if (QtListModel* m = QtListModel::of(w)) m->rowsChanged(rc);
}

void QtBackend::focusChanged(Window& w, Control* c) {
    if (c) {
        if (QWidget* k = Impl::keyTarget(*c)) k->setFocus(Qt::OtherFocusReason);
    } else if (QMainWindow* f = Impl::frameOf(w)) {
        // Keys now go to the window itself (its KeyDown).
        f->setFocus(Qt::OtherFocusReason);
    }
}

void QtBackend::cellEditChanged(Control& list, int row, int column) {
    // At most one editor exists per list. The call first removes the old one, then opens another
    // if the cell is valid, so moving from cell to cell takes a single call.
    auto* peer = dynamic_cast<QtControlPeer*>(list.peer());
    auto* t = peer ? qobject_cast<QTableView*>(peer->widget.data()) : nullptr;
    if (!t) return;
    auto& l = static_cast<ListBox&>(list);
    if (peer->cellEditor) {
        // Forgotten and hidden at once, but deleted later, because the call may come from a key
        // event this editor is still handling.
        d_->forget(peer->cellEditor.data());
        peer->cellEditor->hide();
        peer->cellEditor->deleteLater();
        peer->cellEditor = nullptr;
    }
    // A cell outside the table, such as row -1, means that editing has ended. The keys then go
    // back to the table if the list has the focus.
    if (row < 0 || column < 0 || row >= t->model()->rowCount() || column >= t->model()->columnCount()) {
        if (list.hasFocus()) t->setFocus(Qt::OtherFocusReason);
        return;
    }
    auto* e = new QLineEdit(t->viewport());
    // Keeps clicks and Tab from moving the focus here by themselves; the explicit setFocus at the
    // end still works.
    e->setFocusPolicy(Qt::NoFocus);
    e->setFont(t->font());
    e->setGeometry(t->visualRect(t->model()->index(row, column)));
    e->setText(toQ(l.editText()));
    e->selectAll();
    // Events on the editor now lead to the list, marked as belonging to its edit field.
    d_->targets[e] = {&list, QtTarget::Edit};
    ListBox* lp = &l;
    Impl* d = d_.get();
    // textEdited reports the user's edits and not setText. The first test leaves out an editor
    // that has been forgotten but not yet deleted, the second any change made while delivering is
    // above 0.
    QObject::connect(e, &QLineEdit::textEdited, d->filter.get(), [d, e, lp] {
        if (d->targetOf(e).control == lp && d->delivering == 0) d->reconcile(*lp);
    });
    peer->cellEditor = e;
    e->show();
    if (list.hasFocus()) e->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------ menus

void QtBackend::menuBarChanged(MenuBar* bar) { d_->rebuildMenus(bar); }

void QtBackend::menuItemChanged(MenuItem& item) { d_->updateAction(item); }

// ------------------------------------------------------------------ timers

void QtBackend::timerChanged(Timer& t) {
    // Indexing creates an empty entry for a timer not seen before; the QTimer itself is made only
    // when the timer first has to run.
    QPointer<QTimer>& qt = d_->timers[&t];
    // A timer that is off, or whose window is not open, is stopped, but its QTimer is kept for the
    // next start.
    if (t.mode() == Timer::ModeOff || !t.window().isOpen()) {
        if (qt) qt->stop();
        return;
    }
    if (!qt) {
        qt = new QTimer;
        Timer* tp = &t;
        Impl* d = d_.get();
        QObject::connect(qt.data(), &QTimer::timeout, d->filter.get(), [d, tp] { d->timerDue(tp); });
    }
    qt->setSingleShot(t.mode() == Timer::ModeSingle);
    // start() on a running QTimer begins the period anew, so each change reported here restarts
    // the wait. A period of 0 is raised to 1 ms, as QTimer would otherwise fire on every pass of
    // the event loop.
    qt->start(std::max(1, t.period()));
}

kb::Clock& QtBackend::clock() { return d_->clock; }

// ------------------------------------------------------------------ dialogs

int QtBackend::messageBox(const std::string& text, int style, const std::string& title) {
    // style packs three choices into one number: the buttons in the lowest three bits, the icon in
    // 0x70 and the default button in bits 8 and 9. For 0x124 that is Yes and No, the Question or
    // other icon matching 0x20, and the second button as default.
    QMessageBox box(dialogParent(d_->app));
    box.setText(qtext::toQLines(text));
    // Markup in the text is shown as typed instead of being interpreted.
    box.setTextFormat(Qt::PlainText);
    if (!title.empty()) box.setWindowTitle(toQ(title));
    switch (style & 0x70) {
    case mb::Stop: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Caution: box.setIcon(QMessageBox::Warning); break;
    case mb::Note: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // The buttons of each style, first to last, with their answers.
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;
    switch (style & 0x7) {
    case 1: buttons = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}}; break;
    case 2: buttons = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}}; break;
    case 3: buttons = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}}; break;
    case 4: buttons = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}}; break;
    case 5: buttons = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}}; break;
    default: buttons = {{QMessageBox::Ok, 1}}; break;
    }
    // made runs parallel to buttons, and the loops below rely on equal indexes. Qt may arrange the
    // buttons differently on screen, so positions count in this list's order.
    std::vector<QAbstractButton*> made;
    for (auto& [b, answer] : buttons) made.push_back(box.addButton(b));
    // With style 0x104 the value is 1, which makes No the default. A position past the last button
    // falls back to the first.
    std::size_t def = static_cast<std::size_t>((style >> 8) & 0x3);
    if (def >= made.size()) def = 0;
    box.setDefaultButton(static_cast<QPushButton*>(made[def]));
    // Escape answers Cancel or No where there is one, else the only button.
    for (std::size_t i = made.size(); i-- > 0;)
        if (buttons[i].second == 2 || buttons[i].second == 7 || made.size() == 1) {
            box.setEscapeButton(made[i]);
            break;
        }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (std::size_t i = 0; i < made.size(); ++i)
        if (made[i] == clicked) return buttons[i].second;
    // Closed some other way: the escape answer.
    for (std::size_t i = made.size(); i-- > 0;)
        if (buttons[i].second == 2 || buttons[i].second == 7) return buttons[i].second;
    // Reached by Abort, Retry, Ignore, which has neither Cancel nor No: closing that box answers
    // Abort.
    return buttons.front().second;
}

std::optional<std::string> QtBackend::openFileDialog(const std::vector<FileType>& types, const std::string& title) {
    // One filter for each type, joined by ";;" as Qt expects. With no types the filter is empty
    // and the dialog does not restrict the files.
    QStringList filters;
    for (const FileType& t : types) filters << filterFor(t);
    QString f = QFileDialog::getOpenFileName(dialogParent(d_->app), toQ(title), QString(), filters.join(QStringLiteral(";;")));
    if (f.isEmpty()) return std::nullopt;
    return fromQ(f);
}

std::optional<std::string> QtBackend::selectFolderDialog(const std::string& title) {
    QString f = QFileDialog::getExistingDirectory(dialogParent(d_->app), toQ(title));
    if (f.isEmpty()) return std::nullopt;
    return fromQ(f);
}

std::optional<std::string> QtBackend::saveFileDialog(const std::string& suggestedName, const FileType& type,
                                                     const std::string& title) {
    QFileDialog dlg(dialogParent(d_->app), toQ(title));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilter(filterFor(type));
    // A name typed without an extension gets the type's, so the program
    // finds its own file again; replacing a file is confirmed by the dialog.
    if (!type.extensions.empty()) {
        // Only the first extension counts, without its dot: with .txt and .csv, the typed name
        // "report" becomes "report.txt".
        std::string e = type.extensions.front();
        if (!e.empty() && e[0] == '.') e.erase(0, 1);
        dlg.setDefaultSuffix(toQ(e));
    }
    dlg.selectFile(toQ(suggestedName));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return fromQ(dlg.selectedFiles().front());
}

// The dialog works on a temporary printer, and setup is written only after OK, so cancelling
// leaves it as it was.
bool QtBackend::pageSetupDialog(PrinterSetup& setup) {
    QPrinter printer(QPrinter::HighResolution);
    qtprint::configure(printer, &setup);
    QPageSetupDialog dlg(&printer, dialogParent(d_->app));
    if (dlg.exec() != QDialog::Accepted) return false;
    qtprint::readBack(printer, setup);
    return true;
}

bool QtBackend::readSetupString(PrinterSetup& setup, const std::string& s) { return qtprint::decode(s, setup); }

// Null covers a cancelled dialog, no printer to use and a graphics object that is not ok, so
// callers need a single check. Choices made in the print dialog stay in the printer and are not
// read back into setup.
std::unique_ptr<Graphics> QtBackend::openPrintJob(PrinterSetup* setup, bool showDialog) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qtprint::configure(*printer, setup);
    if (showDialog) {
        QPrintDialog dlg(printer.get(), dialogParent(d_->app));
        if (dlg.exec() != QDialog::Accepted) return nullptr;
    } else if (printer->outputFormat() == QPrinter::NativeFormat && QPrinterInfo::availablePrinters().isEmpty()) {
        // Nowhere to print without asking.
        return nullptr;
    }
    // The graphics object takes over the printer, which has to last as long as the job.
    auto g = std::make_unique<QtGraphics>(std::move(printer));
    if (!g->ok()) return nullptr;
    return g;
}

std::unique_ptr<Graphics> QtBackend::openPdfJob(const std::string& path, const PrinterSetup* setup) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Set explicitly, because Qt picks PDF by itself only for a file name ending in .pdf.
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(toQ(path));
    qtprint::configure(*printer, setup);
    auto g = std::make_unique<QtGraphics>(std::move(printer));
    if (!g->ok()) return nullptr;
    return g;
}

// ------------------------------------------------------------------ services

void QtBackend::beep() { QApplication::beep(); }

// Qt stacks override cursors, and overrideCursor records whether one of ours is on the stack. Wait
// followed by IBeam pushes once and then replaces, so a single Standard brings the normal cursor
// back.
void QtBackend::setCursor(Cursor c) {
    if (c == Cursor::Standard) {
        if (d_->overrideCursor) QApplication::restoreOverrideCursor();
        d_->overrideCursor = false;
        return;
    }
    Qt::CursorShape s = c == Cursor::Wait ? Qt::WaitCursor
                        : c == Cursor::PointingHand ? Qt::PointingHandCursor
                        : c == Cursor::IBeam ? Qt::IBeamCursor
                                             : Qt::CrossCursor;
    if (d_->overrideCursor)
        QApplication::changeOverrideCursor(QCursor(s));
    else
        QApplication::setOverrideCursor(QCursor(s));
    d_->overrideCursor = true;
}

bool QtBackend::openURL(const std::string& url) {
    QUrl u(toQ(url), QUrl::TolerantMode);
    // Text without a scheme, such as a bare host name, is refused here and not passed to the
    // desktop.
    if (!u.isValid() || u.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(u);
}

bool QtBackend::launchDocument(const std::string& path) {
    QString p = toQ(path);
    if (!QFileInfo::exists(p)) return false;
    // fromLocalFile escapes characters such as # and %, which would otherwise be read as parts of
    // a URL.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(p));
}

// A result from kb::moveToTrash that tests false counts as success, hence the negation.
bool QtBackend::moveToTrash(const std::string& path) {
    // Our own trash, not QFile::moveToTrash: a file on another volume goes
    // to that volume's Trash, and one that cannot be moved stays.
    return !kb::moveToTrash(path);
}

// True means that the program was started, not that a mail was written or sent; nothing waits for
// it to end.
bool QtBackend::mailHandOff(const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << toQ(a);
    // An argument list, never a command line: nothing in a subject, body or
    // path can reach a shell.
    return QProcess::startDetached(QStringLiteral("xdg-email"), args);
}

Picture QtBackend::windowPicture(Window& w) {
    QWidget* c = Impl::contentOf(w);
    if (!c) return Picture();
    // On a scaled screen the grab holds more pixels than the window has
    // points; the picture says so, so that it prints at the window's size.
    QPixmap shot = c->grab();
    Picture p = qtimages::fromImage(shot.toImage());
    // An 800 by 600 window on a screen of scale 2 gives 1600 by 1200 pixels; with the ratio 2
    // stored, its size in points is 800 by 600 again.
    p.setDevicePixelRatio(shot.devicePixelRatio());
    return p;
}

std::vector<std::string> QtBackend::fontNames() {
    std::vector<std::string> out;
    for (const QString& f : QFontDatabase::families()) out.push_back(fromQ(f));
    return out;
}

Picture QtBackend::loadPicture(const std::string& path) {
    QImage img(toQ(path));
    // A file that is absent or in a format Qt cannot read gives an empty picture, without a source
    // path.
    if (img.isNull()) return Picture();
    Picture p = qtimages::fromImage(img);
    p.setSourcePath(path);
    return p;
}

std::string QtBackend::shortVersion() {
    if (!d_->version.empty()) return d_->version;
    return fromQ(QCoreApplication::applicationVersion());
}

std::string QtBackend::applicationFolder() { return fromQ(QCoreApplication::applicationDirPath()); }

std::string QtBackend::resourcesFolder() { return fromQ(QCoreApplication::applicationDirPath() + QStringLiteral("/resources")); }

// This location is shared by all of the user's programs and holds no application name, so callers
// have to add a folder of their own.
std::string QtBackend::applicationDataFolder() {
    return fromQ(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::string QtBackend::clipboardText() { return fromQ(QGuiApplication::clipboard()->text()); }

void QtBackend::setClipboardText(const std::string& t) { QGuiApplication::clipboard()->setText(toQ(t)); }

} // namespace kb::ui
