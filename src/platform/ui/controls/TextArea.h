#pragma once
// A multi-line text area, plain or styled. Styled text is kept as runs; the
// selection-based style setters act like the framework's SelBold/SelTextFont/
// SelTextSize. Return types a CR.

#include "platform/ui/styledtext/StyledText.h"
#include "platform/ui/controls/TextControl.h"

namespace kb::ui {

class TextArea : public TextControl {
public:
    TextArea();

    bool multiline() const override { return true; }
    // Tab types a tab character into the text instead of moving the focus.
    bool acceptTabs = false;
    bool applyKey(const std::string& key) override;
    bool styled() const { return styled_; }
    void setStyled(bool v);

    // The runs of the text (one run in the control's font for a plain area).
    const StyledText& styledText() const { return styledText_; }
    void setStyledText(const StyledText& st);
    void setStyledText(StyledText&& st);
    void setText(const std::string& t) override;
    void appendText(const std::string& t);

    // Style of the current selection.
    void setSelBold(bool v);
    void setSelItalic(bool v);
    void setSelTextFont(const std::string& f);
    void setSelTextSize(double s);
    void setSelTextColor(const Color& c);

    // Scrolls so that the caret shows (backend concern; recorded as a Scroll change).
    void scrollToCaret() { changed(Property::Scroll); }

protected:
    void editText(int start, int len, const std::string& with, int newSelStart, int newSelLength) override;

private:
    StyleRun baseStyle() const;
    bool styled_ = false;
    StyledText styledText_;
};

} // namespace kb::ui
