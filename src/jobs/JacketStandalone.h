#pragma once
// The standalone job jacket: a work order drawn as text on a plain page,
// headed by the customer's company and the job number, with the quantity
// line, the customer's address block, the department sections (pre-press,
// bindery, then digital printing, digital booklet or presswork, or for
// large-format jobs their own three sections) and the charges column with
// the grand total and the special instructions. Lines that pass the page
// foot continue on a further page under the repeated heading.

namespace kb {

class App;
namespace ui {
class Graphics;
}

namespace jacket {

// Sheet-fed, digital and booklet jobs (every type but "L").
void standjacket(App& app, ui::Graphics& g);
// Large-format jobs.
void standLFjacket(App& app, ui::Graphics& g);

} // namespace jacket
} // namespace kb
