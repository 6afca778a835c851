#pragma once
// A combo box: an editable text with a list of rows. Choosing a row puts its
// text in the field and raises Change; typing changes the text (TextChange)
// but no selection. Clearing the selection (ListIndex -1) raises Change.

#include "platform/ui/Control.h"

namespace kb::ui {

class ComboBox : public Control {
public:
    ComboBox() : Control(ControlKind::ComboBox) {}
    bool takesFocus() const override { return true; }

    void addRow(const std::string& text);
    void insertRow(int row, const std::string& text);
    void removeRow(int row);
    void deleteAllRows();
    int listCount() const { return static_cast<int>(rows_.size()); }
    const std::string& list(int row) const;

    int listIndex() const { return listIndex_; }
    void setListIndex(int i);

    const std::string& text() const { return text_; }
    // Text from code: TextChange on a change; the selection stays.
    void setText(const std::string& t);

    std::function<void()> Change;
    std::function<void()> TextChange;
    virtual void onChange() { if (Change) Change(); }
    virtual void onTextChange() { if (TextChange) TextChange(); }

private:
    std::vector<std::string> rows_;
    int listIndex_ = -1;
    std::string text_;
};

} // namespace kb::ui
