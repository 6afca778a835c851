#pragma once
// The four control classes the windows of the main program use in place of
// the plain framework controls: hand-cursor bevel and push buttons, a
// length-limited text field and a select-all text field. A window does not
// handle again the events these classes handle. Every text field of these
// classes, and the plain StoredTextField and StoredTextArea, takes only text
// that the data files can hold.

#include "controls/CursorPushbutton.h"
#include "controls/LimitEditField.h"
#include "controls/SATextField.h"
#include "controls/StoredText.h"
#include "controls/cursorBevBtn.h"
