#pragma once
// A combo box: an editable text with a list of rows. Choosing a row puts its
// text in the field and raises Change; typing changes the text (TextChange)
// but no selection. Clearing the selection (ListIndex -1) raises Change.

#include "platform/ui/controls/ChoiceList.h"

namespace kb::ui {

class ComboBox : public ChoiceList {
public:
    ComboBox() : ChoiceList(ControlKind::ComboBox) {}
    bool takesFocus() const override { return true; }

    void addRow(const std::string& text);
    void insertRow(int row, const std::string& text);
    void removeRow(int row);
    void deleteAllRows();
    int listCount() const { return static_cast<int>(rows_.size()); }
    const std::string& list(int row) const;

    void setListIndex(int i);

    const std::string& text() const { return text_; }
    // Text from code: TextChange on a change; the selection stays.
    void setText(const std::string& t);

    std::function<void()> TextChange;
    virtual void onTextChange() { if (TextChange) TextChange(); }

private:
    std::vector<std::string> rows_;
    std::string text_;
};

} // namespace kb::ui
