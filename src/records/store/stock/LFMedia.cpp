/*
 * Reads, extends, blanks and reorders the list of large-format media. The functions that touch the
 * file open it themselves and hand failure back to the caller. Because the list may have changed
 * since it was shown, a medium is found again by its stock number and description, with its listed
 * number only as the first place to look. Appending and blanking write one record in place and
 * flush it, while a reorder builds the complete new content in memory and replaces the old content
 * in one step.
 */
#include "records/store/stock/LFMedia.h"

#include <cstring>

#include "platform/runtime/AtomicFile.h"
#include "records/Notifier.h"
#include "records/store/DataOpener.h"
#include "records/store/RecordFile.h"
#include "records/store/stock/StockPapers.h"

namespace kb {

namespace {

constexpr const char* kNotSaved = "Error saving file! Please contact Kestrelbid support.";

std::vector<materialRec> readAll(DataStream& s) {
    std::vector<materialRec> out;
    const std::int64_t n = RecordFile::count(s, materialRec::kSize);
    out.reserve(static_cast<std::size_t>(n));
    RecordFile::scan(s, materialRec::kSize, n, [&out](const std::uint8_t* image, std::int64_t) {
        out.emplace_back();
        std::memcpy(out.back().data(), image, materialRec::kSize);
        return false;
    });
    return out;
}

void notSaved() { notifier().MsgBox(kNotSaved, msg::kCaution, "Important"); }

} // namespace

std::optional<std::vector<materialRec>> readLFMedia() {
    auto s = openLFMediaFile(false);
    if (!s) return std::nullopt;
    return readAll(*s);
}

std::optional<std::int64_t> appendLFMedium(const materialRec& rec) {
    auto s = openLFMediaFile(true);
    if (!s) return std::nullopt;
    // Records are numbered from 0, so the count is also the number of the next one: with 12 whole
    // records on file the new one becomes number 12.
    const std::int64_t n = RecordFile::count(*s, materialRec::kSize);
    if (!writeMaterialRec(*s, rec, static_cast<std::int32_t>(n)) || !s->flush()) {
        notSaved();
        return std::nullopt;
    }
    return n;
}

materialRec blankLFMedium() {
    materialRec r;
    r.set_supplier("  ");
    r.set_mediaKind(1);
    r.set_paperKind(1);
    r.set_digDifficulty(1);
    return r;
}

bool sameLFMedium(const materialRec& a, const materialRec& b) {
    return a.stockNum() == b.stockNum() && a.desc() == b.desc();
}

bool clearLFMedium(std::int32_t number, const materialRec& shown) {
    auto s = openLFMediaFile(true);
    if (!s) return false;
    const std::int64_t count = RecordFile::count(*s, materialRec::kSize);
    // The record listed under that number, unless the list file has changed
    // since: then the one record that shows the same medium.
    std::int64_t at = -1;
    materialRec rec;
    // The listed number counts from 1 and the file from 0, so number 3 is read at index 2. A
    // number outside the file is not read at all and leaves the work to the search below.
    if (number >= 1 && number <= count) {
        readMaterialRec(*s, rec, number - 1);
        if (sameLFMedium(rec, shown)) at = number - 1;
    }
    // Skipped when the listed place matched. Otherwise it ends at the first match, so of two
    // records showing the same medium the earlier one is blanked.
    for (std::int64_t i = 0; at < 0 && i < count; ++i) {
        readMaterialRec(*s, rec, static_cast<std::int32_t>(i));
        if (sameLFMedium(rec, shown)) at = i;
    }
    if (at < 0) {
        notifier().MsgBox("This medium is no longer in the media list; nothing was cleared.", msg::kCaution,
                          "Important");
        return false;
    }
    // Overwritten rather than removed, so the records behind it keep their numbers.
    if (!writeMaterialRec(*s, blankLFMedium(), static_cast<std::int32_t>(at)) || !s->flush()) {
        notSaved();
        return false;
    }
    return true;
}

bool saveOrganizedLFMedia(const std::vector<OrganizedMedium>& rows) {
    // The exclusive lock keeps every other workstation's reads and appends
    // out until the new file is in place.
    auto s = openLFMediaFile(true);
    if (!s) return false;
    const std::vector<materialRec> stored = readAll(*s);
    std::vector<bool> taken(stored.size(), false);
    // Claims the stored record for a row, trying its listed place first and then the first
    // unclaimed match. The taken marks let a record be claimed once only, so two rows with the
    // same stock number and description get two different records instead of one record twice.
    auto find = [&](const OrganizedMedium& row) -> const materialRec* {
        const std::int64_t i = row.number - 1;
        if (i >= 0 && i < static_cast<std::int64_t>(stored.size()) && !taken[i] && sameLFMedium(stored[i], row.listed)) {
            taken[i] = true;
            return &stored[i];
        }
        for (std::size_t k = 0; k < stored.size(); ++k) {
            if (!taken[k] && sameLFMedium(stored[k], row.listed)) {
                taken[k] = true;
                return &stored[k];
            }
        }
        return nullptr;
    };

    std::string image;
    image.reserve((stored.size() + rows.size()) * materialRec::kSize);
    // Rows and leftover records both pass through here, so a medium without a width above 0 drops
    // out of the file whichever way it came.
    auto keep = [&image](const materialRec& r) {
        if (r.parentWidth().raw() > 0) image.append(reinterpret_cast<const char*>(r.data()), materialRec::kSize);
    };
    for (const OrganizedMedium& row : rows) {
        // A medium removed from the file meanwhile is kept as it was listed:
        // nothing stored is lost by a save.
        const materialRec* now = find(row);
        // Starting from the record as it is now means that a figure the estimator did not edit
        // keeps its present value, even if another workstation changed it after the list was
        // shown.
        materialRec r = now ? *now : row.listed;
        for (int e = 0; e < 4; ++e)
            if (row.price[e]) r.set_price(e, *row.price[e]);
        if (row.sheetsAvail) r.set_sheetsAvail(*row.sheetsAvail);
        if (row.sheetsCol8) r.set_sheetsCol8(*row.sheetsCol8);
        if (row.sheetsRequired) r.set_sheetsRequired(*row.sheetsRequired);
        if (row.reorderPoint) r.set_reorderPoint(*row.reorderPoint);
        if (row.reorderQty) r.set_reorderQty(*row.reorderQty);
        keep(r);
    }
    // Records that no row claimed follow in their file order; without this step the rewrite would
    // delete them.
    for (std::size_t k = 0; k < stored.size(); ++k)
        if (!taken[k]) keep(stored[k]);

    if (std::error_code ec = replaceWhole(s->file(), image)) {
        notifier().MsgBox("The media list could not be saved (" + ec.message() + "). The list on file is unchanged.",
                          msg::kCaution, "Important");
        return false;
    }
    return true;
}

} // namespace kb
