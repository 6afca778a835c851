/*
 * Loads the press picture once its folder and file are found.
 */
#include "controls/KBPressPicture.h"

#include <filesystem>
#include <system_error>

#include "platform/ui/Services.h"

namespace kb {

ui::Picture KBPressPicture() {
    const std::string folder = ui::ResourcesFolder();
    if (folder.empty()) return {};
    const std::filesystem::path file = std::filesystem::path(folder) / "KB Press.tif";
    // Keeps a failed check from throwing; it counts as missing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    return ui::LoadPicture(file.string());
}

} // namespace kb
