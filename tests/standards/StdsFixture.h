#pragma once
// A fresh data folder per test with a virtual clock, a recording notifier and
// an application object installed, plus helpers to build standards data and
// to read and write raw file bytes.

#include <filesystem>
#include <memory>
#include <string>

#include "standards/StandardsBlocks.h"
#include "standards/StandardsFile.h"
#include "support/DataFolderTest.h"
#include "support/FileBytes.h"

namespace kb::test {

// A set of standards with a distinctive value in every block.
inline std::unique_ptr<StandardsData> sampleStandards() {
    auto d = std::make_unique<StandardsData>();
    d->std.set_markup(35.0f);
    d->std.set_pressRate(2, 95.5);
    d->std.set_paperCatName(0, "Bond");
    d->std.set_reserved0_bytes("RSVD01");
    d->dig.set_dMarkup(17500);
    d->dig.set_stdPaperDesc(5, "80# gloss text");
    d->dig.set_reserved5429("kept");
    d->gAAmisc(1).set_desc("Type correction");
    d->gAAmisc(1).set_sell500(6250);
    d->gAAmisc(39).set_notes("last preset");
    d->cprice(6, 6, 6, 12, 2) = -7;
    d->cbreak(1, 2, 11) = 250;
    d->mitem(2, 1) = "Heidelberg GTO";
    d->mitem(8, 2) = "Laser proof";
    d->mitem(24, 20) = "Courier";
    d->mitem(24, 23) = "True";
    d->mitem(24, 24) = "false";
    d->shtSize(3, 1) = 2550;
    d->cpriceB(1, 2, 3, 4, 1, 2) = 123456;
    d->extraStds.set_lfMarkup(40);
    d->extraStds.set_miscName(6, "Numbering");
    d->extraStds.set_pressPerfector(3, 1);
    return d;
}

class StdsFixture : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        if (HasFatalFailure()) return;
        stdsFile = data / stdsfile::kFileName;
    }

    std::string bytesOf(const std::filesystem::path& p) const { return fileBytes(p); }
    void put(const std::filesystem::path& p, const std::string& bytes) const { putFileBytes(p, bytes); }
    // The image a save of these standards makes on an empty file.
    static std::string imageOf(StandardsData& d) {
        std::string img;
        writeStandardsImage(img, StandardsTables::of(d));
        return img;
    }
    StandardsTables tables() { return StandardsTables::of(app); }
    bool sawMessage(const std::string& text) const {
        for (const auto& m : notes.messages)
            if (m.text == text) return true;
        return false;
    }
    bool sawMessageStarting(const std::string& start) const {
        for (const auto& m : notes.messages)
            if (m.text.rfind(start, 0) == 0) return true;
        return false;
    }

    std::filesystem::path stdsFile;
};

} // namespace kb::test
