/*
 * Holds a text with its selection and turns keys, program changes and undo into edits of it.
 * Positions and lengths count characters, and are turned into byte offsets only where the string
 * is cut. An edit passes through editText, which updates the undo history according to edit_, and
 * then commit, which stores the result and raises the events. Moving the selection goes to commit
 * directly.
 */
#include "platform/ui/controls/TextControl.h"

#include "platform/ui/Application.h"
#include "platform/ui/Services.h"
#include "platform/ui/styledtext/StyledText.h"

#include <algorithm>

namespace kb::ui {

namespace {
// Looks at the first byte only. Control characters and 127 fail, while bytes from 128 up pass, so
// a multi-byte UTF-8 character counts as printable.
bool isPrintable(const std::string& key) {
    if (key.empty()) return false;
    unsigned char c = static_cast<unsigned char>(key[0]);
    return c >= 32 && c != 127;
}
} // namespace

int TextControl::length() const { return utf8::length(text_); }

std::string TextControl::selText() const { return utf8::substr(text_, selStart_, selLength_); }

void TextControl::commit(const std::string& newText, int newSelStart, int newSelLength, bool raiseSel) {
    Application::EventScope scope;
    int n = utf8::length(newText);
    newSelStart = std::clamp(newSelStart, 0, n);
    // Uses the start already clamped: in a text of 5, start 4 with length 3 leaves length 1.
    newSelLength = std::clamp(newSelLength, 0, n - newSelStart);
    bool textChanged = newText != text_;
    bool selChanged = newSelStart != selStart_ || newSelLength != selLength_;
    // All three fields are stored before anything is reported, so handlers never see a new text
    // with the old selection.
    text_ = newText;
    selStart_ = newSelStart;
    selLength_ = newSelLength;
    if (textChanged) changed(Property::Text);
    if (selChanged) changed(Property::Selection);
    if (textChanged && live()) onTextChange();
    if (selChanged && raiseSel && live()) onSelChange();
}

void TextControl::editText(int start, int len, const std::string& with, int newSelStart, int newSelLength) {
    std::size_t a = utf8::offset(text_, start);
    std::size_t b = utf8::offset(text_, start + len);
    std::string removed = text_.substr(a, b - a);
    // Whoever made this change, a handler's change of the text from here on
    // is the program's.
    Edit by = edit_;
    edit_ = Edit::Code;
    // Replacing text with itself leaves the history alone. Typing and commands are recorded; a
    // change by code clears the steps, whose positions might no longer fit; an undo does neither.
    if (removed != with) {
        if (by == Edit::Typing || by == Edit::Command)
            record(start, removed, with, by == Edit::Typing);
        else if (by == Edit::Code)
            undo_.clear();
    }
    std::string t = text_.substr(0, a) + with + text_.substr(b);
    commit(t, newSelStart, newSelLength, !quietSel_);
}

void TextControl::record(int start, const std::string& removed, const std::string& inserted, bool typing) {
    // Typing on at the end of the last typed run, or taking back some of it
    // with Backspace, stays one step; a command (cut, paste) is a step alone.
    if (typing && !undo_.empty() && undo_.back().typing) {
        // The run covers last.start up to end. With "abc" typed at 2, end is 5; Backspace removes
        // one character at 4, and 4 + 1 meets the end, so the run shrinks to "ab".
        UndoStep& last = undo_.back();
        int end = last.start + utf8::length(last.inserted);
        int cut = utf8::length(removed);
        if (start + cut == end) {
            if (start >= last.start) {
                last.inserted = utf8::substr(last.inserted, 0, start - last.start);
            } else {
                // The removal reaches back before the run, so the older characters go in front of
                // those already removed. If "x" at 2 was replaced and the typing taken back,
                // another Backspace over "w" at 1 makes the step remove "wx" from 1.
                last.removed = utf8::substr(removed, 0, last.start - start) + last.removed;
                last.inserted.clear();
                last.start = start;
            }
            last.inserted += inserted;
            // Typing that was fully taken back leaves nothing to undo.
            if (last.removed.empty() && last.inserted.empty()) undo_.pop_back();
            return;
        }
    }
    // A long session keeps the recent history only.
    constexpr std::size_t kMaxSteps = 100;
    if (undo_.size() >= kMaxSteps) undo_.erase(undo_.begin());
    // The selection fields still hold the state before this edit, because commit runs after
    // record; undo restores them from here.
    undo_.push_back(UndoStep{start, removed, inserted, selStart_, selLength_, typing});
}

void TextControl::undo() {
    if (undo_.empty()) return;
    UndoStep step = undo_.back();
    undo_.pop_back();
    // Marks the coming edit so that editText neither records it nor clears the remaining steps.
    edit_ = Edit::Undo;
    editText(step.start, utf8::length(step.inserted), step.removed, step.selStart, step.selLength);
}

void TextControl::setText(const std::string& t) {
    if (t == text_) return;
    // Keeps commit from raising the selection event for the caret's move to the end.
    quietSel_ = true;
    editText(0, length(), t, utf8::length(t), 0);
    quietSel_ = false;
}

void TextControl::setSelStart(int v) { setSelection(v, 0); }

void TextControl::setSelLength(int v) { setSelection(selStart_, v); }

void TextControl::setSelection(int start, int len) { commit(text_, start, len, true); }

void TextControl::setSelText(const std::string& t) {
    editText(selStart_, selLength_, t, selStart_ + utf8::length(t), 0);
}

void TextControl::setLimitText(int v) {
    if (v == limitText_) return;
    limitText_ = v;
    changed(Property::Style);
}

void TextControl::setReadOnly(bool v) {
    if (v == readOnly_) return;
    readOnly_ = v;
    changed(Property::Style);
}

void TextControl::setAlignment(Alignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    changed(Property::Style);
}

void TextControl::insertTyped(const std::string& t) {
    if (readOnly_) return;
    std::string with = t;
    if (limitText_ > 0) {
        // Selected characters are replaced, so they free room: limit 10, length 9 and 3 selected
        // leave 4, and "hello" goes in as "hell".
        int room = limitText_ - (length() - selLength_);
        if (room <= 0) return;
        if (utf8::length(with) > room) with = utf8::substr(with, 0, room);
    }
    editText(selStart_, selLength_, with, selStart_ + utf8::length(with), 0);
}

// Returns true when the key is used up, even if a read-only or full text stays unchanged, and
// false to leave it to the caller.
bool TextControl::applyKey(const std::string& key) {
    int n = length();
    if (key == keys::Backspace || key == keys::Delete) {
        if (readOnly_) return true;
        if (selLength_ > 0)
            editText(selStart_, selLength_, "", selStart_, 0);
        else if (key == keys::Backspace && selStart_ > 0)
            editText(selStart_ - 1, 1, "", selStart_ - 1, 0);
        else if (key == keys::Delete && selStart_ < n)
            editText(selStart_, 1, "", selStart_, 0);
        return true;
    }
    if (key == keys::Left) {
        // With a selection, the arrow only collapses it to its near edge; without one, the caret
        // moves one character.
        setSelection(selLength_ > 0 ? selStart_ : std::max(0, selStart_ - 1), 0);
        return true;
    }
    if (key == keys::Right) {
        setSelection(selLength_ > 0 ? selStart_ + selLength_ : std::min(n, selStart_ + 1), 0);
        return true;
    }
    if (key == keys::Up) {
        setSelection(0, 0);
        return true;
    }
    if (key == keys::Down) {
        setSelection(n, 0);
        return true;
    }
    if (key == keys::Return || key == keys::Enter) {
        if (!multiline()) return false;
        if (readOnly_) return true;
        // The return counts as one character: at limit 5 with 5 present, it fits only if something
        // is selected.
        if (limitText_ > 0 && n - selLength_ + 1 > limitText_) {
            Beep();
            return true;
        }
        editText(selStart_, selLength_, "\r", selStart_ + 1, 0);
        return true;
    }
    if (!isPrintable(key)) return false;
    if (readOnly_) return true;
    // Unlike insertTyped, which shortens the text to fit, a key that does not fit is refused with
    // a beep.
    if (limitText_ > 0 && n - selLength_ + utf8::length(key) > limitText_) {
        Beep();
        return true;
    }
    editText(selStart_, selLength_, key, selStart_ + utf8::length(key), 0);
    return true;
}

} // namespace kb::ui
