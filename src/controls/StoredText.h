#pragma once
// Text fields whose text goes into a record. The data files hold single-byte
// Mac Roman text, so such a field takes only characters that Mac Roman can
// hold: a key typed, text pasted or dropped, or an input method's character
// that it lacks is refused, and the user is told which characters they are.
// What the field shows is then what the record stores (no silent "?").
// Text the program puts into the field is not checked: it comes from the
// records and can always be stored.

#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"

#include <string>

namespace kb {

// True when the text can be stored as it stands; otherwise tells the user
// which characters the data files cannot hold and returns false.
bool acceptStorableText(const std::string& text);

template <class Field>
class StorableText : public Field {
public:
    void setText(const std::string& t) override {
        const bool outer = !fromCode_;
        fromCode_ = true;
        try {
            Field::setText(t);
        } catch (...) {
            if (outer) fromCode_ = false;
            throw;
        }
        if (outer) fromCode_ = false;
    }

protected:
    void editText(int start, int len, const std::string& with, int newSelStart, int newSelLength) override {
        if (!fromCode_ && !acceptStorableText(with)) {
            // The edit is refused; a backend whose widget already shows it
            // takes the field's text and selection back.
            this->changed(ui::Property::Text);
            this->changed(ui::Property::Selection);
            return;
        }
        Field::editText(start, len, with, newSelStart, newSelLength);
    }

private:
    bool fromCode_ = false;
};

// The plain text field and text area of a window, for text kept in a record.
class StoredTextField : public StorableText<ui::TextField> {};
class StoredTextArea : public StorableText<ui::TextArea> {};

} // namespace kb
