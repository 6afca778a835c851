#include "quoting/summary/ArtAttachment.h"

#include <system_error>

#include "platform/runtime/MacRoman.h"
#include "platform/runtime/NumberText.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/Services.h"
#include "records/AppState.h"
#include "standards/StandardsApp.h"

namespace kb {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kArtFolderWidth = 130;

void caution(const std::string& text) { ui::MsgBox(text, ui::mb::OK | ui::mb::Caution); }

// The item's own name, also for a folder given with a trailing separator.
std::string itemName(const fs::path& item) {
    fs::path p = item;
    if (!p.has_filename() && p.has_parent_path()) p = p.parent_path();
    return p.filename().string();
}

// A name that stays inside the folder it is looked up in.
bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The shop's art folder, made and stored as the setting when there is none.
// Empty, after saying why, when there is none to use.
fs::path artFolderFor(AppState& app, ArtSource source) {
    std::string set = app.dig.artFolderPath();
    if (set.size() > 2) return fs::path(set);

    const fs::path made = fs::path(ui::ApplicationFolder()) / "CustomerArt";
    const std::string madeText = made.string();
    if (utf8ToMacRoman(madeText).size() > kArtFolderWidth) {
        caution("The default artwork folder '" + madeText + "' has a path longer than " +
                std::to_string(kArtFolderWidth) + " characters and cannot be stored. Set the artwork folder in the "
                "rate setup.");
        return {};
    }
    std::error_code ec;
    fs::create_directories(made, ec);
    if (ec || !fs::is_directory(made, ec)) {
        if (source == ArtSource::Chosen)
            ui::MsgBox("The default artwork folder was not set in DI Vodud and could not be created. Check Folder "
                       "Permissions");
        else
            caution("The default artwork folder was not set in DI Vodud and could not be created.");
        return {};
    }
    ui::MsgBox("The default artwork folder was not set in DI Vodud but is now created as 'CustomerArt' in the "
               "Kestrelbid folder.",
               source == ArtSource::Chosen ? ui::mb::OK : ui::mb::OK | ui::mb::Note);
    // Read the standards again, so that whatever the setup program saved
    // since they were read is written back unchanged; it may have set the
    // folder meanwhile, which then stands.
    loadStandards(app);
    set = app.dig.artFolderPath();
    if (set.size() > 2) return fs::path(set);
    app.dig.set_artFolderPath(madeText);
    saveRates(app);
    return made;
}

// Copies item to target whole: into a name beside it first, then renamed
// over it. False when it could not.
bool copyWhole(const fs::path& item, const fs::path& target) {
    std::error_code ec;
    const fs::path part = target.parent_path() / ("." + target.filename().string() + ".kbpart");
    fs::remove_all(part, ec);
    ec.clear();
    fs::copy(item, part, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec) {
        fs::remove_all(part, ec);
        return false;
    }
    if (fs::exists(target, ec) && fs::is_directory(target, ec)) fs::remove_all(target, ec);
    fs::rename(part, target, ec);
    if (ec) {
        std::error_code ignore;
        fs::remove_all(part, ignore);
        return false;
    }
    return true;
}

} // namespace

std::string customerArtFolderName(std::int32_t customer) { return "g" + Str(customer); }

bool fileArt(AppState& app, const fs::path& item, ArtSource source) {
    const std::string name = itemName(item);
    std::error_code ec;
    if (!isPlainName(name) || !fs::exists(item, ec)) {
        caution("The artwork '" + item.string() + "' could not be found.");
        return false;
    }
    const fs::path folder = artFolderFor(app, source);
    if (folder.empty()) return false;
    if (!fs::is_directory(folder, ec)) {
        caution("The artwork folder '" + folder.string() + "' was not found. Nothing was attached.");
        return false;
    }
    const fs::path sub = folder / customerArtFolderName(app.grec.customerNumber());
    if (!fs::is_directory(sub, ec)) {
        fs::create_directory(sub, ec);
        if (ec || !fs::is_directory(sub, ec)) {
            caution("The customer's artwork folder '" + sub.string() + "' could not be created. Nothing was attached.");
            return false;
        }
    }
    // An item of the same name already filed for the customer is replaced
    // only when the user says so.
    if (fs::exists(sub / name, ec) &&
        ui::MsgBox("'" + name + "' is already in the customer's artwork folder '" + sub.string() +
                       "'. Replace it with the one chosen?",
                   ui::mb::OKCancel | ui::mb::Caution) != ui::mb::AnswerOK)
        return false;
    if (!copyWhole(item, sub / name)) {
        caution("'" + name + "' could not be copied into '" + sub.string() + "'. Nothing was attached.");
        return false;
    }
    app.grec.set_artFile(name);
    return true;
}

bool openArt(AppState& app) {
    const std::string path = app.dig.artFolderPath();
    const fs::path folder = path.empty() ? fs::path(ui::ApplicationFolder()) : fs::path(path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        caution("The default artwork folder '" + path + "' was not found ");
        return false;
    }
    const std::string name = app.grec.artFile();
    if (name.empty()) {
        caution("No artwork is attached to this job.");
        return false;
    }
    if (!isPlainName(name)) {
        caution("The artwork name '" + name + "' is not a plain file name and is not opened.");
        return false;
    }
    const fs::path item = folder / customerArtFolderName(app.grec.customerNumber()) / name;
    if (!fs::exists(item, ec)) {
        caution("The artwork '" + name + "' was not found in '" + item.parent_path().string() + "'.");
        return false;
    }
    return ui::LaunchDocument(item.string());
}

} // namespace kb
