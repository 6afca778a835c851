// Prepares a new, empty data folder for a shop's first start: the record,
// index and counter files, the subfolders, and a starter standards file with
// every rate at zero for the shop to fill in with KBSetup14. An existing
// folder is left exactly as it is.
//
// The new folder is shared through its group (0770); every file and
// subfolder in it takes its bits from it, as the programs' own new files do,
// so a shop that opens KBdata to others (chmod 0777) or keeps it to one
// user later gets new files to match.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/runtime/FileModes.h"
#include "standards/StandardsFile.h"

namespace fs = std::filesystem;

namespace {

bool makeEmpty(const fs::path& p, std::size_t zeroBytes = 0) {
    bool created = false;
    int fd = kb::openCreating(p, O_WRONLY | O_TRUNC, &created);
    const std::string zeros(zeroBytes, '\0');
    bool ok = fd >= 0 && created && ::write(fd, zeros.data(), zeros.size()) == static_cast<ssize_t>(zeros.size());
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) std::fprintf(stderr, "kb-newdata: could not write %s\n", p.c_str());
    return ok;
}


constexpr const char* kUsage =
    "usage: kb-newdata [--] <path-to-KBdata>\n"
    "Prepares a new, empty data folder at the path given. An existing folder\n"
    "is left as it is. A path that begins with \"-\" is given after \"--\".\n"
    "  -h, --help  show this text\n";

} // namespace

int main(int argc, char** argv) {
    // Options are read as options: a mistyped one must never become the name
    // of a new data folder.
    std::string path;
    bool paths = false, given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!paths && a == "--") {
            paths = true;
        } else if (!paths && (a == "-h" || a == "--help")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!paths && a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "kb-newdata: unknown option %s\n%s", a.c_str(), kUsage);
            return 2;
        } else if (given) {
            std::fprintf(stderr, "kb-newdata: one data folder at a time\n%s", kUsage);
            return 2;
        } else {
            path = a;
            given = true;
        }
    }
    if (!given || path.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const fs::path dir = path;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir, ec))) return 0;

    // Build it under a temporary name and rename it into place, so a failed
    // start never leaves a half-made data folder that would then be trusted.
    const fs::path temp = dir.parent_path() / (dir.filename().string() + ".new");
    fs::remove_all(temp, ec);
    for (const char* sub : {"", "oldjobs", "accounts", "paperOrders", "KBtext"}) {
        fs::path d = temp / sub;
        fs::create_directories(d, ec);
        if (!ec) {
            if (*sub) ec = kb::giveNewFolderParentMode(d);
            else fs::permissions(d, fs::perms(0770), fs::perm_options::replace, ec);
        }
        if (ec) {
            std::fprintf(stderr, "kb-newdata: could not create %s: %s\n", d.c_str(), ec.message().c_str());
            return 1;
        }
    }
    bool ok = true;
    for (const char* f : {"quotes", "quotesx", "jobfile", "jobfilex", "customers", "customersx", "stdstock",
                          "Splrstock", "LFstock", "ink", "paperOrders/PaperRequired"}) {
        ok = ok && makeEmpty(temp / f);
    }
    // Counters hold the last number drawn as a four-byte big-endian integer,
    // so the first quote, invoice, delivery ticket and paper order is number 1.
    for (const char* f : {"jobnum", "inv#", "delTicketNum", "paperNum"}) {
        ok = ok && makeEmpty(temp / f, 4);
    }
    if (!ok || !kb::writeStarterStandards(temp)) {
        std::fprintf(stderr, "kb-newdata: could not prepare the data folder\n");
        fs::remove_all(temp, ec);
        return 1;
    }
    fs::rename(temp, dir, ec);
    if (ec) {
        std::fprintf(stderr, "kb-newdata: could not move the new data folder into place: %s\n", ec.message().c_str());
        fs::remove_all(temp, ec);
        return 1;
    }
    std::printf("kb-newdata: prepared a new data folder at %s\n", dir.c_str());
    return 0;
}
