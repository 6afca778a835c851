/*
 * Takes a job request from a text file to a new job by way of the shared array
 * app.webImportFields. importJobFromWebSite fills the array and opens the window, showJobImport
 * copies shortened pieces of it into the fields, and ImportBtn_Action starts a job and has
 * importWebJob convert the request. The steps agree only through fixed positions in the array, so
 * a change to the file's column order touches the display as well as the conversion.
 */
#include "jobs/history/jobImport.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/MainMenu.h"
#include "controls/SharedControls.h"
#include "jobs/history/ImportWebJob.h"
#include "platform/runtime/StringUtil.h"
#include "platform/ui/Application.h"
#include "platform/ui/controls/RadioButton.h"
#include "platform/ui/controls/TextArea.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "records/AppState.h"
#include "services/WebImport.h"

namespace kb {

jobImport& jobImportInstance() { return ui::Application::current().instance<jobImport>(); }

void showJobImport() { jobImportInstance().showJobImport(); }

bool importJobFromWebSite(AppState& app) {
    const ui::FileType textFiles{"Text Files", {"txt", "tab", "tsv", "csv", "asc"}};
    std::optional<std::string> chosen = ui::GetOpenFile({textFiles});
    if (!chosen) {
        ui::MsgBox("No file imported");
        return false;
    }
    // A failed read returns before the array is written, so the request held from an earlier
    // import stays as it was.
    WebRequestRead read = readWebRequest(*chosen);
    if (!read.ok()) {
        ui::MsgBox(read.error, ui::mb::Caution, "Important");
        return false;
    }
    // The array holds positions 0 to 75; a longer line's surplus is read by nothing.
    const int n = static_cast<int>(std::min<std::size_t>(read.fields.size(), app.webImportFields.size()));
    // Runs over the whole array and not just the n fields read. With 60 fields in the file,
    // positions 60 and up are set to empty text, so nothing of the previous request shows through.
    for (int i = 0; i < static_cast<int>(app.webImportFields.size()); ++i) {
        app.webImportFields[i] = i < n ? read.fields[static_cast<std::size_t>(i)] : std::string();
    }
    showJobImport();
    return true;
}

void jobImport::showJobImport() {
    const AppState& app = AppInstance();
    // Cuts the text at a position to its first n characters for display only; the array keeps the
    // full text.
    auto first = [&app](int n, int position) { return Left(app.webImportFields[position], n); };
    jobRef->setText(first(40, 0) + " " + first(40, 1) + " " + first(14, 21));
    EFpaper->setText(first(20, 62) + " " + first(40, 61));
    EFdue->setText(first(10, 45));
    EFrespond->setText(first(10, 44));
    EFfileinfo->setText(first(20, 47) + " " + first(32, 46));
    EFbindery->setText(first(20, 65));
    EFbindery2->setText(first(20, 66));
    Notes->setText("Proof: " + first(25, 49) + "\r" + "Ship to: " + first(25, 68) + "\r" + "Notes: " + first(155, 70));
    EFqty->setText(first(6, 51));
    EFparts->setText(first(4, 54));
    // The separators are added whatever the parts hold: "11" and "17" give "11 x 17", and two
    // empty positions still give " x ".
    EFsize->setText(first(6, 55) + " x " + first(6, 56));
    EFnumInks->setText(first(3, 57));
    EFink->setText(first(6, 58) + " " + first(43, 59));
    // Set on each fill, so a choice of digital made for the last request does not carry over to
    // this one.
    offsetBtn->setValue(true);
}

void jobImport::ImportBtn_Action() {
    AppState& app = AppInstance();
    // The new job is started first (its number drawn, the customer finder
    // shown with the request's company) and the request written over it.
    if (!MainMenuInstance().newImportedJob(offsetBtn->value())) return;
    // Reached only when the new job was started; otherwise the window and the request stay as they
    // are for another try.
    importWebJob(app);
}

} // namespace kb
