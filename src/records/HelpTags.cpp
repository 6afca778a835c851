/*
 * Copies two constant tables of help texts into the helpTags array of a ModuleState. Each row
 * carries its own entry number, so its position in the table means nothing and the numbering may
 * have gaps. The two tables share no number, so the functions that take a state can run in either
 * order, and running one again writes the same texts. Neither clears the array first: an entry
 * that no row names keeps what it held. The overload without a parameter passes the application's
 * state to the same loop.
 */
#include "records/HelpTags.h"

#include "records/AppState.h"

namespace kb {

namespace {

// One row of a table. It owns no memory: the text points at a string literal, which lives as long
// as the program, so the tables can be built at compile time.
struct HelpText {
    // Index into helpTags, which has 184 elements (kHelpTags). The highest number used here is 80.
    // A new row must stay below 184 and take a number no other row has, because the row written
    // later would replace the earlier text.
    int entry;
    const char* text;
};

// The texts are shown as they stand, spacing and wording included.
constexpr HelpText kSpecsHelp[] = {
    {1, "Click the button or press the capitalized letter in the button name for your choice ."},
    {2, "The number of edges that bleed left and right requiring more width (0,1 or 2)"},
    {3, "The number of edges that bleed top and bottom requiring more length (0,1 or 2)"},
    {4, "Check for work and turn or work and tumble layouts."},
    {5, "Assign a sales category to the current estimate for use in a sales report."},
    {6, "Assign a different  customer to the current estimate."},
    {7, "The number of times you have align a plate to an existing image with exact accuracy."},
    {8, "Choose the estimated amount of ink coverage on the finished piece"},
    {11, "Enter a unique description to help identify this job."},
    {12, "Select a press speed factor to compensate for slow press speeds required for certain papers."},
    {13, "Enter the total number of CTP plates required."},
    {14, "The date the job is to be delivered."},
    {15, "Choose the file type supplied."},
    {16, "Select from preset finished sizes or type in any size."},
    {17, "Check if there is enough margin on the left or right for the gripper."},
    {18, "Check if there is enough margin on the top or bottom for the gripper."},
    {19, "The number of inks on side 1 / the numbers of inks on side 2, followed by the ink colors."},
    {20, "The number of items on a press sheet (number \u201Cup\u201D). Calculated automatically but may be overridden."},
    {21, "The total number of conventional metal plates (the old style plates with film and stripping)."},
    {22, "A multiplier of the quantity for multiple versions, sets or parts."},
    {23, "The number of ink washups."},
    {24, "The number of files supplied."},
    {25, "The number of folds parallel to the width of the paper feeding into the folder."},
    {27, "The number of times the press sheets must go through the press to complete the job."},
    {28, "Your customer's purchase order number used to purchase this printing."},
    {29, "The width of the press sheet. The edge that enters the press parallel to the rollers."},
    {30, "Choose from preset sizes or key in any size."},
    {32, "Choose from up to 12 user defined presses."},
    {33, "The number of proofs."},
    {34, "The number of proofs."},
    {35, "Choose from user defined proofs."},
    {36, "Choose from user defined proofs."},
    {37, "Size of proof material is calculated automatically for computer generated proofs."},
    {38, "Size of proof material is calculated automatically for computer generated proofs."},
    {39, "The quantity or number of sets for jobs with multiple versions."},
    {40, "Choose a preset quantity to save typing, or type in any quantity."},
    {41, "The number of folds at right angle to the width of the paper feeding into the folder."},
    {42, "Removes film and stripping for the old style conventional plates in the case of a reorder."},
    {43, "Add a percentage increase to a job that requires a short turnaround time."},
    {44, "Enter a number that relates to a salesperson to keep track of who sold this job."},
};

// Numbers 57 to 65 and 77 have no row, so those entries are left untouched. Entry 71 is one text:
// the two adjacent literals are joined, and the blank before the break belongs to it.
constexpr HelpText kPaperHelp[] = {
    {51, "The higher price per thousand for smaller quantities of paper."},
    {52, "The lower price per thousand for larger quantities of paper."},
    {53, "Choose for thicker cover weight paper to allow more time for cutting."},
    {54, "Classify the paper for digital printing."},
    {55, "A surcharge for digital printing on difficult paper."},
    {56, "Store the paper in the standard papers list for use in future estimates."},
    {66, "Enter the weight, color, brand and finish of the paper."},
    {67, "Two letter initials of the paper supplier."},
    {68, "The length of the parent sheet."},
    {69, "The width of the parent sheet."},
    {70, "The minimum number of sheets that qualify for the lower price per thousand. Often the carton quantity."},
    {71, "Click a button to see a list of standard papers stored in that category. Categories are user definable "
         "under the edit menu."},
    {72, "The speed reduction for this digital printer and paper combination."},
    {73, "The papers associated with each digital printer that define a minimum paper price."},
    {74, "Paper pricing imported from a paper suppliers importable file."},
    {75, "The paper supplier's stock number."},
    {76, "Choose for lighter weight paper which will have more sheets in a lift when cut."},
    {78, "Reject the automatic cut calculation and enter the 'number out' manually."},
    {79, "Undo force cut by calculating automatically."},
    {80, "Approve the cut."},
};

} // namespace

void DefinePaperSpecsHelp(ModuleState& state) {
    // Assigning replaces the whole string, so a text already in the entry is lost, not added to.
    for (const HelpText& h : kPaperHelp) state.helpTags(h.entry) = h.text;
}

void setSpecsHelpTags(ModuleState& state) {
    // The index is the row's number, not its position: the ninth row is {11, ...} and goes to
    // helpTags(11), so entries 9 and 10 are passed over.
    for (const HelpText& h : kSpecsHelp) state.helpTags(h.entry) = h.text;
}

// The argument selects the overload above, so this does not call itself.
void setSpecsHelpTags() { setSpecsHelpTags(AppInstance()); }

} // namespace kb
