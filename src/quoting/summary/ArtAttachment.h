#pragma once
// Customer artwork attached to a job: the file or folder is copied into the
// shop's artwork folder, into the customer's subfolder "g<customer number>",
// and only then is its name recorded in the job. Opening looks the recorded
// name up in that subfolder and hands it to the desktop.
//
// Every step is checked and a failure is said in a message box: the art
// folder, the customer subfolder, the copy. A copy is made beside its final
// name and renamed into place, so a failed copy leaves no half item. When the
// shop has no art folder yet, CustomerArt beside the program becomes it; the
// standards are read again first, so rates the setup program saved meanwhile
// are kept when the setting is written.

#include <filesystem>
#include <string>

namespace kb {

class AppState;

// How the item came: chosen in the open panel (plain message boxes) or
// dropped on the button (message boxes with an icon).
enum class ArtSource { Chosen, Dropped };

// Copies item into the customer's art folder and records its name in the
// current job; an item of that name already there is replaced only when the
// user agrees. False, after saying why, when nothing was attached.
bool fileArt(AppState& app, const std::filesystem::path& item, ArtSource source);

// Opens the attached item with the desktop's application for it. Only a
// plain name inside the customer's art folder is opened. False, after saying
// why, when nothing was opened.
bool openArt(AppState& app);

// The customer's art subfolder name: "g" and the customer number.
std::string customerArtFolderName(std::int32_t customer);

} // namespace kb
