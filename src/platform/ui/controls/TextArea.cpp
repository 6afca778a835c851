/*
 * Keeps the styled runs of a multi-line text in step with the plain text held by TextControl.
 * Content changes update the runs first and the base's text after, so a text-change handler finds
 * the runs already matching. Style changes touch the runs alone and are reported as a Style
 * change.
 */
#include "platform/ui/controls/TextArea.h"

namespace kb::ui {

TextArea::TextArea() : TextControl(ControlKind::TextArea) {}

StyleRun TextArea::baseStyle() const {
    StyleRun r;
    r.font = textFont();
    // A text size of 0 or less becomes 12 in the run.
    r.size = textSize() > 0 ? textSize() : 12;
    r.bold = bold();
    r.italic = italic();
    r.color = textColor();
    return r;
}

void TextArea::setStyled(bool v) {
    if (v == styled_) return;
    styled_ = v;
    changed(Property::Style);
}

void TextArea::setStyledText(const StyledText& st) { setStyledText(StyledText(st)); }

void TextArea::setStyledText(StyledText&& st) {
    if (st == styledText_) return;
    styledText_ = std::move(st);
    changed(Property::Style);
    const std::string t = styledText_.text();
    // Puts the caret at the end, at 5 for a five-character text, without raising a selection
    // event.
    commit(t, utf8::length(t), 0, false);
}

void TextArea::setText(const std::string& t) {
    if (t == text()) return;
    // A styled area that has text gives the whole new text the style of its first character;
    // otherwise the control's own style is used.
    StyleRun st = styled_ && styledText_.length() > 0 ? styledText_.styleAt(0) : baseStyle();
    styledText_.setText(t, st);
    commit(t, utf8::length(t), 0, false);
}

void TextArea::appendText(const std::string& t) {
    if (t.empty()) return;
    int s = selStart(), l = selLength();
    // Appending leaves the selection where it was, as the framework does.
    styledText_.append(t);
    commit(text() + t, s, l, false);
}

void TextArea::editText(int start, int len, const std::string& with, int newSelStart, int newSelLength) {
    // Gives an empty area the control's style before the replacement goes in.
    if (styledText_.length() == 0 && length() == 0) styledText_.setText("", baseStyle());
    styledText_.replace(start, len, with);
    TextControl::editText(start, len, with, newSelStart, newSelLength);
}

bool TextArea::applyKey(const std::string& key) {
    if (key == keys::Tab) {
        if (!acceptTabs) return false;
        // A read-only area that accepts tabs still uses up the key, though nothing is typed.
        if (!readOnly()) insertTyped("\t");
        return true;
    }
    return TextControl::applyKey(key);
}

void TextArea::setSelBold(bool v) {
    // The text and selection stay as they are, so no commit is needed here.
    styledText_.setBold(selStart(), selLength(), v);
    changed(Property::Style);
}

void TextArea::setSelItalic(bool v) {
    styledText_.setItalic(selStart(), selLength(), v);
    changed(Property::Style);
}

void TextArea::setSelTextFont(const std::string& f) {
    styledText_.setFont(selStart(), selLength(), f);
    changed(Property::Style);
}

void TextArea::setSelTextSize(double s) {
    styledText_.setSize(selStart(), selLength(), s);
    changed(Property::Style);
}

void TextArea::setSelTextColor(const Color& c) {
    styledText_.setColor(selStart(), selLength(), c);
    changed(Property::Style);
}

} // namespace kb::ui
