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

void damaged(const std::filesystem::path& path, const std::string& what) {
    notifier().MsgBox("The counter file " + path.filename().string() + " (" + path.string() + ") is damaged: " + what +
                          ". No number was drawn; please restore the file from a backup.",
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
    // An empty counter has drawn nothing yet. One of one to three bytes was
    // cut short: reading it as a number would start again below numbers
    // already handed out.
    const std::int64_t length = s->length();
    if (length > 0 && length < 4) {
        damaged(path, "it holds " + std::to_string(length) + (length == 1 ? " byte" : " bytes") +
                          " where a whole number of 4 bytes belongs");
        return std::nullopt;
    }
    std::int64_t value = 0;
    if (length > 0) {
        s->setPosition(0);
        value = s->readInt32();
        if (s->lastErrorCode() != 0) {
            readFailed(name);
            return std::nullopt;
        }
    }
    const std::int64_t next = increment ? value + 1 : value;
    if (next < kFirstNumber || next > kLastNumber) {
        // A counter at its limit, or holding a negative number, would hand
        // out a number no quote, job or invoice may carry.
        damaged(path, "it holds " + std::to_string(value) + ", which would give the number " +
                          std::to_string(next) + ", outside " + std::to_string(kFirstNumber) + " to " +
                          std::to_string(kLastNumber));
        return std::nullopt;
    }
    s->setPosition(0);
    if (!s->writeInt32(static_cast<std::int32_t>(next)) || !s->flush()) {
        writeFailed(name);
        return std::nullopt;
    }
    return static_cast<std::int32_t>(next);
}

bool Counters::set(std::string_view name, std::int32_t number) {
    auto path = DataFolder::file(name);
    if (!present(path)) {
        missingFolder();
        return false;
    }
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
    // Always the next number: a reprint keeps its failed invoice's number in
    // the invoice under edit instead of drawing the counter's value again,
    // which another workstation or a statement run may have taken meanwhile.
    auto n = Counters::draw(Counters::kInvoiceCounter, true, true);
    // Number 1 is what Post Payments takes for "deposit on order": an invoice
    // of that number could never be paid against its own number, so the
    // counter passes over it (a new data folder's first invoice is 2).
    if (n && *n == kDepositOnOrderInvoice) n = Counters::draw(Counters::kInvoiceCounter, true, true);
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
