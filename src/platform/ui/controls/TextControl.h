#pragma once
// What text fields and text areas share: the text, the selection (start and
// length in characters), a character limit, read-only, alignment, and the
// TextChange and SelChange events. Text set from code raises TextChange only
// when it differs; the caret then stands at the end (no SelChange). A
// selection set from code raises SelChange only when it differs, so a
// handler that selects all inside SelChange does not loop.
// Line breaks inside the text are CR, as the system's texts are written.

#include "platform/ui/controls/Control.h"

#include <vector>

namespace kb::ui {

class TextControl : public Control {
public:
    bool takesFocus() const override { return true; }

    const std::string& text() const { return text_; }
    virtual void setText(const std::string& t);

    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    std::string selText() const;
    void setSelStart(int v);    // collapses the selection to a caret at v
    void setSelLength(int v);
    void setSelection(int start, int length);
    // Replaces the selection by t (raises TextChange when that changes the text).
    void setSelText(const std::string& t);
    void selectAll() { setSelection(0, length()); }
    int length() const;   // characters

    // The framework's own limit on characters typed or pasted (0: none).
    int limitText() const { return limitText_; }
    void setLimitText(int v);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool v);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment a);

    std::function<void()> TextChange;
    std::function<void()> SelChange;
    virtual void onTextChange() { if (TextChange) TextChange(); }
    virtual void onSelChange() { if (SelChange) SelChange(); }

    // Applies one typed key that KeyDown let through, as the field itself
    // would: insert, Backspace, Delete, arrows. Returns false when the key
    // means nothing to the field (Return in a single-line field, Escape).
    // Used by UserInput; backends that edit natively report textEdited instead.
    virtual bool applyKey(const std::string& key);
    // Puts text in place of the selection as Paste does (limit applies).
    void insertTyped(const std::string& t);
    virtual bool multiline() const { return false; }

    // Whether Undo has an edit of the user's to take back. The user's edits
    // (typing, deleting, cutting, pasting) are kept, a run of typing as one
    // step; text set from code starts the history afresh, as the
    // framework's text controls do.
    bool canUndo() const { return !undo_.empty(); }

protected:
    explicit TextControl(ControlKind k) : Control(k) {}
    // Sets text and selection together, raising TextChange then SelChange,
    // each only on a change. Subclasses keep their styles in step here.
    virtual void editText(int start, int len, const std::string& with, int newSelStart, int newSelLength);
    // Stores the new text and selection, tells the backend, and raises
    // TextChange (when the text differs) and SelChange (when the selection
    // differs and raiseSel is set).
    void commit(const std::string& newText, int newSelStart, int newSelLength, bool raiseSel);

private:
    friend class UserInput;
    // One step of the history: the span [start, start + length(inserted))
    // that held `removed` before, and the selection before the step.
    struct UndoStep {
        int start = 0;
        std::string removed, inserted;
        int selStart = 0, selLength = 0;
        bool typing = false;
    };
    enum class Edit { Code, Typing, Command, Undo };
    void record(int start, const std::string& removed, const std::string& inserted, bool typing);
    // Takes the last step back (UserInput::undo).
    void undo();

    std::vector<UndoStep> undo_;
    Edit edit_ = Edit::Code;   // who makes the next change of the text
    std::string text_;
    int selStart_ = 0, selLength_ = 0;
    int limitText_ = 0;
    bool readOnly_ = false;
    Alignment alignment_ = Alignment::Default;
    bool quietSel_ = false;
};

} // namespace kb::ui
