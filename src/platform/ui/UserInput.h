#pragma once
// The user's input, as a backend reports it. Every rule of event order lives
// here, once, so that the headless test driver and the Qt backend raise the
// same events in the same order:
//
//  - A click: MouseDown (True stops the framework's handling) -> focus
//    change (only for controls that take the focus: text fields, text areas,
//    combo boxes, list boxes; no button takes it) -> the value change and its
//    event (Action, Change, caret placement and SelChange) -> MouseUp (always
//    for push, bevel, check and radio buttons; for other controls only when
//    MouseDown returned True). A disabled or hidden control takes no click.
//  - A key: KeyDown of the focused control, or the window's Event_KeyDown
//    when nothing has the focus (True swallows it). Tab not swallowed moves
//    the focus in tab order (Window::tabOrder; controls with tabStop) with
//    LostFocus, GotFocus, then the entered text field's whole text is
//    selected (SelChange); a text area with acceptTabs types the tab
//    instead. Space on a button reached by Tab pushes it. Return/Enter not swallowed
//    in a single-line field push the default button, Escape the cancel button.
//    Otherwise the key reaches the control (typing, Backspace, arrows), then KeyUp.
//  - Paste skips KeyDown.
//  - Code inside handlers may close the window; the window stays valid until
//    the outermost input call returns.
//  - An exception that escapes a handler ends that input call: a message box
//    (kEventFailedMessage, what the exception said, ".") tells the user, and
//    the program goes on. Each input call is its own event for this, as it
//    is for the window system: a backend never sees the exception. The one
//    exception not told so is a dialog the backend itself refused
//    (DialogRefused, a test backend's unscripted dialog): it reaches the
//    caller of the input call, the test.
//
// A backend that lets its native widget edit text (Qt) calls keyDown first
// and, on KeyResult::PassOn, lets the widget apply the key and reports the
// outcome with textEdited; the headless driver calls typeKey, which applies
// the key in the model.

#include "platform/ui/Types.h"

#include <string>
#include <vector>

namespace kb::ui {

class Control;
class Window;
class TextControl;
class PopupMenu;
class ComboBox;
class ListBox;
class MenuItem;
class Menu;
class Timer;

inline constexpr const char* kEventFailedMessage = "This action stopped on an error and was not finished: ";

enum class KeyResult {
    Swallowed,   // a handler took the key: the widget must not see it
    Consumed,    // the model acted on it (focus moved, button pushed): drop the native key
    PassOn,      // let the focused control apply it (then report textEdited)
};

class UserInput {
public:
    // --- mouse
    // A click on a control at (x, y) within it. For a text control the caret
    // goes to the end of its text (use clickText to place it).
    static void click(Control& c, int x = 1, int y = 1, Modifiers m = {});
    // A click into a text control that leaves the selection at (start, length).
    static void clickText(TextControl& c, int selStart, int selLength = 0);
    // The stages of a click, for backends that track the button themselves.
    // m.contextual marks a right-button press (IsContextualClick in MouseDown).
    static bool mouseDown(Control& c, int x, int y, Modifiers m = {});
    static void mouseUp(Control& c, int x, int y);
    static void mouseMove(Control& c, int x, int y);
    static void mouseEnter(Control& c);
    static void mouseExit(Control& c);
    // Files dropped on a control that accepts them.
    static void dropFiles(Control& c, const std::vector<std::string>& paths);

    // --- focus
    // The user put the focus on c (null: on nothing), e.g. by clicking a field.
    static void focus(Window& w, Control* c);

    // --- keys
    static KeyResult keyDown(Window& w, const std::string& key, Modifiers m = {});
    static void keyUp(Window& w, const std::string& key);
    // One key, as typed: keyDown, then (when passed on) applied to the focused
    // control, then keyUp. Ctrl (or Meta) with a character goes to shortcut instead.
    static void typeKey(Window& w, const std::string& key, Modifiers m = {});
    // Each character of text through typeKey.
    static void typeText(Window& w, const std::string& text);
    // The native widget changed the text (after a passed-on key, a drag, an
    // input method): the model takes text and selection, raising TextChange
    // and SelChange as they changed.
    static void textEdited(TextControl& c, const std::string& text, int selStart, int selLength);
    static void selectionEdited(TextControl& c, int selStart, int selLength);
    static void comboTextEdited(ComboBox& c, const std::string& text);
    static void paste(TextControl& c, const std::string& text);
    // The Edit menu's Undo, Cut and Clear on a text control: Undo takes the
    // user's last edit back; deleteSelection removes the selected text (Cut
    // copies it first). Each is one step of the control's history.
    static void undo(TextControl& c);
    static void deleteSelection(TextControl& c);

    // --- lists and popups
    // The user opened the popup (MouseDown first; True keeps it closed) and
    // chose a row (-1: closed it without choosing). Change when it differs.
    static void choosePopupRow(PopupMenu& p, int row);
    static void chooseComboRow(ComboBox& c, int row);
    // The same in two steps, for a backend whose list opens on screen:
    // popupOpening runs MouseDown before the list shows (a window may fill
    // the rows there) and returns false when MouseDown kept it closed;
    // popupRowChosen then takes the row chosen (-1: none).
    static bool popupOpening(PopupMenu& p);
    static void popupRowChosen(PopupMenu& p, int row);
    static bool comboOpening(ComboBox& c);
    static void comboRowChosen(ComboBox& c, int row);
    // A click on a list cell (row -1: below the rows), with modifiers for
    // multiple selection (shift: range, control/meta: toggle).
    static void clickListCell(ListBox& l, int row, int column, Modifiers m = {});
    static void doubleClickListCell(ListBox& l, int row, int column);
    // A click on a column heading.
    static void clickHeading(ListBox& l, int column);
    // Text typed into the open cell editor; commit ends the edit (Return,
    // Tab, a click elsewhere) and keeps the text.
    static void cellEdited(ListBox& l, const std::string& text);
    static void endCellEdit(ListBox& l, bool commit);
    // A row dragged to a new place (toRow: its index after the move).
    static void dragRow(ListBox& l, int fromRow, int toRow);
    static void scrolled(ListBox& l, int topRow);

    // --- windows
    // The close box: the same as Window::close.
    static void closeBox(Window& w);
    // The user brought a window to the front (clicked it, the Window menu).
    static void activated(Window& w);
    static void resized(Window& w, int width, int height);

    // --- menus
    // The menu is about to show: run the enabling step.
    static void menuWillShow(Menu& m);
    // The user chose an item: the enabling step, then (when enabled) the
    // front window's handler, then the application's.
    static bool menuChoice(MenuItem& item);
    // A shortcut key (Ctrl+key): finds the item, then as menuChoice.
    static bool shortcut(const std::string& key, bool shift = false);

    // --- timers
    // A timer's period elapsed (single timers turn themselves off first).
    static void timerFired(Timer& t);

    // Whether the click being handled (in MouseDown, CellClick, ...) is a
    // contextual click (Modifiers::contextual).
    static bool contextualClick() { return contextual_; }
    // The modifier keys held with the key being handled (in KeyDown), as the
    // framework's keyboard state tells them: a window's letter keys are
    // plain letters, not Alt+letter or Ctrl+letter.
    static Modifiers keyModifiers() { return keyModifiers_; }

private:
    // What each input call does; the public calls run these as one event
    // each, so that whatever escapes a handler stops at the event.
    static bool mouseDownNow(Control& c, int x, int y, Modifiers m);
    static void mouseUpNow(Control& c, int x, int y);
    static void mouseMoveNow(Control& c, int x, int y);
    static void mouseEnterNow(Control& c);
    static void mouseExitNow(Control& c);
    static void clickNow(Control& c, int x, int y, Modifiers m);
    static void clickTextNow(TextControl& c, int selStart, int selLength);
    static void dropFilesNow(Control& c, const std::vector<std::string>& paths);
    static void focusNow(Window& w, Control* c);
    static KeyResult keyDownNow(Window& w, const std::string& key, Modifiers m);
    static void keyUpNow(Window& w, const std::string& key);
    static void typeKeyNow(Window& w, const std::string& key, Modifiers m);
    static void textEditedNow(TextControl& c, const std::string& text, int selStart, int selLength);
    static void selectionEditedNow(TextControl& c, int selStart, int selLength);
    static void comboTextEditedNow(ComboBox& c, const std::string& text);
    static void pasteNow(TextControl& c, const std::string& text);
    static void undoNow(TextControl& c);
    static void deleteSelectionNow(TextControl& c);
    static void choosePopupRowNow(PopupMenu& p, int row);
    static bool popupOpeningNow(PopupMenu& p);
    static void popupRowChosenNow(PopupMenu& p, int row);
    static void chooseComboRowNow(ComboBox& c, int row);
    static bool comboOpeningNow(ComboBox& c);
    static void comboRowChosenNow(ComboBox& c, int row);
    static void clickListCellNow(ListBox& l, int row, int column, Modifiers m);
    static void doubleClickListCellNow(ListBox& l, int row, int column);
    static void clickHeadingNow(ListBox& l, int column);
    static void cellEditedNow(ListBox& l, const std::string& text);
    static void endCellEditNow(ListBox& l, bool commit);
    static void dragRowNow(ListBox& l, int fromRow, int toRow);
    static void scrolledNow(ListBox& l, int topRow);
    static void closeBoxNow(Window& w);
    static void activatedNow(Window& w);
    static void resizedNow(Window& w, int width, int height);
    static void menuWillShowNow(Menu&);
    static bool menuChoiceNow(MenuItem& item);
    static bool shortcutNow(const std::string& key, bool shift);
    static void timerFiredNow(Timer& t);
    class UserEdit;   // marks the next change of a text control as the user's
    static void pushIfEnabled(Control* button);
    static bool contextual_;
    static Modifiers keyModifiers_;
};

// For handlers: is the current click the contextual one?
inline bool IsContextualClick() { return UserInput::contextualClick(); }

} // namespace kb::ui
