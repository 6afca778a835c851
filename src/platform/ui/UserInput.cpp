/*
 * Turns what a backend reports (mouse, keys, edits, list and popup choices, window, menu and timer
 * events) into handler calls and changes of the model. The wrappers at the end run the Now
 * functions inside guarded(), which hands an escaping exception to reportEscaped. A Now function
 * typically checks that its target can take the event, opens an Application::EventScope, runs the
 * handler that may stop the event, and checks that the window is still open before it goes on,
 * because a handler may close it. Modifiers live in statics that small scope objects set and put
 * back.
 */
#include "platform/ui/UserInput.h"

#include "platform/ui/controls/ControlClick.h"

#include "platform/ui/Application.h"
#include "platform/ui/Backend.h"
#include "platform/ui/controls/BevelButton.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/ComboBox.h"
#include "platform/ui/dialogs/DialogRefused.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/windows/MenuBar.h"
#include "platform/ui/controls/PopupMenu.h"
#include "platform/ui/controls/PushButton.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/styledtext/StyledText.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextControl.h"
#include "platform/ui/controls/Timer.h"
#include "platform/ui/windows/Window.h"

#include <algorithm>
#include <exception>
#include <string>

namespace kb::ui {

namespace {
// A control the user can reach: enabled and visible inside every container,
// in an open window.
bool reachable(const Control& c) {
    // Starts at the control itself and climbs its parents. One disabled or hidden container is
    // enough, so an enabled button inside a disabled group box is out of reach.
    if (!c.window().isOpen()) return false;
    for (const Control* p = &c; p; p = p->parent())
        if (!p->enabled() || !p->visible()) return false;
    return true;
}

// Decides two things: clickNow sends these kinds a MouseUp even when their MouseDown was not
// handled, and typeKeyNow lets Space act on them.
bool isButtonLike(ControlKind k) {
    return k == ControlKind::PushButton || k == ControlKind::BevelButton || k == ControlKind::CheckBox ||
           k == ControlKind::RadioButton;
}

// The value change a click makes on a control that does not take the focus.
void clickAction(Control& c) {
    switch (c.kind()) {
    case ControlKind::PushButton: static_cast<PushButton&>(c).onAction(); break;
    case ControlKind::BevelButton: {
        auto& b = static_cast<BevelButton&>(c);
        // The value flips before onAction runs, so the handler reads the new state. Other bevel
        // button types keep their value.
        if (b.buttonType() == BevelButton::Type::Toggle) b.setValue(!b.value());
        b.onAction();
        break;
    }
    case ControlKind::CheckBox: {
        auto& b = static_cast<CheckBox&>(c);
        b.setValue(!b.value());
        break;
    }
    // A click sets a radio button and does not clear it: clicking the chosen one sets true again.
    case ControlKind::RadioButton: static_cast<RadioButton&>(c).setValue(true); break;
    default: break;
    }
}

// Weaker than reachable(): a control that a handler disabled or hid still counts, so an event
// under way can finish. It reads the control, so the object must still exist when the handler
// returns.
bool stillThere(Control& c) { return c.window().isOpen(); }

// Sets the contextual-click flag for the length of one click.
class ContextualScope {
public:
    // Serves the control-key flag as well. The old value is kept instead of assuming false, so a
    // click raised inside another click's handler gives the outer click its flag back.
    ContextualScope(bool& flag, bool v) : flag_(flag), old_(flag) { flag_ = v; }
    ~ContextualScope() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};

// An exception that escapes a handler ends that one event, not the program:
// the user is told, and every window goes on taking input. A backend's
// refusal of a dialog is not told as another dialog (its text, which names
// the dialog expected, would pass for that one): it goes on as it came, as
// does any exception when even the message cannot be shown.
void reportEscaped(const std::exception_ptr& escaped) {
    // Rethrowing inside a try is how the type behind the pointer is found. The clause for
    // DialogRefused stands first so that neither of the general ones below can take it.
    std::string what;
    try {
        std::rethrow_exception(escaped);
    } catch (const DialogRefused&) {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown error";
    }
    try {
        MsgBox(kEventFailedMessage + what + ".", mb::OK | mb::Stop, "Important");
    } catch (...) {
        // The first exception goes on, not the one MsgBox threw, so the caller learns of the
        // original failure.
        std::rethrow_exception(escaped);
    }
}

// The form for events without an answer. An exception can still leave it, because reportEscaped
// throws again for a refused dialog or a message that could not be shown.
template <class F>
void guarded(F&& event) {
    try {
        event();
    } catch (...) {
        reportEscaped(std::current_exception());
    }
}

// Here the caller names the answer for a failed event. keyDown gives Swallowed, so a key whose
// handler threw has no further effect; popupOpening gives false, so the list stays shut.
template <class R, class F>
R guarded(R failed, F&& event) {
    try {
        return event();
    } catch (...) {
        reportEscaped(std::current_exception());
        return failed;
    }
}
} // namespace

bool UserInput::contextual_ = false;

namespace {
// Whether Control is held in the click being handled. mouseDownNow, clickNow and clickListCellNow
// set it for their own length, so handlers can ask and it is false again afterwards.
bool controlClick_ = false;
} // namespace

bool IsControlClick() { return controlClick_; }
bool IsContextualOrControlClick() { return UserInput::contextualClick() || controlClick_; }
Modifiers UserInput::keyModifiers_{};

// ------------------------------------------------------------------ mouse

bool UserInput::mouseDownNow(Control& c, int x, int y, Modifiers m) {
    // True means the press was handled, as it does from onMouseDown. A control out of reach
    // answers the same, so the caller has nothing more to do for it.
    if (!reachable(c)) return true;
    Application::EventScope scope;
    ContextualScope ctx(contextual_, m.contextual);
    ContextualScope ctrl(controlClick_, m.control);
    return c.onMouseDown(x, y);
}

void UserInput::mouseUpNow(Control& c, int x, int y) {
    // Asks only for an open window: the press may have disabled or hidden the control, and its
    // release is still delivered.
    if (!stillThere(c)) return;
    Application::EventScope scope;
    c.onMouseUp(x, y);
}

void UserInput::mouseMoveNow(Control& c, int x, int y) {
    if (!reachable(c)) return;
    Application::EventScope scope;
    c.onMouseMove(x, y);
}

void UserInput::mouseEnterNow(Control& c) {
    // A disabled control still gets MouseEnter. Only the control's own visible flag is looked at
    // here, not that of its containers.
    if (!c.window().isOpen() || !c.visible()) return;
    Application::EventScope scope;
    c.onMouseEnter();
}

void UserInput::mouseExitNow(Control& c) {
    // A control hidden or disabled since the pointer entered still gets its MouseExit, so a
    // handler can undo what it did on entry.
    if (!c.window().isOpen()) return;
    Application::EventScope scope;
    c.onMouseExit();
}

void UserInput::clickNow(Control& c, int x, int y, Modifiers m) {
    // Plays a whole click. The general order is MouseDown, focus, action, MouseUp; text controls,
    // list boxes and popup menus have their own sequences and leave early.
    if (!reachable(c)) return;
    Application::EventScope scope;
    ContextualScope ctx(contextual_, m.contextual);
    ContextualScope ctrl(controlClick_, m.control);
    if (c.kind() == ControlKind::TextField || c.kind() == ControlKind::TextArea) {
        auto& t = static_cast<TextControl&>(c);
        // The caret goes where the click is; without a layout we put it at the end.
        if (c.onMouseDown(x, y)) {
            // A true MouseDown means the handler took the click: focus and caret stay as they are,
            // and only the matching MouseUp follows.
            if (stillThere(c)) c.onMouseUp(x, y);
            return;
        }
        if (!stillThere(c)) return;
        c.window().setFocus(&c);
        // The focus change can run handlers that close the window or send the focus elsewhere, so
        // the caret moves only if the focus really arrived.
        if (stillThere(c) && c.hasFocus()) t.setSelection(t.length(), 0);
        return;
    }
    if (c.kind() == ControlKind::ListBox) {
        auto& l = static_cast<ListBox&>(c);
        // Only the row is worked out from the point. The column is passed as 0, so a click meant
        // for another column has to come through clickListCell.
        int row = l.rowFromY(y);
        clickListCell(l, row, 0, m);
        return;
    }
    if (c.kind() == ControlKind::PopupMenu) {
        // A click that opens the list and closes it without a choice.
        choosePopupRow(static_cast<PopupMenu&>(c), -1);
        return;
    }
    bool handled = c.onMouseDown(x, y);
    // Focus and action below can each run handlers that close the window, which is why the same
    // test follows every step.
    if (!stillThere(c)) return;
    if (!handled) {
        if (c.takesFocus()) c.window().setFocus(&c);
        if (!stillThere(c)) return;
        clickAction(c);
        if (!stillThere(c)) return;
    }
    // A handled MouseDown gets its MouseUp. An unhandled one gets it only for button-like kinds,
    // after their action has run.
    if (handled || isButtonLike(c.kind())) c.onMouseUp(x, y);
}

void UserInput::clickTextNow(TextControl& c, int selStart, int selLength) {
    if (!reachable(c)) return;
    Application::EventScope scope;
    // The caller knows the caret the click gave but not its point, so the handlers get the nominal
    // point (1, 1).
    if (c.onMouseDown(1, 1)) {
        if (stillThere(c)) c.onMouseUp(1, 1);
        return;
    }
    if (!stillThere(c)) return;
    c.window().setFocus(&c);
    // Focus first, then the caret the click placed (SelChange), so a field
    // that selects all on entry sees the click's caret after its GotFocus.
    if (stillThere(c) && c.hasFocus()) c.setSelection(selStart, selLength);
}

void UserInput::dropFilesNow(Control& c, const std::vector<std::string>& paths) {
    // A control takes files only if acceptFileDrop is set, and onDropObject can count on at least
    // one path.
    if (!reachable(c) || !c.acceptFileDrop || paths.empty()) return;
    Application::EventScope scope;
    c.onDropObject(paths);
}

// ------------------------------------------------------------------ focus

void UserInput::focusNow(Window& w, Control* c) {
    if (!w.isOpen()) return;
    // Null is let through to setFocus; only a control that is named has to be reachable.
    if (c && !reachable(*c)) return;
    Application::EventScope scope;
    w.setFocus(c);
}

// ------------------------------------------------------------------ keys

void UserInput::pushIfEnabled(Control* button) {
    // Null is ignored, so callers need not test. The cast relies on getting a PushButton, which
    // holds for the default and cancel buttons that keyDownNow passes.
    if (button && reachable(*button)) static_cast<PushButton*>(button)->onAction();
}

// Offers the key to a handler first, then gives Tab, Return, Enter and Escape their window-wide
// meaning. Swallowed says that a handler took the key or the window is closed, Consumed that the
// key did its work here, and PassOn that the focused control should still act on it, as typeKeyNow
// then makes it do.
KeyResult UserInput::keyDownNow(Window& w, const std::string& key, Modifiers m) {
    if (!w.isOpen()) return KeyResult::Swallowed;
    Application::EventScope scope;
    // Puts the earlier modifiers back on every way out, exceptions included. A key sent from
    // inside a handler thus gets its own modifiers and returns the outer ones when it ends.
    struct KeyModifiersScope {
        Modifiers old = keyModifiers_;
        explicit KeyModifiersScope(Modifiers now) { keyModifiers_ = now; }
        ~KeyModifiersScope() { keyModifiers_ = old; }
    } held(m);
    Control* f = w.focus();
    auto* list = f && f->kind() == ControlKind::ListBox ? static_cast<ListBox*>(f) : nullptr;
    // One handler gets the key, chosen by state: the open cell editor's if the focused list has
    // one, else the focused control's, else the window's. True from it ends the key.
    if (list && list->editRow() >= 0) {
        if (list->onCellKeyDown(list->editRow(), list->editColumn(), key)) return KeyResult::Swallowed;
    } else if (f) {
        if (f->onKeyDown(key)) return KeyResult::Swallowed;
    } else {
        if (w.Event_KeyDown(key)) return KeyResult::Swallowed;
    }
    // A handler may close the window and still return false, so this is tested before the focus is
    // read again.
    if (!w.isOpen()) return KeyResult::Swallowed;
    f = w.focus();   // a handler may have moved it
    list = f && f->kind() == ControlKind::ListBox ? static_cast<ListBox*>(f) : nullptr;

    // Tab with Control held is left out and runs on to the end as an ordinary key.
    if (key == keys::Tab && !m.control) {
        // With no focus the cast of a null pointer gives null, so ta covers that case too.
        if (auto* ta = dynamic_cast<TextArea*>(f); ta && ta->acceptTabs) return KeyResult::PassOn;
        if (list && list->editRow() >= 0) {
            // In an open cell editor Tab only commits the text. focusNext is not called, so
            // leaving the list takes another Tab.
            list->endEdit(true);
            return KeyResult::Consumed;
        }
        w.focusNext(m.shift);
        // Entering a text control by Tab selects its whole text.
        if (w.isOpen())
            if (auto* t = dynamic_cast<TextControl*>(w.focus())) t->selectAll();
        return KeyResult::Consumed;
    }
    if (key == keys::Return || key == keys::Enter) {
        if (list && list->editRow() >= 0) {
            list->endEdit(true);
            return KeyResult::Consumed;
        }
        auto* t = dynamic_cast<TextControl*>(f);
        // In a multi-line text Return belongs to the text, so this test has to come before the
        // default button's.
        if (t && t->multiline()) return KeyResult::PassOn;
        if (PushButton* d = w.defaultButton()) {
            // Typing Return in a field ends its edit as a click on the button would not:
            // the field keeps the focus, its text is what was typed.
            pushIfEnabled(d);
            // Consumed even if the button is disabled: Return then does nothing and does not fall
            // through to the field.
            return KeyResult::Consumed;
        }
        return f ? KeyResult::PassOn : KeyResult::Consumed;
    }
    if (key == keys::Escape) {
        if (list && list->editRow() >= 0) {
            // False drops the typed text, where Tab and Return commit it. The editor comes before
            // the cancel button, so with a cell open the first Escape leaves the cell and only a
            // second one pushes Cancel.
            list->endEdit(false);
            return KeyResult::Consumed;
        }
        if (PushButton* c = w.cancelButton()) {
            pushIfEnabled(c);
            return KeyResult::Consumed;
        }
    }
    return f ? KeyResult::PassOn : KeyResult::Consumed;
}

void UserInput::keyUpNow(Window& w, const std::string& key) {
    if (!w.isOpen()) return;
    Application::EventScope scope;
    // The focus is read anew, so after a Tab the control that gained the focus gets the KeyUp, not
    // the one that got the KeyDown.
    if (Control* f = w.focus()) f->onKeyUp(key);
}

// The change of the text that follows is the user's, for the control's
// Undo: typing merges into the run before it, a command stands alone.
class UserInput::UserEdit {
public:
    UserEdit(TextControl& c, bool typing) : c_(c) { c_.edit_ = typing ? TextControl::Edit::Typing : TextControl::Edit::Command; }
    // Goes back to Code, not to an earlier value, so later changes made by the program are not
    // taken for the user's. Two of these on one control must therefore not overlap: the inner one
    // would end the outer one's mark.
    ~UserEdit() { c_.edit_ = TextControl::Edit::Code; }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;

private:
    TextControl& c_;
};

// Plays one full key stroke: a menu shortcut, or else KeyDown, the key's effect on the focused
// control, and KeyUp.
void UserInput::typeKeyNow(Window& w, const std::string& key, Modifiers m) {
    Application::EventScope scope;
    // Ctrl with a character is a menu shortcut; it never reaches KeyDown or the text.
    if ((m.control || m.meta) && key.size() == 1 && static_cast<unsigned char>(key[0]) > 32 && key[0] != 127) {
        // Reached by one-byte characters above 32 other than 127: Ctrl+S (115) comes here, while
        // Ctrl+Tab (9) goes on to KeyDown. The answer is not used, so a combination without a menu
        // item is dropped, with no KeyUp either.
        shortcut(key, m.shift);
        return;
    }
    // This is the guarded keyDown. If the handler's exception was reported, the answer is
    // Swallowed, so the text stays unchanged while the KeyUp below is still sent.
    if (keyDown(w, key, m) == KeyResult::PassOn && w.isOpen()) {
        // Asked again after KeyDown, which may have moved the focus; the key acts on the control
        // that has it now.
        Control* f = w.focus();
        if (f && key == " " && isButtonLike(f->kind())) {
            // A button reached by Tab: Space pushes or toggles it.
            clickAction(*f);
        } else if (auto* t = dynamic_cast<TextControl*>(f)) {
            UserEdit typed(*t, true);
            t->applyKey(key);
        } else if (f && f->kind() == ControlKind::PopupMenu && (key == keys::Down || key == keys::Up)) {
            // A focused popup steps to the next or previous row, as a choice
            // from its list: its MouseDown runs first and may keep the row.
            auto& p = static_cast<PopupMenu&>(*f);
            int i = p.listIndex();
            // Stops at both ends. With 3 rows, Down on row 2 gives min(2, 3) = 2, the same row, so
            // nothing happens; with nothing chosen (-1) either arrow gives row 0.
            int next = i < 0 ? 0 : key == keys::Down ? std::min(p.listCount() - 1, i + 1) : std::max(0, i - 1);
            // The row is compared before popupOpening, so an arrow at the end of the list runs no
            // MouseDown. The count is tested because an empty popup has index -1 and next would be
            // 0, a row it does not have.
            if (next != i && p.listCount() > 0 && popupOpening(p)) popupRowChosen(p, next);
        } else if (f && f->kind() == ControlKind::ComboBox) {
            auto& cb = static_cast<ComboBox&>(*f);
            if (key == keys::Backspace) {
                // Counts characters and not bytes, so Backspace takes off a whole character even
                // when it is several bytes long.
                int n = utf8::length(cb.text());
                if (n > 0) cb.setText(utf8::substr(cb.text(), 0, n - 1));
            } else if (!key.empty() && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127) {
                // New text goes to the end, as no caret is kept for a combo box here. The cast to
                // unsigned in the test matters: the first byte of a multi-byte character is above
                // 127 and could otherwise compare as negative.
                cb.setText(cb.text() + key);
            }
        } else if (f && f->kind() == ControlKind::ListBox) {
            auto& l = static_cast<ListBox&>(*f);
            if (l.editRow() >= 0) {
                // The first key replaces the text the editor opened with selected.
                bool all = l.editAllSelected_;
                // With the whole text selected, editing starts from an empty string: over "abc",
                // typing x gives "x", and y after it gives "xy". The flag is read before it is
                // cleared, and any key that gets this far clears it.
                std::string t = all ? std::string() : l.editText();
                l.editAllSelected_ = false;
                if (key == keys::Backspace || key == keys::Delete) {
                    int n = utf8::length(t);
                    // With all selected, Backspace and Delete both empty the cell. Otherwise
                    // Backspace takes the last character and Delete changes nothing, since typing
                    // happens at the end of the text.
                    if (all) cellEdited(l, "");
                    else if (n > 0 && key == keys::Backspace) cellEdited(l, utf8::substr(t, 0, n - 1));
                } else if (!key.empty() && static_cast<unsigned char>(key[0]) >= 32 && key[0] != 127) {
                    cellEdited(l, t + key);
                }
            } else if ((key == keys::Down || key == keys::Up) && l.listCount() > 0) {
                // The same stepping as for a popup, but the row is set directly, without a
                // MouseDown first.
                int i = l.listIndex();
                int next = key == keys::Down ? std::min(l.listCount() - 1, i + 1) : std::max(0, i - 1);
                if (i < 0) next = 0;
                l.setListIndex(next);
            }
        }
    }
    // Sent even when KeyDown swallowed the key. keyUpNow drops it if the window has closed by now.
    keyUp(w, key);
}

void UserInput::typeText(Window& w, const std::string& text) {
    // Each character takes the full key path, handlers included. A line feed is sent as Return, so
    // in a single-line field it can push the default button; that may close the window, hence the
    // test before every character.
    for (const std::string& ch : utf8::chars(text)) {
        if (!w.isOpen()) return;
        typeKey(w, ch == "\n" ? keys::Return : ch);
    }
}

void UserInput::textEditedNow(TextControl& c, const std::string& text, int selStart, int selLength) {
    if (!c.window().isOpen()) return;
    Application::EventScope scope;
    // Equal text means that only the caret or selection moved, so no edit is made and nothing is
    // marked as typing.
    if (text == c.text()) {
        c.setSelection(selStart, selLength);
        return;
    }
    // Find the changed span so styled text keeps the styles around it.
    const std::string& old = c.text();
    // Counts equal bytes at the start, then steps back off UTF-8 continuation bytes (10xxxxxx) so
    // that no character is split. From "é" (C3 A9) to "è" (C3 A8) one byte agrees, and pre returns
    // to 0. At the end of the old text old[pre] is the terminating zero, which stops the stepping.
    std::size_t pre = 0;
    while (pre < old.size() && pre < text.size() && old[pre] == text[pre]) ++pre;
    while (pre > 0 && (static_cast<unsigned char>(old[pre]) & 0xC0) == 0x80) --pre;
    // Counts equal bytes at the end without running into the prefix. From "aa" to "aaa" pre is 2,
    // nothing of the old text is left for suf, and one "a" is inserted at 2. The second loop
    // shortens the suffix until it begins with a whole character.
    std::size_t suf = 0;
    while (suf < old.size() - pre && suf < text.size() - pre && old[old.size() - 1 - suf] == text[text.size() - 1 - suf]) ++suf;
    while (suf > 0 && (static_cast<unsigned char>(old[old.size() - suf]) & 0xC0) == 0x80) --suf;
    // The control counts in characters, so the byte offsets are converted. From "cat" to "cut" pre
    // and suf are both 1, which gives start 1 and length 1, and "u" replaces "a".
    int start = utf8::length(old.substr(0, pre));
    int len = utf8::length(old.substr(pre, old.size() - pre - suf));
    UserEdit typed(c, true);
    // The name old refers to the control's own text, so everything measured from it has to be
    // ready before this call changes that text.
    c.editText(start, len, text.substr(pre, text.size() - pre - suf), selStart, selLength);
}

void UserInput::selectionEditedNow(TextControl& c, int selStart, int selLength) {
    if (!c.window().isOpen()) return;
    Application::EventScope scope;
    c.setSelection(selStart, selLength);
}

void UserInput::comboTextEditedNow(ComboBox& c, const std::string& text) {
    if (!c.window().isOpen()) return;
    Application::EventScope scope;
    c.setText(text);
}

void UserInput::pasteNow(TextControl& c, const std::string& text) {
    if (!reachable(c)) return;
    Application::EventScope scope;
    std::string t = text;
    if (!c.multiline()) {
        // A single-line field takes the first line only.
        std::size_t cut = t.find_first_of("\r\n");
        // "ab\ncd" becomes "ab", and a text that begins with a line break becomes empty.
        if (cut != std::string::npos) t.resize(cut);
    }
    UserEdit pasted(c, false);
    c.insertTyped(t);
}

void UserInput::undoNow(TextControl& c) {
    if (!reachable(c)) return;
    Application::EventScope scope;
    c.undo();
}

void UserInput::deleteSelectionNow(TextControl& c) {
    // Read-only text and an empty selection end here, before the edit is marked as a command.
    if (!reachable(c) || c.readOnly() || c.selLength() == 0) return;
    Application::EventScope scope;
    UserEdit cut(c, false);
    c.setSelText("");
}

// ------------------------------------------------------------------ lists and popups

void UserInput::choosePopupRowNow(PopupMenu& p, int row) {
    // A choice has two halves: popupOpening runs MouseDown and may refuse, popupRowChosen sets the
    // row. Both can also be called alone, so each checks the popup again for itself.
    if (!reachable(p)) return;
    Application::EventScope scope;
    if (!popupOpening(p)) return;
    popupRowChosen(p, row);
}

bool UserInput::popupOpeningNow(PopupMenu& p) {
    if (!reachable(p)) return false;
    Application::EventScope scope;
    // A handler that returns true has dealt with the press itself: it gets its MouseUp, and the
    // false below keeps the list from opening.
    if (p.onMouseDown(1, 1)) {
        if (stillThere(p)) p.onMouseUp(1, 1);
        return false;
    }
    return stillThere(p);
}

void UserInput::popupRowChosenNow(PopupMenu& p, int row) {
    if (!reachable(p)) return;
    Application::EventScope scope;
    // PopupMenu::setListIndex would take -1 as "nothing chosen" and throw for any other row
    // outside the list. Stopping both here means that a list closed without a choice keeps the old
    // one.
    if (row < 0 || row >= p.listCount()) return;
    p.setListIndex(row);
}

void UserInput::chooseComboRowNow(ComboBox& c, int row) {
    // The same two halves as for a popup menu: comboOpening may refuse, and only then does
    // comboRowChosen set the row.
    if (!reachable(c)) return;
    Application::EventScope scope;
    if (!comboOpening(c)) return;
    comboRowChosen(c, row);
}

bool UserInput::comboOpeningNow(ComboBox& c) {
    if (!reachable(c)) return false;
    Application::EventScope scope;
    if (c.onMouseDown(1, 1)) {
        if (stillThere(c)) c.onMouseUp(1, 1);
        return false;
    }
    return stillThere(c);
}

void UserInput::comboRowChosenNow(ComboBox& c, int row) {
    if (!reachable(c)) return;
    Application::EventScope scope;
    // A row outside the list, such as -1 for no choice, leaves the combo box as it was.
    if (row < 0 || row >= c.listCount()) return;
    c.setListIndex(row);
}

void UserInput::clickListCellNow(ListBox& l, int row, int column, Modifiers m) {
    // The order is MouseDown, the end of an edit in another cell, focus, CellClick, and then what
    // the modifiers and the column type ask for. Handlers run along the way, so the window is
    // tested again and again.
    if (!reachable(l)) return;
    Application::EventScope scope;
    ContextualScope ctx(contextual_, m.contextual);
    ContextualScope ctrl(controlClick_, m.control);
    int x = 1, y = 1;
    {
        // MouseDown expects a point in the list, so one is built just inside the cell. With
        // columns 50 and 80 wide, column 2 gets x = 1 + 50 + 80 = 131.
        std::vector<int> widths = l.columnPixelWidths();
        for (int c = 0; c < column && c < static_cast<int>(widths.size()); ++c) x += widths[static_cast<std::size_t>(c)];
        // With a heading, rows 20 high and the list scrolled to row 3, row 5 gets 20 + 2 * 20 + 1
        // = 61. A negative row gets a point past the height of all rows.
        y = (l.hasHeading() ? l.rowHeight() : 0) + (row >= 0 ? row - l.scrollPosition() : l.listCount()) * l.rowHeight() + 1;
    }
    if (l.onMouseDown(x, y)) {
        if (stillThere(l)) l.onMouseUp(x, y);
        return;
    }
    if (!stillThere(l)) return;
    // Read before focus and selection change below: only a row that was already the single
    // selected one may open its editor with this click.
    bool wasSelected = row >= 0 && row < l.listCount() && l.selected(row) && l.selCount() == 1;
    // A click into the cell being edited leaves its editor open; a click on any other cell commits
    // the text first.
    if (l.editRow() >= 0 && (l.editRow() != row || l.editColumn() != column)) l.endEdit(true);
    if (!stillThere(l)) return;
    if (!l.hasFocus()) l.window().setFocus(&l);
    if (!stillThere(l)) return;
    // The count is asked for now because the handlers above may have removed rows.
    if (row < 0 || row >= l.listCount()) {
        // A click below the rows clears the selection.
        l.setListIndex(-1);
        return;
    }
    // CellClick gets the point within the cell (MouseDown had it within the list).
    if (l.onCellClick(row, column, 1, 1) || !stillThere(l)) return;
    // Control or Meta flips this one row and leaves the others alone.
    if (l.selectionType() == ListBox::SelectionType::Multiple && (m.control || m.meta)) {
        l.setSelected(row, !l.selected(row));
        return;
    }
    if (l.selectionType() == ListBox::SelectionType::Multiple && m.shift && l.listIndex() >= 0) {
        // The range runs either way from the current row: with row 5 current, a click on row 2
        // gives a = 2 and b = 5. Rows outside it are deselected.
        int a = std::min(l.listIndex(), row), b = std::max(l.listIndex(), row);
        bool any = false;
        for (int i = 0; i < l.listCount(); ++i) {
            bool want = i >= a && i <= b;
            if (l.rows_[static_cast<std::size_t>(i)].selected() != want) {
                l.markSelected(i, want);
                any = true;
            }
        }
        // The rows were marked one by one without notice, so the backend and onChange each hear
        // once of the whole range, and not at all if no row differed.
        if (any) {
            l.changed(Property::ListIndex);
            l.onChange();
        }
        return;
    }
    // A click on the selected row of an editable column opens its editor.
    if (wasSelected && column >= 0 && column < l.columnCount() && l.columnType(column) == ListBox::ColumnType::Editable) {
        // The cell may already have its editor open; then it is left as it is.
        if (l.editRow() != row || l.editColumn() != column) l.editCell(row, column);
        return;
    }
    if (column >= 0 && column < l.columnCount() && l.columnType(column) == ListBox::ColumnType::CheckBox) {
        // The box flips before onCellAction, so the handler reads the new state. The row is
        // selected only afterwards.
        l.setCellCheck(row, column, !l.cellCheck(row, column));
        if (stillThere(l)) l.onCellAction(row, column);
        if (!stillThere(l)) return;
    }
    l.setListIndex(row);
}

void UserInput::doubleClickListCellNow(ListBox& l, int row, int column) {
    if (!reachable(l)) return;
    Application::EventScope scope;
    clickListCell(l, row, column);
    // The single click before it runs all its handlers, which may close the window or remove rows,
    // so both are tested again.
    if (stillThere(l) && row >= 0 && row < l.listCount()) l.onDoubleClick();
}

void UserInput::clickHeadingNow(ListBox& l, int column) {
    if (!reachable(l) || column < 0 || column >= l.columnCount()) return;
    Application::EventScope scope;
    // The click can be stopped twice: here before anything changes, and by onSortColumn once the
    // column and direction are set, which lets a handler order the rows itself in place of sort().
    if (l.onHeaderPressed(column) || !stillThere(l)) return;
    if (l.sortedColumn() == column)
        l.setColumnSortDirection(column, -l.columnSortDirection(column));
    else
        l.setSortedColumn(column);
    // A column that still has no direction starts ascending, so a click on a heading ends with one
    // set.
    if (l.columnSortDirection(column) == ListBox::SortNone) l.setColumnSortDirection(column, ListBox::SortAscending);
    if (l.onSortColumn(column) || !stillThere(l)) return;
    l.sort();
}

void UserInput::cellEditedNow(ListBox& l, const std::string& text) {
    if (!stillThere(l) || l.editRow() < 0) return;
    Application::EventScope scope;
    // Cleared even if the text turns out to be the same, so the next key adds to the text and does
    // not replace it.
    l.editAllSelected_ = false;
    if (text == l.editText_) return;
    // Stored before the handler runs, so that onCellTextChange finds the new text. Unchanged text
    // has already left without an event.
    l.editText_ = text;
    l.onCellTextChange(l.editRow(), l.editColumn());
}

void UserInput::endCellEditNow(ListBox& l, bool commit) {
    if (!stillThere(l)) return;
    Application::EventScope scope;
    l.endEdit(commit);
}

void UserInput::dragRowNow(ListBox& l, int fromRow, int toRow) {
    if (!reachable(l) || !l.enableDragReorder) return;
    if (fromRow < 0 || fromRow >= l.listCount()) return;
    // A drop beyond the rows lands on the nearest one: with 4 rows, 9 becomes 3. The check of
    // fromRow has already shown that the list is not empty, so the upper bound is at least 0.
    toRow = std::clamp(toRow, 0, l.listCount() - 1);
    if (toRow == fromRow) return;
    Application::EventScope scope;
    // The editor is tied to a row number, which could mean another row after the move, so its text
    // is committed first.
    if (l.editRow() >= 0) l.endEdit(true);
    // True from the handler means that the list should not move the row itself.
    if (l.onDragReorderRows(fromRow, toRow) || !stillThere(l)) return;
    l.moveRow(fromRow, toRow);
}

void UserInput::scrolledNow(ListBox& l, int topRow) {
    if (!stillThere(l)) return;
    l.setScrollPosition(topRow);
}

// ------------------------------------------------------------------ windows

void UserInput::closeBoxNow(Window& w) {
    if (!w.isOpen() || !w.hasCloseBox()) return;
    w.close();
}

void UserInput::activatedNow(Window& w) {
    if (!w.isOpen()) return;
    Application::EventScope scope;
    // Taken before bringToFront changes which window is in front; without it the window losing its
    // place could not be told.
    Window* was = w.app().frontWindow();
    if (was == &w) return;
    w.bringToFront();
    if (was && was->isOpen()) was->Event_Deactivate();
    // Deactivate of the old window runs first and may close this one, hence the test.
    if (w.isOpen()) w.Event_Activate();
}

void UserInput::resizedNow(Window& w, int width, int height) {
    if (!w.isOpen() || !w.resizable()) return;
    Application::EventScope scope;
    // Raised to the minimum before the comparison below, so pulling a window already at its
    // minimum size still smaller causes no event.
    width = std::max(width, w.minimumSize().width);
    height = std::max(height, w.minimumSize().height);
    Rect old = w.bounds();
    if (old.width == width && old.height == height) return;
    // Controls move by the difference. When the width goes from 400 to 450, dw is 50: a control
    // locked left and right grows by 50, one locked only right shifts by 50, and the rest stay.
    int dw = width - old.width, dh = height - old.height;
    w.setBounds({old.left, old.top, width, height});
    // Anchored controls follow the edges they are locked to.
    for (Control* c : w.controls()) {
        Rect r = c->bounds();
        if (c->lockRight && c->lockLeft) r.width += dw;
        else if (c->lockRight) r.left += dw;
        if (c->lockBottom && c->lockTop) r.height += dh;
        else if (c->lockBottom) r.top += dh;
        c->setBounds(r);
    }
    // Comes after the controls have moved, so the handler finds the new layout and can adjust it.
    w.Event_Resized();
}

// ------------------------------------------------------------------ menus

void UserInput::menuWillShowNow(Menu&) {
    // The menu passed in is not used: the application is asked to enable its items before they are
    // seen.
    if (!Application::hasCurrent()) return;
    Application::current().enableMenuItems();
}

bool UserInput::menuChoiceNow(MenuItem& item) {
    if (!Application::hasCurrent()) return false;
    return Application::current().runMenuItem(item);
}

bool UserInput::shortcutNow(const std::string& key, bool shift) {
    if (!Application::hasCurrent()) return false;
    Application& app = Application::current();
    MenuBar* bar = app.activeMenuBar();
    if (!bar) return false;
    MenuItem* item = bar->itemForShortcut(key, shift);
    // False tells the caller that the key belongs to no item of the active menu bar, as it does
    // when there is no bar at all.
    if (!item) return false;
    return app.runMenuItem(*item);
}

// ------------------------------------------------------------------ timers

void UserInput::timerFiredNow(Timer& t) {
    // A tick that arrives after the timer was switched off or its window closed is dropped.
    if (!t.window().isOpen() || t.mode() == Timer::ModeOff) return;
    Application::EventScope scope;
    if (t.mode() == Timer::ModeSingle) {
        // A single-shot timer is switched off, and the backend told, before its action runs. A
        // handler that sets the mode again thus starts it anew, and nothing here undoes that.
        t.mode_ = Timer::ModeOff;
        ++t.generation_;
        if (Backend* b = t.window().app().backend()) b->timerChanged(t);
    }
    t.onAction();
}


// ------------------------------------------------------------------ the events as the backends raise them

// Each input call is one event of its own: whatever escapes its handlers
// stops there (see reportEscaped).
bool UserInput::mouseDown(Control& c, int x, int y, Modifiers m) {
    // A press whose handler threw counts as handled, like one on a control out of reach.
    return guarded(true, [&] { return mouseDownNow(c, x, y, m); });
}

void UserInput::mouseUp(Control& c, int x, int y) {
    guarded([&] { mouseUpNow(c, x, y); });
}

void UserInput::mouseMove(Control& c, int x, int y) {
    guarded([&] { mouseMoveNow(c, x, y); });
}

void UserInput::mouseEnter(Control& c) {
    guarded([&] { mouseEnterNow(c); });
}

void UserInput::mouseExit(Control& c) {
    guarded([&] { mouseExitNow(c); });
}

void UserInput::click(Control& c, int x, int y, Modifiers m) {
    guarded([&] { clickNow(c, x, y, m); });
}

void UserInput::clickText(TextControl& c, int selStart, int selLength) {
    guarded([&] { clickTextNow(c, selStart, selLength); });
}

void UserInput::dropFiles(Control& c, const std::vector<std::string>& paths) {
    guarded([&] { dropFilesNow(c, paths); });
}

void UserInput::focus(Window& w, Control* c) {
    guarded([&] { focusNow(w, c); });
}

KeyResult UserInput::keyDown(Window& w, const std::string& key, Modifiers m) {
    return guarded(KeyResult::Swallowed, [&] { return keyDownNow(w, key, m); });
}

void UserInput::keyUp(Window& w, const std::string& key) {
    guarded([&] { keyUpNow(w, key); });
}

void UserInput::typeKey(Window& w, const std::string& key, Modifiers m) {
    // The KeyDown and KeyUp inside are guarded on their own; this outer guard catches what escapes
    // while the key changes the control.
    guarded([&] { typeKeyNow(w, key, m); });
}

void UserInput::textEdited(TextControl& c, const std::string& text, int selStart, int selLength) {
    guarded([&] { textEditedNow(c, text, selStart, selLength); });
}

void UserInput::selectionEdited(TextControl& c, int selStart, int selLength) {
    guarded([&] { selectionEditedNow(c, selStart, selLength); });
}

void UserInput::comboTextEdited(ComboBox& c, const std::string& text) {
    guarded([&] { comboTextEditedNow(c, text); });
}

void UserInput::paste(TextControl& c, const std::string& text) {
    guarded([&] { pasteNow(c, text); });
}

void UserInput::undo(TextControl& c) {
    guarded([&] { undoNow(c); });
}

void UserInput::deleteSelection(TextControl& c) {
    guarded([&] { deleteSelectionNow(c); });
}

void UserInput::choosePopupRow(PopupMenu& p, int row) {
    // The two halves inside are guarded as well: if MouseDown throws and that is reported,
    // popupOpening answers false and the row is not set.
    guarded([&] { choosePopupRowNow(p, row); });
}

bool UserInput::popupOpening(PopupMenu& p) {
    return guarded(false, [&] { return popupOpeningNow(p); });
}

void UserInput::popupRowChosen(PopupMenu& p, int row) {
    guarded([&] { popupRowChosenNow(p, row); });
}

void UserInput::chooseComboRow(ComboBox& c, int row) {
    guarded([&] { chooseComboRowNow(c, row); });
}

bool UserInput::comboOpening(ComboBox& c) {
    return guarded(false, [&] { return comboOpeningNow(c); });
}

void UserInput::comboRowChosen(ComboBox& c, int row) {
    guarded([&] { comboRowChosenNow(c, row); });
}

void UserInput::clickListCell(ListBox& l, int row, int column, Modifiers m) {
    guarded([&] { clickListCellNow(l, row, column, m); });
}

void UserInput::doubleClickListCell(ListBox& l, int row, int column) {
    guarded([&] { doubleClickListCellNow(l, row, column); });
}

void UserInput::clickHeading(ListBox& l, int column) {
    guarded([&] { clickHeadingNow(l, column); });
}

void UserInput::cellEdited(ListBox& l, const std::string& text) {
    guarded([&] { cellEditedNow(l, text); });
}

void UserInput::endCellEdit(ListBox& l, bool commit) {
    guarded([&] { endCellEditNow(l, commit); });
}

void UserInput::dragRow(ListBox& l, int fromRow, int toRow) {
    guarded([&] { dragRowNow(l, fromRow, toRow); });
}

void UserInput::scrolled(ListBox& l, int topRow) {
    guarded([&] { scrolledNow(l, topRow); });
}

void UserInput::closeBox(Window& w) {
    guarded([&] { closeBoxNow(w); });
}

void UserInput::activated(Window& w) {
    guarded([&] { activatedNow(w); });
}

void UserInput::resized(Window& w, int width, int height) {
    guarded([&] { resizedNow(w, width, height); });
}

void UserInput::menuWillShow(Menu& m) {
    guarded([&] { menuWillShowNow(m); });
}

bool UserInput::menuChoice(MenuItem& item) {
    // A command that threw still counts as carried out, so the caller does not take it for a
    // choice that nothing answered.
    return guarded(true, [&] { return menuChoiceNow(item); });
}

bool UserInput::shortcut(const std::string& key, bool shift) {
    return guarded(true, [&] { return shortcutNow(key, shift); });
}

void UserInput::timerFired(Timer& t) {
    guarded([&] { timerFiredNow(t); });
}

} // namespace kb::ui
