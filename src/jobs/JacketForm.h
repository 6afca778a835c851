#pragma once
// The form-style job jacket: the shop's job-jacket form picture with the job
// number, the date, the paper and cutting lines and each department's
// instructions written into its boxes on one instruction grid, the special
// instructions under them, and the charges column with the grand total and
// the customer's number, telephone and fax to the right.

namespace kb {

class App;
class ncompanyRec;
namespace ui {
class Graphics;
}

namespace jacket {

// Sheet-fed and digital jobs (the sheet variant).
void printjacket(App& app, ui::Graphics& g, const ncompanyRec& customer);
// Large-format jobs.
void printLFjacket(App& app, ui::Graphics& g, const ncompanyRec& customer);

} // namespace jacket
} // namespace kb
