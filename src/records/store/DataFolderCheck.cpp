/*
 * Tests the data folder, then the customers file, then its index, and ends at the first one
 * missing. Each file's path is put into the state before its test, so it is filled in even when
 * the check fails.
 */
#include "records/store/DataFolderCheck.h"

#include <filesystem>
#include <system_error>

#include "records/ModuleState.h"
#include "records/Notifier.h"
#include "records/store/customers/CustomerStore.h"
#include "records/store/DataFolder.h"

namespace kb {

namespace {

bool present(const std::filesystem::path& p) {
    // With the error code nothing is thrown, and a path that cannot be examined counts as missing.
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

void stop(const char* text) {
    notifier().MsgBox(text, msg::kCaution, "Important");
    notifier().Quit();
}

} // namespace

bool checkDataFiles(ModuleState& state) {
    state.zeroPad.append(256, '\0');
    if (!DataFolder::exists()) {
        stop("Cannot find the KBdata folder. You may have been disconnecteed from the server ot the KBdata "
             "folder has been moved from the same folder as the application!");
        return false;
    }
    state.customersFile = DataFolder::file("customers");
    if (!present(state.customersFile)) {
        stop("Cannot find customers file which should be in the KBdata folder!");
        return false;
    }
    state.customersIndexFile = DataFolder::file("customersx");
    if (!present(state.customersIndexFile)) {
        notifier().MsgBox("Cannot find customers index file which should be in the KBdata folder!", msg::kCaution,
                          "Important");
        // Must come after the customers file was found, as the index is made from it. The start is
        // refused whatever the rebuild achieved.
        CustomerStore::rebuildIndex();
        notifier().Quit();
        return false;
    }
    return true;
}

} // namespace kb
