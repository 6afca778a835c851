#pragma once
// Whether the Control key is held with the click being handled (in
// MouseDown, CellClick, ...). The system's lists take a Control-click as the
// contextual one, as they take a right click; a multiple-selection list
// leaves Control-click to toggling instead, so this stays apart from
// IsContextualClick.

namespace kb::ui {

bool IsControlClick();

// A right click or a Control-click.
bool IsContextualOrControlClick();

} // namespace kb::ui
