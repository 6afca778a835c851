#pragma once
// File > "Print AA Report...": the additional DTP and pre-press work (the
// author's-alteration lines) of the current job on paper, for the customer
// to see what was added to the job and why.

namespace kb {

class AppState;

namespace ui {
class Graphics;
}

// Draws the report of app.grec on g, starting a new page when one is full:
// the heading with the job number and today's date, the customer, the column
// heads, then each alteration line with a quantity above 0, from line 12 down
// to line 1 ("AA" in the margin for an author's alteration), its notes below.
void drawAAReport(const AppState& app, ui::Graphics& g);

// The menu command: page setup on the report printer setup (a changed setup
// is kept for the next run), the print dialog, then one copy of the report.
// Either dialog cancelled prints nothing.
void printAAReport(AppState& app);

} // namespace kb
