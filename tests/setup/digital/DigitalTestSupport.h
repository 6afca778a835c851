#pragma once
// The digital setup windows' tests: a started KBSetup14 whose digital
// standards hold a known shop, the windows opened the way the user opens
// them, typing into a field, and where the digital standards lie in the file.

#include "setup/SetupTestSupport.h"

#include "controls/cursorBevBtn.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/windows/Window.h"
#include "setup/SetupMain.h"

#include <string>

namespace kbtest {

// Block 2 of the standards file, the digital standards.
constexpr std::size_t kDigBlock = 5168;
inline std::size_t digInt32(std::size_t field, int element) { return kDigBlock + field + 4 * element; }
inline std::size_t digInt16(std::size_t field, int element) { return kDigBlock + field + 2 * element; }
inline std::int16_t int16At(const std::string& img, std::size_t off) {
    return static_cast<std::int16_t>((static_cast<unsigned char>(img.at(off)) << 8) | static_cast<unsigned char>(img.at(off + 1)));
}

// "" when the two images are equal, else where they first differ.
inline std::string firstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + "/" + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

class DigitalTest : public SetupTest {
protected:
    void SetUp() override {
        startApp();
        const char* printers[] = {"Docucolor", "Mono 1", "Wide", "", "", ""};
        for (int n = 1; n <= 6; ++n) {
            app.mitem(5, n) = printers[n - 1];
            app.mitem(11, n) = n <= 2 ? (n == 1 ? "Letter" : "Tabloid") : "";
        }
        app.mitem(23, 1) = "Regular";
        app.mitem(23, 2) = "Heavy stock";
        app.dig.set_colorCapable(1, 2);
        app.dig.set_colorCapable(2, 1);  // 3..6 never set: 0
        app.dig.set_stdWidth(1, 4250);
        app.dig.set_stdLength(1, 5500);
        app.dig.set_stdWidth(2, 5500);
        app.dig.set_stdLength(2, 8500);
        app.dig.set_dMarkup(15000);  // 30 %
        saveStandards();
    }

    template <class W>
    W& openBy(kb::cursorBevBtn* button) {
        drv.click(*button);
        auto* w = dynamic_cast<W*>(&drv.front());
        EXPECT_NE(w, nullptr) << "front window: " << drv.front().title();
        return *w;
    }
    kb::setup::SetupMain& mainWindow() { return kb::setup::SetupMainInstance(); }

};

} // namespace kbtest
