/*
 * Carries out small steps in a job's life: storing its stage and due date, booking its papers
 * after the ticket is printed, deleting a quote's document and preparing an older misc job for
 * invoicing. The steps work on the job in App.grec or on one handed in, and leave file access to
 * JobStore and the paper check. What the user sees next is requested through SaveFollowUps.
 */
#include "records/store/jobs/JobDocuments.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/Date.h"
#include "records/AppState.h"
#include "records/Notifier.h"
#include "records/materialRec.h"
#include "records/store/DataFolder.h"
#include "records/store/jobs/JobStore.h"
#include "records/store/stock/PaperAvailability.h"
#include "records/store/jobs/QuoteSaving.h"

namespace kb {

std::int8_t statusStageOf(const std::array<bool, 9>& selected) {
    static constexpr int kOrder[] = {2, 1, 3, 4, 5, 6, 7, 8, 9};
    for (int stage : kOrder) {
        // Stage s sits at index s - 1. With both art (index 0) and DTP (index 1) selected the
        // result is 2, since stage 2 is tested first.
        if (selected[static_cast<std::size_t>(stage - 1)]) return static_cast<std::int8_t>(stage);
    }
    return 0;
}

StatusSave saveStatus(AppState& app, std::int32_t number, bool inGrec, const std::string& dueText,
                      std::int8_t stage) {
    app.pendingAction = "STATUS";
    std::optional<Date> due = Date::parse(dueText);
    // A date that parses but has no stored form is treated like unreadable text, before anything
    // is changed.
    std::optional<std::uint32_t> stored = due ? due->toStored() : std::nullopt;
    if (!stored) {
        notifier().MsgBox("Bad start date format!", msg::kCaution, "Important");
        return StatusSave::BadDate;
    }
    if (inGrec) {
        app.grec.set_dueDate(*stored);
        // Stage 0, or one outside 1 to 9, leaves the status in App.grec as it is.
        if (stage >= 1 && stage <= 9) app.grec.set_status(stage);
    }
    if (JobStore::saveStatus(number, *stored, stage, JobStore::kJobs)) {
        notifier().MsgBox("Job has been updated");
        return StatusSave::Saved;
    }
    notifier().MsgBox("Job cannot be found!", msg::kCaution, "Important");
    return StatusSave::NotFound;
}

bool saveStatus(AppState& app, const std::string& dueText, std::int8_t stage) {
    return saveStatus(app, app.grec.jobNumber(), true, dueText, stage) == StatusSave::Saved;
}

void jacketfiles(AppState& app, SaveFollowUps& next) {
    materialRec work;
    // The booking comes before the follow-ups; work is only a scratch record for the check.
    checkPaperAvailability(app, work, true);
    jacketFollowUps(app, next);
}

void jacketFollowUps(AppState& app, SaveFollowUps& next) {
    if (!app.grec.isJobType('M')) next.closeCalcSummary();
    if (app.grec.combinedJobNums(2) >= 1) {
        next.showCombinedTicket();
    } else {
        next.showMainMenu();
    }
}

bool isPlainExtension(const std::string& extension) {
    if (extension.find("..") != std::string::npos) return false;
    for (char c : extension) {
        // Without the cast, bytes above 0x7F would be negative where char is signed and be refused
        // as control characters.
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    return true;
}

void DeleteQuoteDoc(AppState& app, std::int32_t number) {
    const std::string base = "q" + std::to_string(number);
    const std::string extension = app.std.wpextension();
    auto remove = [](const std::filesystem::path& doc) {
        // Only a document file (or a link in its place) goes; a folder of
        // that name is none of ours to delete.
        std::error_code ec;
        // symlink_status looks at the link itself, so a link is removed and its target stays.
        auto st = std::filesystem::symlink_status(doc, ec);
        if (ec || !(std::filesystem::is_regular_file(st) || std::filesystem::is_symlink(st))) return;
        std::filesystem::remove(doc, ec);
    };
    // With number 512 and extension ".doc" this removes q512.doc, then q512 below; an empty
    // extension would only name q512 twice.
    if (!extension.empty() && isPlainExtension(extension)) remove(DataFolder::file("KBtext", base + extension));
    remove(DataFolder::file("KBtext", base));
}

void fixMiscJobRecord(AppState& app) { fixMiscJobRecord(app.grec); }

void fixMiscJobRecord(njobRec& job) {
    if (!job.isJobType('M') || job.lfColor(0) == 100) return;
    // Text and length are copied together, since slot 0's old length could cut the new text short.
    // Slot 1 stays unchanged, so a second call gives the same result.
    job.set_paperDesc_bytes(0, job.paperDesc_bytes(1));
    job.set_paperDesc_len(0, job.paperDesc_len(1));
}

} // namespace kb
