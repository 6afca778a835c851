// The pictures the windows name, as the program finds them in the resources
// folder beside it (the build's bin/resources, where ./scripts/run starts
// it), read by the Qt backend: each one there, and fitting the place its
// window gives it. The booklet page's marks tell the colour rows from the
// black-and-white ones: one is in colour, the other in greys only.

#include "platform/qt/QtTestApp.h"

#include "platform/qt/QtBackend.h"
#include "platform/ui/drawing/Picture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace kbtest {
namespace {

struct Place {
    const char* file;
    int width, height;   // the backdrop, canvas or image well it shows in
    bool exact;          // a backdrop fills its window
};

std::string programResources() {
    return (QCoreApplication::applicationDirPath() + "/../bin/resources/").toStdString();
}

int red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }
bool grey(std::uint32_t p) { return red(p) == green(p) && green(p) == blue(p); }

class PicturesQtTest : public ::testing::TestWithParam<Place> {
protected:
    QApplication& qt = qtApp();   // before the backend
    kb::ui::QtBackend backend;
};

TEST_P(PicturesQtTest, IsShippedAndFitsItsPlace) {
    const Place& place = GetParam();
    const kb::ui::Picture p = backend.loadPicture(programResources() + place.file);
    ASSERT_FALSE(p.isNull()) << place.file << " is not in " << programResources();
    if (place.exact) {
        EXPECT_EQ(p.width(), place.width);
        EXPECT_EQ(p.height(), place.height);
    } else {
        EXPECT_LE(p.width(), place.width);
        EXPECT_LE(p.height(), place.height);
        EXPECT_GE(p.width(), place.width / 2) << "too small to be seen in its place";
        EXPECT_GE(p.height(), place.height / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PicturesQtTest,
                         ::testing::Values(Place{"MainMenuDigc.tif", 514, 483, true},
                                           Place{"pdstamp.tif", 143, 104, false},
                                           Place{"color.tif", 28, 53, false},
                                           Place{"BW.tif", 28, 49, false},
                                           Place{"blank.tif", 28, 55, false}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST(PicturesQt, TheColourMarkIsInColourAndTheBlackAndWhiteOneInGreys) {
    qtApp();
    kb::ui::QtBackend backend;
    const kb::ui::Picture colour = backend.loadPicture(programResources() + "color.tif");
    const kb::ui::Picture bw = backend.loadPicture(programResources() + "BW.tif");
    ASSERT_FALSE(colour.isNull());
    ASSERT_FALSE(bw.isNull());
    const auto& cp = colour.pixels();
    EXPECT_TRUE(std::any_of(cp.begin(), cp.end(), [](std::uint32_t p) {
        return std::max({red(p), green(p), blue(p)}) - std::min({red(p), green(p), blue(p)}) > 120;
    }));
    const auto& bp = bw.pixels();
    EXPECT_TRUE(std::all_of(bp.begin(), bp.end(), grey));
    EXPECT_TRUE(std::any_of(bp.begin(), bp.end(), [](std::uint32_t p) { return red(p) < 80; })) << "no dark ink";
}

} // namespace
} // namespace kbtest
