#pragma once
// A popup menu: rows of text with tags and the chosen row (ListIndex, -1
// for none). Choosing a row from code raises Change only when the index
// changes; removing the chosen row clears the choice and raises Change;
// deleting all rows clears the choice and raises nothing; rows inserted or
// removed before the chosen one move its index without an event. MouseDown
// runs before the list opens (True keeps it closed). The arrow-only picker
// variant shows just the arrow; its row is still the chosen ListIndex.

#include "platform/ui/controls/ChoiceList.h"

namespace kb::ui {

class PopupMenu : public ChoiceList {
public:
    PopupMenu() : ChoiceList(ControlKind::PopupMenu) {}

    void addRow(const std::string& text);
    void insertRow(int row, const std::string& text);
    void removeRow(int row);
    void deleteAllRows();
    int listCount() const { return static_cast<int>(rows_.size()); }
    // The text of a row; throws std::out_of_range outside 0..listCount-1.
    const std::string& list(int row) const;
    void setList(int row, const std::string& text);
    const std::string& rowTag(int row) const;
    void setRowTag(int row, const std::string& tag);

    // Out-of-range values other than -1 throw std::out_of_range.
    void setListIndex(int i);
    // The chosen row's text ("" when none).
    std::string text() const { return listIndex_ >= 0 ? rows_[listIndex_].text : std::string(); }

    bool arrowOnly() const { return arrowOnly_; }
    void setArrowOnly(bool v) { if (v != arrowOnly_) { arrowOnly_ = v; changed(Property::Style); } }

private:
    struct Row {
        std::string text, tag;
    };
    std::vector<Row> rows_;
    bool arrowOnly_ = false;
};

} // namespace kb::ui
