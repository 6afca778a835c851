#include "records/store/Counters.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/store/DataFolder.h"
#include "records/store/DataOpener.h"

namespace kb {

namespace {

constexpr const char* kMissingFolder =
    "The KBdata folder (or it's alias) must be in the same folder as the application!";

bool present(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(p, ec);
}

void missingFolder() {
    notifier().MsgBox(kMissingFolder, msg::kCaution, "Important");
    notifier().Quit();
}

void readFailed(std::string_view name) {
    notifier().MsgBox("The counter file " + std::string(name) +
                          " could not be read. Check if it has been moved or is in use and try again.",
                      msg::kCaution, "Important");
}

void writeFailed(std::string_view name) {
    notifier().MsgBox("The counter file " + std::string(name) +
                          " could not be written. Check if it has been moved or is in use and try again.",
                      msg::kCaution, "Important");
}

} // namespace

std::optional<std::int32_t> Counters::draw(std::string_view name, bool increment, bool mustExist) {
    auto path = DataFolder::file(name);
    if (mustExist && !present(path)) {
        missingFolder();
        return std::nullopt;
    }
    auto s = openDataStream(true, path);
    if (!s) return std::nullopt;
    s->setPosition(0);
    auto value = static_cast<std::uint32_t>(s->readInt32());
    if (s->lastErrorCode() != 0) {
        // A counter that cannot be read must not start again from 1: that
        // would hand out numbers already drawn.
        readFailed(name);
        return std::nullopt;
    }
    if (increment) ++value;  // unsigned: a counter at its limit wraps instead of overflowing
    auto next = static_cast<std::int32_t>(value);
    s->setPosition(0);
    if (!s->writeInt32(next) || !s->flush()) {
        writeFailed(name);
        return std::nullopt;
    }
    return next;
}

bool Counters::set(std::string_view name, std::int32_t number) {
    auto path = DataFolder::file(name);
    if (!present(path)) {
        missingFolder();
        return false;
    }
    DataFolder::applyFileMode(path);
    // The data reset runs once, with the user watching: one attempt, no waiting.
    auto s = DataOpener::tryOpen(true, path);
    if (!s) {
        writeFailed(name);
        return false;
    }
    s->setPosition(0);
    if (!s->writeInt32(number) || !s->flush()) {
        writeFailed(name);
        return false;
    }
    return true;
}

bool nextJobNumber(AppState& app) {
    if (!present(DataFolder::file(Counters::kJobCounter))) {
        missingFolder();
        return false;
    }
    app.historyJobLoaded = false;
    auto n = Counters::draw(Counters::kJobCounter, true, true);
    if (!n) return false;
    app.grec.set_jobNumber(*n);
    return true;
}

bool nextInvoiceNumber(AppState& app) {
    auto n = Counters::draw(Counters::kInvoiceCounter, app.invoiceReprint == 0, true);
    if (!n) return false;
    app.invoice.set_invoiceNumber(*n);
    return true;
}

std::int32_t nextPaperOrderNumber() {
    return Counters::draw(Counters::kPaperOrderCounter, true, false).value_or(0);
}

bool writeJobCounter(std::int32_t number) { return Counters::set(Counters::kJobCounter, number); }
bool writeInvoiceCounter(std::int32_t number) { return Counters::set(Counters::kInvoiceCounter, number); }

} // namespace kb
